// The certificate card as stored in "Certificati.pro": 19 fields, 1975 bytes.
#pragma once

#include <array>
#include <string_view>

#include "core/fixed_record.h"

namespace brevano {

// The values index kFields and kOffsets, so the order must match that array: Codice is 10 here and
// the eleventh entry there. Moving a field in one place alone would make code read the wrong text.
enum class CertificateField : std::size_t {
    StudioDent,
    IndirizzoDent,
    CapDent,
    CittaDent,
    ProvDent,
    TelDent,
    IvaDent,
    CodFiscDent,
    Libero,
    Medico,
    Codice,
    Paziente,
    LuogoNasc,
    DataNasc,
    Residenza,
    DataECG,
    Luogo,
    Data,
    Completato,
};

struct CertificateLayout {
    using Field = CertificateField;
    static constexpr std::string_view kFileName = "Certificati.pro";
    // Each number is a text capacity; the length byte in front makes the stored field one longer.
    // It must stay within 255, the most that byte can say.
    static constexpr std::array<FieldDefinition, 19> kFields = {
        FieldDefinition{"StudioDent", 250},
        FieldDefinition{"IndirizzoDent", 250},
        FieldDefinition{"CapDent", 5},
        FieldDefinition{"CittaDent", 120},
        FieldDefinition{"ProvDent", 2},
        FieldDefinition{"TelDent", 250},
        FieldDefinition{"IvaDent", 11},
        FieldDefinition{"CodFiscDent", 16},
        FieldDefinition{"Libero", 250},
        FieldDefinition{"Medico", 50},
        FieldDefinition{"Codice", 50},
        FieldDefinition{"Paziente", 50},
        FieldDefinition{"LuogoNasc", 250},
        FieldDefinition{"DataNasc", 10},
        FieldDefinition{"Residenza", 250},
        FieldDefinition{"DataECG", 10},
        FieldDefinition{"Luogo", 120},
        FieldDefinition{"Data", 10},
        FieldDefinition{"Completato", 2},
    };
    static constexpr auto kOffsets = FieldOffsets(kFields);
    static constexpr std::size_t kSize = RecordSize(kFields);
};

// The capacities add up to 1956, and 19 length bytes make 1975. Another size would no longer line
// up with cards already stored.
static_assert(CertificateLayout::kSize == 1975);
static_assert(CertificateLayout::kOffsets[static_cast<std::size_t>(CertificateField::Data)] == 1961);
// Data starts at 1961 and takes 1 + 10 bytes, hence 1972.
static_assert(CertificateLayout::kOffsets[static_cast<std::size_t>(CertificateField::Completato)] == 1972);

using TSchedaCertificato = FixedRecord<CertificateLayout>;

}  // namespace brevano
