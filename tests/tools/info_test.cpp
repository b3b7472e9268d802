// info finds the damage support staff look for: partial tails, impossible length bytes and
// flags that are neither "Sì" nor "No".
#include <gtest/gtest.h>

#include <string>

#include "archive_tool_run.h"
#include "core/certificate_record.h"
#include "core/patient_archive.h"
#include "core/patient_record.h"
#include "core/utf8_path.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

using test::ReadBytes;
using test::RunArchiveTool;
using test::TempFolder;
using test::ToolRun;
using test::WriteBytes;

// Serves patient and certificate records alike; the bytes are those the archive file holds.
template <typename Record>
std::string BytesOf(const Record& record) {
    return std::string(record.Bytes().begin(), record.Bytes().end());
}

// Overwrites only the byte in front of the field's text and leaves the text alone. This plants a
// length that does not fit the field, as damage to a file would.
template <typename Record>
void SetLengthByte(Record& record, typename Record::Field field, unsigned char length) {
    record.FieldBytes(field)[0] = static_cast<char>(length);
}

TEST(ArchiveToolInfo, ReportsPartialTailOverlongLengthsAndBadFlags) {
    TSchedaPaziente sound;
    sound.SetText(PatientField::Paziente, "Rossi Mario");
    sound.SetText(PatientField::ProvNasc, "MI");  // two letters like a flag, but no flag
    sound.SetFlag(PatientField::Ricontatta, false);
    SetLengthByte(sound, PatientField::CapRes, 5);  // exactly the capacity is fine

    // Starts from the sound record, so its length byte is its only fault. The flag set to true
    // here and false in the sound record shows that info accepts both values.
    TSchedaPaziente overlong = sound;
    overlong.SetFlag(PatientField::Ricontatta, true);
    SetLengthByte(overlong, PatientField::Paziente, 200);

    TSchedaPaziente badFlag = sound;
    badFlag.SetText(PatientField::Ricontatta, "Xy");

    TempFolder folder;
    const std::filesystem::path file = folder / "Pazienti.pro";
    // Three whole records and 123 bytes more, 13431 in all: info must count 3 records and report
    // the rest as the tail.
    const std::string bytes =
        BytesOf(sound) + BytesOf(overlong) + BytesOf(badFlag) + std::string(123, 'Z');
    WriteBytes(file, bytes);

    const ToolRun run = RunArchiveTool({"info", file.string()});
    // Damage found is a result, not a failure, so the status is 0 even with problems listed.
    ASSERT_EQ(run.status, 0) << run.err;
    // The tail has a line of its own and is not among the 2 problems. Record 1 does not appear,
    // although its CapRes is filled to the last byte.
    EXPECT_EQ(run.out,
              "archive: patients (records of 4436 bytes)\n"
              "records: 3\n"
              "partial tail: 123 bytes\n"
              "problems: 2\n"
              "record 2: Paziente: length byte 200 exceeds the capacity of 50\n"
              "record 3: Ricontatta: \"Xy\" is neither \"S\u00EC\" nor \"No\"\n");
    EXPECT_EQ(ReadBytes(file), bytes) << "info only looks";
}

TEST(ArchiveToolInfo, ChecksCertificatesUnderAnyNameWithKind) {
    TSchedaCertificato done;
    done.SetText(CertificateField::Paziente, "Bianchi Anna");
    done.SetFlag(CertificateField::Completato, true);

    TSchedaCertificato damaged = done;
    // Both faults go into one record, and the output below has 2 problems for it: faults are
    // counted, not records. An empty flag is a fault as well.
    SetLengthByte(damaged, CertificateField::CapDent, 6);
    damaged.SetText(CertificateField::Completato, "");

    TempFolder folder;
    // This name does not tell which kind of archive it is, so the command line has to say it with
    // --kind.
    const std::filesystem::path file = folder / "copia.bak";
    WriteBytes(file, BytesOf(done) + BytesOf(damaged));

    const ToolRun run = RunArchiveTool({"--kind", "certificates", "info", file.string()});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out,
              "archive: certificates (records of 1975 bytes)\n"
              "records: 2\n"
              "partial tail: 0 bytes\n"
              "problems: 2\n"
              "record 2: CapDent: length byte 6 exceeds the capacity of 5\n"
              "record 2: Completato: \"\" is neither \"S\u00EC\" nor \"No\"\n");
}

// A program folder may have any name, also letters outside the system's code page on Windows.
TEST(ArchiveToolInfo, FindsAnArchiveInAFolderOfAnyName) {
    TempFolder folder;
    // The literal is split before the d because a hex escape takes in every hex digit that
    // follows, and d is one.
    const std::filesystem::path studio = folder / "Studio \xC5\x81\xC3\xB3" "d\xC5\xBA \xE2\x82\xAC";
    std::filesystem::create_directories(studio);
    TSchedaPaziente card;
    card.SetText(PatientField::Paziente, "Rossi Mario");
    card.SetFlag(PatientField::Ricontatta, false);
    ArchiveResult<PatientArchive> archive = OpenPatientArchive(studio, ArchiveAccess::Write);
    ASSERT_TRUE(archive);
    ASSERT_TRUE(AppendPatientRecord(*archive, card));
    ASSERT_TRUE(ClosePatientArchive(*archive));

    // The path is passed as UTF-8; what string() gives for such a name depends on the system's
    // narrow encoding.
    const ToolRun run = RunArchiveTool({"info", PathToUtf8(studio / "Pazienti.pro")});
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("records: 1\n"), std::string::npos) << run.out;
}

}  // namespace
}  // namespace brevano
