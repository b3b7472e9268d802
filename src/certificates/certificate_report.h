// The report template repScheda "Certificato Medico": the certificate on one A4 page, laid
// out as one table of objects, and the thirteen memos filled from the certificate window.
#pragma once

#include "certificates/certificate_targets.h"
#include "report/report.h"

namespace brevano {

Report MakeCertificateReport();

// Portrait, and the thirteen filled memos from window's texts, trimmed, with their joins.
void FillCertificateReport(Report& repScheda, const CertificateTextSource& window);

}  // namespace brevano
