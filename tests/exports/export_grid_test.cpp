// What the two export grids show: one row per stored card, the columns in their order, the
// joined columns with their connecting texts, filled once when the window is shown.
#include <QHeaderView>

#include "exports/export_fixture.h"

namespace brevano::test {
namespace {

using P = PatientField;
using C = CertificateField;
using Row = std::vector<QString>;

// A card whose displayed texts all differ, so two swapped columns cannot go unnoticed. Sesso,
// CapRes, Ricontatta, File01 and Desc01 are filled too, although the grid has no column for them;
// their texts must not turn up in kFullPatientRow.
TSchedaPaziente FullPatient() {
    return MakeRecord<TSchedaPaziente, PatientField>({
        {P::Paziente, "Rossi Mario"},
        {P::DataNasc, "01/02/1970"},
        {P::ComuneNasc, "Forlì"},
        {P::ProvNasc, "FC"},
        {P::Sesso, "M"},
        {P::Recapito, "0543 123456"},
        {P::IndirizzoRes, "Via Roma 1"},
        {P::ProvRes, "RA"},
        {P::ComuneRes, "Ravenna"},
        {P::CapRes, "48121"},
        {P::Professione, "Ingegnere"},
        {P::ASL, "AUSL Romagna"},
        {P::TelCasa, "0543 111"},
        {P::TelUff, "0544 222"},
        {P::TelCel, "333 1234567"},
        {P::Fax, "rossi@pec.it"},
        {P::Email, "rossi@example.it"},
        {P::CodFisc, "RSSMRA70B01D704X"},
        {P::Tessera, "80380001234567890"},
        {P::Gruppo, "A+"},
        {P::PartitaIva, "01234567890"},
        {P::Vaccinazioni, "Tetano 2020"},
        {P::Patologie, "Ipertensione"},
        {P::Allergie, "Pollini"},
        {P::Farmaci, "Ramipril 5 mg"},
        {P::Interventi, "Appendicectomia"},
        {P::Protesi, "Nessuna"},
        {P::Handicap, "Nessuno"},
        {P::Questioni, "Esami del sangue"},
        {P::Note, "Richiamare a marzo"},
        {P::Ricontatta, "Sì"},
        {P::File01, "referto.pdf"},
        {P::Desc01, "Referto"},
    });
}

// Twenty-six cells: the record number and 25 columns in grid order, which is not the order of the
// card. ASL, for one, stands in column 16, after the tax and health card numbers. Columns 3, 6 and
// 15 each join two fields, as "Forlì" and "FC" become "Forlì FC".
const Row kFullPatientRow = {
    "1",
    "Rossi Mario",
    "01/02/1970",
    "Forlì FC",
    "0543 123456",
    "Via Roma 1",
    "Ravenna RA",
    "Ingegnere",
    "0543 111",
    "0544 222",
    "333 1234567",
    "rossi@pec.it",
    "rossi@example.it",
    "RSSMRA70B01D704X",
    "01234567890",
    "80380001234567890 - Gruppo: A+",
    "AUSL Romagna",
    "Tetano 2020",
    "Ipertensione",
    "Pollini",
    "Ramipril 5 mg",
    "Appendicectomia",
    "Nessuna",
    "Nessuno",
    "Esami del sangue",
    "Richiamare a marzo",
};

// Row with only the given columns (by grid column) filled; the joined columns keep their
// connecting texts.
Row PatientRow(int number, std::initializer_list<std::pair<int, QString>> cells) {
    // Expects column numbers from 0 to 25, which are not checked. A given text replaces the whole
    // cell, connecting text included, so a place of birth without a province must be passed as
    // "Berna " with its trailing blank.
    Row row(26);
    row[0] = QString::number(number);
    row[3] = " ";
    row[6] = " ";
    row[15] = " - Gruppo: ";
    for (const auto& [column, text] : cells) row[static_cast<std::size_t>(column)] = text;
    return row;
}

using PatientGridTest = ExportTest<TfrmExpClienti>;
using CertificateGridTest = ExportTest<TfrmExpCertificati>;

TEST_F(PatientGridTest, ShowsEveryCardInFileOrderWithItsColumnsAndJoins) {
    // The four sparse cards each leave out a different part of the joins: both parts, the province
    // or the town, the group, or the card number. The outer blanks of the stored name and of "
    // Cesena " check the trimming as well.
    StorePatients(folder.path(),
                  {
                      FullPatient(),
                      MakeRecord<TSchedaPaziente, PatientField>({{P::Paziente, "  Bianchi Anna  "}}),
                      MakeRecord<TSchedaPaziente, PatientField>(
                          {{P::Paziente, "Verdi Luca"}, {P::ComuneNasc, "Berna"}, {P::ProvRes, "MI"}}),
                      MakeRecord<TSchedaPaziente, PatientField>(
                          {{P::Paziente, "Neri Ugo"}, {P::ComuneRes, " Cesena "}, {P::Tessera, "123"}}),
                      MakeRecord<TSchedaPaziente, PatientField>({{P::Paziente, "Gialli Eva"}, {P::Gruppo, "0-"}}),
                  });
    Open();

    // Fields are trimmed before they are joined, and the joined text is not trimmed again: "
    // Cesena " with no province gives "Cesena ", and an empty town with MI gives " MI". Rows are
    // numbered from 1 in the order of storing.
    const std::vector<Row> expected = {
        kFullPatientRow,
        PatientRow(2, {{1, "Bianchi Anna"}}),
        PatientRow(3, {{1, "Verdi Luca"}, {3, "Berna "}, {6, " MI"}}),
        PatientRow(4, {{1, "Neri Ugo"}, {6, "Cesena "}, {15, "123 - Gruppo: "}}),
        PatientRow(5, {{1, "Gialli Eva"}, {15, " - Gruppo: 0-"}}),
    };
    EXPECT_EQ(GridTexts(*window), expected);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PatientGridTest, HeadersWidthsAndEditableColumnsFollowTheColumnTable) {
    // One card is needed for the flags below: without a row, index(0, column) would be invalid and
    // no column would count as editable.
    StorePatients(folder.path(), {FullPatient()});
    Open();
    const Row headers = {
        "N.",
        "Paziente",
        "Data di nascita",
        "Comune / Stato estero di nascita",
        "Tel. preferenziale",
        "Indirizzo di residenza",
        "Comune di residenza",
        "Professione",
        "Tel. casa",
        "Tel. ufficio",
        "Tel. cellulare",
        "PEC",
        "E-mail",
        "Codice fiscale",
        "Partita IVA",
        "Tessera sanitaria n.",
        "ASL",
        "Vaccinazioni",
        "Patologie",
        "Allergie e intolleranze",
        "Farmaci assunti",
        "Interventi subiti",
        "Protesi",
        "Handicap psicomotori",
        "Questioni in sospeso",
        "Note",
    };
    EXPECT_EQ(GridHeaders(*window), headers);
    const std::vector<int> widths = {60,  220, 120, 220, 150, 250, 220, 220, 200, 200, 200, 250, 250,
                                     150, 150, 250, 220, 300, 300, 300, 300, 300, 300, 300, 300, 350};
    // Grid column numbers, with "N." as 0. Of the joined columns, the town of residence (6) can be
    // edited, while the place of birth (3) and the health card (15) cannot.
    const std::vector<int> editable = {6, 14, 16, 17, 18, 19, 21, 24, 25};
    QTableView& grid = Grid(*window);
    for (int column = 0; column < 26; ++column) {
        EXPECT_EQ(grid.columnWidth(column), widths[static_cast<std::size_t>(column)]) << column;
        // Each column is compared with its membership in the list, so a column wrongly left open
        // fails just like one wrongly locked.
        const bool isEditable = std::ranges::find(editable, column) != editable.end();
        EXPECT_EQ(grid.model()->index(0, column).flags().testFlag(Qt::ItemIsEditable), isEditable) << column;
    }
}

TEST_F(CertificateGridTest, ShowsEveryCertificateWithItsFlagAsStored) {
    TSchedaCertificato neither = Certificate("Neri Ugo", "Via Emilia 45 - Cesena FC", true);
    // Overwrites the flag set by Certificate with an empty text. The grid must then show an empty
    // cell, not fall back to "No".
    neither.SetText(C::Completato, "");
    StoreCertificates(folder.path(), {Certificate("Bianchi Giulia", "Via Emilia 45 - Cesena FC", true),
                                      Certificate("Verdi Anna", "Via Emilia 45 - Cesena FC", false), neither});
    Open();

    // The three certificates differ in name and flag alone, so the remaining cells of the expected
    // row are fixed here.
    const auto row = [](const char* number, const char* name, const char* completato) {
        return Row{number,
                   name,
                   "Forlì",
                   "03/11/2011",
                   "Via Emilia 45 - Cesena FC",
                   "10/12/2026",
                   "Dott. Mario Rossi",
                   "15/12/2026",
                   completato};
    };
    EXPECT_EQ(GridTexts(*window), (std::vector<Row>{row("1", "Bianchi Giulia", "Sì"), row("2", "Verdi Anna", "No"),
                                                    row("3", "Neri Ugo", "")}));
    EXPECT_EQ(GridHeaders(*window),
              (Row{"N.", "Paziente", "Luogo di nascita", "Data di nascita", "Indirizzo di residenza", "Data ECG",
                   "Medico certificatore", "Data emissione", "Completato"}));
    const std::vector<int> widths = {60, 220, 220, 140, 350, 140, 220, 140, 100};
    QTableView& grid = Grid(*window);
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(grid.columnWidth(column), widths[static_cast<std::size_t>(column)]) << column;
        // The residence (4) and the date of issue (7) are the two editable columns; the others
        // must refuse editing.
        EXPECT_EQ(grid.model()->index(0, column).flags().testFlag(Qt::ItemIsEditable), column == 4 || column == 7)
            << column;
    }
}

TEST_F(CertificateGridTest, RowsAreTwentyOnePixelsHighWithAlternatingBackground) {
    // Two blank certificates suffice: a card without any text still gets its row, and the height
    // is read from both rows.
    StoreCertificates(folder.path(), {TSchedaCertificato(), TSchedaCertificato()});
    Open();
    QTableView& grid = Grid(*window);
    EXPECT_EQ(grid.rowHeight(0), 21);
    EXPECT_EQ(grid.rowHeight(1), 21);
    EXPECT_TRUE(grid.alternatingRowColors());
    EXPECT_TRUE(grid.horizontalHeader()->isVisible());
}

// Showing the window on a folder without an archive leaves a file of zero bytes behind, and the
// user is told nothing about it.
TEST_F(PatientGridTest, AMissingArchiveIsCreatedEmptyAndShowsNoRows) {
    Open();
    EXPECT_EQ(Grid(*window).model()->rowCount(), 0);
    EXPECT_TRUE(std::filesystem::exists(folder / "Pazienti.pro"));
    EXPECT_EQ(std::filesystem::file_size(folder / "Pazienti.pro"), 0u);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CertificateGridTest, AnArchiveThatCannotBeOpenedLeavesTheGridEmptyWithoutAMessage) {
    // A directory under the archive's name cannot be opened as a file, which forces the failure
    // without touching any access rights.
    std::filesystem::create_directory(folder / "Certificati.pro");
    Open();
    EXPECT_EQ(Grid(*window).model()->rowCount(), 0);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PatientGridTest, IsFilledWhenShownAndNotRefreshedWhileOpen) {
    StorePatients(folder.path(), {FullPatient()});
    // Constructed but never shown, with a card already in the archive: its empty grid proves that
    // the reading belongs to the showing and not to the constructor.
    const TfrmExpClienti unshown(host);
    EXPECT_EQ(Grid(unshown).model()->rowCount(), 0) << "nothing is read before the window shows";
    Open();
    // Appends a second card behind the open window, which also needs the archive to be free for
    // writing at that time. The grid keeps its one row.
    StorePatients(folder.path(), {FullPatient()});
    EXPECT_EQ(Grid(*window).model()->rowCount(), 1);

    host.answers = {QMessageBox::Yes, QMessageBox::No};
    Click(*window, "cmdEsporta");
    // The archive holds two cards by now. Two rows in the file, not three, show that the export
    // takes its records from the grid and does not read the archive again.
    EXPECT_EQ(FileCells(ReadBytes(folder / "Pazienti.xls")).size(), 2u) << "header and the one row shown";
}

}  // namespace
}  // namespace brevano::test
