// The spreadsheet writer over any texts: the document read back has exactly the rows and
// cells written, and each cell holds the typed text (as a cell text; '?' for what Windows-1252
// lacks), whatever markup it carried. Input: lines are rows, tabs separate cells; the first
// line holds the sheet name and the column captions.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/byte_sink.h"
#include "core/spreadsheet_export.h"
#include "core/text_codec.h"
#include "fuzz/fuzz_check.h"

namespace brevano {
namespace {

std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string_view::npos; start = at + 1)
        parts.emplace_back(text.substr(start, at - start));
    parts.emplace_back(text.substr(start));
    return parts;
}

std::string AsRead(std::string_view typed) { return Windows1252ToUtf8(Utf8ToWindows1252(SpreadsheetCellText(typed))); }

// A cell's text as a spreadsheet program reads it: entities replaced, UTF-8.
std::string Unescaped(std::string_view text) {
    static constexpr std::string_view kEntities[][2] = {{"&amp;", "&"}, {"&lt;", "<"}, {"&gt;", ">"}};
    std::string plain;
    for (std::size_t at = 0; at < text.size();) {
        FUZZ_CHECK(text[at] != '<' && text[at] != '>');
        if (text[at] != '&') {
            plain += text[at++];
            continue;
        }
        bool known = false;
        for (const auto& [entity, character] : kEntities) {
            if (text.substr(at).starts_with(entity)) {
                plain += character;
                at += entity.size();
                known = true;
                break;
            }
        }
        FUZZ_CHECK(known);
    }
    return Windows1252ToUtf8(plain);
}

// The text between the next opening and closing marks from at, which moves past the closing one.
std::string_view Between(std::string_view document, std::string_view opening, std::string_view closing,
                         std::size_t& at) {
    const std::size_t start = document.find(opening, at);
    FUZZ_CHECK(start != std::string_view::npos);
    const std::size_t end = document.find(closing, start + opening.size());
    FUZZ_CHECK(end != std::string_view::npos);
    at = end + closing.size();
    return document.substr(start + opening.size(), end - start - opening.size());
}

// The rows of the table, each a list of cell texts as read.
std::vector<std::vector<std::string>> ReadTable(std::string_view document, std::size_t& at) {
    const std::size_t tableEnd = document.find("</table>", at);
    FUZZ_CHECK(tableEnd != std::string_view::npos);
    std::vector<std::vector<std::string>> rows;
    while (document.find("<tr>", at) < tableEnd) {
        const std::string_view row = Between(document, "<tr>", "</tr>", at);
        std::vector<std::string>& cells = rows.emplace_back();
        for (std::size_t cellAt = 0; row.find("<td", cellAt) != std::string_view::npos;) {
            const std::string_view cell = Between(row, "<td", "</td>", cellAt);
            cells.push_back(Unescaped(cell.substr(cell.find('>') + 1)));
        }
    }
    at = tableEnd;
    return rows;
}

class LimitedSink final : public ByteSink {
public:
    explicit LimitedSink(std::size_t limit) : limit_(limit) {}
    bool Write(std::string_view bytes) override {
        if (bytes.size() > limit_ - taken_) return false;
        taken_ += bytes.size();
        return true;
    }

private:
    std::size_t limit_;
    std::size_t taken_ = 0;
};

}  // namespace
}  // namespace brevano

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brevano;
    const std::vector<std::string> lines = Split(fuzz::AsText(data, size), '\n');
    const std::vector<std::string> heading = Split(lines.front(), '\t');
    std::vector<SpreadsheetColumn> columns;
    for (std::size_t i = 1; i < heading.size(); ++i) columns.push_back({heading[i], static_cast<int>(i) * 10});
    std::vector<SpreadsheetRow> rows;
    for (std::size_t i = 1; i < lines.size(); ++i) rows.push_back(Split(lines[i], '\t'));

    StringSink sink;
    FUZZ_CHECK(WriteSpreadsheetFile(sink, heading.front(), columns, rows));
    const std::string_view document = sink.text;

    std::size_t at = 0;
    FUZZ_CHECK(Unescaped(Between(document, "<x:Name>", "</x:Name>", at)) == AsRead(heading.front()));
    const std::vector<std::vector<std::string>> table = ReadTable(document, at);
    FUZZ_CHECK(document.substr(at) == "</table></body></html>");
    FUZZ_CHECK(table.size() == rows.size() + 1);
    FUZZ_CHECK(table.front().size() == columns.size());
    for (std::size_t i = 0; i < columns.size(); ++i) FUZZ_CHECK(table.front()[i] == AsRead(columns[i].caption));
    for (std::size_t r = 0; r < rows.size(); ++r) {
        FUZZ_CHECK(table[r + 1].size() == rows[r].size());
        for (std::size_t c = 0; c < rows[r].size(); ++c) FUZZ_CHECK(table[r + 1][c] == AsRead(rows[r][c]));
    }

    // A sink that refuses bytes is a failure, and only then.
    for (const std::size_t limit : {document.size(), size % document.size()}) {
        LimitedSink limited(limit);
        FUZZ_CHECK(WriteSpreadsheetFile(limited, heading.front(), columns, rows) == (limit >= document.size()));
    }
    return 0;
}
