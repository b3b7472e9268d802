// The texts both card windows (patients and certificates) show alike in their messages and hint
// bar.
#pragma once

#include <string_view>

namespace brevano::card_messages {

inline constexpr std::string_view kInserted = "La scheda corrente è stata inserita in archivio.";
inline constexpr std::string_view kUpdated =
    "Le modifiche apportate alla scheda corrente sono state salvate in archivio.";
inline constexpr std::string_view kDuplicateRefused =
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.";
inline constexpr std::string_view kDuplicated =
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.";
// Saving over a record another station saved after the card was shown here.
inline constexpr std::string_view kChangedElsewhere =
    "Attenzione: la scheda è stata modificata da un'altra postazione dopo essere stata aperta.\n\r\n\r"
    "Sovrascrivere le modifiche dell'altra postazione con quelle presenti sullo schermo?";
inline constexpr std::string_view kOtherVersionKept =
    "Per vedere la versione salvata dall'altra postazione, riaprire la scheda; per conservare entrambe, usare "
    "Duplica.";
// Before a step that would drop what was typed on the card; Yes saves first.
inline constexpr std::string_view kSaveChanges = "La scheda è stata modificata. Salvare le modifiche?";
inline constexpr std::string_view kEmptyArchive = "L'archivio non contiene nessuna scheda.";

inline constexpr std::string_view kInitialHint = "Pronto per archiviare una nuova scheda...";

}  // namespace brevano::card_messages
