/*
 * Parses the places text into one vector of rows and two indexes, by code and by simplified name,
 * then answers lookups from them. A code or a name can have several rows, for different periods or
 * alternative names, so each lookup gathers the rows and then chooses by date, by kind of name and
 * by province. The results point into the table's own vector: they are good only while that table
 * lives and its rows are left alone.
 */
#include "checks/places_table.h"

#include <algorithm>
#include <array>

#include "checks/places_data.h"
#include "checks/plain_letters.h"
#include "core/text_codec.h"

namespace brevano {
namespace {

constexpr std::size_t kColumns = 6;  // the last may be left out
constexpr std::size_t kCodeLength = 4;

// An empty column is no date; anything else must be one.
bool ParseOptionalDate(std::string_view text, std::optional<CalendarDate>& date) {
    // Leaves date unset, which ValidOn reads as no limit on that side.
    if (text.empty()) return true;
    date = ParseIsoDate(text);
    return date.has_value();
}

std::optional<Place> ParseRow(std::string_view line) {
    std::array<std::string_view, kColumns> columns;
    std::size_t count = 0;
    for (;;) {
        // A seventh column refuses the row instead of writing past the array.
        if (count == kColumns) return std::nullopt;
        const std::size_t end = line.find('\t');
        columns[count++] = line.substr(0, end);
        if (end == std::string_view::npos) break;
        line.remove_prefix(end + 1);
    }
    // A row of five columns passes; columns[5] is then an empty view and the place counts as
    // bearing its own name.
    if (count < kColumns - 1 || columns[0].size() != kCodeLength || columns[1].empty() || columns[2].size() != 2)
        return std::nullopt;
    Place place{std::string(columns[0]), std::string(columns[1]), std::string(columns[2]), {}, {}, !columns[5].empty()};
    if (!ParseOptionalDate(columns[3], place.validFrom) || !ParseOptionalDate(columns[4], place.validTo))
        return std::nullopt;
    return place;
}

// Changes ASCII letters only, enough for codes and provinces; names go through PlainCapitals.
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
        // On a last line without a newline end is npos, and end + 1 would wrap to 0 and keep the
        // loop from ending.
        tsv.remove_prefix(end == std::string_view::npos ? tsv.size() : end + 1);
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.empty() || line.front() == '#') continue;
        std::optional<Place> place = ParseRow(line);
        if (!place) return std::nullopt;
        // The indexes hold positions, not pointers, because places_ may move its rows as it grows.
        const std::size_t index = table.places_.size();
        table.byCode_[place->code].push_back(index);
        // FindPlace must reduce the name it looks for in the same way, or the keys will not meet.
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
    const Place* found = nullptr;
    for (const Place* place : WithCode(code)) {
        // A row with the place's own name replaces an alternative one; between rows of the same
        // kind the first in the table stays.
        if (place->ValidOn(date) && (!found || (found->other && !place->other))) found = place;
    }
    return found;
}

const Place* PlacesTable::Latest(std::string_view code) const {
    const Place* latest = nullptr;
    for (const Place* place : WithCode(code)) {
        // The place's own name wins even over an alternative still in use. Within one kind an open
        // end beats any date, and a later end beats an earlier one: of rows ending in 1927 and
        // 1975, the second is kept.
        if (!latest || (latest->other && !place->other) ||
            (latest->other == place->other && latest->validTo && (!place->validTo || *latest->validTo < *place->validTo)))
            latest = place;
    }
    return latest;
}

namespace {

// One entry per code, the place's own name first when it is among them.
void AddCandidate(std::vector<const Place*>& candidates, const Place* place) {
    // Rows of one code count as one place, so two names of the same town do not make a lookup
    // ambiguous.
    const auto same = std::ranges::find(candidates, place->code, &Place::code);
    if (same == candidates.end()) {
        candidates.push_back(place);
    } else if ((*same)->other && !place->other) {
        *same = place;
    }
}

}  // namespace

PlaceLookup PlacesTable::FindPlace(std::string_view name, std::string_view province,
                                   const CalendarDate& date) const {
    const auto entry = byName_.find(PlainCapitals(name));
    if (entry == byName_.end()) return {};
    const std::string wanted = Capitals(TrimBlanks(province));
    const bool anyKind = wanted.empty();
    const bool foreign = wanted == "EE";
    std::vector<const Place*> found;       // in the province (or of the kind) on the date
    std::vector<const Place*> otherTime;   // in the province, another time
    std::vector<const Place*> elsewhere;   // of the kind, another province, on the date
    for (const std::size_t index : entry->second) {
        const Place& place = places_[index];
        if (!anyKind && place.Foreign() != foreign) continue;
        // Without a province, or with "EE", every row that gets here counts as inside, so
        // elsewhere fills only for an Italian province.
        const bool inProvince = anyKind || foreign || place.province == wanted;
        if (place.ValidOn(date)) {
            AddCandidate(inProvince ? found : elsewhere, &place);
        } else if (inProvince) {
            AddCandidate(otherTime, &place);
        }
    }
    // The order sets the priority: a match on the date hides those of other times, and these hide
    // other provinces.
    if (found.size() == 1) return {LookupOutcome::Found, found.front(), {}};
    if (found.size() > 1) return {LookupOutcome::Ambiguous, nullptr, std::move(found)};
    if (!otherTime.empty()) return {LookupOutcome::OtherTime, nullptr, std::move(otherTime)};
    if (!elsewhere.empty()) return {LookupOutcome::OtherProvince, nullptr, std::move(elsewhere)};
    return {};
}

const PlacesTable& KnownPlaces() {
    // If the embedded text does not parse, the table is empty and lookups find nothing.
    static const PlacesTable table = PlacesTable::Parse(EmbeddedPlacesData()).value_or(PlacesTable());
    return table;
}

}  // namespace brevano
