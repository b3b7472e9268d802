// Program folders as practices name them, and with the trailing separator the program folder
// has when the program runs: every file lands in the folder itself, under its own name.
#include <gtest/gtest.h>

#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/certificate_archive.h"
#include "core/patient_archive.h"
#include "core/practice_settings.h"
#include "core/spreadsheet_export.h"
#include "core/utf8_path.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

struct FolderCase {
    const char* label;
    const char* name;  // UTF-8
    bool trailingSeparator;
};

// GoogleTest finds this by argument type and prints the label in place of the struct's raw bytes.
void PrintTo(const FolderCase& folderCase, std::ostream* out) { *out << folderCase.label; }

// The third name holds U+0141, which Windows-1252 lacks, so a path passed through that code page
// would lose the letter. The last two repeat earlier names with a separator added.
const FolderCase kFolderCases[] = {
    {"Plain", "Studio", false},
    {"BlanksAndAccents", "Studio Medico Citt\xC3\xA0", false},
    {"LetterOutsideTheWindowsCodePage", "Studio Dott. \xC5\x81ukasz", false},
    {"TrailingSeparator", "Studio", true},
    {"BlanksAccentsAndTrailingSeparator", "Studio Medico Citt\xC3\xA0", true},
};

// A set makes the comparison independent of the order in which the system lists entries. Names are
// turned into UTF-8 to match the literals.
std::set<std::string> NamesIn(const std::filesystem::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.insert(PathToUtf8(entry.path().filename()));
    return names;
}

class ProgramFolder : public ::testing::TestWithParam<FolderCase> {};

TEST_P(ProgramFolder, ArchivesSettingsAndExportsLandInIt) {
    test::TempFolder root;
    const std::filesystem::path folder = root / GetParam().name;
    std::filesystem::create_directory(folder);
    // Appending an empty name adds just a separator, as in "Studio/".
    const std::filesystem::path programFolder = GetParam().trailingSeparator ? folder / "" : folder;

    // Opens and closes the archive once per patient, so the second pass must add to the existing
    // file and not start it afresh.
    for (const char* name : {"Rossi Mario", "Bianchi Anna"}) {
        auto archive = OpenPatientArchive(programFolder, ArchiveAccess::Write);
        ASSERT_TRUE(archive.ok());
        TSchedaPaziente card;
        card.SetText(PatientField::Paziente, name);
        ASSERT_TRUE(AppendPatientRecord(*archive, card).ok());
        ASSERT_TRUE(ClosePatientArchive(*archive).ok());
    }
    {
        auto archive = OpenCertificateArchive(programFolder, ArchiveAccess::Write);
        ASSERT_TRUE(archive.ok());
        ASSERT_TRUE(AppendCertificateRecord(*archive, TSchedaCertificato()).ok());
        ASSERT_TRUE(CloseCertificateArchive(*archive).ok());
    }
    const std::string studio = "Studio Medico Citt\xC3\xA0";
    // The value is UTF-8 here and is compared in the same form at the end.
    ASSERT_TRUE(WritePracticeSettings(programFolder, std::array{setting::StudioMedico}, std::array{studio}));
    const std::array<SpreadsheetColumn, 1> columns = {SpreadsheetColumn{"Cognome e nome", 250}};
    ASSERT_TRUE(WriteSpreadsheetFile(programFolder / "Pazienti.xls", "Pazienti", columns, {{{"Rossi Mario"}}}));

    // Joining folder and file name as plain text without a separator would put something like
    // "StudioPazienti.pro" beside the folder, and the root would then hold more than one entry.
    EXPECT_EQ(NamesIn(root.path()), std::set<std::string>{GetParam().name});
    // With the lock every change of the settings takes.
    EXPECT_EQ(NamesIn(folder), (std::set<std::string>{"Pazienti.pro", "Certificati.pro", "Talmiro.ini",
                                                      "~brevano.lock", "Pazienti.xls"}));
    // Patient records take 4436 bytes each and the files have no header, so two records make 8872
    // bytes. The single certificate takes 1975.
    EXPECT_EQ(std::filesystem::file_size(folder / "Pazienti.pro"), 2u * 4436);
    EXPECT_EQ(std::filesystem::file_size(folder / "Certificati.pro"), 1975u);
    std::vector<std::string> names;
    // Returning true asks for the next record; the names must arrive in the order they were added.
    ASSERT_TRUE(ScanPatientArchive(programFolder, [&](std::int32_t, const TSchedaPaziente& card) {
                    names.push_back(card.Text(PatientField::Paziente));
                    return true;
                }).ok());
    EXPECT_EQ(names, (std::vector<std::string>{"Rossi Mario", "Bianchi Anna"}));
    // Reads through the path without the added separator, so both spellings must lead to the same
    // file.
    EXPECT_EQ(ReadPracticeSettings(folder, std::array{setting::StudioMedico})[0], studio);
}

// The label becomes part of the test's name, so it must be unique and made of letters and digits,
// without blanks.
INSTANTIATE_TEST_SUITE_P(Names, ProgramFolder, ::testing::ValuesIn(kFolderCases),
                         [](const auto& info) { return std::string(info.param.label); });

}  // namespace
}  // namespace brevano
