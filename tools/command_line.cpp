/*
 * Turns the argument list into an Invocation, a HelpRequest or a UsageError. ParseCommandLine
 * first separates options from positional arguments, which may come in any order, and then checks
 * command, file and archive kind, returning the first fault it meets. The file is not opened: its
 * kind comes from --kind or else from its name. The command table serves both the lookup and the
 * list of names in error messages.
 */
#include "command_line.h"

#include <array>
#include <optional>
#include <vector>

#include "core/utf8_path.h"
#include "quoted_text.h"

namespace brevano::tool {
namespace {

struct CommandEntry {
    std::string_view name;
    Command command;
};

// A row added here is recognised and named in error messages at once, but kUsage is separate text
// and has to be extended by hand.
constexpr std::array<CommandEntry, 4> kCommands = {{
    {"info", Command::Info},
    {"dump", Command::Dump},
    {"append", Command::Append},
    {"check-codes", Command::CheckCodes},
}};

constexpr std::string_view kKindOption = "--kind";
constexpr std::string_view kCutOption = "--cut";

std::optional<Command> CommandNamed(std::string_view name) {
    for (const CommandEntry& entry : kCommands) {
        if (entry.name == name) return entry.command;
    }
    return std::nullopt;
}

// "info, dump, append or check-codes".
std::string CommandNames() {
    std::string names;
    for (std::size_t i = 0; i < kCommands.size(); ++i) {
        // The first name gets no separator, the last " or " and those between a comma: with four
        // commands, indexes 1 and 2 take the comma and index 3 takes " or ".
        names += (i == 0 ? "" : i + 1 == kCommands.size() ? " or " : ", ") + std::string(kCommands[i].name);
    }
    return names;
}

}  // namespace

const std::string_view kUsage =
    "Usage: brevano-archive [--kind patients|certificates] [--cut] COMMAND FILE\n"
    "\n"
    "Looks into a Brevano archive and moves cards in and out of it.\n"
    "\n"
    "Commands:\n"
    "  info FILE    record count, bytes of a partial record at the end, and every record\n"
    "               whose length byte exceeds its field or whose flag (Ricontatta,\n"
    "               Completato) is neither \"S\xC3\xAC\" nor \"No\"\n"
    "  dump FILE    one JSON object per record per line: \"n\" (the record number) and\n"
    "               every field by its name\n"
    "  append FILE  appends one record per JSON line read from standard input (same shape,\n"
    "               \"n\" ignored, missing fields empty). A line is refused when it lacks a\n"
    "               field the card window requires, when its flag is neither \"S\xC3\xAC\" nor\n"
    "               \"No\", or when a value is longer than its field or has characters the\n"
    "               archive cannot hold. Nothing is written unless every line is valid.\n"
    "               The records are then written under one lock, safe beside running\n"
    "               workstations. A batch interrupted by a crash or a power cut keeps the\n"
    "               records written before it: run info, compare with dump, and append\n"
    "               only the missing ones (a partial record at the end is overwritten by\n"
    "               the next append).\n"
    "  check-codes FILE  one line per patient card whose fiscal code is malformed, fails its\n"
    "               check letter, or contradicts the card's birth date, sex, birthplace,\n"
    "               surname or name\n"
    "\n"
    "Options:\n"
    "  --kind KIND  the archive kind when FILE is not named Pazienti.pro or Certificati.pro\n"
    "  --cut        append stores values too long for their field cut, and characters the\n"
    "               archive cannot hold changed, as the card window does, and says how\n"
    "               many values it cut or changed\n"
    "  -h, --help   shows this text\n"
    "\n"
    "Exit status: 0 done, 1 wrong command line, 2 bad input, 3 archive failure,\n"
    "4 check-codes found cards to look at, 5 the standard input could not be read,\n"
    "the standard output or a temporary file not written.\n";

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> arguments) {
    // These views, like kindName, point into the caller's arguments and are used only during this
    // call; the Invocation gets a path of its own.
    std::vector<std::string_view> positional;
    std::optional<std::string_view> kindName;
    bool cut = false;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string_view argument = arguments[i];
        // Help wins over whatever follows it and needs no command or file, but an unknown option
        // standing before it is reported first.
        if (argument == "-h" || argument == "--help") return HelpRequest{};
        if (argument == kKindOption) {
            if (i + 1 == arguments.size())
                return UsageError{"--kind needs a value (patients or certificates)"};
            // The increment consumes the value, so it is not read again as a command or file. Even
            // "--help" is taken as the value here, and a repeated --kind replaces the earlier one.
            kindName = arguments[++i];
        } else if (argument.starts_with("--kind=")) {
            // Skips the option and its equals sign, 6 + 1 characters, so "--kind=patients" leaves
            // "patients". "--kind=" leaves an empty name, which still counts as given and is
            // refused by the lookup below.
            kindName = argument.substr(kKindOption.size() + 1);
        } else if (argument == kCutOption) {
            cut = true;
        } else if (argument.size() > 1 && argument.starts_with('-')) {
            // A lone "-" does not come here but counts as positional. A file whose name starts
            // with a dash needs a folder in front, such as ./-cards.
            return UsageError{"unknown option " + Quoted(argument)};
        } else {
            positional.push_back(argument);
        }
    }

    if (positional.empty()) return UsageError{"missing command (" + CommandNames() + ")"};
    const std::optional<Command> command = CommandNamed(positional[0]);
    if (!command)
        return UsageError{"unknown command " + Quoted(positional[0]) + " (" + CommandNames() + ")"};
    if (positional.size() < 2) return UsageError{"missing archive file"};
    if (positional.size() > 2) return UsageError{"unexpected argument " + Quoted(positional[2])};
    const std::filesystem::path file = PathFromUtf8(positional[1]);
    // Can be tested only now, since --cut may stand before the command it belongs to.
    if (cut && *command != Command::Append) return UsageError{"--cut is for append only"};

    std::optional<ArchiveKind> kind;
    if (kindName) {
        // A given kind overrules the file name: "--kind certificates info Pazienti.pro" reads the
        // file with the certificate layout.
        kind = KindNamed(*kindName);
        if (!kind)
            return UsageError{"unknown archive kind " + Quoted(*kindName) +
                              " (patients or certificates)"};
    } else {
        kind = KindOfFile(file);
        if (!kind)
            return UsageError{"cannot tell the archive kind from the name " +
                              Quoted(PathToUtf8(file.filename())) +
                              "; name it with --kind patients|certificates"};
    }
    // Both optionals hold a value here, as each empty case has returned. Commands other than
    // append carry ValueFit::Refuse, because --cut was rejected for them.
    return Invocation{*command, file, *kind, cut ? ValueFit::Cut : ValueFit::Refuse};
}

}  // namespace brevano::tool
