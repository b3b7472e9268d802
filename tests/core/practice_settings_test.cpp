/*
 * Writes and reads the practice's settings file, comparing its exact bytes after each change.
 * Values go in and come out as UTF-8 in the order of the keys asked for, while the file holds one
 * byte per accented letter. Keys are grouped under two sections, and a write touches the lines of
 * its own keys and leaves the rest as found. Further tests cover quotes, line breaks inside
 * values, refused writes and a file another reader holds open.
 */
#include "core/practice_settings.h"

#include <gtest/gtest.h>

#include <array>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "core/native_file.h"

#include "support/temp_folder.h"
#include "support/write_failures.h"

namespace brevano {
namespace {

using test::ReadBytes;
using test::TempFolder;
using test::WriteBytes;

// Builds the string vector that the settings calls take and return, so tests can list plain
// literals.
std::vector<std::string> Values(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

TEST(PracticeSettings, MissingFileReadsEmpty) {
    TempFolder folder;
    // Twelve keys give twelve empty strings, and asking for them must not create the file.
    EXPECT_EQ(ReadPracticeSettings(folder.path(), kCertificateWindowSettings), std::vector<std::string>(12));
    EXPECT_FALSE(std::filesystem::exists(folder / "Talmiro.ini"));
}

TEST(PracticeSettings, FirstWriteCreatesBothSectionsWithEveryKeyInOrder) {
    TempFolder folder;
    // Position decides the key: the first nine values belong to the privacy section and the last
    // three to the certificate section. Index 9 is the empty "Campo Libero".
    const auto values = Values({"  Studio Rossi ", "Citt\xC3\xA0 di Castello", "PG", "06012", "Via Roma 1",
                                "RSSMRA80A01H501U", "01234567890", "075 123", "Perugia", "", "Dott. Rossi", "ABC"});
    ASSERT_TRUE(WritePracticeSettings(folder.path(), kCertificateWindowSettings, values));
    // A new file gets CR LF line ends, trimmed values and a line even for an empty value. The two
    // UTF-8 bytes of the accented letter become the single byte E0.
    EXPECT_EQ(ReadBytes(folder / "Talmiro.ini"),
              "[Modulo Privacy]\r\n"
              "Studio Medico=Studio Rossi\r\n"
              "Comune Sede=Citt\xE0 di Castello\r\n"
              "Provincia Sede=PG\r\n"
              "Cap Sede=06012\r\n"
              "Via Sede=Via Roma 1\r\n"
              "Codice Fiscale Studio=RSSMRA80A01H501U\r\n"
              "Partita Iva Studio=01234567890\r\n"
              "Recapiti Studio=075 123\r\n"
              "Luogo=Perugia\r\n"
              "[Certificato Medico]\r\n"
              "Campo Libero=\r\n"
              "Medico Certificatore=Dott. Rossi\r\n"
              "Codice Identificativo=ABC\r\n");
    const auto read = ReadPracticeSettings(folder.path(), kCertificateWindowSettings);
    EXPECT_EQ(read[0], "Studio Rossi");
    EXPECT_EQ(read[1], "Citt\xC3\xA0 di Castello");
    EXPECT_EQ(read[9], "");
}

TEST(PracticeSettings, PrivacyWritesLeaveForeignLinesAndTheCertificateSectionAlone) {
    TempFolder folder;
    // Mixes LF and CR LF, another program's section, an unknown key, different letter case and a
    // last line without a break. A write that normalised the file would change some of these
    // bytes.
    const std::string original =
        "; note di installazione\n"
        "[Altro]\n"
        "chiave = valore \xE8 \n"
        "\n"
        "[MODULO PRIVACY]\r\n"
        "  studio medico =  Vecchio  \r\n"
        "Estraneo=resta\r\n"
        "\r\n"
        "[Certificato Medico]\r\n"
        "Medico Certificatore=Dott. Bianchi";
    WriteBytes(folder / "Talmiro.ini", original);
    // Section and key are found whatever their case, and blanks around key and value are dropped.
    EXPECT_EQ(ReadPracticeSettings(folder.path(), std::array{setting::StudioMedico})[0], "Vecchio");

    // Ten values for the ten privacy keys: index 0 is the practice, 8 the data controller, and the
    // others stay empty.
    std::vector<std::string> values(10);
    values[0] = "Nuovo Studio";
    values[8] = " Dott. Verdi ";
    ASSERT_TRUE(WritePracticeSettings(folder.path(), kPrivacyWindowSettings, values));
    // The known key is rewritten in its place with its standard spelling. The nine missing keys
    // follow the section's last filled line, before the blank line that separates it from the next
    // section, and the empty ones are still written.
    EXPECT_EQ(ReadBytes(folder / "Talmiro.ini"),
              "; note di installazione\n"
              "[Altro]\n"
              "chiave = valore \xE8 \n"
              "\n"
              "[MODULO PRIVACY]\r\n"
              "Studio Medico=Nuovo Studio\r\n"
              "Estraneo=resta\r\n"
              "Comune Sede=\r\n"
              "Provincia Sede=\r\n"
              "Cap Sede=\r\n"
              "Via Sede=\r\n"
              "Codice Fiscale Studio=\r\n"
              "Partita Iva Studio=\r\n"
              "Recapiti Studio=\r\n"
              "Titolare Privacy=Dott. Verdi\r\n"
              "Luogo=\r\n"
              "\r\n"
              "[Certificato Medico]\r\n"
              "Medico Certificatore=Dott. Bianchi");
    EXPECT_EQ(ReadPracticeSettings(folder.path(), std::array{setting::MedicoCertificatore})[0], "Dott. Bianchi");
}

TEST(PracticeSettings, KeyAddedToALastLineWithoutLineBreakStartsOnItsOwnLine) {
    TempFolder folder;
    WriteBytes(folder / "Talmiro.ini", "[Certificato Medico]\r\nCampo Libero=x");
    // The last line has no break, so one must be written first, or the new key would run on into
    // the value as "xCodice Identificativo=C1".
    ASSERT_TRUE(WritePracticeSettings(folder.path(), std::array{setting::CodiceIdentificativo}, Values({"C1"})));
    EXPECT_EQ(ReadBytes(folder / "Talmiro.ini"), "[Certificato Medico]\r\nCampo Libero=x\r\nCodice Identificativo=C1\r\n");
}

TEST(PracticeSettings, LinesAddedToAFileWithUnixLineEndingsEndTheSameWay) {
    TempFolder folder;
    WriteBytes(folder / "Talmiro.ini", "[Certificato Medico]\nCampo Libero=x");
    // The two keys take different paths: the first joins the section already there, while the
    // second needs its own section, which is added at the end. Both use LF, like the existing
    // line.
    ASSERT_TRUE(WritePracticeSettings(folder.path(), std::array{setting::CodiceIdentificativo, setting::Luogo},
                                      Values({"C1", "Bari"})));
    EXPECT_EQ(ReadBytes(folder / "Talmiro.ini"),
              "[Certificato Medico]\nCampo Libero=x\nCodice Identificativo=C1\n[Modulo Privacy]\nLuogo=Bari\n");
}

TEST(PracticeSettings, AValueEnclosedInQuotesReadsWithoutThemAsWindowsReadsIt) {
    TempFolder folder;
    WriteBytes(folder / "Talmiro.ini",
               "[Modulo Privacy]\r\nStudio Medico=\"Studio Rossi\"\r\nComune Sede='Roma'\r\n"
               "Provincia Sede=\"RM\r\nCap Sede=\"\"\r\nVia Sede=\"Via \"Roma\" 1\"\r\n"
               "Codice Fiscale Studio=\"ABC'\r\nPartita Iva Studio=\"\r\nRecapiti Studio=\" 06 123 \"\r\n");
    // One matching outer pair is removed, of either kind of quote. An unclosed quote, a mixed pair
    // and a lone quote stay, as do quotes inside the value. Blanks inside the pair are trimmed
    // too, so " 06 123 " gives 06 123.
    EXPECT_EQ(ReadPracticeSettings(folder.path(), std::array{setting::StudioMedico, setting::ComuneSede,
                                                             setting::ProvinciaSede, setting::CapSede,
                                                             setting::ViaSede, setting::CodiceFiscaleStudio,
                                                             setting::PartitaIvaStudio, setting::RecapitiStudio}),
              Values({"Studio Rossi", "Roma", "\"RM", "", "Via \"Roma\" 1", "\"ABC'", "\"", "06 123"}));
}

TEST(PracticeSettings, AValueWrittenWithItsOwnQuotesReadsBackWithThem) {
    TempFolder folder;
    const auto keys = std::array{setting::StudioMedico, setting::ComuneSede, setting::ProvinciaSede,
                                 setting::CapSede, setting::ViaSede};
    // Reading removes an outer pair, so a value stored bare as "Studio Rossi" in quotes would come
    // back without them. The writer has to protect such values; the last two have no outer pair to
    // lose.
    const std::vector<std::string> values = Values({"\"Studio Rossi\"", "'Roma'", "\"\"", "\"", "Via \"Roma\""});
    ASSERT_TRUE(WritePracticeSettings(folder.path(), keys, values));
    EXPECT_EQ(ReadPracticeSettings(folder.path(), keys), values);
}

TEST(PracticeSettings, AValueIsOneLine) {
    TempFolder folder;
    // Written as it stands, this value would open a certificate section and set a doctor in it. CR
    // and LF each become a blank, hence the two blanks after Roma, and the doctor reads back
    // empty.
    ASSERT_TRUE(WritePracticeSettings(folder.path(), std::array{setting::Luogo, setting::CapSede},
                                      Values({"Roma\r\n[Certificato Medico]\nMedico Certificatore=X", "1"})));
    EXPECT_EQ(ReadPracticeSettings(folder.path(), std::array{setting::Luogo, setting::MedicoCertificatore}),
              Values({"Roma  [Certificato Medico] Medico Certificatore=X", ""}));
}

TEST(PracticeSettings, FailedWriteLeavesTheFileAsItWas) {
    TempFolder folder;
    const std::string original = "[Modulo Privacy]\r\nStudio Medico=Vecchio\r\n";
    WriteBytes(folder / "Talmiro.ini", original);
    // Twelve values of 200 letters go well past the 100 bytes allowed, so the refusal strikes
    // during the write.
    std::vector<std::string> values(12, std::string(200, 'x'));
    {
        test::WriteRefusal refused(folder / "Talmiro.ini", 100);
        EXPECT_FALSE(WritePracticeSettings(folder.path(), kCertificateWindowSettings, values));
    }
    EXPECT_EQ(ReadBytes(folder / "Talmiro.ini"), original);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2)
        << "no temporary file left, only the settings and the lock their changes take";
}

TEST(PracticeSettings, ReadOnlyFolderRefusesTheWriteAndStillReads) {
    TempFolder folder;
    const std::string original = "[Modulo Privacy]\r\nLuogo=Bari\r\n";
    WriteBytes(folder / "Talmiro.ini", original);
    // The read runs only if the write was refused, so a true result covers both halves.
    EXPECT_TRUE(test::RunInReadOnlyFolder(folder.path(), [&] {
        return !WritePracticeSettings(folder.path(), std::array{setting::Luogo}, Values({"Lecce"})) &&
               ReadPracticeSettings(folder.path(), std::array{setting::Luogo})[0] == "Bari";
    }));
    EXPECT_EQ(ReadBytes(folder / "Talmiro.ini"), original);
}

TEST(PracticeSettings, AReadOnlyFileIsRefusedAndAGroupWritableOneStaysGroupWritable) {
    TempFolder folder;
    WriteBytes(folder / "Talmiro.ini", "[Modulo Privacy]\r\nLuogo=Bari\r\n");
    std::filesystem::permissions(folder / "Talmiro.ini", std::filesystem::perms::owner_read |
                                                             std::filesystem::perms::group_read |
                                                             std::filesystem::perms::others_read);
    // The folder still allows new files, so it is the file's own read-only mode that has to stop
    // the replacement.
    EXPECT_FALSE(WritePracticeSettings(folder.path(), std::array{setting::Luogo}, Values({"Lecce"})));
    EXPECT_EQ(ReadPracticeSettings(folder.path(), std::array{setting::Luogo}), Values({"Bari"}));
#ifndef _WIN32
    const auto groupWritable = static_cast<std::filesystem::perms>(0664);
    // Gives write permission back and adds it for the group. The replaced file must keep 0664, or
    // other accounts in the group could no longer change the settings.
    std::filesystem::permissions(folder / "Talmiro.ini", groupWritable);
    ASSERT_TRUE(WritePracticeSettings(folder.path(), std::array{setting::Luogo}, Values({"Lecce"})));
    EXPECT_EQ(ReadPracticeSettings(folder.path(), std::array{setting::Luogo}), Values({"Lecce"}));
    EXPECT_EQ(std::filesystem::status(folder / "Talmiro.ini").permissions(), groupWritable);
#endif
}

TEST(PracticeSettings, WriteWaitsForAStationThatIsReadingTheFile) {
    TempFolder folder;
    WriteBytes(folder / "Talmiro.ini", "[Modulo Privacy]\r\nLuogo=Bari\r\n");
    // Opened as every station opens it to read; Windows will not replace it while open.
    std::optional<NativeFile> reader = NativeFile::Open(folder / "Talmiro.ini", NativeFile::Mode::ReadExisting);
    ASSERT_TRUE(reader);
    // Holds the file open for 200 ms while the main thread writes. On Windows the replacement has
    // to keep trying until the reader closes; on POSIX systems a rename succeeds even with the
    // file open.
    std::thread readerDone([&reader] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        reader->Close();
    });
    // Keeps the result instead of asserting on it. An assertion that returned before the join
    // would destroy a running thread object, which ends the whole program.
    const bool written = WritePracticeSettings(folder.path(), std::array{setting::Luogo}, Values({"Lecce"}));
    readerDone.join();
    EXPECT_TRUE(written);
    EXPECT_EQ(ReadBytes(folder / "Talmiro.ini"), "[Modulo Privacy]\r\nLuogo=Lecce\r\n");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 2)
        << "no temporary file left, only the settings and the lock their changes take";
}

}  // namespace
}  // namespace brevano
