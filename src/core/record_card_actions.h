// A card window's actions on its archive, for either archive: save, navigate, touch. Each opens
// the file, works and closes it before returning; a failure is reported, never half-applied to
// the card. Qt-free.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "core/archive_result.h"
#include "core/card_navigation.h"
#include "core/record_archive.h"

namespace brevano {

template <typename Layout>
struct CardNavigation {
    NavigationStep step;
    FixedRecord<Layout> record;  // the record to show, when the step shows one
};

// What an overwrite found in the card's record.
template <typename Layout>
struct CardOverwrite {
    bool written = false;
    // When not written: what another station stored there after the card was shown.
    FixedRecord<Layout> stored;
};

namespace record_card_detail {

// A field's text bytes: as many as its length byte says, a length beyond the capacity read as the
// capacity.
inline std::string_view StoredText(std::span<const char> field) {
    const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(field[0]), field.size() - 1);
    return std::string_view(field.data() + 1, length);
}

// Closes the archive whatever happened; the first failure is the one reported.
template <typename Layout, typename T>
ArchiveResult<T> Closing(RecordArchive<Layout>& archive, ArchiveResult<T> result) {
    ArchiveStatus closed = archive.Close();
    if (!result) return result;
    if (!closed) return closed.failure();
    return result;
}

template <typename Layout>
ArchiveResult<CardNavigation<Layout>> Navigate(const RecordArchive<Layout>& archive, CardMove move,
                                               std::optional<std::int32_t> position) {
    const ArchiveResult<std::int32_t> count = archive.Count();
    if (!count) return count.failure();
    CardNavigation<Layout> result{PlanNavigation(move, *count, position), {}};
    if (result.step.kind != NavigationStep::Kind::ShowRecord) return result;
    ArchiveResult<FixedRecord<Layout>> record = archive.Read(result.step.record);
    if (!record) return record.failure();
    result.record = *record;
    return result;
}

// Whether two records hold the same texts, field by field. The bytes after a field's text carry
// no meaning (another writer may leave anything there), so they never count as a change.
template <typename Layout>
bool HoldSameTexts(const FixedRecord<Layout>& a, const FixedRecord<Layout>& b) {
    for (std::size_t i = 0; i < Layout::kFields.size(); ++i) {
        const auto field = static_cast<typename Layout::Field>(i);
        if (StoredText(a.FieldBytes(field)) != StoredText(b.FieldBytes(field))) return false;
    }
    return true;
}

template <typename Layout>
ArchiveResult<CardOverwrite<Layout>> OverwriteUnchanged(RecordArchive<Layout>& archive, std::int32_t position,
                                                         const FixedRecord<Layout>& shown,
                                                         const FixedRecord<Layout>& card) {
    ArchiveResult<FixedRecord<Layout>> stored = archive.Read(position);
    if (!stored) return stored.failure();
    if (!HoldSameTexts(*stored, shown)) return CardOverwrite<Layout>{false, *stored};
    if (ArchiveStatus written = archive.Write(position, card); !written) return written.failure();
    return CardOverwrite<Layout>{true, *stored};
}

}  // namespace record_card_detail

// Appends the card as a new record; yields its number.
template <typename Layout>
ArchiveResult<std::int32_t> AppendCard(const std::filesystem::path& programFolder, const FixedRecord<Layout>& card) {
    ArchiveResult<RecordArchive<Layout>> archive = RecordArchive<Layout>::Open(programFolder, ArchiveAccess::Write);
    if (!archive) return archive.failure();
    return record_card_detail::Closing(*archive, archive->Append(card));
}

// Overwrites record `position` with card only while it still holds the texts of `shown`, the
// record as it was when the card was shown; reading, comparing and writing happen under one
// exclusive lock, so no other station can save in between. A record number beyond the end
// fails as any overwrite there does.
template <typename Layout>
ArchiveResult<CardOverwrite<Layout>> OverwriteCardIfUnchanged(const std::filesystem::path& programFolder,
                                                              std::int32_t position, const FixedRecord<Layout>& shown,
                                                              const FixedRecord<Layout>& card) {
    ArchiveResult<RecordArchive<Layout>> archive = RecordArchive<Layout>::Open(programFolder, ArchiveAccess::Write);
    if (!archive) return archive.failure();
    return record_card_detail::Closing(*archive,
                                       record_card_detail::OverwriteUnchanged(*archive, position, shown, card));
}

template <typename Layout>
ArchiveResult<CardNavigation<Layout>> NavigateArchive(const std::filesystem::path& programFolder, CardMove move,
                                                      std::optional<std::int32_t> position) {
    ArchiveResult<RecordArchive<Layout>> archive = RecordArchive<Layout>::Open(programFolder, ArchiveAccess::Read);
    if (!archive) return archive.failure();
    return record_card_detail::Closing(*archive, record_card_detail::Navigate(*archive, move, position));
}

// Reads record number alone, as a list does to show the chosen card.
template <typename Layout>
ArchiveResult<FixedRecord<Layout>> ReadCard(const std::filesystem::path& programFolder, std::int32_t number) {
    ArchiveResult<RecordArchive<Layout>> archive = RecordArchive<Layout>::Open(programFolder, ArchiveAccess::Read);
    if (!archive) return archive.failure();
    return record_card_detail::Closing(*archive, archive->Read(number));
}

// Opens and closes the archive (creating it when missing), as a duplicate does.
template <typename Layout>
ArchiveStatus TouchArchive(const std::filesystem::path& programFolder) {
    ArchiveResult<RecordArchive<Layout>> archive = RecordArchive<Layout>::Open(programFolder, ArchiveAccess::Read);
    if (!archive) return archive.failure();
    return archive->Close();
}

}  // namespace brevano
