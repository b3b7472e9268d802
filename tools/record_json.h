// A record as a JSON object: "n" (the record number), then every field by its name.
#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "core/fixed_record.h"

namespace brevano::tool {

// Fields in the layout's order, so a dump reads like the card.
template <typename Layout>
nlohmann::ordered_json RecordToJson(std::int32_t number, const FixedRecord<Layout>& record) {
    nlohmann::ordered_json object;
    object["n"] = number;
    for (std::size_t i = 0; i < Layout::kFields.size(); ++i) {
        object[std::string(Layout::kFields[i].name)] =
            record.Text(static_cast<typename Layout::Field>(i));
    }
    return object;
}

}  // namespace brevano::tool
