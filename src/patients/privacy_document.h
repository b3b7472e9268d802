// "Modulo_Privacy.rtf": the consent form a patient signs, built from the privacy window's
// values as the bytes of an RTF document in Windows-1252.
#pragma once

#include <string>
#include <string_view>

namespace brevano {

inline constexpr std::string_view kPrivacyDocumentFileName = "Modulo_Privacy.rtf";

// The texts of the privacy window's edits, UTF-8, named after them.
struct PrivacyFormValues {
    std::string txtStudioDent;
    std::string txtTelDent;
    std::string txtIvaDent;
    std::string txtCodFiscDent;
    std::string txtCittaDent;
    std::string txtProvDent;
    std::string txtIndirizzoDent;
    std::string txtCapDent;
    std::string txtPaziente;
    std::string txtComuneNasc;
    std::string txtProvNasc;
    std::string txtDataNasc;
    std::string txtCodFisc;
    std::string txtComuneRes;
    std::string txtProvRes;
    std::string txtIndirizzo;
    std::string txtCapRes;
    std::string txtRecapito;
    std::string txtPrivacy;
    std::string txtData;
    std::string txtLuogo;
    // The card's sex, which the window keeps without showing it: "F" gives the patient's words
    // their feminine forms.
    std::string txtSesso;
};

// The whole document, one line, each value trimmed and written so that it prints as typed. A
// patient under 18 on the form's date has the declaration made by a parent or guardian.
std::string PrivacyDocumentBytes(const PrivacyFormValues& values);

// utf8 as RTF text in Windows-1252: backslash and braces escaped, characters the code page
// lacks as \uN? (N the signed UTF-16 unit, '?' what a reader without Unicode shows).
std::string RtfText(std::string_view utf8);

}  // namespace brevano
