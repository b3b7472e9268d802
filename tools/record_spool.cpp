/*
 * Packs fixed-size records down to their used bytes and later rebuilds them in the order they were
 * added. Add collects them in packed_, which Spill moves to the scratch file once it reaches
 * kBufferBytes. Replay reads the scratch file first and packed_ after it, through a PackedReader,
 * and starts from the first record on each call.
 */
#include "record_spool.h"

#include <algorithm>
#include <cstring>

namespace brevano::tool {
namespace {

constexpr std::size_t kBufferBytes = std::size_t{1} << 20;

std::size_t SizeOf(std::span<const FieldDefinition> fields) {
    std::size_t size = 0;
    // The extra byte holds the field's length: capacities of 30 and 5 give 31 + 6 = 37 bytes.
    for (const FieldDefinition& field : fields) size += field.capacity + 1;
    return size;
}

// The packed bytes from the scratch file, then from what is still in memory.
class PackedReader {
  public:
    PackedReader(const std::optional<NativeFile>& scratch, std::uint64_t spilled, const std::vector<char>& rest)
        : scratch_(scratch), spilled_(spilled), rest_(rest), window_(kBufferBytes) {}

    // Loops because a field may straddle two windows. An empty out succeeds without reading, as
    // empty fields need even at the very end.
    bool Take(std::span<char> out) {
        std::size_t done = 0;
        while (done < out.size()) {
            if (at_ == filled_ && !Refill()) return false;
            const std::size_t n = std::min(out.size() - done, filled_ - at_);
            std::memcpy(out.data() + done, window_.data() + at_, n);
            at_ += n;
            done += n;
        }
        return true;
    }

  private:
    bool Refill() {
        at_ = 0;
        if (read_ < spilled_) {
            // The last window is shorter: 2,100,000 spilled bytes are read as 1,048,576, 1,048,576
            // and 2,848.
            filled_ = static_cast<std::size_t>(std::min<std::uint64_t>(window_.size(), spilled_ - read_));
            if (!scratch_->ReadAt(read_, std::span<char>(window_.data(), filled_))) return false;
            read_ += filled_;
            return true;
        }
        if (restTaken_) return false;
        restTaken_ = true;
        window_.assign(rest_.begin(), rest_.end());
        filled_ = window_.size();
        return filled_ > 0;
    }

    const std::optional<NativeFile>& scratch_;
    std::uint64_t spilled_;
    const std::vector<char>& rest_;
    std::vector<char> window_;
    std::uint64_t read_ = 0;
    std::size_t at_ = 0;
    std::size_t filled_ = 0;
    bool restTaken_ = false;
};

}  // namespace

RecordSpool::RecordSpool(std::span<const FieldDefinition> fields) : fields_(fields), recordSize_(SizeOf(fields)) {}

bool RecordSpool::Add(std::span<const char> record) {
    std::size_t offset = 0;
    for (const FieldDefinition& field : fields_) {
        // Capped so that a length byte beyond the capacity does not pull in the next field's
        // bytes. Replay relies on this bound when it copies the text back.
        const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(record[offset]), field.capacity);
        packed_.push_back(static_cast<char>(length));
        packed_.insert(packed_.end(), record.begin() + static_cast<std::ptrdiff_t>(offset + 1),
                       record.begin() + static_cast<std::ptrdiff_t>(offset + 1 + length));
        offset += field.capacity + 1;
    }
    ++count_;
    return packed_.size() < kBufferBytes || Spill();
}

bool RecordSpool::Spill() {
    if (!scratch_) scratch_ = NativeFile::OpenScratch();
    if (!scratch_ || !scratch_->WriteAt(spilled_, packed_)) return false;
    // Advanced only after a successful write, so spilled_ never covers bytes that were not
    // written.
    spilled_ += packed_.size();
    packed_.clear();
    return true;
}

bool RecordSpool::Replay(std::size_t runRecords, const std::function<bool(std::span<const char>)>& write) {
    PackedReader packed(scratch_, spilled_, packed_);
    // At least one record long, so runRecords of 0 works like 1.
    std::vector<char> run(std::max<std::size_t>(runRecords, 1) * recordSize_);
    std::size_t inRun = 0;
    for (std::int64_t n = 0; n < count_; ++n) {
        char* record = run.data() + inRun * recordSize_;
        // The buffer is reused between runs; without zeroing, the unused rest of a field would
        // keep text from an earlier record.
        std::memset(record, 0, recordSize_);
        for (const FieldDefinition& field : fields_) {
            if (!packed.Take(std::span<char>(record, 1))) return false;
            const auto length = static_cast<unsigned char>(record[0]);
            if (!packed.Take(std::span<char>(record + 1, length))) return false;
            record += field.capacity + 1;
        }
        if (++inRun * recordSize_ == run.size()) {
            if (!write(run)) return false;
            inRun = 0;
        }
    }
    // Ten records in runs of four are written as 4, 4 and 2. An empty spool succeeds without
    // calling write.
    return inRun == 0 || write(std::span<const char>(run.data(), inRun * recordSize_));
}

}  // namespace brevano::tool
