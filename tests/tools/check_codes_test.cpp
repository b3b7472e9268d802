// check-codes lists the patient cards whose fiscal code needs a look, with the reasons.
#include <gtest/gtest.h>

#include <string>

#include "archive_tool_run.h"
#include "core/patient_record.h"
#include "support/temp_folder.h"

namespace brevano {
namespace {

using test::RunArchiveTool;
using test::TempFolder;
using test::ToolRun;
using test::WriteBytes;

TSchedaPaziente Card(const char* paziente, const char* dataNasc, const char* sesso, const char* comune,
                     const char* provincia, const char* codFisc) {
    TSchedaPaziente card;
    card.SetText(PatientField::Paziente, paziente);
    card.SetText(PatientField::DataNasc, dataNasc);
    card.SetText(PatientField::Sesso, sesso);
    card.SetText(PatientField::ComuneNasc, comune);
    card.SetText(PatientField::ProvNasc, provincia);
    card.SetText(PatientField::CodFisc, codFisc);
    card.SetFlag(PatientField::Ricontatta, false);
    return card;
}

std::string BytesOf(const TSchedaPaziente& card) { return std::string(card.Bytes().begin(), card.Bytes().end()); }

TEST(ArchiveToolCheckCodes, ListsEachCardToLookAtWithItsReasons) {
    TempFolder folder;
    const std::filesystem::path file = folder / "Pazienti.pro";
    WriteBytes(file, BytesOf(Card("Rossi Mario", "01/01/1980", "M", "Roma", "RM", "RSSMRA80A01H501U")) +
                         BytesOf(Card("Rossi Mario", "01/01/1980", "M", "Roma", "RM", "RSSMRA80A01H501X")) +
                         BytesOf(Card("Rossi Mario", "21/04/1981", "F", "Milano", "MI", "RSSMRA81D12H501H")) +
                         BytesOf(Card("Rossi Mario", "", "", "", "", "RSSMRA80Z01H501Q")) +
                         BytesOf(Card("Rossi Mario", "", "", "", "", "RSSMRA80A01H50")) +
                         BytesOf(Card("Studio Bianchi", "", "", "", "", "01234567890")) +
                         BytesOf(Card("Conti Francesco", "30/05/1948", "M", "Corigliano Calabro", "CS",
                                      "cntfnc48e30d005c")) +
                         BytesOf(Card("Verdi Anna", "", "", "", "", "")));

    const ToolRun run = RunArchiveTool({"check-codes", file.string()});
    EXPECT_EQ(run.status, 4) << run.err;
    EXPECT_EQ(run.out,
              "record 2: RSSMRA80A01H501X: check letter X, expected U\n"
              "record 3: RSSMRA81D12H501H: birth date 12/04/1981 in the code, 21/04/1981 on the card; "
              "sex M in the code, F on the card; birthplace Roma, RM in the code, Milano, MI on the card\n"
              "record 4: RSSMRA80Z01H501Q: malformed: not shaped like a personal fiscal code\n"
              "record 5: RSSMRA80A01H50: malformed: 14 characters instead of 16\n"
              "record 8: : no fiscal code\n");
    EXPECT_EQ(run.err, "");
}

TEST(ArchiveToolCheckCodes, SaysNothingAndExitsZeroWhenEveryCodeBelongsToItsCard) {
    TempFolder folder;
    const std::filesystem::path file = folder / "Pazienti.pro";
    WriteBytes(file, BytesOf(Card("De Luca Gianfranco", "05/10/1990", "M", "Napoli", "NA", "DLCGFR90R05F839T")) +
                         BytesOf(Card("Hu Li", "31/12/2001", "F", "Cina", "EE", "HUXLIX01T71Z210O")));
    const ToolRun run = RunArchiveTool({"check-codes", file.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "");
}

TEST(ArchiveToolCheckCodes, ReadsOnlyPatientArchives) {
    TempFolder folder;
    const std::filesystem::path file = folder / "Certificati.pro";
    WriteBytes(file, "");
    const ToolRun run = RunArchiveTool({"check-codes", file.string()});
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("check-codes reads a patient archive"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace brevano
