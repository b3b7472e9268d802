// Reading an archive's records block by block, and the two ways a long scan uses a second
// thread: reading ahead of the one who visits them (while the calling thread visits one run of
// records, the second reads the next), or reading the archive's two halves at once, each
// visited by the thread that read it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <stop_token>

#include "core/archive_result.h"

namespace brevano {

// About the bytes copied under one lock: a station that saves gets in between blocks, which
// take well under a millisecond each, and each block costs four lock calls to the system.
inline constexpr std::size_t kBlockBytes = std::size_t{512} * 1024;
constexpr std::int32_t RecordsPerBlock(std::size_t recordSize) {
    return recordSize >= kBlockBytes ? 1 : static_cast<std::int32_t>(kBlockBytes / recordSize);
}
// Records handed to the visitor at once; every hand-off may wake a sleeping thread.
constexpr std::int32_t RecordsPerHandOff(std::size_t recordSize) { return 4 * RecordsPerBlock(recordSize); }

// Light: a visit looks at a field or two of most records (a filter, a count); reading ahead on a
// second thread pays. Heavy: a visit builds a line from many fields of every record; it runs
// faster where the records were copied, for a record copied by another processor core must
// first travel to this one, a cache miss for every field.
enum class VisitWeight { Light, Heavy };

// readBlock(first, bytes) reads records first, first + 1, ... into bytes (a whole number of
// records, one block at most) under one lock.
using ReadBlock = std::function<ArchiveStatus(std::int32_t first, std::span<char> bytes)>;
// visitRun(first, bytes) visits whole records numbered from first; false stops the scan.
using VisitRun = std::function<bool(std::int32_t first, std::span<const char> bytes)>;

// Reads records first .. last block by block on the calling thread, visiting each block just
// after its read, until a read fails (its failure is returned), a visit says stop, or stop is
// requested.
ArchiveStatus ReadThenVisit(std::int32_t first, std::int32_t last, std::size_t recordSize, const ReadBlock& readBlock,
                            const VisitRun& visitRun, const std::stop_token& stop = {});

// One part of a scan in parts: its own opening of the file to read with, its own visit.
struct ScanPart {
    ReadBlock readBlock;
    VisitRun visitRun;
};

// Whether a scan of count records is long enough to be worth two parts: a thread costs more to
// start than a few blocks cost to read.
constexpr bool WorthTwoParts(std::int32_t count, std::size_t recordSize) {
    return count > RecordsPerHandOff(recordSize);
}

// Reads records 1 .. count in two parts at once, the first half by the first part on the
// calling thread and the rest by the second on a thread of its own, each block visited by the
// thread that read it, so the records stay on the processor core that copied them. Each part
// ends at its first failed read; yields each part's outcome, the first's first. A visit that
// throws stops both parts, and what it threw is thrown once both ended. When no second thread
// can be had, the second part runs after the first on the calling thread.
std::array<ArchiveStatus, 2> ScanInTwoParts(std::int32_t count, std::size_t recordSize, const ScanPart& first,
                                            const ScanPart& second);

// Reads records 1 .. count block by block and visits each once, in file order, on the calling
// thread. A block that cannot be read ends the scan with its failure, after the blocks read
// before it were visited. Heavy visits, and archives of up to one hand-off, are read on the
// calling thread, each block just before its visit; longer scans of light visits are read on
// a second thread, which alone calls readBlock while it runs and has ended before this returns
// or throws what visitRun threw. When no second thread can be had, every block is read on the
// calling thread.
ArchiveStatus ScanReadingAhead(std::int32_t count, std::size_t recordSize, const ReadBlock& readBlock,
                               const VisitRun& visitRun, VisitWeight weight);

}  // namespace brevano
