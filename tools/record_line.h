// One JSON line of append's input, checked and turned into the record the program's save
// would store, or refused with the reason. Refuses what a card window never saves: a missing
// required field, a flag other than "Sì" or "No", and (unless values may be cut) a value
// longer than its field or with characters the archive cannot hold.
#pragma once

#include <array>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/card_save_rules.h"
#include "core/fixed_record.h"
#include "core/text_codec.h"
#include "quoted_text.h"

namespace brevano::tool {

// Whether values too long for their field or with characters the archive lacks are refused
// or stored cut and changed, as the card window's save stores them.
enum class ValueFit { Refuse, Cut };

template <typename Layout>
struct CheckedRecord {
    FixedRecord<Layout> record;
    int cutValues = 0;
    int changedValues = 0;
};

// A record or the reason the line is refused.
template <typename Layout>
using RecordLine = std::variant<CheckedRecord<Layout>, std::string>;

namespace detail {

// Reads the line as events rather than building a document: only a flat object of texts is
// wanted, so anything nested stops the reading at once, however deep it goes.
template <typename Layout>
class RecordLineReader {
  public:
    using Json = nlohmann::json;
    using Field = typename Layout::Field;

    explicit RecordLineReader(ValueFit fit) : fit_(fit) {}

    RecordLine<Layout> Result() && {
        if (refusal_) return std::move(*refusal_);
        return std::move(checked_);
    }

    bool start_object(std::size_t) {
        if (depth_++ == 0) return true;
        return NotAText("an object");
    }
    bool end_object() {
        --depth_;
        return CheckWholeCard();
    }
    bool start_array(std::size_t) { return depth_ == 0 ? NotAnObject() : NotAText("an array"); }
    bool end_array() { return true; }
    bool key(std::string& name) {
        if (name == "n") {  // a dump's record number: the archive gives the new ones
            field_.reset();
            return true;
        }
        field_ = FieldByName<Layout>(name);
        if (!field_) return Refuse("unknown field " + Quoted(name));
        if (given_[Index(*field_)]) return Refuse("field " + Quoted(name) + " given twice");
        given_[Index(*field_)] = true;
        return true;
    }
    bool string(std::string& value) { return depth_ == 0 ? NotAnObject() : Store(value); }
    bool null() { return Other("null"); }
    bool boolean(bool) { return Other("a boolean"); }
    bool number_integer(std::int64_t) { return Number(); }
    bool number_unsigned(std::uint64_t) { return Number(); }
    bool number_float(double, const std::string&) { return Number(); }
    bool binary(Json::binary_t&) { return Other("binary data"); }
    bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
        if (!refusal_) refusal_ = "malformed JSON at byte " + std::to_string(position);
        return false;
    }

  private:
    static std::size_t Index(Field field) { return static_cast<std::size_t>(field); }
    static std::string NameOf(Field field) { return Quoted(FixedRecord<Layout>::Definition(field).name); }

    bool Refuse(std::string reason) {
        refusal_ = std::move(reason);
        return false;
    }
    bool NotAnObject() { return Refuse("not a JSON object"); }
    // field_ empty: the value is the record number "n".
    bool NotAText(std::string_view kind) {
        if (!field_) return Refuse("the record number \"n\" must be a number, not " + std::string(kind));
        return Refuse("field " + NameOf(*field_) + " must be a text, not " + std::string(kind));
    }
    bool Other(std::string_view kind) { return depth_ == 0 ? NotAnObject() : NotAText(kind); }
    bool Number() {
        if (depth_ == 0) return NotAnObject();
        return field_ ? NotAText("a number") : true;
    }

    bool Store(std::string_view value) {
        if (!field_) return NotAText("a text");
        const Field field = *field_;
        const std::size_t capacity = FixedRecord<Layout>::Definition(field).capacity;
        bool changed = false;
        const std::string stored = Utf8ToWindows1252(TrimBlanks(value), changed);
        if (field == CardSaveRules<Layout>::kFlag && stored != "S\xEC" && stored != "No")
            return Refuse("field " + NameOf(field) + " must be \"" + std::string(kFlagYes) + "\" or \"" +
                          std::string(kFlagNo) + "\", not " + Quoted(value));
        if (stored.size() > capacity) {
            if (fit_ == ValueFit::Refuse)
                return Refuse("field " + NameOf(field) + " is longer than its " + std::to_string(capacity) +
                              " characters (--cut stores the first " + std::to_string(capacity) + ")");
            ++checked_.cutValues;
        }
        if (changed) {
            if (fit_ == ValueFit::Refuse)
                return Refuse("field " + NameOf(field) +
                              " has characters the archive cannot hold (--cut stores them changed)");
            ++checked_.changedValues;
        }
        checked_.record.SetText(field, value);
        return true;
    }

    bool CheckWholeCard() {
        if (const auto* missing = FirstMissingField(checked_.record))
            return Refuse("field " + NameOf(missing->field) +
                          " is required: the card window does not save a card without it");
        constexpr Field flag = CardSaveRules<Layout>::kFlag;
        if (!given_[Index(flag)])
            return Refuse("field " + NameOf(flag) + " is missing: it must be \"" + std::string(kFlagYes) +
                          "\" or \"" + std::string(kFlagNo) + "\"");
        return true;
    }

    ValueFit fit_;
    int depth_ = 0;
    std::optional<Field> field_;
    std::array<bool, Layout::kFields.size()> given_{};
    CheckedRecord<Layout> checked_;
    std::optional<std::string> refusal_;
};

}  // namespace detail

template <typename Layout>
RecordLine<Layout> RecordFromJsonLine(std::string_view line, ValueFit fit) {
    detail::RecordLineReader<Layout> reader(fit);
    nlohmann::json::sax_parse(line.begin(), line.end(), &reader);
    return std::move(reader).Result();
}

}  // namespace brevano::tool
