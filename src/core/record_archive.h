// One archive of fixed records in the program folder, typed by its layout.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <new>
#include <span>
#include <utility>

#include "core/fixed_record.h"
#include "core/read_ahead.h"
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
    // shared lock, so a save never waits for a whole scan; a long scan of light visits copies
    // the next blocks on a second thread while this one visits. Records never move: the blocks
    // read one consistent set. The file is closed before this returns.
    template <typename Visit>
    static ArchiveStatus Scan(const std::filesystem::path& programFolder, Visit&& visit,
                              VisitWeight weight = VisitWeight::Light) {
        ArchiveResult<RecordArchive> archive = Open(programFolder, ArchiveAccess::Scan);
        if (!archive) return archive.failure();
        ArchiveStatus status = archive->ScanOpen(std::forward<Visit>(visit), weight);
        ArchiveStatus closed = archive->Close();
        return status ? closed : status;
    }

    // For visits that gather records into a result and never stop early: gather(result, number,
    // record). A long archive is read in two halves at once on two threads, each half gathered
    // into a result of its own by the thread that read it; join(result, std::move(second)) then
    // appends the second half's, so result holds the records in file order. gather runs on both
    // threads at once, each time into a different result. As with Scan, a failure ends the scan
    // with what the records before it gathered.
    template <typename Result, typename Gather, typename Join>
    static ArchiveStatus ScanGathering(const std::filesystem::path& programFolder, Result& result, Gather&& gather,
                                       Join&& join) {
        ArchiveResult<RecordArchive> archive = Open(programFolder, ArchiveAccess::Scan);
        if (!archive) return archive.failure();
        ArchiveStatus status = archive->GatherOpen(result, gather, join);
        ArchiveStatus closed = archive->Close();
        return status ? closed : status;
    }

private:
    explicit RecordArchive(RecordFile file) : file_(std::move(file)) {}

    template <typename Visit>
    static bool VisitRecords(std::int32_t first, std::span<const char> bytes, Visit& visit) {
        static_assert(alignof(Record) == 1, "records lie back to back in the bytes read");
        const Record* records = std::launder(reinterpret_cast<const Record*>(bytes.data()));
        const std::size_t size = bytes.size() / Layout::kSize;
        for (std::size_t i = 0; i < size; ++i) {
            if (!visit(first + static_cast<std::int32_t>(i), records[i])) return false;
        }
        return true;
    }

    static ReadBlock ReadingWith(const RecordFile& file) {
        return [&file](std::int32_t first, std::span<char> bytes) { return file.ReadRun(first, bytes); };
    }

    template <typename Result, typename Gather>
    static VisitRun GatheringInto(Result& into, Gather& gather) {
        return [&into, &gather](std::int32_t first, std::span<const char> bytes) {
            const auto visit = [&](std::int32_t number, const Record& record) {
                gather(into, number, record);
                return true;
            };
            return VisitRecords(first, bytes, visit);
        };
    }

    template <typename Result, typename Gather, typename Join>
    ArchiveStatus GatherOpen(Result& result, Gather& gather, Join& join) const {
        const ArchiveResult<std::int32_t> count = Count();
        if (!count) return count.failure();
        ArchiveResult<RecordFile> secondOpening =
            WorthTwoParts(*count, Layout::kSize) ? file_.ReopenForScan() : ArchiveResult<RecordFile>(ArchiveFailure::Open);
        if (!secondOpening) {
            return ReadThenVisit(1, *count, Layout::kSize, ReadingWith(file_), GatheringInto(result, gather));
        }
        Result second{};
        const std::array<ArchiveStatus, 2> outcome =
            ScanInTwoParts(*count, Layout::kSize, {ReadingWith(file_), GatheringInto(result, gather)},
                           {ReadingWith(*secondOpening), GatheringInto(second, gather)});
        (void)secondOpening->Close();  // it only read
        if (!outcome[0]) return outcome[0];
        std::invoke(join, result, std::move(second));
        return outcome[1];
    }

    // The file is used by the reading thread alone until ScanReadingAhead returns.
    template <typename Visit>
    ArchiveStatus ScanOpen(Visit&& visit, VisitWeight weight) const {
        const ArchiveResult<std::int32_t> count = Count();
        if (!count) return count.failure();
        return ScanReadingAhead(
            *count, Layout::kSize, ReadingWith(file_),
            [&visit](std::int32_t first, std::span<const char> bytes) { return VisitRecords(first, bytes, visit); },
            weight);
    }

    RecordFile file_;
};

}  // namespace brevano
