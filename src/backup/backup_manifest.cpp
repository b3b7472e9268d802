#include "backup/backup_manifest.h"

#include <nlohmann/json.hpp>

namespace brevano {
namespace {

constexpr int kFormat = 1;

bool IsSha256Hex(const std::string& text) {
    return text.size() == 64 &&
           text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

std::string SerializeManifest(const BackupManifest& manifest) {
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    for (const ManifestFile& file : manifest.files) {
        files.push_back({{"name", file.name}, {"size", file.size}, {"sha256", file.sha256}});
    }
    const nlohmann::ordered_json json = {
        {"format", kFormat},
        {"program", "Brevano"},
        {"version", manifest.programVersion},
        {"created", manifest.created},
        {"station", manifest.station},
        {"folders", manifest.folders},
        {"files", files},
    };
    return json.dump(1) + "\n";
}

std::optional<BackupManifest> ParseManifest(std::string_view text) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    try {
        if (!json.is_object() || json.at("format") != kFormat || json.at("program") != "Brevano") return std::nullopt;
        BackupManifest manifest;
        manifest.programVersion = json.at("version").get<std::string>();
        manifest.created = json.at("created").get<std::string>();
        manifest.station = json.at("station").get<std::string>();
        manifest.folders = json.at("folders").get<std::vector<std::string>>();
        for (const nlohmann::json& file : json.at("files")) {
            ManifestFile entry{file.at("name").get<std::string>(), file.at("size").get<std::uint64_t>(),
                               file.at("sha256").get<std::string>()};
            if (!IsSha256Hex(entry.sha256)) return std::nullopt;
            manifest.files.push_back(std::move(entry));
        }
        return manifest;
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

}  // namespace brevano
