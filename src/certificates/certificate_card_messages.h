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

inline constexpr std::string_view kCompletatoHint =
    "Spunta questa casella per annotare che la compilazione del certificato è stata completata.";

}  // namespace brevano::certificate_card_messages
