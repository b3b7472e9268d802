// The Italian municipalities, present and past, and the foreign states, each with its cadastral
// code and the days it was in use: the places a fiscal code names.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/calendar_date.h"

namespace brevano {

struct Place {
    std::string code;      // four characters: "H501" Roma, "Z404" Stati Uniti d'America
    std::string name;      // UTF-8
    std::string province;  // "EE" for a foreign state
    std::optional<CalendarDate> validFrom;  // none: since before any birth we deal with
    std::optional<CalendarDate> validTo;    // none: still in use, the last day otherwise
    // A name or province the place bore at another time, or a common name of a state: found by
    // name, never shown for the code.
    bool other = false;

    bool ValidOn(const CalendarDate& date) const;
    bool Foreign() const { return province == "EE"; }
};

// What a name (with its province) stands for on a date.
enum class LookupOutcome {
    Found,          // one place
    Ambiguous,      // several places: candidates
    OtherTime,      // the name in that province, not on that date: candidates, with their periods
    OtherProvince,  // not in that province, but elsewhere on that date: candidates
    NotFound,
};
struct PlaceLookup {
    LookupOutcome outcome = LookupOutcome::NotFound;
    const Place* place = nullptr;  // Found
    std::vector<const Place*> candidates{};  // one per code
};

class PlacesTable {
public:
    // Lines "code TAB name TAB province TAB valid-from TAB valid-to TAB other" (dates
    // "yyyy-mm-dd" or empty, both days included; other "" or a word); lines starting with '#'
    // are comments. Nothing when a line is malformed.
    static std::optional<PlacesTable> Parse(std::string_view tsv);

    std::size_t size() const { return places_.size(); }
    const std::vector<Place>& All() const { return places_; }

    // Every place that has used code, in any period.
    std::vector<const Place*> WithCode(std::string_view code) const;
    // The place that used code on date, by its own name.
    const Place* FindByCode(std::string_view code, const CalendarDate& date) const;
    // The place's own name and province in its latest period, whether or not in use today.
    const Place* Latest(std::string_view code) const;

    // The place of that name (any name it bore) on date, without regard to case, accents,
    // blanks and apostrophes. The province "EE" looks among foreign states only, any other
    // among municipalities only, none among both. A place of that name in another province is
    // never taken: it is a candidate of OtherProvince.
    PlaceLookup FindPlace(std::string_view name, std::string_view province, const CalendarDate& date) const;

private:
    std::vector<Place> places_;
    std::unordered_map<std::string, std::vector<std::size_t>> byCode_;
    std::unordered_map<std::string, std::vector<std::size_t>> byName_;
};

// The table built into the program, read on first use.
const PlacesTable& KnownPlaces();

}  // namespace brevano
