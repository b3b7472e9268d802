// "Talmiro.ini": the practice and doctor data, typed once and proposed again at every start.
#pragma once

#include <array>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/ini_document.h"

namespace brevano {

struct SettingKey {
    std::string_view section;
    std::string_view key;
};

inline constexpr std::string_view kPracticeSettingsFileName = "Talmiro.ini";
inline constexpr std::string_view kPrivacySection = "Modulo Privacy";
inline constexpr std::string_view kCertificateSection = "Certificato Medico";

namespace setting {
inline constexpr SettingKey StudioMedico{kPrivacySection, "Studio Medico"};
inline constexpr SettingKey ComuneSede{kPrivacySection, "Comune Sede"};
inline constexpr SettingKey ProvinciaSede{kPrivacySection, "Provincia Sede"};
inline constexpr SettingKey CapSede{kPrivacySection, "Cap Sede"};
inline constexpr SettingKey ViaSede{kPrivacySection, "Via Sede"};
inline constexpr SettingKey CodiceFiscaleStudio{kPrivacySection, "Codice Fiscale Studio"};
inline constexpr SettingKey PartitaIvaStudio{kPrivacySection, "Partita Iva Studio"};
inline constexpr SettingKey RecapitiStudio{kPrivacySection, "Recapiti Studio"};
inline constexpr SettingKey TitolarePrivacy{kPrivacySection, "Titolare Privacy"};
inline constexpr SettingKey Luogo{kPrivacySection, "Luogo"};
inline constexpr SettingKey CampoLibero{kCertificateSection, "Campo Libero"};
inline constexpr SettingKey MedicoCertificatore{kCertificateSection, "Medico Certificatore"};
inline constexpr SettingKey CodiceIdentificativo{kCertificateSection, "Codice Identificativo"};
}  // namespace setting

// The keys the certificate window reads when shown and writes when closed, in that order.
inline constexpr std::array<SettingKey, 12> kCertificateWindowSettings = {
    setting::StudioMedico,   setting::ComuneSede,          setting::ProvinciaSede,
    setting::CapSede,        setting::ViaSede,             setting::CodiceFiscaleStudio,
    setting::PartitaIvaStudio, setting::RecapitiStudio,    setting::Luogo,
    setting::CampoLibero,    setting::MedicoCertificatore, setting::CodiceIdentificativo,
};

// The keys the privacy window reads when shown and writes with "Chiudi", in that order.
inline constexpr std::array<SettingKey, 10> kPrivacyWindowSettings = {
    setting::StudioMedico,     setting::ComuneSede,     setting::ProvinciaSede, setting::CapSede,
    setting::ViaSede,          setting::CodiceFiscaleStudio, setting::PartitaIvaStudio,
    setting::RecapitiStudio,   setting::TitolarePrivacy, setting::Luogo,
};

std::filesystem::path PracticeSettingsPath(const std::filesystem::path& programFolder);

// One burst of reads: the UTF-8 value of each key, in order; missing file, section or key
// reads as empty.
std::vector<std::string> ReadPracticeSettings(const std::filesystem::path& programFolder,
                                              std::span<const SettingKey> keys);
// The same from the file's contents.
std::vector<std::string> ReadPracticeSettings(const IniDocument& document, std::span<const SettingKey> keys);

// One burst of writes: each value trimmed (empty ones kept), every other line of the file left
// as it was. false when the file could not be written; it then stays as it was.
bool WritePracticeSettings(const std::filesystem::path& programFolder, std::span<const SettingKey> keys,
                           std::span<const std::string> values);

// A value read as a whole number from lowest to highest, or fallback when it is anything else.
int SettingNumberOr(std::string_view value, int lowest, int highest, int fallback);

}  // namespace brevano
