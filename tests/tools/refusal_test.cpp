// Every bad input is refused with a message that says what is wrong, a non-zero exit, and
// an archive left exactly as it was.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archive_tool_run.h"
#include "core/patient_archive.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

using test::ReadBytes;
using test::RunArchiveTool;
using test::TempFolder;
using test::ToolRun;

struct Refusal {
    std::string what;
    std::vector<std::string> arguments;  // {FILE}: an archive with one card, {MISSING}: no such
                                         // file, {FOLDER}: the folder of both
    std::string input;
    int status;
    std::vector<std::string> said;     // pieces of the message on stderr
    std::vector<std::string> notSaid;  // so the message points at the right line
};

const std::string kGood = "{\"Paziente\":\"Rossi Mario\",\"Ricontatta\":\"No\"}\n";

const Refusal kRefusals[] = {
    {"malformed line 3",
     {"append", "{FILE}"},
     kGood + kGood + "{\"Paziente\": \"Verdi\"\n" + kGood,
     2,
     {"line 3", "malformed JSON", "nothing was written"},
     {"line 1", "line 2", "line 4"}},
    {"unknown field",
     {"append", "{FILE}"},
     "{\"Cognome\":\"Rossi\"}\n" + kGood,
     2,
     {"line 1", "unknown field \"Cognome\""},
     {"line 2"}},
    {"number for a text",
     {"append", "{FILE}"},
     kGood + "{\"Paziente\":\"Rossi\",\"CapRes\":20121}\n",
     2,
     {"line 2", "\"CapRes\"", "must be a text"},
     {"line 1"}},
    {"flag as a boolean",
     {"append", "{FILE}"},
     "{\"Ricontatta\":true}\n",
     2,
     {"line 1", "\"Ricontatta\""},
     {}},
    {"not an object",
     {"append", "{FILE}"},
     "[\"Rossi\"]\n",
     2,
     {"line 1", "not a JSON object"},
     {}},
    {"info of a missing file",
     {"info", "{MISSING}"},
     "",
     2,
     {"Certificati.pro", "does not exist"},
     {}},
    {"dump of a missing file",
     {"dump", "{MISSING}"},
     "",
     2,
     {"Certificati.pro", "does not exist"},
     {}},
    {"unknown kind",
     {"--kind", "animals", "dump", "{FILE}"},
     "",
     1,
     {"unknown archive kind \"animals\""},
     {}},
    {"unknown command", {"repair", "{FILE}"}, "", 1, {"unknown command \"repair\""}, {}},
    {"bad option", {"--force", "dump", "{FILE}"}, "", 1, {"unknown option \"--force\""}, {}},
    {"no command", {}, "", 1, {"missing command"}, {}},
    {"no file", {"dump"}, "", 1, {"missing archive file"}, {}},
    {"kind missing for another name",
     {"dump", "archivio.bak"},
     "",
     1,
     {"\"archivio.bak\"", "--kind"},
     {}},
    {"archive cannot be created",
     {"append", "{FOLDER}/nowhere/Pazienti.pro"},
     kGood,
     3,
     {"cannot open or create the file"},
     {}},
};

struct Placeholder {
    std::string_view name;
    std::filesystem::path path;
};

std::string Substituted(std::string argument, const std::vector<Placeholder>& placeholders) {
    for (const Placeholder& placeholder : placeholders) {
        if (const auto at = argument.find(placeholder.name); at != std::string::npos)
            argument.replace(at, placeholder.name.size(), placeholder.path.string());
    }
    return argument;
}

TEST(ArchiveToolRefusals, SayWhatIsWrongExitNonZeroAndWriteNothing) {
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.what);
        TempFolder folder;
        const std::filesystem::path file = folder / "Pazienti.pro";
        const std::filesystem::path missing = folder / "Certificati.pro";
        {
            auto archive = OpenPatientArchive(folder.path(), ArchiveAccess::Write);
            ASSERT_TRUE(archive.ok());
            TSchedaPaziente card;
            card.SetText(PatientField::Paziente, "Bianchi Anna");
            ASSERT_TRUE(AppendPatientRecord(*archive, card).ok());
            ASSERT_TRUE(ClosePatientArchive(*archive).ok());
        }
        const std::string before = ReadBytes(file);

        const std::vector<Placeholder> placeholders{
            {"{FILE}", file}, {"{MISSING}", missing}, {"{FOLDER}", folder.path()}};
        std::vector<std::string> arguments;
        for (const std::string& argument : refusal.arguments)
            arguments.push_back(Substituted(argument, placeholders));
        const ToolRun run = RunArchiveTool(arguments, refusal.input);

        EXPECT_EQ(run.status, refusal.status);
        EXPECT_EQ(run.out, "");
        for (const std::string& piece : refusal.said)
            EXPECT_NE(run.err.find(piece), std::string::npos) << run.err;
        for (const std::string& piece : refusal.notSaid)
            EXPECT_EQ(run.err.find(piece), std::string::npos) << run.err;
        EXPECT_EQ(ReadBytes(file), before);
        EXPECT_FALSE(std::filesystem::exists(missing)) << "looking must not create the archive";
    }
}

TEST(ArchiveToolRefusals, HelpIsUsageOnStandardOutput) {
    for (const std::string option : {"--help", "-h"}) {
        const ToolRun run = RunArchiveTool({"dump", option});
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.starts_with("Usage: brevano-archive")) << run.out;
        EXPECT_EQ(run.err, "");
    }
}

}  // namespace
}  // namespace brevano
