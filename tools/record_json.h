// Records as JSON objects: "n" (the record number), then every field by its name.
#pragma once

#include <cstdint>
#include <istream>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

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

// The record one JSON line describes, or what is wrong with it. "n" is ignored and a missing
// field stays empty; texts are cut to their fields as the program cuts them.
template <typename Layout>
std::variant<FixedRecord<Layout>, std::string> RecordFromJsonLine(std::string_view line) {
    const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
    if (object.is_discarded()) return std::string("malformed JSON");
    if (!object.is_object()) return std::string("not a JSON object");
    FixedRecord<Layout> record;
    for (const auto& [name, value] : object.items()) {
        if (name == "n") continue;
        const auto field = FieldByName<Layout>(name);
        if (!field) return "unknown field \"" + name + "\"";
        if (!value.is_string())
            return "field \"" + name + "\" must be a text, not " + value.type_name();
        record.SetText(*field, value.template get_ref<const std::string&>());
    }
    return record;
}

template <typename Layout>
struct RecordLines {
    std::vector<FixedRecord<Layout>> records;
    std::vector<std::string> errors;  // "line N: ..."
};

// Reads JSON Lines to the end; blank lines are skipped.
template <typename Layout>
RecordLines<Layout> ReadRecordLines(std::istream& in) {
    RecordLines<Layout> result;
    std::string line;
    for (std::int64_t lineNumber = 1; std::getline(in, line); ++lineNumber) {
        if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
        auto parsed = RecordFromJsonLine<Layout>(line);
        if (auto* error = std::get_if<std::string>(&parsed)) {
            result.errors.push_back("line " + std::to_string(lineNumber) + ": " + *error);
        } else {
            result.records.push_back(std::get<FixedRecord<Layout>>(parsed));
        }
    }
    return result;
}

}  // namespace brevano::tool
