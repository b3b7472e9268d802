// The texts of the access password windows.
#pragma once

namespace brevano::access_messages {

// Keeps the messages as narrow UTF-8 strings, which the windows decode with QString::fromUtf8 when
// they show them; the accented letters depend on that encoding.
inline constexpr const char* kWrongPassword = "Attenzione: password errata.";
inline constexpr const char* kReadFailure =
    "Attenzione: si è verificato un errore durante la procedura di lettura della password. Si consiglia di "
    "reinstallare il software.";
inline constexpr const char* kWrongOldPassword = "Attenzione: vecchia password errata.";
inline constexpr const char* kNotConfirmed =
    "Attenzione: la nuova password non è stata confermata correttamente. E' necessario reinserire entrambi i "
    "valori.";
// Covers two cases in the change window: the stored password could not be read, or the new one not
// written.
inline constexpr const char* kChangeFailure =
    "Attenzione: si è verificato un errore durante la procedura di modifica della password. Si consiglia di "
    "reinstallare il software.";
inline constexpr const char* kChanged = "Modifica della password completata con successo.";

}  // namespace brevano::access_messages
