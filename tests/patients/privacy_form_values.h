// A practice and a patient as the privacy window would hold them.
#pragma once

#include "patients/privacy_document.h"

namespace brevano::test {

// Fills in the twenty-one form texts that the window tests use as their expected document. The
// patient texts equal the fixture's card texts once trimmed and the practice texts equal its
// stored settings, so a changed value here must be changed there too.
inline PrivacyFormValues KnownPrivacyForm() {
    PrivacyFormValues v;
    v.txtStudioDent = "Studio Medico Bianchi";
    v.txtTelDent = "06 1234567";
    v.txtIvaDent = "01234567890";
    v.txtCodFiscDent = "BNCLRA70B41H501X";
    v.txtCittaDent = "Roma";
    v.txtProvDent = "RM";
    v.txtIndirizzoDent = "Via Appia 12";
    v.txtCapDent = "00179";
    v.txtPaziente = "Rossi Mario";
    v.txtComuneNasc = "Latina";
    v.txtProvNasc = "LT";
    v.txtDataNasc = "01/02/1980";
    v.txtCodFisc = "RSSMRA80B01E472K";
    v.txtComuneRes = "Frascati";
    v.txtProvRes = "RM";
    v.txtIndirizzo = "Piazza Marconi 3";
    v.txtCapRes = "00044";
    v.txtRecapito = "333 7654321";
    v.txtPrivacy = "Laura Bianchi";
    v.txtData = "15/12/2026";
    v.txtLuogo = "Roma";
    return v;
}

}  // namespace brevano::test
