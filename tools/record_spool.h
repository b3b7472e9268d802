// Checked records waiting to be appended. They are kept packed (each field's length byte and
// text, without the unused rest) in a scratch file once they outgrow a small buffer, so a batch
// of any size needs little memory, and the archive's lock is later held only for copying.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/fixed_record.h"
#include "core/native_file.h"

namespace brevano::tool {

class RecordSpool {
  public:
    // fields: the layout's table; records are its whole size.
    explicit RecordSpool(std::span<const FieldDefinition> fields);

    // false when the scratch file cannot be made or written.
    bool Add(std::span<const char> record);
    std::int64_t Count() const { return count_; }

    // Hands the records back in order, as runs of up to runRecords whole records, each to
    // write; stops at the first write that returns false. false when the scratch file cannot
    // be read back or a write failed.
    bool Replay(std::size_t runRecords, const std::function<bool(std::span<const char>)>& write);

  private:
    bool Spill();

    std::span<const FieldDefinition> fields_;
    std::size_t recordSize_;
    std::vector<char> packed_;  // not yet in the scratch file
    std::optional<NativeFile> scratch_;
    std::uint64_t spilled_ = 0;
    std::int64_t count_ = 0;
};

}  // namespace brevano::tool
