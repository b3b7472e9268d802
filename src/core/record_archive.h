// One archive of fixed records in the program folder, typed by its layout.
#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/fixed_record.h"
#include "core/record_file.h"

namespace brevano {

template <typename Layout>
class RecordArchive {
public:
    using Record = FixedRecord<Layout>;
    static_assert(sizeof(Record) == Layout::kSize, "records are read straight into place");

    static std::filesystem::path PathIn(const std::filesystem::path& programFolder) {
        return programFolder / Layout::kFileName;
    }

    static ArchiveResult<RecordArchive> Open(const std::filesystem::path& programFolder, ArchiveAccess access,
                                             std::chrono::milliseconds lockWait = kDefaultLockWait) {
        ArchiveResult<RecordFile> file = RecordFile::Open(PathIn(programFolder), Layout::kSize, access, lockWait);
        if (!file) return file.failure();
        return RecordArchive(std::move(file).value());
    }

    ArchiveResult<std::int32_t> Count() const { return file_.Count(); }
    ArchiveResult<std::uint64_t> PartialTailBytes() const { return file_.PartialTailBytes(); }

    ArchiveResult<Record> Read(std::int32_t number) const {
        Record record;
        if (ArchiveStatus status = file_.Read(number, record.Bytes()); !status) return status.failure();
        return record;
    }
    ArchiveStatus Write(std::int32_t number, const Record& record) { return file_.Write(number, record.Bytes()); }
    ArchiveResult<std::int32_t> Append(const Record& record) { return file_.Append(record.Bytes()); }
    ArchiveStatus Close() { return file_.Close(); }

    // Reads every whole record the file held when the scan began, in file order; visit(number,
    // record) returns false to stop early. Each block of records is copied under its own
    // shared lock and visited after its release, so a save never waits for a whole scan.
    // Records never move: the blocks read one consistent set. The file is closed before this
    // returns.
    template <typename Visit>
    static ArchiveStatus Scan(const std::filesystem::path& programFolder, Visit&& visit) {
        ArchiveResult<RecordArchive> archive = Open(programFolder, ArchiveAccess::Scan);
        if (!archive) return archive.failure();
        ArchiveStatus status = archive->ScanOpen(std::forward<Visit>(visit));
        ArchiveStatus closed = archive->Close();
        return status ? closed : status;
    }

private:
    static constexpr std::int32_t kRecordsPerRead = 64;

    explicit RecordArchive(RecordFile file) : file_(std::move(file)) {}

    template <typename Visit>
    ArchiveStatus ScanOpen(Visit&& visit) const {
        const ArchiveResult<std::int32_t> count = Count();
        if (!count) return count.failure();
        std::vector<Record> run(static_cast<std::size_t>(std::min(*count, kRecordsPerRead)));
        for (std::int32_t first = 1; first <= *count; first += kRecordsPerRead) {
            const auto records = static_cast<std::size_t>(std::min(kRecordsPerRead, *count - first + 1));
            const std::span<char> bytes(reinterpret_cast<char*>(run.data()), records * Layout::kSize);
            if (ArchiveStatus status = file_.ReadRun(first, bytes); !status) return status;
            for (std::size_t i = 0; i < records; ++i) {
                if (!visit(first + static_cast<std::int32_t>(i), std::as_const(run[i]))) return {};
            }
        }
        return {};
    }

    RecordFile file_;
};

}  // namespace brevano
