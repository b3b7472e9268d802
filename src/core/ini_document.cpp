#include "core/ini_document.h"

#include <algorithm>

#include "core/text_codec.h"

namespace brevano {
namespace {

constexpr std::string_view kWindowsLineEnding = "\r\n";

bool SameName(std::string_view a, std::string_view b) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                      [&](char x, char y) { return lower(x) == lower(y); });
}

// The name of a section header line, or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() != '[') return std::nullopt;
    const std::size_t close = trimmed.find(']');
    const std::string_view inner = trimmed.substr(1, close == std::string_view::npos ? trimmed.npos : close - 1);
    return TrimBlanks(inner);
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyValue> SplitKeyValue(std::string_view line) {
    const std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
    const std::size_t equals = trimmed.find('=');
    if (equals == std::string_view::npos) return std::nullopt;
    return KeyValue{TrimBlanks(trimmed.substr(0, equals)), TrimBlanks(trimmed.substr(equals + 1))};
}

// A value enclosed in a pair of double or single quotes reads without them, as Windows reads it.
std::string_view Unquoted(std::string_view value) {
    const bool quoted = value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
                        value.back() == value.front();
    return quoted ? value.substr(1, value.size() - 2) : value;
}

// A value is written as one line. One that itself begins and ends with the same quote gets
// one more pair, which reading takes off again, so it reads back as written.
std::string AsWritten(std::string_view value) {
    std::string line(TrimBlanks(value));
    std::replace_if(line.begin(), line.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    return Unquoted(line).size() == line.size() ? line : '"' + line + '"';
}

}  // namespace

IniDocument IniDocument::Parse(std::string_view bytes) {
    IniDocument document;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t newline = bytes.find('\n', start);
        if (newline == std::string_view::npos) {
            document.lines_.push_back({std::string(bytes.substr(start)), ""});
            break;
        }
        std::size_t textEnd = newline;
        if (textEnd > start && bytes[textEnd - 1] == '\r') --textEnd;
        document.lines_.push_back(
            {std::string(bytes.substr(start, textEnd - start)), std::string(bytes.substr(textEnd, newline + 1 - textEnd))});
        start = newline + 1;
    }
    return document;
}

std::optional<IniDocument::Range> IniDocument::FindSection(std::string_view section) const {
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        const std::optional<std::string_view> name = SectionName(lines_[i].text);
        if (!name || !SameName(*name, section)) continue;
        std::size_t end = i + 1;
        while (end < lines_.size() && !SectionName(lines_[end].text)) ++end;
        return Range{i, end};
    }
    return std::nullopt;
}

std::optional<std::size_t> IniDocument::FindKey(const Range& range, std::string_view key) const {
    for (std::size_t i = range.header + 1; i < range.end; ++i) {
        const std::optional<KeyValue> entry = SplitKeyValue(lines_[i].text);
        if (entry && SameName(entry->key, key)) return i;
    }
    return std::nullopt;
}

std::optional<std::string> IniDocument::Read(std::string_view section, std::string_view key) const {
    const std::optional<Range> range = FindSection(section);
    if (!range) return std::nullopt;
    const std::optional<std::size_t> line = FindKey(*range, key);
    if (!line) return std::nullopt;
    return std::string(TrimBlanks(Unquoted(SplitKeyValue(lines_[*line].text)->value)));
}

void IniDocument::Write(std::string_view section, std::string_view key, std::string_view value) {
    std::string keyLine(key);
    keyLine += '=';
    keyLine += AsWritten(value);

    const std::optional<Range> range = FindSection(section);
    if (!range) {
        InsertLine(lines_.size(), "[" + std::string(section) + "]");
        InsertLine(lines_.size(), std::move(keyLine));
        return;
    }
    if (const std::optional<std::size_t> line = FindKey(*range, key)) {
        lines_[*line].text = std::move(keyLine);
        return;
    }
    // After the section's last non-blank line, so blank lines keep separating sections.
    std::size_t insertAt = range->end;
    while (insertAt > range->header + 1 && TrimBlanks(lines_[insertAt - 1].text).empty()) --insertAt;
    InsertLine(insertAt, std::move(keyLine));
}

std::string IniDocument::LineEndingBefore(std::size_t position) const {
    // A file whose lines end as on Unix keeps doing so.
    for (std::size_t i = position; i > 0; --i) {
        if (!lines_[i - 1].ending.empty()) return lines_[i - 1].ending;
    }
    return std::string(kWindowsLineEnding);
}

void IniDocument::InsertLine(std::size_t position, std::string text) {
    const std::string ending = LineEndingBefore(position);
    // A last line without its line break gets one, so the new line starts on its own.
    if (position == lines_.size() && !lines_.empty() && lines_.back().ending.empty()) lines_.back().ending = ending;
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(position), Line{std::move(text), ending});
}

std::string IniDocument::Serialize() const {
    std::string bytes;
    for (const Line& line : lines_) {
        bytes += line.text;
        bytes += line.ending;
    }
    return bytes;
}

}  // namespace brevano
