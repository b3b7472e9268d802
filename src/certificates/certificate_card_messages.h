// The texts the certificate window shows in its messages and hint bar beyond those both card
// windows share.
#pragma once

#include <string_view>

namespace brevano::certificate_card_messages {

inline constexpr std::string_view kPreviewRefused =
    "Attenzione: per visualizzare l'anteprima di stampa del certificato medico è prima necessario salvare la "
    "scheda.";
inline constexpr std::string_view kPrintRefused =
    "Attenzione: per stampare il certificato medico è prima necessario salvare la scheda.";

// Duplica of a certificate to renew: the new one is issued today, after a new ECG.
inline constexpr std::string_view kRenewalPrepared =
    "Rinnovo del certificato: la data di rilascio è quella di oggi e la data dell'ECG è da indicare.\n\r\n\r"
    "Al termine premere Salva per inserire il nuovo certificato in archivio.";
// Saving a certificate of the same person with the same date of issue as one in the archive.
inline constexpr std::string_view kSameIssue =
    "Attenzione: esiste già in archivio un certificato di questo paziente con la stessa data di rilascio. "
    "Salvarlo comunque?";

inline constexpr std::string_view kCompletatoHint =
    "Spunta questa casella per annotare che la compilazione del certificato è stata completata.";

}  // namespace brevano::certificate_card_messages
