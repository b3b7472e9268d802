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

// Fills the particulars a fiscal code is made from, and the code itself. An empty string leaves
// that particular unknown, so there is nothing to compare the code with.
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

// Records have a fixed size, so an archive is just their bytes in a row, and a record's number is
// its place counted from 1.
std::string BytesOf(const TSchedaPaziente& card) { return std::string(card.Bytes().begin(), card.Bytes().end()); }

TEST(ArchiveToolCheckCodes, ListsEachCardToLookAtWithItsReasons) {
    TempFolder folder;
    const std::filesystem::path file = folder / "Pazienti.pro";
    // Records 1, 6 and 7 must not be listed: a right code, an eleven-digit number in place of a
    // personal code, and a right code in small letters. In record 3 the code has D12, 12 April and
    // male, since a woman's day has 40 added, while the card says 21 April and F. That card gets
    // all its reasons on one line.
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
    // Status 4 means that cards were listed. It is not an error, so standard error stays empty.
    EXPECT_EQ(run.status, 4) << run.err;
    EXPECT_EQ(run.out,
              "record 2: RSSMRA80A01H501X: check letter X, expected U\n"
              "record 3: RSSMRA81D12H501H: birth date 12/04/1981 in the code, 21/04/1981 on the card; "
              "sex M in the code, F on the card; birthplace Roma (RM) H501 in the code, Milano (MI) F205 on the card\n"
              "record 4: RSSMRA80Z01H501Q: malformed: not shaped like a personal fiscal code\n"
              "record 5: RSSMRA80A01H50: malformed: 14 characters instead of 16\n"
              "record 8: : no fiscal code\n");
    EXPECT_EQ(run.err, "");
}

// A card is reported when, and only when, its code cannot be its particulars': the code's place
// must be the card's on the birth date, and a date or sex the program cannot read is a reason.
TEST(ArchiveToolCheckCodes, ChecksTheBirthplaceOnTheBirthDateAndReadsDatesAsTheProgramDoes) {
    struct CardCase {
        TSchedaPaziente card;
        std::string reasons;  // empty: not reported
    };
    // The first cases each have one reason, the later ones none. Where the card's date cannot be
    // read, the code's date may differ as well, but only the unreadable date is reported. Among
    // the right codes, 05L48 is 8 July 1905 for a woman: L is July and 48 is 8 plus 40. Several
    // places there are right only for their time, such as Girgenti, accepted for 1920 and reported
    // for 1980. Letters with marks count as their plain letters, so Łukasiewicz gives LKS.
    const CardCase cases[] = {
        {Card("Rossi Mario", "01/06/1980", "M", "Samone", "TO", "RSSMRA80H01H754C"),
         "birthplace Samone (TN) H754 in the code, Samone (TO) H753 on the card"},
        {Card("Rossi Mario", "01/06/1980", "M", "Palau", "SS", "RSSMRA80H01Z734S"),
         "birthplace Palau (EE) Z734 in the code, Palau (SS) G258 on the card"},
        {Card("Rossi Mario", "05/05/2010", "M", "Corigliano-Rossano", "CS", "RSSMRA10E05M403E"),
         "birthplace Corigliano-Rossano (CS) M403 in the code did not have that code on the birth date 05/05/2010 "
         "(Corigliano-Rossano (CS) M403 from 31/03/2018)"},
        {Card("Rossi Mario", "05/05/2019", "M", "Corigliano Calabro", "CS", "RSSMRA19E05D005C"),
         "birthplace Corigliano Calabro (CS) D005 in the code did not have that code on the birth date 05/05/2019 "
         "(Corigliano Calabro (CS) D005 until 30/03/2018)"},
        {Card("Rossi Mario", "01/06/1980", "M", "Milano", "RM", "RSSMRA80H01F205N"),
         "birthplace Milano (RM) on the card is not in that province on the birth date (by that name: Milano (MI) "
         "F205)"},
        // A former name or province out of its years.
        {Card("Rossi Mario", "01/03/1980", "M", "Girgenti", "AG", "RSSMRA80C01A089I"),
         "birthplace Girgenti (AG) on the card did not bear that name on the birth date (Girgenti (AG) A089 until "
         "26/07/1927)"},
        {Card("Rossi Mario", "01/06/1980", "M", "Samone", "AO", "RSSMRA80H01H753A"),
         "birthplace Samone (AO) on the card did not bear that name on the birth date (Samone (AO) H753 from "
         "12/01/1927 to 04/10/1945)"},
        {Card("Rossi Mario", "02-02-1980", "M", "Roma", "RM", "RSSMRA80A01H501U"),
         "birth date 02-02-1980 on the card is not a date dd/mm/yyyy, so the code's cannot be compared"},
        {Card("Rossi Mario", "02.02.1980", "M", "Roma", "RM", "RSSMRA80A01H501U"),
         "birth date 02.02.1980 on the card is not a date dd/mm/yyyy, so the code's cannot be compared"},
        {Card("Rossi Mario", "02/02/80", "M", "Roma", "RM", "RSSMRA80A01H501U"),
         "birth date 02/02/80 on the card is not a date dd/mm/yyyy, so the code's cannot be compared"},
        {Card("Rossi Mario", "31/02/1980", "M", "Roma", "RM", "RSSMRA80B02H501Y"),
         "birth date 31/02/1980 on the card is not a date dd/mm/yyyy, so the code's cannot be compared"},
        {Card("Rossi Mario", "02/02/1980", "X", "Roma", "RM", "RSSMRA80B02H501Y"),
         "sex X on the card is neither M nor F, so the code's cannot be compared"},
        {Card("Rossi Mario", "01/06/1980", "M", "Atlantide", "EE", "RSSMRA80H01Z999O"),
         "birthplace code Z999 is in no list of municipalities and foreign states"},
        // Right codes.
        {Card("Rossi Maria", "08/07/1905", "F", "Bieno", "TN", "RSSMRA05L48A863T"), ""},
        {Card("Rossi Mario", "01/03/1920", "M", "Girgenti", "AG", "RSSMRA20C01A089U"), ""},
        {Card("Rossi Mario", "01/03/1940", "M", "Littoria", "LT", "RSSMRA40C01E472T"), ""},
        {Card("Rossi Mario", "01/03/1980", "M", "Montagna", "BZ", "RSSMRA80C01F392E"), ""},
        {Card("Rossi Mario", "01/06/1935", "M", "Samone", "AO", "RSSMRA35H01H753T"), ""},
        {Card("Rossi Mario", "01/03/1960", "M", "Isernia", "CB", "RSSMRA60C01E335B"), ""},
        {Card("Rossi Mario", "22/01/2024", "M", "Sovizzo", "VI", "RSSMRA24A22M436K"), ""},
        {Card("Wong Mei", "02/05/1970", "F", "Hong Kong", "EE", "WNGMEI70E42Z221Q"), ""},
        {Card("Wong Mei", "02/05/1970", "F", "Macao", "EE", "WNGMEI70E42Z231R"), ""},
        {Card("Wong Mei", "02/05/1970", "F", "Martinica", "EE", "WNGMEI70E42Z513E"), ""},
        {Card("Wong Mei", "02/05/1970", "F", "Guadalupa", "EE", "WNGMEI70E42Z508P"), ""},
        {Card("Ștefănescu Ioana", "03/05/1990", "F", "Romania", "EE", "STFNIO90E43Z129X"), ""},
        {Card("Łukasiewicz Paweł", "04/06/1985", "M", "Polonia", "EE", "LKSPWL85H04Z127M"), ""},
        {Card("De Luca Anna", "01/01/1980", "F", "Roma", "RM", "DLCNNA80A41H501W"), ""},
    };
    TempFolder folder;
    const std::filesystem::path file = folder / "Pazienti.pro";
    std::string bytes;
    std::string expected;
    // Puts all the cards in one archive and builds the expected output beside it, in the same
    // order.
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        bytes += BytesOf(cases[i].card);
        if (!cases[i].reasons.empty()) {
            // The number is i + 1 because cards that are not reported count too. The first case
            // gives "record 1: RSSMRA80H01H754C: birthplace Samone (TN) ...", with the code as it
            // stands on the card.
            expected += "record " + std::to_string(i + 1) + ": " + cases[i].card.Text(PatientField::CodFisc) + ": " +
                        cases[i].reasons + "\n";
        }
    }
    WriteBytes(file, bytes);
    const ToolRun run = RunArchiveTool({"check-codes", file.string()});
    EXPECT_EQ(run.status, 4) << run.err;
    // Comparing the whole output checks both sides at once: a missing reason fails, and so does a
    // right code that is reported.
    EXPECT_EQ(run.out, expected);
}

TEST(ArchiveToolCheckCodes, SaysNothingAndExitsZeroWhenEveryCodeBelongsToItsCard) {
    TempFolder folder;
    const std::filesystem::path file = folder / "Pazienti.pro";
    // These names take the less common rules. Gianfranco has more than three consonants, so the
    // first, third and fourth count: GFR. Hu and Li are too short and are filled up with X, giving
    // HUX and LIX. T71 is 31 December for a woman, as T is December and 71 is 31 plus 40.
    WriteBytes(file, BytesOf(Card("De Luca Gianfranco", "05/10/1990", "M", "Napoli", "NA", "DLCGFR90R05F839T")) +
                         BytesOf(Card("Hu Li", "31/12/2001", "F", "Cina", "EE", "HUXLIX01T71Z210O")));
    const ToolRun run = RunArchiveTool({"check-codes", file.string()});
    EXPECT_EQ(run.status, 0) << run.err;
    // No output at all, not even a summary, so a script can go by the status alone.
    EXPECT_EQ(run.out, "");
}

TEST(ArchiveToolCheckCodes, ReadsOnlyPatientArchives) {
    TempFolder folder;
    const std::filesystem::path file = folder / "Certificati.pro";
    // The file is empty, so only its name can tell the tool that it is no patient archive.
    WriteBytes(file, "");
    const ToolRun run = RunArchiveTool({"check-codes", file.string()});
    // The same status as for wrong arguments, since the wrong kind of file was asked for and no
    // card was found at fault.
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("check-codes reads a patient archive"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace brevano
