// What the certificate lists and the print dialogs need of the certificate window: they know
// these interfaces, never the window itself.
#pragma once

#include <QString>

#include "core/certificate_record.h"

namespace brevano {

// The certificate window: shows a record as record number n of the archive.
class CertificateCardTarget {
  public:
    virtual void ShowCertificateRecord(const TSchedaCertificato& record, int n) = 0;

  protected:
    ~CertificateCardTarget() = default;
};

// The certificate window's texts as shown, saved or not.
class CertificateTextSource {
  public:
    virtual QString FieldText(CertificateField field) const = 0;

  protected:
    ~CertificateTextSource() = default;
};

}  // namespace brevano
