// A card window's actions on its archive, for either archive: save, navigate, touch. Each opens
// the file, works and closes it before returning; a failure is reported, never half-applied to
// the card. Qt-free.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

#include "core/archive_result.h"
#include "core/record_archive.h"
#include "core/card_navigation.h"

namespace brevano {

template <typename Layout>
struct CardNavigation {
    NavigationStep step;
    FixedRecord<Layout> record;  // the record to show, when the step shows one
};

namespace record_card_detail {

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

}  // namespace record_card_detail

// Overwrites record *position, or appends when there is none; yields the card's number.
template <typename Layout>
ArchiveResult<std::int32_t> SaveCard(const std::filesystem::path& programFolder, std::optional<std::int32_t> position,
                                     const FixedRecord<Layout>& card) {
    ArchiveResult<RecordArchive<Layout>> archive = RecordArchive<Layout>::Open(programFolder, ArchiveAccess::Write);
    if (!archive) return archive.failure();
    if (!position) return record_card_detail::Closing(*archive, archive->Append(card));
    ArchiveStatus written = archive->Write(*position, card);
    return record_card_detail::Closing(*archive,
                                       written ? ArchiveResult<std::int32_t>(*position) : written.failure());
}

template <typename Layout>
ArchiveResult<CardNavigation<Layout>> NavigateArchive(const std::filesystem::path& programFolder, CardMove move,
                                                      std::optional<std::int32_t> position) {
    ArchiveResult<RecordArchive<Layout>> archive = RecordArchive<Layout>::Open(programFolder, ArchiveAccess::Read);
    if (!archive) return archive.failure();
    return record_card_detail::Closing(*archive, record_card_detail::Navigate(*archive, move, position));
}

// Opens and closes the archive (creating it when missing), as a duplicate does.
template <typename Layout>
ArchiveStatus TouchArchive(const std::filesystem::path& programFolder) {
    ArchiveResult<RecordArchive<Layout>> archive = RecordArchive<Layout>::Open(programFolder, ArchiveAccess::Read);
    if (!archive) return archive.failure();
    return archive->Close();
}

}  // namespace brevano
