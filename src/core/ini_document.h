// An initialization file kept as its lines, with Windows semantics: section and key names
// match without regard to case, a value is one line, and every line the program does not
// write stays byte-for-byte as it was. Texts here are the file's own bytes (Windows-1252).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brevano {

class IniDocument {
public:
    static IniDocument Parse(std::string_view bytes);

    // The value without the pair of quotes that may enclose it, then trimmed as every value the
    // windows take is; nothing when the section or key is missing.
    std::optional<std::string> Read(std::string_view section, std::string_view key) const;
    // Replaces the key's line, or adds it at the end of its section, or adds the section at
    // the end of the file; an added line ends as the nearest line above it does.
    // Line breaks inside value become blanks: a value is one line.
    void Write(std::string_view section, std::string_view key, std::string_view value);

    std::string Serialize() const;

private:
    struct Line {
        std::string text;
        std::string ending;  // "\r\n", "\n" or "" for a last line without one
    };
    struct Range {
        std::size_t header;  // the section's own line
        std::size_t end;     // one past its last line
    };

    std::optional<Range> FindSection(std::string_view section) const;
    std::optional<std::size_t> FindKey(const Range& range, std::string_view key) const;
    // The line break of the nearest line above position that has one; CR LF in a new file.
    std::string LineEndingBefore(std::size_t position) const;
    void InsertLine(std::size_t position, std::string text);

    std::vector<Line> lines_;
};

}  // namespace brevano
