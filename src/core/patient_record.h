// The patient card as stored in "Pazienti.pro": 37 fields, 4436 bytes.
#pragma once

#include <array>
#include <string_view>

#include "core/fixed_record.h"

namespace brevano {

// Each value serves as the index of its field in the layout's tables, so names here and rows in
// kFields must keep the same order. Counting from 0, Ricontatta is 30 and Desc03 is 36; a name
// added in one place only would pair later fields with the wrong offsets.
enum class PatientField : std::size_t {
    Paziente,
    DataNasc,
    ComuneNasc,
    ProvNasc,
    Sesso,
    Recapito,
    IndirizzoRes,
    ProvRes,
    ComuneRes,
    CapRes,
    Professione,
    ASL,
    TelCasa,
    TelUff,
    TelCel,
    Fax,
    Email,
    CodFisc,
    Tessera,
    Gruppo,
    PartitaIva,
    Vaccinazioni,
    Patologie,
    Allergie,
    Farmaci,
    Interventi,
    Protesi,
    Handicap,
    Questioni,
    Note,
    Ricontatta,
    File01,
    File02,
    File03,
    Desc01,
    Desc02,
    Desc03,
};

// The compile-time description of a card, handed as a template argument to FixedRecord and
// RecordArchive.
struct PatientLayout {
    using Field = PatientField;
    static constexpr std::string_view kFileName = "Pazienti.pro";
    static constexpr std::array<FieldDefinition, 37> kFields = {
        FieldDefinition{"Paziente", 50},
        FieldDefinition{"DataNasc", 30},
        FieldDefinition{"ComuneNasc", 50},
        FieldDefinition{"ProvNasc", 2},
        FieldDefinition{"Sesso", 1},
        FieldDefinition{"Recapito", 50},
        FieldDefinition{"IndirizzoRes", 50},
        FieldDefinition{"ProvRes", 2},
        FieldDefinition{"ComuneRes", 50},
        FieldDefinition{"CapRes", 5},
        FieldDefinition{"Professione", 50},
        FieldDefinition{"ASL", 50},
        FieldDefinition{"TelCasa", 30},
        FieldDefinition{"TelUff", 30},
        FieldDefinition{"TelCel", 30},
        FieldDefinition{"Fax", 30},
        FieldDefinition{"Email", 50},
        FieldDefinition{"CodFisc", 16},
        FieldDefinition{"Tessera", 50},
        FieldDefinition{"Gruppo", 10},
        FieldDefinition{"PartitaIva", 11},
        FieldDefinition{"Vaccinazioni", 250},
        FieldDefinition{"Patologie", 250},
        FieldDefinition{"Allergie", 250},
        FieldDefinition{"Farmaci", 250},
        FieldDefinition{"Interventi", 250},
        FieldDefinition{"Protesi", 250},
        FieldDefinition{"Handicap", 250},
        FieldDefinition{"Questioni", 250},
        FieldDefinition{"Note", 250},
        FieldDefinition{"Ricontatta", 2},
        FieldDefinition{"File01", 250},
        FieldDefinition{"File02", 250},
        FieldDefinition{"File03", 250},
        FieldDefinition{"Desc01", 250},
        FieldDefinition{"Desc02", 250},
        FieldDefinition{"Desc03", 250},
    };
    // A field takes one byte more than its listed width: Paziente, 50 wide, fills 51 bytes, so
    // DataNasc starts at 51.
    static constexpr auto kOffsets = FieldOffsets(kFields);
    static constexpr std::size_t kSize = RecordSize(kFields);
};

// The widths add up to 4399, and one more byte for each of the 37 fields makes 4436. A changed
// width would no longer fit the cards already stored.
static_assert(PatientLayout::kSize == 4436);
// The 30 fields before it have widths of 2897 together, plus 30 single bytes.
static_assert(PatientLayout::kOffsets[static_cast<std::size_t>(PatientField::Ricontatta)] == 2927);
// Ricontatta takes 3 bytes and the next five fields 251 each: 2927 + 3 + 1255 = 4185. The last 251
// bytes reach 4436.
static_assert(PatientLayout::kOffsets[static_cast<std::size_t>(PatientField::Desc03)] == 4185);

using TSchedaPaziente = FixedRecord<PatientLayout>;

}  // namespace brevano
