// dump -> append -> dump keeps every text, and append stores what the program's save stores.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "archive_tool_run.h"
#include "core/certificate_record.h"
#include "core/field.h"
#include "core/patient_record.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

using Json = nlohmann::ordered_json;
using test::ReadBytes;
using test::RunArchiveTool;
using test::TempFolder;
using test::ToolRun;

// Sends cards through the tool as JSON lines, reads them back from its dump, and feeds that dump
// into a second archive that must match the first byte for byte. The checks are templates over a
// record layout, which supplies field names, order, capacities and offsets, so patients and
// certificates share them. One check looks at the dumped text and another at the raw bytes of the
// file, because a dump alone could hide a storage error that reading undoes. A separate test
// covers --cut, where the stored text may differ from the given one and the tool has to count such
// values.
std::vector<Json> ParseLines(const std::string& text) {
    std::vector<Json> objects;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) objects.push_back(Json::parse(line));
    return objects;
}

// A field the card does not give counts as an empty text, which is how the dump is expected to
// show it. A value that is present must be a JSON string, or the conversion throws.
template <typename Layout>
std::string GivenText(const Json& given, std::size_t field) {
    return given.value(std::string(Layout::kFields[field].name), std::string());
}

// "n" first, then every field of the layout in its order; missing fields empty.
template <typename Layout>
void ExpectDumpOf(const std::vector<Json>& dumped, const std::vector<Json>& given) {
    std::vector<std::string> expectedKeys{"n"};
    for (const FieldDefinition& definition : Layout::kFields) expectedKeys.emplace_back(definition.name);
    // Guards the indexing below. A failed ASSERT leaves only this function, and the caller goes on
    // with its next check.
    ASSERT_EQ(dumped.size(), given.size());
    for (std::size_t i = 0; i < given.size(); ++i) {
        std::vector<std::string> keys;
        // The keys come in the order the tool wrote them because Json is the ordered variant; the
        // plain nlohmann::json would sort them and make the order check meaningless.
        for (const auto& item : dumped[i].items()) keys.push_back(item.key());
        EXPECT_EQ(keys, expectedKeys);
        // The number is the record's place in the archive, counted from 1, whatever the input
        // said: the second patient card is given "n" 42 and must come back as 2.
        EXPECT_EQ(dumped[i]["n"], i + 1);
        for (std::size_t f = 0; f < Layout::kFields.size(); ++f) {
            const std::string name(Layout::kFields[f].name);
            EXPECT_EQ(dumped[i][name], GivenText<Layout>(given[i], f))
                << "record " << i + 1 << " " << name;
        }
    }
}

// Cuts each field out of the raw file by record size and field offset and compares it with what
// EncodeField makes of the given text.
template <typename Layout>
void ExpectStoredAsTheProgramStores(const std::filesystem::path& file,
                                    const std::vector<Json>& given) {
    const std::string bytes = ReadBytes(file);
    // The file is nothing but records, with no header or trailer. The size check also keeps every
    // substr below inside the data.
    ASSERT_EQ(bytes.size(), given.size() * Layout::kSize);
    for (std::size_t i = 0; i < given.size(); ++i) {
        for (std::size_t f = 0; f < Layout::kFields.size(); ++f) {
            const std::size_t capacity = Layout::kFields[f].capacity;
            // Each field takes one byte more than its capacity, and that byte is compared too. For
            // the second record, i is 1 and the field starts at kSize plus its offset.
            EXPECT_EQ(bytes.substr(i * Layout::kSize + Layout::kOffsets[f], capacity + 1),
                      EncodeField(GivenText<Layout>(given[i], f), capacity))
                << "record " << i + 1 << " " << Layout::kFields[f].name;
        }
    }
    // Needs a euro sign in at least one given card, so both round-trip tests include a price in
    // euros; a new caller without one would fail here.
    EXPECT_NE(bytes.find('\x80'), std::string::npos) << "the euro sign is one Windows-1252 byte";
    EXPECT_EQ(bytes.find("\xE2\x82\xAC"), std::string::npos) << "no UTF-8 in the archive";
}

// Appends the given lines (with a blank line among them) to a fresh standard archive, dumps
// it, then feeds that dump into an archive of another name and dumps again.
template <typename Layout>
void ExpectRoundTrip(std::string_view kind, const std::vector<Json>& given) {
    TempFolder folder;
    const std::filesystem::path file = folder / Layout::kFileName;
    std::string input;
    // The second newline makes a blank line after every card. Three cards give six lines, yet the
    // report must say 3 records, so blank lines are skipped and not counted.
    for (const Json& object : given) input += object.dump() + "\n\n";

    // No --kind is needed here, since the layout's standard file name tells the tool which kind it
    // is.
    const ToolRun appended = RunArchiveTool({"append", file.string()}, input);
    ASSERT_EQ(appended.status, 0) << appended.err;
    EXPECT_EQ(appended.out, "appended " + std::to_string(given.size()) + " records: 1 to " +
                                std::to_string(given.size()) + "\n");

    const ToolRun dumped = RunArchiveTool({"dump", file.string()});
    ASSERT_EQ(dumped.status, 0) << dumped.err;
    EXPECT_EQ(dumped.err, "");
    ExpectDumpOf<Layout>(ParseLines(dumped.out), given);
    ExpectStoredAsTheProgramStores<Layout>(file, given);

    // This name says nothing about the kind, so both runs on it must pass the option: once as
    // --kind=value before the command, once as two arguments after the file.
    const std::filesystem::path copy = folder / "copia.dat";
    const std::string kindOption = "--kind=" + std::string(kind);
    // The dump goes in unchanged, with its "n" keys, so append has to accept the record numbers
    // that dump writes.
    ASSERT_EQ(RunArchiveTool({kindOption, "append", copy.string()}, dumped.out).status, 0);
    const ToolRun redumped = RunArchiveTool({"dump", copy.string(), "--kind", std::string(kind)});
    ASSERT_EQ(redumped.status, 0) << redumped.err;
    EXPECT_EQ(redumped.out, dumped.out);
    // Catches any byte that differs between the two archives without showing in the dumped text.
    EXPECT_EQ(ReadBytes(copy), ReadBytes(file));
}

// What the card windows' save requires, so the tool takes the card.
const Json kPatientRequired = {{"Recapito", "333 1234567"}, {"CodFisc", "CNTNCL61P03D704X"}};
// Leaves out Completato, because each certificate below gives its own flag.
const Json kCertificateRequired = {
    {"StudioDent", "Studio Medico Citt\u00E0 Alta"}, {"IndirizzoDent", "Via Garibaldi 12"},
    {"CittaDent", "Bergamo"},  {"TelDent", "035 123456"},  {"IvaDent", "01234567890"},
    {"CodFiscDent", "RSSMRA80A01H501U"}, {"Medico", "Dott. Mos\u00E8 Luc\u00E0"}, {"Codice", "BG-1234"},
    {"Paziente", "Zo\u00EB D'Amico"}, {"LuogoNasc", "Patern\u00F2 (CT)"}, {"DataNasc", "01/02/1990"},
    {"Residenza", "Via Verdi 2, Bergamo"}, {"Luogo", "Bergamo"}, {"Data", "12/03/2026"}};

// required, with the fields of card added or put in their place.
Json CardOf(const Json& required, const Json& card) {
    // A field already in required keeps its place and gets the new value; a new one goes to the
    // end. The input is therefore not in layout order, Recapito coming before Paziente, while the
    // dump must be.
    Json whole = required;
    for (const auto& [name, value] : card.items()) whole[name] = value;
    return whole;
}

// The first card uses the euro sign, a dash and curly quotes, which Windows-1252 has but Latin-1
// lacks. The last gives little beyond the required fields, so nearly all its fields must come back
// empty.
TEST(ArchiveTool, PatientCardsSurviveDumpAppendDump) {
    ExpectRoundTrip<PatientLayout>("patients",
                                   {
                                       CardOf(kPatientRequired,
                                              {{"Paziente", "Nicol\u00F2 Cant\u00F9"},
                                               {"DataNasc", "03/09/1961"},
                                               {"ComuneNasc", "Forl\u00EC"},
                                               {"ProvNasc", "FC"},
                                               {"Email", "n.cantu@example.it"},
                                               {"Note", "Visita privata: 80 \u20AC pi\u00F9 IVA"},
                                               {"Ricontatta", "S\u00EC"},
                                               {"Desc03", "Referto ECG \u2013 \u201Cnella norma\u201D"}}),
                                       CardOf(kPatientRequired,
                                              {{"n", 42},
                                               {"Paziente", "Zo\u00EB D'Amico"},
                                               {"Allergie", "polline, acari; \u00ABgraminacee\u00BB"},
                                               {"Ricontatta", "No"}}),
                                       CardOf(kPatientRequired, {{"Paziente", "Ilaria Per\u00EC"}, {"Ricontatta", "No"}}),
                                   });
}

// The first card replaces the required Paziente with its own; the second leaves ProvDent and
// Libero to come back empty.
TEST(ArchiveTool, CertificatesSurviveDumpAppendDump) {
    ExpectRoundTrip<CertificateLayout>("certificates",
                                       {
                                           CardOf(kCertificateRequired,
                                                  {{"ProvDent", "BG"},
                                                   {"Libero", "Onorario: 50 \u20AC (esente IVA)"},
                                                   {"Paziente", "Nicol\u00F2 Cant\u00F9"},
                                                   {"Completato", "S\u00EC"}}),
                                           CardOf(kCertificateRequired, {{"Completato", "No"}}),
                                       });
}

// With --cut, what does not fit is stored as the card window's save stores it, and counted.
TEST(ArchiveTool, AppendWithCutStoresAsTheProgramDoesAndCounts) {
    struct Case {
        std::string field;
        std::string given;
        std::string stored;
        std::string counted;
    };
    std::string euros;
    // One more than Note holds. Each sign is three bytes in UTF-8, so dropping the last three of
    // the 753 bytes leaves 250 signs: the limit counts characters, not UTF-8 bytes.
    for (int i = 0; i < 251; ++i) euros += "\u20AC";
    // Blanks go before the cut: two blanks, 49 letters a and three è become 49 a and one è,
    // exactly 50 characters. Letters the code page lacks turn into a plain letter or a question
    // mark and count as changed. The last case shows that trimming blanks and joining i with its
    // combining accent count as neither cut nor changed.
    const Case cases[] = {
        {"Paziente", "  " + std::string(49, 'a') + "\u00E8\u00E8\u00E8", std::string(49, 'a') + "\u00E8",
         "values cut to their field: 1, values with characters changed: 0\n"},
        {"CapRes", "201210", "20121", "values cut to their field: 1, values with characters changed: 0\n"},
        {"Note", euros, euros.substr(0, euros.size() - 3),
         "values cut to their field: 1, values with characters changed: 0\n"},
        {"Note", "Terapia \u4E2D\u6587", "Terapia ??", "values cut to their field: 0, values with characters changed: 1\n"},
        {"Note", "\u0218tefan \u0141ukasz", "Stefan Lukasz",
         "values cut to their field: 0, values with characters changed: 1\n"},
        {"Ricontatta", "  Si\u0300 ", "S\u00EC", "values cut to their field: 0, values with characters changed: 0\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field + " " + c.given);
        TempFolder folder;
        const std::string file = (folder / "Pazienti.pro").string();
        const Json plain = CardOf(kPatientRequired, {{"Paziente", "Rossi Mario"}, {"Ricontatta", "No"}});
        // The case's value goes over a card that is otherwise accepted, so it may also replace
        // Paziente or Ricontatta themselves.
        const Json card = CardOf(plain, {{c.field, c.given}});
        const ToolRun appended = RunArchiveTool({"--cut", "append", file}, card.dump() + "\n");
        ASSERT_EQ(appended.status, 0) << appended.err;
        // Compares the whole output, so the line of counts must follow the report and nothing may
        // come after it.
        EXPECT_EQ(appended.out, "appended 1 records: 1 to 1\n" + c.counted);
        const ToolRun dumped = RunArchiveTool({"dump", file});
        ASSERT_EQ(dumped.status, 0) << dumped.err;
        const std::vector<Json> records = ParseLines(dumped.out);
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0][c.field], c.stored);
    }
}

}  // namespace
}  // namespace brevano
