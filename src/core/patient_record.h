// The patient card as stored in "Pazienti.pro": 37 fields, 4436 bytes.
#pragma once

#include <array>
#include <string_view>

#include "core/fixed_record.h"

namespace brevano {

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

struct PatientLayout {
    using Field = PatientField;
    static constexpr std::string_view kFileName = "Pazienti.pro";
    static constexpr std::array<FieldSpec, 37> kFields = {
        FieldSpec{"Paziente", 50},
        FieldSpec{"DataNasc", 30},
        FieldSpec{"ComuneNasc", 50},
        FieldSpec{"ProvNasc", 2},
        FieldSpec{"Sesso", 1},
        FieldSpec{"Recapito", 50},
        FieldSpec{"IndirizzoRes", 50},
        FieldSpec{"ProvRes", 2},
        FieldSpec{"ComuneRes", 50},
        FieldSpec{"CapRes", 5},
        FieldSpec{"Professione", 50},
        FieldSpec{"ASL", 50},
        FieldSpec{"TelCasa", 30},
        FieldSpec{"TelUff", 30},
        FieldSpec{"TelCel", 30},
        FieldSpec{"Fax", 30},
        FieldSpec{"Email", 50},
        FieldSpec{"CodFisc", 16},
        FieldSpec{"Tessera", 50},
        FieldSpec{"Gruppo", 10},
        FieldSpec{"PartitaIva", 11},
        FieldSpec{"Vaccinazioni", 250},
        FieldSpec{"Patologie", 250},
        FieldSpec{"Allergie", 250},
        FieldSpec{"Farmaci", 250},
        FieldSpec{"Interventi", 250},
        FieldSpec{"Protesi", 250},
        FieldSpec{"Handicap", 250},
        FieldSpec{"Questioni", 250},
        FieldSpec{"Note", 250},
        FieldSpec{"Ricontatta", 2},
        FieldSpec{"File01", 250},
        FieldSpec{"File02", 250},
        FieldSpec{"File03", 250},
        FieldSpec{"Desc01", 250},
        FieldSpec{"Desc02", 250},
        FieldSpec{"Desc03", 250},
    };
    static constexpr auto kOffsets = FieldOffsets(kFields);
    static constexpr std::size_t kSize = RecordSize(kFields);
};

static_assert(PatientLayout::kSize == 4436);
static_assert(PatientLayout::kOffsets[static_cast<std::size_t>(PatientField::Ricontatta)] == 2927);
static_assert(PatientLayout::kOffsets[static_cast<std::size_t>(PatientField::Desc03)] == 4185);

using TSchedaPaziente = FixedRecord<PatientLayout>;

}  // namespace brevano
