#include "checks/places_table.h"

#include <array>

#include "checks/places_data.h"
#include "checks/plain_letters.h"

namespace brevano {
namespace {

constexpr std::size_t kColumns = 5;
constexpr std::size_t kCodeLength = 4;

// An empty column is no date; anything else must be one.
bool ParseOptionalDate(std::string_view text, std::optional<CalendarDate>& date) {
    if (text.empty()) return true;
    date = ParseIsoDate(text);
    return date.has_value();
}

std::optional<Place> ParseRow(std::string_view line) {
    std::array<std::string_view, kColumns> columns;
    for (std::size_t i = 0; i < kColumns; ++i) {
        const std::size_t end = i + 1 < kColumns ? line.find('\t') : line.size();
        if (end == std::string_view::npos) return std::nullopt;
        columns[i] = line.substr(0, end);
        line.remove_prefix(i + 1 < kColumns ? end + 1 : end);
    }
    if (columns[0].size() != kCodeLength || columns[1].empty() || columns[2].size() != 2 ||
        columns[4].find('\t') != std::string_view::npos)
        return std::nullopt;
    Place place{std::string(columns[0]), std::string(columns[1]), std::string(columns[2]), {}, {}};
    if (!ParseOptionalDate(columns[3], place.validFrom) || !ParseOptionalDate(columns[4], place.validTo))
        return std::nullopt;
    return place;
}

std::string Capitals(std::string_view text) {
    std::string upper(text);
    for (char& c : upper) {
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    return upper;
}

}  // namespace

bool Place::ValidOn(const CalendarDate& date) const {
    return (!validFrom || *validFrom <= date) && (!validTo || date <= *validTo);
}

std::optional<PlacesTable> PlacesTable::Parse(std::string_view tsv) {
    PlacesTable table;
    while (!tsv.empty()) {
        const std::size_t end = tsv.find('\n');
        std::string_view line = tsv.substr(0, end);
        tsv.remove_prefix(end == std::string_view::npos ? tsv.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        std::optional<Place> place = ParseRow(line);
        if (!place) return std::nullopt;
        const std::size_t index = table.places_.size();
        table.byCode_[place->code].push_back(index);
        table.byName_[PlainCapitals(place->name)].push_back(index);
        table.places_.push_back(std::move(*place));
    }
    return table;
}

std::vector<const Place*> PlacesTable::WithCode(std::string_view code) const {
    std::vector<const Place*> found;
    if (const auto entry = byCode_.find(Capitals(code)); entry != byCode_.end()) {
        for (const std::size_t index : entry->second) found.push_back(&places_[index]);
    }
    return found;
}

const Place* PlacesTable::FindByCode(std::string_view code, const CalendarDate& date) const {
    for (const Place* place : WithCode(code)) {
        if (place->ValidOn(date)) return place;
    }
    return nullptr;
}

NameLookup PlacesTable::FindByName(std::string_view name, std::string_view province,
                                   const CalendarDate& date) const {
    const auto entry = byName_.find(PlainCapitals(name));
    if (entry == byName_.end()) return {};
    std::vector<const Place*> valid;
    std::vector<const Place*> inProvince;
    const std::string wantedProvince = Capitals(province);
    for (const std::size_t index : entry->second) {
        const Place& place = places_[index];
        if (!place.ValidOn(date)) continue;
        valid.push_back(&place);
        if (place.province == wantedProvince) inProvince.push_back(&place);
    }
    const std::vector<const Place*>& candidates = inProvince.empty() ? valid : inProvince;
    if (candidates.size() == 1) return {candidates.front(), false};
    return {nullptr, candidates.size() > 1};
}

const PlacesTable& KnownPlaces() {
    static const PlacesTable table = PlacesTable::Parse(EmbeddedPlacesData()).value_or(PlacesTable());
    return table;
}

}  // namespace brevano
