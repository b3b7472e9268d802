// Cards signed by the station that wrote them, so a torn or mixed record shows.
#pragma once

#include <string>

#include "core/patient_record.h"

namespace brevano::test {

inline std::string StationSignature(int station, int index) {
    return "S" + std::to_string(station) + "-" + std::to_string(index);
}

// Repeats the signature as often as each field allows: S3-17 fits twice, with its separator, in 11
// bytes.
inline TSchedaPaziente StationCard(int station, int index) {
    TSchedaPaziente card;
    const std::string signature = StationSignature(station, index);
    for (std::size_t i = 0; i < TSchedaPaziente::kFieldCount; ++i) {
        const auto field = static_cast<PatientField>(i);
        std::string text = signature;
        while (text.size() + signature.size() + 1 <= TSchedaPaziente::Definition(field).capacity) text += "|" + signature;
        card.SetText(field, text);
    }
    // Must follow the loop, which also fills Ricontatta with signature text.
    card.SetFlag(PatientField::Ricontatta, index % 2 == 0);
    return card;
}

// Reads station and index back from the name, rebuilds that card and compares the whole record, so
// one foreign field is enough to fail.
inline bool IsWholeStationCard(const TSchedaPaziente& card) {
    const std::string name = card.Text(PatientField::Paziente);
    const auto dash = name.find('-');
    if (name.size() < 3 || name[0] != 'S' || dash == std::string::npos) return false;
    const int station = std::stoi(name.substr(1, dash - 1));
    // With no separator, find gives npos and substr simply runs to the end of the name.
    const int index = std::stoi(name.substr(dash + 1, name.find('|') - dash - 1));
    return card == StationCard(station, index);
}

}  // namespace brevano::test
