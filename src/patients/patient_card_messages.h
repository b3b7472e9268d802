// The texts the patient card shows in its messages beyond those both card windows share.
#pragma once

#include <string_view>

namespace brevano::patient_card_messages {

inline constexpr std::string_view kFolderRefused =
    "Attenzione: l'associazione di una cartella ad un paziente può avvenire soltanto dopo che la scheda è stata "
    "inserita in archivio.";

inline constexpr std::string_view kCodFiscNotComputed =
    "Attenzione: il codice fiscale non può essere calcolato dai dati anagrafici della scheda:";
inline constexpr std::string_view kCodFiscAlreadyRight =
    "Il codice fiscale della scheda corrisponde già ai dati anagrafici.";
// The code on the card, then the computed one.
inline constexpr std::string_view kReplaceCodFiscBefore = "Il codice fiscale della scheda (";
inline constexpr std::string_view kReplaceCodFiscBetween = ") non corrisponde ai dati anagrafici, da cui risulta ";
inline constexpr std::string_view kReplaceCodFiscAfter = ".\n\nSostituirlo con quello calcolato?";

// The ways the card's words divide into surname and name, offered as a list, each with its code.
inline constexpr std::string_view kSplitsQuestion =
    "Cognome e nome della scheda si possono dividere in più modi, con codici diversi. Scegliere quello giusto:";
inline constexpr std::string_view kSplitSurname = "cognome \"";
inline constexpr std::string_view kSplitName = "\", nome \"";
inline constexpr std::string_view kSplitCode = "\": ";

}  // namespace brevano::patient_card_messages
