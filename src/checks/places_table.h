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
    std::optional<CalendarDate> validTo;    // none: still in use

    bool ValidOn(const CalendarDate& date) const;
};

// The place a name stands for on a date, if it stands for exactly one.
struct NameLookup {
    const Place* place = nullptr;
    bool ambiguous = false;  // more than one place of that name, the province choosing none
};

class PlacesTable {
public:
    // Lines "code TAB name TAB province TAB valid-from TAB valid-to" (dates "yyyy-mm-dd" or
    // empty); lines starting with '#' are comments. Nothing when a line is malformed.
    static std::optional<PlacesTable> Parse(std::string_view tsv);

    std::size_t size() const { return places_.size(); }

    // Every place that has used code, in any period.
    std::vector<const Place*> WithCode(std::string_view code) const;
    // The place that used code on date.
    const Place* FindByCode(std::string_view code, const CalendarDate& date) const;

    // The place named name on date, without regard to case, accents, blanks and apostrophes.
    // The province chooses among places of the same name; when it matches none of them (the
    // table keeps each place's latest province only) a name that stands for one place alone
    // still finds it.
    NameLookup FindByName(std::string_view name, std::string_view province, const CalendarDate& date) const;

private:
    std::vector<Place> places_;
    std::unordered_map<std::string, std::vector<std::size_t>> byCode_;
    std::unordered_map<std::string, std::vector<std::size_t>> byName_;
};

// The table built into the program, read on first use.
const PlacesTable& KnownPlaces();

}  // namespace brevano
