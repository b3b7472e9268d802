/*
 * Caches verification results in a JSON file beside the copies. A result is keyed by file name and
 * holds while the copy's Identity (size, modification time, hash of its manifest) is unchanged.
 * Verifies answers from the cache when it can, Verify reads the copy regardless, and both store
 * what they find through Remember, which rewrites the file each time. Computing an Identity opens
 * the zip but reads only the manifest entry, so a cache hit avoids reading the rest of the data.
 */
#include "backup/verified_copies.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <optional>
#include <system_error>

#include "backup/backup_manifest.h"
#include "backup/sha256.h"
#include "backup/zip_io.h"
#include "core/file_replacer.h"
#include "core/utf8_path.h"

namespace brevano {
namespace {

constexpr int kFormat = 1;
// No manifest of a real copy comes near this; a larger one is not read to be hashed.
constexpr zip_uint64_t kMaxManifestBytes = 64 * 1024 * 1024;

struct ZipFileClose {
    void operator()(zip_file_t* file) const { zip_fclose(file); }
};

// The stored bytes of the copy's manifest, read without checking the rest of the copy.
std::optional<std::string> ManifestBytes(const std::filesystem::path& copy) {
    std::string reason;
    const ZipArchive archive = OpenZip(copy, reason, ZipOpening::Quick);
    if (!archive) return std::nullopt;
    const zip_int64_t index = zip_name_locate(archive.get(), kManifestEntryName.data(), ZIP_FL_ENC_RAW);
    zip_stat_t stat;
    // The size must be known and within the limit before the buffer below is allocated from it.
    if (index < 0 || zip_stat_index(archive.get(), static_cast<zip_uint64_t>(index), 0, &stat) < 0 ||
        !(stat.valid & ZIP_STAT_SIZE) || stat.size > kMaxManifestBytes) {
        return std::nullopt;
    }
    const std::unique_ptr<zip_file_t, ZipFileClose> entry(zip_fopen_index(archive.get(), static_cast<zip_uint64_t>(index), 0));
    if (!entry) return std::nullopt;
    std::string bytes(static_cast<std::size_t>(stat.size), '\0');
    // A short read counts as failure, so a partial manifest is never hashed into an Identity.
    if (zip_fread(entry.get(), bytes.data(), bytes.size()) != static_cast<zip_int64_t>(bytes.size())) return std::nullopt;
    return bytes;
}

// Nothing when the copy is gone or its manifest cannot be read: such a copy is not remembered.
std::optional<VerifiedCopies::Identity> IdentityOf(const std::filesystem::path& copy) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(copy, error);
    if (error) return std::nullopt;
    const std::filesystem::file_time_type modified = std::filesystem::last_write_time(copy, error);
    if (error) return std::nullopt;
    const std::optional<std::string> manifest = ManifestBytes(copy);
    if (!manifest) return std::nullopt;
    return VerifiedCopies::Identity{size, static_cast<std::int64_t>(modified.time_since_epoch().count()),
                                    Sha256Hex(*manifest)};
}

std::string NameOf(const std::filesystem::path& copy) { return PathToUtf8(copy.filename()); }

}  // namespace

VerifiedCopies::VerifiedCopies(const std::filesystem::path& folder) : file_(folder / kVerifiedCopiesFileName) {
    const std::optional<std::string> text = ReadWholeFile(file_);
    if (!text) return;
    // With exceptions off, malformed text gives a discarded value, which the is_object test below
    // turns away.
    const nlohmann::json json = nlohmann::json::parse(*text, nullptr, false);
    try {
        // A missing "format" throws and is caught below; a different one leaves the cache empty,
        // so copies are verified afresh.
        if (!json.is_object() || json.at("format") != kFormat) return;
        for (const nlohmann::json& copy : json.at("copies")) {
            Identity identity{copy.at("size").get<std::uint64_t>(), copy.at("modified").get<std::int64_t>(),
                              copy.at("manifest").get<std::string>()};
            copies_[copy.at("name").get<std::string>()] = {std::move(identity), copy.at("verified").get<bool>()};
        }
    } catch (const nlohmann::json::exception&) {
        // One malformed entry drops those already loaded too: the file is taken whole or not at
        // all.
        copies_.clear();
    }
}

bool VerifiedCopies::Verifies(const std::filesystem::path& copy) {
    const std::optional<Identity> identity = IdentityOf(copy);
    // Without an Identity the answer is false, with no full read and nothing remembered.
    if (!identity) return false;
    const auto known = copies_.find(NameOf(copy));
    // A remembered failure is reused just like a success; an unchanged bad copy is not read again
    // here.
    if (known != copies_.end() && known->second.identity == *identity) return known->second.sound;
    // The Identity was taken before this read, so a copy that changes during it will not match
    // next time.
    const bool sound = static_cast<bool>(VerifyBackup(copy));
    Remember(copy, *identity, sound);
    return sound;
}

BackupResult<BackupSummary> VerifiedCopies::Verify(const std::filesystem::path& copy, const BackupProgress& progress) {
    // Taken before the reading: a copy that changes meanwhile no longer matches it.
    const std::optional<Identity> identity = IdentityOf(copy);
    BackupResult<BackupSummary> verified = VerifyBackup(copy, progress);
    if (identity) Remember(copy, *identity, static_cast<bool>(verified));
    return verified;
}

void VerifiedCopies::RememberVerified(const std::filesystem::path& copy) {
    // Takes the caller's word that the copy is sound; if its Identity cannot be taken, nothing is
    // noted.
    if (const std::optional<Identity> identity = IdentityOf(copy)) Remember(copy, *identity, true);
}

// Written at once, so what a long series of verifications found survives a crash midway; a
// folder where nothing can be written only keeps nothing.
void VerifiedCopies::Remember(const std::filesystem::path& copy, const Identity& identity, bool sound) {
    copies_[NameOf(copy)] = {identity, sound};
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    // Entries whose copy is no longer a regular file in the folder are dropped while the list is
    // built. erase returns the next element, so the iterator advances only when an entry is kept.
    for (auto it = copies_.begin(); it != copies_.end();) {
        std::error_code error;
        if (!std::filesystem::is_regular_file(file_.parent_path() / PathFromUtf8(it->first), error)) {
            it = copies_.erase(it);
            continue;
        }
        list.push_back({{"name", it->first},
                        {"size", it->second.identity.size},
                        {"modified", it->second.identity.modified},
                        {"manifest", it->second.identity.manifestSha256},
                        {"verified", it->second.sound}});
        ++it;
    }
    // The replace handler substitutes invalid UTF-8 in a name; the default one would throw out of
    // dump.
    const nlohmann::ordered_json json = {{"format", kFormat}, {"copies", list}};
    (void)ReplaceFileContents(file_, json.dump(1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + "\n");
}

}  // namespace brevano
