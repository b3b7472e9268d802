// What the command line asks for: a command on one archive file, the usage text, or a mistake.
#pragma once

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "archive_kind.h"
#include "record_line.h"

namespace brevano::tool {

enum class Command { Info, Dump, Append, CheckCodes };

struct Invocation {
    Command command;
    std::filesystem::path file;
    ArchiveKind kind;
    ValueFit fit = ValueFit::Refuse;  // --cut: append stores too long or foreign values cut and changed
};

struct HelpRequest {};

struct UsageError {
    std::string message;
};

using ParsedCommandLine = std::variant<Invocation, HelpRequest, UsageError>;

// arguments: everything after the program's name.
ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments);

extern const std::string_view kUsage;

}  // namespace brevano::tool
