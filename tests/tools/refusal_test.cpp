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

// Runs the archive tool once for each row of a table of bad command lines and bad inputs, then
// checks exit status, error text and the bytes on disk against the row. Most bad inputs come from
// one good card line with a single thing changed, so the refusal can only be about that change.
// Every row gets a folder of its own holding a one-card archive, and placeholders in its arguments
// turn into real paths just before the run. A last test covers the opposite case, help, which
// succeeds and leaves the error stream empty.
struct Refusal {
    std::string what;
    std::vector<std::string> arguments;  // {FILE}: an archive with one card, {MISSING}: no such
                                         // file, {FOLDER}: the folder of both
    std::string input;
    // The rows expect 1 for a wrong command line, 2 for refused input or a file that does not
    // exist, and 3 for an archive that cannot be created.
    int status;
    std::vector<std::string> said;     // pieces of the message on stderr
    std::vector<std::string> notSaid;  // so the message points at the right line
};

// A card the patient window would save: its three required fields and its flag.
const std::string kGood =
    "{\"Paziente\":\"Rossi Mario\",\"Recapito\":\"333 1234567\",\"CodFisc\":\"RSSMRA80A01H501U\","
    "\"Ricontatta\":\"No\"}\n";

// kGood with one more field, or one of its fields given another value.
std::string GoodWith(std::string_view field, std::string_view jsonValue) {
    // The quotes and the colon are part of the search, so a name is found only as a whole key, not
    // inside a longer name or a value.
    const std::string key = "\"" + std::string(field) + "\":";
    std::string line = kGood;
    if (const auto at = line.find(key); at != std::string::npos) {
        // The old value ends at the next comma or brace. This holds only while no value in kGood
        // contains either character.
        const auto end = line.find_first_of(",}", at);
        // The replaced range starts at the key, so the key is written again with the new value:
        // "Ricontatta":"No" becomes "Ricontatta":true, and the closing brace stays.
        line.replace(at, end - at, key + std::string(jsonValue));
    } else {
        // Position 1 is just after the opening brace, and the added comma parts the new field from
        // "Paziente". A value may smuggle in more fields: "a","Note":"b" given for Note yields a
        // line with Note twice.
        line.insert(1, key + std::string(jsonValue) + ",");
    }
    return line;
}

// The line must bring its own newline, or the copies would run together into one line.
std::string Repeated(const std::string& line, int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += line;
    return lines;
}

// A certificate the certificate window would save but for its date of issue.
const std::string kCertificateWithoutDate =
    "{\"StudioDent\":\"Studio Medico\",\"IndirizzoDent\":\"Via Roma 1\",\"CittaDent\":\"Bergamo\","
    "\"TelDent\":\"035 123456\",\"IvaDent\":\"01234567890\",\"CodFiscDent\":\"RSSMRA80A01H501U\","
    "\"Medico\":\"Dott. Rossi\",\"Codice\":\"BG-1234\",\"Paziente\":\"Bianchi Anna\","
    "\"LuogoNasc\":\"Bergamo (BG)\",\"DataNasc\":\"01/02/1990\",\"Residenza\":\"Via Verdi 2, Bergamo\","
    "\"Luogo\":\"Bergamo\",\"Completato\":\"No\"}\n";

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
     GoodWith("Ricontatta", "true"),
     2,
     {"line 1", "\"Ricontatta\" must be a text, not a boolean"},
     {}},
    {"flag neither S\u00EC nor No, which the card would read as unchecked",
     {"append", "{FILE}"},
     kGood + GoodWith("Ricontatta", "\"Forse\""),
     2,
     {"line 2", "\"Ricontatta\" must be \"S\u00EC\" or \"No\", not \"Forse\""},
     {"line 1"}},
    {"flag that --cut would cut to a flag is still no flag",
     {"--cut", "append", "{FILE}"},
     GoodWith("Ricontatta", "\"Nooo\""),
     2,
     {"line 1", "\"Ricontatta\" must be"},
     {}},
    {"flag missing", {"append", "{FILE}"}, "{\"Paziente\":\"Rossi\",\"Recapito\":\"333\",\"CodFisc\":\"X\"}\n", 2,
     {"line 1", "\"Ricontatta\" is missing"}, {}},
    {"empty card", {"append", "{FILE}"}, "{}\n", 2, {"line 1", "\"Paziente\" is required"}, {}},
    {"no preferred telephone", {"append", "{FILE}"}, GoodWith("Recapito", "\"\""), 2,
     {"\"Recapito\" is required"}, {}},
    {"fiscal code of blanks only", {"--cut", "append", "{FILE}"}, GoodWith("CodFisc", "\"  \\t \""), 2,
     {"\"CodFisc\" is required"}, {}},
    {"certificate without its date of issue", {"append", "{MISSING}"}, kCertificateWithoutDate, 2,
     {"line 1", "\"Data\" is required"}, {}},
    {"name longer than its field", {"append", "{FILE}"},
     kGood + GoodWith("Paziente", "\"" + std::string(51, 'a') + "\""), 2,
     {"line 2", "\"Paziente\" is longer than its 50 characters", "--cut"}, {"line 1"}},
    {"a letter outside the archive's code page", {"append", "{FILE}"},
     GoodWith("Note", "\"Ipertensione \u03A9\""), 2,
     {"line 1", "\"Note\" has characters the archive cannot hold"}, {}},
    {"a field given twice", {"append", "{FILE}"}, GoodWith("Note", "\"a\",\"Note\":\"b\""), 2,
     {"\"Note\" given twice"}, {}},
    {"record number as a text", {"append", "{FILE}"}, GoodWith("n", "\"7\""), 2,
     {"\"n\" must be a number"}, {}},
    {"a line too long to hold", {"--cut", "append", "{FILE}"}, GoodWith("Note", "\"" + std::string(1 << 20, 'a') + "\""),
     2, {"line 1: longer than 1048576 bytes"}, {}},
    {"many bad lines: the first twenty shown, all counted", {"append", "{FILE}"}, kGood + Repeated("{}\n", 25), 2,
     {"line 2:", "line 21:", "25 lines refused; nothing was written"}, {"line 1:", "line 22:"}},
    {"--cut is for append only", {"--cut", "dump", "{FILE}"}, "", 1, {"--cut is for append only"}, {}},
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

// The name is only a view, so it must point at text that outlives the list; the test uses string
// literals.
struct Placeholder {
    std::string_view name;
    std::filesystem::path path;
};

// Works on its own copy of the argument, so the table keeps its placeholders for the next run. The
// first occurrence of each placeholder is replaced, and an argument without one comes back as it
// was.
std::string Substituted(std::string argument, const std::vector<Placeholder>& placeholders) {
    for (const Placeholder& placeholder : placeholders) {
        if (const auto at = argument.find(placeholder.name); at != std::string::npos)
            argument.replace(at, placeholder.name.size(), placeholder.path.string());
    }
    return argument;
}

// An ASSERT that fails while the archive is being set up ends the whole test, while a failed
// EXPECT lets the remaining checks and rows run.
TEST(ArchiveToolRefusals, SayWhatIsWrongExitNonZeroAndWriteNothing) {
    for (const Refusal& refusal : kRefusals) {
        SCOPED_TRACE(refusal.what);
        TempFolder folder;
        // The file names matter: rows without --kind rely on the tool knowing the kind from the
        // name, and "archivio.bak" is refused for lack of that.
        const std::filesystem::path file = folder / "Pazienti.pro";
        const std::filesystem::path missing = folder / "Certificati.pro";
        {
            auto archive = OpenPatientArchive(folder.path(), ArchiveAccess::Write);
            ASSERT_TRUE(archive.ok());
            // This card has no Recapito or CodFisc, which the tool would demand. It is appended
            // through the library, whose append accepts it.
            TSchedaPaziente card;
            card.SetText(PatientField::Paziente, "Bianchi Anna");
            card.SetFlag(PatientField::Ricontatta, false);
            ASSERT_TRUE(AppendPatientRecord(*archive, card).ok());
            ASSERT_TRUE(ClosePatientArchive(*archive).ok());
        }
        // Taken after the archive is closed and before the tool runs, so any later difference
        // comes from the tool.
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
        // Several rows put good lines before the bad one, so this also proves that an append is
        // all or nothing: the good lines must not be stored either.
        EXPECT_EQ(ReadBytes(file), before);
        // Holds for the refused append to {MISSING} as well, so the input has to be checked before
        // a new archive is created.
        EXPECT_FALSE(std::filesystem::exists(missing)) << "looking must not create the archive";
    }
}

TEST(ArchiveToolRefusals, HelpIsUsageOnStandardOutput) {
    for (const std::string option : {"--help", "-h"}) {
        // No archive file is given. Without the help option the same command is refused with
        // status 1, so help must win over the missing argument.
        const ToolRun run = RunArchiveTool({"dump", option});
        EXPECT_EQ(run.status, 0);
        EXPECT_TRUE(run.out.starts_with("Usage: brevano-archive")) << run.out;
        EXPECT_EQ(run.err, "");
    }
}

}  // namespace
}  // namespace brevano
