// The texts the certificate window shows in its messages and hint bar, beyond those it shares
// with the patient card.
#pragma once

#include <string_view>

#include "patients/patient_card_messages.h"

namespace brevano::certificate_card_messages {

using patient_card_messages::kDuplicated;
using patient_card_messages::kDuplicateRefused;
using patient_card_messages::kEmptyArchive;
using patient_card_messages::kInitialHint;
using patient_card_messages::kInserted;
using patient_card_messages::kUpdated;

inline constexpr std::string_view kPreviewRefused =
    "Attenzione: per visualizzare l'anteprima di stampa del certificato medico è prima necessario salvare la "
    "scheda.";
inline constexpr std::string_view kPrintRefused =
    "Attenzione: per stampare il certificato medico è prima necessario salvare la scheda.";

inline constexpr std::string_view kCompletatoHint =
    "Spunta questa casella per annotare che la compilazione del certificato è stata completata.";

}  // namespace brevano::certificate_card_messages
