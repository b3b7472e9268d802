// The certificate card as stored in "Certificati.pro": 19 fields, 1975 bytes.
#pragma once

#include <array>
#include <string_view>

#include "core/fixed_record.h"

namespace brevano {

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
    static constexpr std::array<FieldSpec, 19> kFields = {
        FieldSpec{"StudioDent", 250},
        FieldSpec{"IndirizzoDent", 250},
        FieldSpec{"CapDent", 5},
        FieldSpec{"CittaDent", 120},
        FieldSpec{"ProvDent", 2},
        FieldSpec{"TelDent", 250},
        FieldSpec{"IvaDent", 11},
        FieldSpec{"CodFiscDent", 16},
        FieldSpec{"Libero", 250},
        FieldSpec{"Medico", 50},
        FieldSpec{"Codice", 50},
        FieldSpec{"Paziente", 50},
        FieldSpec{"LuogoNasc", 250},
        FieldSpec{"DataNasc", 10},
        FieldSpec{"Residenza", 250},
        FieldSpec{"DataECG", 10},
        FieldSpec{"Luogo", 120},
        FieldSpec{"Data", 10},
        FieldSpec{"Completato", 2},
    };
    static constexpr auto kOffsets = FieldOffsets(kFields);
    static constexpr std::size_t kSize = RecordSize(kFields);
};

static_assert(CertificateLayout::kSize == 1975);
static_assert(CertificateLayout::kOffsets[static_cast<std::size_t>(CertificateField::Data)] == 1961);
static_assert(CertificateLayout::kOffsets[static_cast<std::size_t>(CertificateField::Completato)] == 1972);

using TSchedaCertificato = FixedRecord<CertificateLayout>;

}  // namespace brevano
