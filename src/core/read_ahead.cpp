#include "core/read_ahead.h"

#include <algorithm>
#include <array>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <stop_token>
#include <system_error>
#include <thread>

namespace brevano {
namespace {

// Three runs: one visited, one read, one ready, so neither side waits on a short hiccup of
// the other; a few megabytes of patient cards.
constexpr std::size_t kRingRuns = 3;

struct Run {
    char* bytes = nullptr;
    std::int32_t first = 0;
    std::int32_t records = 0;
};

std::int32_t RecordsFrom(std::int32_t first, std::int32_t count, std::int32_t most) {
    return std::min(most, count - first + 1);
}

// Fills run with records first .. first + records - 1, a block at a time, until one fails or
// stop is requested; run keeps the blocks read before.
ArchiveStatus ReadBlocks(Run& run, std::int32_t first, std::int32_t records, std::size_t recordSize,
                         const ReadBlock& readBlock, const std::stop_token& stop = {}) {
    run.first = first;
    run.records = 0;
    while (run.records < records && !stop.stop_requested()) {
        const std::int32_t block = std::min(RecordsPerBlock(recordSize), records - run.records);
        const std::span<char> bytes(run.bytes + static_cast<std::size_t>(run.records) * recordSize,
                                    static_cast<std::size_t>(block) * recordSize);
        if (ArchiveStatus status = readBlock(first + run.records, bytes); !status) return status;
        run.records += block;
    }
    return {};
}

std::span<const char> BytesOf(const Run& run, std::size_t recordSize) {
    return {run.bytes, static_cast<std::size_t>(run.records) * recordSize};
}

// The second thread fills the runs of the ring in turn; the visitor takes them in the same
// turn and gives each back once visited.
class ReadAhead {
public:
    ReadAhead(std::int32_t count, std::size_t recordSize, const ReadBlock& readBlock)
        : count_(count), recordSize_(recordSize), readBlock_(readBlock) {
        // One allocation for the ring: freed runs of their own would come back as fresh pages
        // at every scan, and page faults are dear on some machines.
        const auto runs = static_cast<std::size_t>((count + handOff_ - 1) / handOff_);
        const std::size_t used = std::min(ring_.size(), runs);
        const std::size_t runBytes = static_cast<std::size_t>(handOff_) * recordSize;
        storage_ = std::make_unique_for_overwrite<char[]>(used * runBytes);
        for (std::size_t i = 0; i < used; ++i) ring_[i].bytes = storage_.get() + i * runBytes;
        reader_ = std::jthread([this](std::stop_token stop) { Read(stop); });
    }

    // Gives back the run visited last and waits for the next; nothing when all were visited
    // or a read failed.
    const Run* Next() {
        std::unique_lock lock(mutex_);
        if (visiting_) {
            visiting_ = false;
            --filled_;
            next_ = (next_ + 1) % ring_.size();
            changed_.notify_one();
        }
        changed_.wait(lock, [&] { return filled_ > 0 || finished_; });
        if (filled_ == 0) return nullptr;
        visiting_ = true;
        return &ring_[next_];
    }

    // Once Next gave nothing: why the runs ended.
    ArchiveStatus Outcome() const {
        std::lock_guard lock(mutex_);
        return outcome_;
    }

private:
    void Read(const std::stop_token& stop) {
        ArchiveStatus status;
        std::size_t slot = 0;
        for (std::int32_t first = 1; first <= count_ && status; first += handOff_) {
            {
                std::unique_lock lock(mutex_);
                if (!changed_.wait(lock, stop, [&] { return filled_ < ring_.size(); })) return;
            }
            Run& run = ring_[slot];
            const std::int32_t records = RecordsFrom(first, count_, handOff_);
            status = ReadBlocks(run, first, records, recordSize_, readBlock_, stop);
            if (stop.stop_requested()) return;
            if (run.records > 0) {
                std::lock_guard lock(mutex_);
                ++filled_;
                changed_.notify_one();
            }
            slot = (slot + 1) % ring_.size();
        }
        std::lock_guard lock(mutex_);
        finished_ = true;
        outcome_ = status;
        changed_.notify_one();
    }

    const std::int32_t count_;
    const std::size_t recordSize_;
    const std::int32_t handOff_ = RecordsPerHandOff(recordSize_);
    const ReadBlock& readBlock_;
    mutable std::mutex mutex_;
    std::condition_variable_any changed_;
    std::unique_ptr<char[]> storage_;
    std::array<Run, kRingRuns> ring_;
    std::size_t filled_ = 0;  // runs read and not yet given back, the one visited included
    std::size_t next_ = 0;    // the run the visitor takes next
    bool visiting_ = false;
    bool finished_ = false;
    ArchiveStatus outcome_;
    // Last: on the way out, even by an exception, the reader is stopped and joined before the
    // ring and the lock it uses go.
    std::jthread reader_;
};

}  // namespace

ArchiveStatus ReadThenVisit(std::int32_t first, std::int32_t last, std::size_t recordSize, const ReadBlock& readBlock,
                            const VisitRun& visitRun, const std::stop_token& stop) {
    const std::int32_t perBlock = RecordsPerBlock(recordSize);
    if (last < first) return {};
    const auto block =
        std::make_unique_for_overwrite<char[]>(static_cast<std::size_t>(std::min(last - first + 1, perBlock)) * recordSize);
    Run run{block.get()};
    for (std::int32_t from = first; from <= last && !stop.stop_requested(); from += perBlock) {
        const std::int32_t records = RecordsFrom(from, last, perBlock);
        if (ArchiveStatus status = ReadBlocks(run, from, records, recordSize, readBlock); !status) return status;
        if (!visitRun(run.first, BytesOf(run, recordSize))) return {};
    }
    return {};
}

std::array<ArchiveStatus, 2> ScanInTwoParts(std::int32_t count, std::size_t recordSize, const ScanPart& first,
                                            const ScanPart& second) {
    // The halves meet at a block's edge, so neither reads a short block in the middle.
    const std::int32_t perBlock = RecordsPerBlock(recordSize);
    const std::int32_t blocks = (count + perBlock - 1) / perBlock;
    const std::int32_t secondFrom = 1 + (blocks + 1) / 2 * perBlock;
    std::array<ArchiveStatus, 2> outcome;
    std::exception_ptr secondThrew;
    const auto readSecond = [&](const std::stop_token& stop) {
        try {
            outcome[1] = ReadThenVisit(secondFrom, count, recordSize, second.readBlock, second.visitRun, stop);
        } catch (...) {
            secondThrew = std::current_exception();
        }
    };
    std::jthread reader;
    try {
        reader = std::jthread(readSecond);
    } catch (const std::system_error&) {
        // No second thread to be had: the second part runs after the first, below.
    }
    // Thrown from here, reader is stopped and joined on the way out.
    outcome[0] = ReadThenVisit(1, secondFrom - 1, recordSize, first.readBlock, first.visitRun);
    if (reader.joinable()) {
        if (!outcome[0]) reader.request_stop();  // what the second part finds comes after the failure
        reader.join();
    } else if (outcome[0]) {
        readSecond({});
    }
    if (secondThrew) std::rethrow_exception(secondThrew);
    return outcome;
}

ArchiveStatus ScanReadingAhead(std::int32_t count, std::size_t recordSize, const ReadBlock& readBlock,
                               const VisitRun& visitRun, VisitWeight weight) {
    // A thread costs more to start than a few blocks cost to read.
    if (weight == VisitWeight::Heavy || count <= RecordsPerHandOff(recordSize))
        return ReadThenVisit(1, count, recordSize, readBlock, visitRun);
    std::optional<ReadAhead> ahead;
    try {
        ahead.emplace(count, recordSize, readBlock);
    } catch (const std::system_error&) {
        return ReadThenVisit(1, count, recordSize, readBlock, visitRun);  // no second thread to be had
    }
    while (const Run* run = ahead->Next()) {
        if (!visitRun(run->first, BytesOf(*run, recordSize))) return {};
    }
    return ahead->Outcome();
}

}  // namespace brevano
