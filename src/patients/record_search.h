// What the search windows of both archives share: filters matched against record fields, and
// finding a record again by the line the list shows for it. Qt-free.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/archive_result.h"
#include "core/field.h"
#include "core/read_ahead.h"
#include "core/record_archive.h"
#include "core/stored_text_filter.h"
#include "core/text_codec.h"

namespace brevano {

template <typename Layout>
class FieldSearch {
  public:
    using Field = typename Layout::Field;

    // A filter takes part when its trimmed text is not empty; it then matches with its text
    // as typed, blanks included.
    void Use(Field field, std::string_view typed) {
        if (!TrimBlanks(typed).empty()) active_.emplace_back(field, StoredTextFilter(typed));
    }

    std::size_t ActiveCount() const { return active_.size(); }
    // Every active filter, lowered (A to Z), is held by its field, lowered; none active
    // matches every record. Safe to call from several threads at once.
    bool Matches(const FixedRecord<Layout>& record) const {
        for (const auto& [field, filter] : active_) {
            if (!filter.FoundIn(TrimBlanks(StoredBytes(record.FieldBytes(field))))) return false;
        }
        return true;
    }

  private:
    std::vector<std::pair<Field, StoredTextFilter>> active_;
};

// Every record of the archive whose line, trimmed, equals line trimmed, in file order; the
// last one found is the one a window is left showing. A failure of the archive stops the scan
// after the records found before it. lineOf(record) -> std::string;
// found(record, number) runs after the archive is closed.
template <typename Layout, typename LineOf, typename Found>
ArchiveStatus ForEachRecordWithLine(const std::filesystem::path& programFolder, std::string_view line, LineOf&& lineOf,
                                    Found&& found) {
    using Record = FixedRecord<Layout>;
    const std::string_view wanted = TrimBlanks(line);
    std::vector<std::pair<std::int32_t, Record>> equal;
    const ArchiveStatus status =
        RecordArchive<Layout>::Scan(
            programFolder,
            [&](std::int32_t number, const Record& record) {
                if (TrimBlanks(lineOf(record)) == wanted) equal.emplace_back(number, record);
                return true;
            },
            VisitWeight::Heavy);  // a line of every record
    for (const auto& [number, record] : equal) found(record, number);
    return status;
}

}  // namespace brevano
