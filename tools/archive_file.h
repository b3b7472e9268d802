// An archive file given by its full path, whatever its name: the same locked record file the
// program's archives use, with the record size of the layout.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <span>
#include <utility>
#include <vector>

#include "core/fixed_record.h"
#include "core/record_file.h"
#include "record_spool.h"

namespace brevano::tool {

struct FileShape {
    std::int32_t records = 0;
    std::uint64_t partialTailBytes = 0;
};

// Visits every whole record the file held when the scan began, until visit returns false.
// Records are read in batches, each under its own shared lock, and visited after the lock is
// released: a slow reader of the output (a pager, a network) must not keep workstations from
// saving. Records never move, so the batches read one consistent set. The file is opened for
// reading only, so a write-protected copy can be looked into.
template <typename Layout, typename Visit>
ArchiveResult<FileShape> ScanArchiveFile(const std::filesystem::path& file, Visit&& visit) {
    constexpr std::int32_t kBatchRecords = 256;
    FileShape shape;
    std::vector<FixedRecord<Layout>> batch;
    for (std::int32_t first = 1;; first += static_cast<std::int32_t>(batch.size())) {
        ArchiveResult<RecordFile> opened =
            RecordFile::Open(file, Layout::kSize, ArchiveAccess::ReadExisting);
        if (!opened) return opened.failure();
        if (first == 1) {
            const ArchiveResult<std::int32_t> count = opened->Count();
            if (!count) return count.failure();
            const ArchiveResult<std::uint64_t> tail = opened->PartialTailBytes();
            if (!tail) return tail.failure();
            shape = {*count, *tail};
        }
        batch.resize(static_cast<std::size_t>(std::min(kBatchRecords, shape.records - first + 1)));
        if (!batch.empty()) {
            const std::span<char> bytes(batch.front().Bytes().data(), batch.size() * Layout::kSize);
            if (ArchiveStatus read = opened->ReadRun(first, bytes); !read) return read.failure();
        }
        if (ArchiveStatus closed = opened->Close(); !closed) return closed.failure();
        for (std::size_t i = 0; i < batch.size(); ++i) {
            if (!visit(first + static_cast<std::int32_t>(i), std::as_const(batch[i]))) return shape;
        }
        if (batch.size() < static_cast<std::size_t>(kBatchRecords)) return shape;
    }
}

struct AppendOutcome {
    std::int32_t firstNumber = 0;
    std::int64_t appended = 0;
    ArchiveStatus status;
    bool scratchUnreadable = false;  // the checked records could not be read back
};

// Appends the spooled records under one exclusive lock, in runs of about a megabyte each
// written at once, and flushes them to disk before the lock is released, as the program's
// save does. A failed write leaves the runs written before it; a failed flush undoes them all.
template <typename Layout>
AppendOutcome AppendToArchiveFile(const std::filesystem::path& file, RecordSpool& spool) {
    constexpr std::size_t kRunRecords = std::max<std::size_t>(1, (std::size_t{1} << 20) / Layout::kSize);
    AppendOutcome outcome;
    ArchiveResult<RecordFile> opened = RecordFile::Open(file, Layout::kSize, ArchiveAccess::Write);
    if (!opened) {
        outcome.status = opened.failure();
        return outcome;
    }
    const bool replayed = spool.Replay(kRunRecords, [&](std::span<const char> run) {
        const ArchiveResult<std::int32_t> first = opened->Append(run);
        if (!first) {
            outcome.status = first.failure();
            return false;
        }
        if (outcome.appended == 0) outcome.firstNumber = *first;
        outcome.appended += static_cast<std::int64_t>(run.size() / Layout::kSize);
        return true;
    });
    outcome.scratchUnreadable = !replayed && outcome.status;
    const ArchiveStatus closed = opened->Close();
    if (!closed && closed.failure() == ArchiveFailure::Sync) outcome.appended = 0;  // the close undid them all
    if (outcome.status) outcome.status = closed;
    return outcome;
}

}  // namespace brevano::tool
