/*
 * Carries the two day counts of a RenewalWindow to and from the practice settings as decimal text,
 * through one key list that reading and writing share.
 */
#include "certificates/renewal_settings.h"

#include <array>
#include <string>
#include <vector>

#include "core/practice_settings.h"

namespace brevano {
namespace {

constexpr std::string_view kSection = "Certificati in scadenza";
// The order matters: index 0 is expiredDays and index 1 is comingDays, both in the values read and
// in those written.
constexpr std::array<SettingKey, 2> kKeys = {{
    {kSection, "Giorni dalla scadenza"},
    {kSection, "Giorni alla scadenza"},
}};

int DaysOr(const std::string& text, int fallback) { return SettingNumberOr(text, 0, kMaxRenewalDays, fallback); }

}  // namespace

RenewalWindow ReadRenewalWindow(const std::filesystem::path& programFolder) {
    const std::vector<std::string> values = ReadPracticeSettings(programFolder, kKeys);
    RenewalWindow window;
    // The window still holds its member default here, so that default serves as the fallback.
    window.expiredDays = DaysOr(values[0], window.expiredDays);
    window.comingDays = DaysOr(values[1], window.comingDays);
    return window;
}

bool WriteRenewalWindow(const std::filesystem::path& programFolder, const RenewalWindow& window) {
    const std::array<std::string, 2> values = {std::to_string(window.expiredDays), std::to_string(window.comingDays)};
    return WritePracticeSettings(programFolder, kKeys, values);
}

}  // namespace brevano
