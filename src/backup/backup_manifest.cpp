/*
 * Converts a BackupManifest to JSON text and back. File names may hold bytes that are not UTF-8,
 * which JSON cannot carry, so SerializeManifest escapes them and ParseManifest reverses that when
 * the text declares the encoding. Reading is strict: a wrong format, a missing field, a wrong type
 * or a malformed name or checksum yields no manifest at all, not a partial one.
 */
#include "backup/backup_manifest.h"

#include <nlohmann/json.hpp>

namespace brevano {
namespace {

constexpr int kFormat = 1;
// Written into the manifest and compared word for word on reading, so changing this text makes
// existing copies unreadable.
constexpr std::string_view kNameEncoding = "UTF-8, other bytes and % as %XX";
constexpr std::string_view kHexDigits = "0123456789ABCDEF";

bool IsSha256Hex(const std::string& text) {
    // Lower case only, so that equal checksums are also equal as strings.
    return text.size() == 64 &&
           text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

// The length of the well-formed UTF-8 character text starts with; 0 when it starts with none.
std::size_t Utf8CharacterLength(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
    // Reads the first byte unchecked; the text must not be empty.
    const unsigned char lead = byte(0);
    if (lead < 0x80) return 1;
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // the second byte's range, narrower after some leads
    // C0 and C1 are left out because they could only begin overlong forms.
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        if (lead == 0xE0) low = 0xA0;   // no overlong form
        if (lead == 0xED) high = 0x9F;  // no surrogate
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        if (lead == 0xF0) low = 0x90;
        if (lead == 0xF4) high = 0x8F;  // nothing beyond U+10FFFF
    } else {
        return 0;
    }
    // The length is tested first, which keeps byte(1) from reading past the end of a cut-off
    // character.
    if (text.size() < length || byte(1) < low || byte(1) > high) return 0;
    for (std::size_t i = 2; i < length; ++i) {
        if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return length;
}

std::string EscapeName(std::string_view name) {
    std::string text;
    while (!name.empty()) {
        const std::size_t length = Utf8CharacterLength(name);
        // A percent sign is valid UTF-8 but must be escaped too, or it would be taken for the
        // start of an escape: "50%" becomes "50%25". A stray byte E8 becomes "%E8".
        if (length == 0 || name[0] == '%') {
            const auto byte = static_cast<unsigned char>(name[0]);
            text += {'%', kHexDigits[byte >> 4], kHexDigits[byte & 15]};
            // Moves on by one byte only, so valid characters right after a bad byte are kept as
            // they are.
            name.remove_prefix(1);
        } else {
            text.append(name.substr(0, length));
            name.remove_prefix(length);
        }
    }
    return text;
}

std::optional<std::string> UnescapeName(std::string_view text) {
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '%') {
            name += text[i];
            continue;
        }
        // Both digits must be there and in upper case: "%25" gives 2 * 16 + 5 = 37, the percent
        // sign, while "%2" and "%e8" are refused.
        const std::size_t high = i + 2 < text.size() ? kHexDigits.find(text[i + 1]) : std::string_view::npos;
        const std::size_t low = high != std::string_view::npos ? kHexDigits.find(text[i + 2]) : std::string_view::npos;
        if (low == std::string_view::npos) return std::nullopt;
        name += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return name;
}

}  // namespace

std::string SerializeManifest(const BackupManifest& manifest) {
    // The ordered type keeps the keys in the order they are added, so manifests are laid out
    // alike.
    nlohmann::ordered_json folders = nlohmann::ordered_json::array();
    for (const std::string& folder : manifest.folders) folders.push_back(EscapeName(folder));
    nlohmann::ordered_json files = nlohmann::ordered_json::array();
    for (const ManifestFile& file : manifest.files) {
        files.push_back({{"name", EscapeName(file.name)}, {"size", file.size}, {"sha256", file.sha256}});
    }
    nlohmann::ordered_json json = {
        {"format", kFormat},
        {"program", "Brevano"},
        {"version", manifest.programVersion},
        {"created", manifest.created},
        {"station", manifest.station},
        {"name_encoding", kNameEncoding},
        {"folders", folders},
        {"files", files},
    };
    // An unset list is left out, while an empty one is written. Readers can thus tell "not
    // recorded" from "none absent".
    if (manifest.absentArchives) json["absent_archives"] = *manifest.absentArchives;
    return json.dump(1) + "\n";
}

std::optional<BackupManifest> ParseManifest(std::string_view text) {
    // With exceptions turned off, malformed text gives a discarded value, which the is_object test
    // below rejects.
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    try {
        if (!json.is_object() || json.at("format") != kFormat || json.at("program") != "Brevano") return std::nullopt;
        // Without this field the names are taken literally, so a percent sign in them stays a
        // percent sign.
        const bool escaped = json.contains("name_encoding");
        if (escaped && json.at("name_encoding") != kNameEncoding) return std::nullopt;
        const auto name = [&](const nlohmann::json& value) {
            const std::string written = value.get<std::string>();
            return escaped ? UnescapeName(written) : std::optional<std::string>(written);
        };
        BackupManifest manifest;
        manifest.programVersion = json.at("version").get<std::string>();
        manifest.created = json.at("created").get<std::string>();
        manifest.station = json.at("station").get<std::string>();
        for (const nlohmann::json& folder : json.at("folders")) {
            std::optional<std::string> folderName = name(folder);
            if (!folderName) return std::nullopt;
            manifest.folders.push_back(std::move(*folderName));
        }
        for (const nlohmann::json& file : json.at("files")) {
            std::optional<std::string> fileName = name(file.at("name"));
            if (!fileName) return std::nullopt;
            ManifestFile entry{std::move(*fileName), file.at("size").get<std::uint64_t>(),
                               file.at("sha256").get<std::string>()};
            if (!IsSha256Hex(entry.sha256)) return std::nullopt;
            manifest.files.push_back(std::move(entry));
        }
        if (json.contains("absent_archives"))
            manifest.absentArchives = json.at("absent_archives").get<std::vector<std::string>>();
        return manifest;
    } catch (const nlohmann::json::exception&) {
        // Reached when at() misses a key or get() meets the wrong type.
        return std::nullopt;
    }
}

}  // namespace brevano
