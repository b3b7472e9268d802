/*
 * Drives the patient card window through its Save button and checks each result from outside: the
 * messages the host recorded, the position label, the focus and the bytes of the archive file. An
 * empty position means a card not yet stored, so saving it appends a record and shows its number,
 * while a card with a number overwrites that record. The required fields are checked before the
 * archive is touched, and a failed save leaves card and position as they were. Most tests use the
 * shared fixture; the last one builds its own host and window on a folder that does not exist.
 */
#include "patients/card_fixture.h"
#include "ui/qt_text.h"

namespace brevano {
namespace {

using test::RecordedMessage;

const QString kMissingName =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del paziente.");
const QString kMissingPhone = QStringLiteral(
    "Attenzione: per salvare la scheda è necessario indicare il recapito telefonico preferenziale del paziente.");
const QString kMissingCode =
    QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice fiscale del paziente.");
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");
// Shared by several failures: a path that cannot be opened as a file, a missing folder and a
// record number beyond the end. The \n\r order is part of the expected text.
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

// Kept apart from kAccess because this failure passes by itself and the same save can simply be
// tried again.
const QString kBusy =
    QStringLiteral("Attenzione: l'archivio è in uso da un'altra postazione. Riprovare tra qualche istante.");

using SaveTest = test::PatientCardTest;

// One combination of the three required fields, with the warning it must raise and the control
// that must receive the focus.
struct MissingCase {
    QString name, phone, code;
    QString warning;
    const char* focus;
};

TEST_F(SaveTest, EachMissingRequiredFieldIsWarnedInOrderAndTheArchiveIsNotTouched) {
    const QString name = QStringLiteral("Rossi Mario");
    const QString phone = QStringLiteral("333 1234567");
    const QString code = QStringLiteral("RSSMRA80A01H501U");
    // The first row leaves all three empty and expects only the warning about the name, which
    // fixes the order name, phone, code. Rows with blanks show that spaces count as missing.
    const std::vector<MissingCase> cases = {
        {{}, {}, {}, kMissingName, "txtPaziente"},
        {QStringLiteral("   "), phone, code, kMissingName, "txtPaziente"},
        {{}, phone, code, kMissingName, "txtPaziente"},
        {name, {}, {}, kMissingPhone, "txtRecapito"},
        {name, QStringLiteral("  "), code, kMissingPhone, "txtRecapito"},
        {name, phone, {}, kMissingCode, "txtCodFisc"},
    };
    for (const MissingCase& c : cases) {
        window.ClearPatientCard();  // a fresh card for each case
        Type("txtPaziente", c.name);
        Type("txtRecapito", c.phone);
        Type("txtCodFisc", c.code);
        // Moves the focus to a field that is not required, so that finding it on the missing one
        // afterwards proves the save put it there.
        Control("txtNote").setFocus();
        // Drops what earlier cases recorded, since the whole message list is compared with a
        // single warning.
        host.messages.clear();
        Click("cmdSalva");
        EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Warning, c.warning}})) << c.focus;
        EXPECT_EQ(FocusedControl(), c.focus);
        EXPECT_EQ(Position(), "");
    }
    EXPECT_FALSE(std::filesystem::exists(ArchivePath()));
}

TEST_F(SaveTest, FirstSaveAppendsAndTheNextOverwritesTheSameRecord) {
    // One record is already stored, so the new card must become number 2 and there is a neighbour
    // that an overwrite could damage.
    test::StoreRecords(folder.path(), {test::RequiredRecord("Bianchi Anna")});
    FillRequired();
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Information, kInserted}}));
    EXPECT_EQ(Position(), "2");
    EXPECT_EQ(FocusedControl(), "txtCodFisc") << "the focus does not move";
    // The file is nothing but records of 4436 bytes, so two of them make 8872.
    EXPECT_EQ(std::filesystem::file_size(ArchivePath()), 2u * 4436u);

    // Keeps the bytes of record 1 before the second save, for the comparison at the end.
    const std::string first = test::ReadBytes(ArchivePath()).substr(0, 4436);
    Edit("txtRecapito").clear();
    Type("txtRecapito", QStringLiteral("02 7654321"));
    host.messages.clear();
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Information, kUpdated}}));
    EXPECT_EQ(Position(), "2");
    const std::vector<TSchedaPaziente> stored = test::StoredRecords(folder.path());
    ASSERT_EQ(stored.size(), 2u) << "an overwrite keeps the count";
    EXPECT_EQ(stored[1].Text(PatientField::Paziente), "Rossi Mario");
    EXPECT_EQ(stored[1].Text(PatientField::Recapito), "02 7654321");
    EXPECT_EQ(test::ReadBytes(ArchivePath()).substr(0, 4436), first) << "the other record is untouched";
}

TEST_F(SaveTest, FirstSaveOfAFreshInstallationCreatesTheArchive) {
    FillRequired();
    Click("cmdSalva");
    EXPECT_EQ(Position(), "1");
    EXPECT_EQ(std::filesystem::file_size(ArchivePath()), 4436u);
}

// Every field typed, then the record read back must hold exactly what the card showed.
TEST_F(SaveTest, TheStoredRecordHoldsWhatTheCardShows) {
    // The order must follow PatientField, because the loop below turns each index into a field by
    // a cast. Some values are typed in lower case so that the card's conversion to capitals is
    // covered too.
    const std::vector<std::pair<const char*, QString>> typed = {
        {"txtPaziente", QStringLiteral("D'Angelo Nicolò")},
        {"txtDataNasc", QStringLiteral("03/11/1975")},
        {"txtComuneNasc", QStringLiteral("Forlì")},
        {"txtProvNasc", QStringLiteral("fc")},
        {"txtSesso", QStringLiteral("m")},
        {"txtRecapito", QStringLiteral("333 1234567")},
        {"txtIndirizzoRes", QStringLiteral("Via Garibaldi 12")},
        {"txtProvRes", QStringLiteral("bo")},
        {"txtComuneRes", QStringLiteral("Bologna")},
        {"txtCapRes", QStringLiteral("40121")},
        {"txtProfessione", QStringLiteral("Insegnante")},
        {"txtASL", QStringLiteral("AUSL Bologna")},
        {"txtTelCasa", QStringLiteral("051 123456")},
        {"txtTelUff", QStringLiteral("051 654321")},
        {"txtTelCel", QStringLiteral("347 7654321")},
        {"txtFax", QStringLiteral("nicolo@pec.it")},
        {"txtEmail", QStringLiteral("nicolo@example.it")},
        {"txtCodFisc", QStringLiteral("dngncl75s03d704x")},
        {"txtTessera", QStringLiteral("80380001234567890123")},
        {"txtGruppo", QStringLiteral("0 Rh+")},
        {"txtPartitaIva", QStringLiteral("01234567890")},
        {"txtVaccinazioni", QStringLiteral("Antitetanica 2019")},
        {"txtPatologie", QStringLiteral("Ipertensione")},
        {"txtAllergie", QStringLiteral("Nichel")},
        {"txtFarmaci", QStringLiteral("Ramipril 5 mg")},
        {"txtInterventi", QStringLiteral("Appendicectomia")},
        {"txtProtesi", QStringLiteral("Nessuna")},
        {"txtHandicap", QStringLiteral("Nessuno")},
        {"txtQuestioni", QStringLiteral("Esiti ECG da ritirare")},
        {"txtNote", QStringLiteral("Preferisce essere chiamato al mattino")},
    };
    // Guards the cast below: an entry added or lost here would shift the fields after it.
    ASSERT_EQ(typed.size(), 30u);
    for (const auto& [name, text] : typed) Type(name, text);
    Click("chkRicontatta");
    ASSERT_TRUE(Ricontatta().isChecked());
    Click("cmdSalva");
    ASSERT_EQ(Position(), "1");

    const std::vector<TSchedaPaziente> stored = test::StoredRecords(folder.path());
    ASSERT_EQ(stored.size(), 1u);
    for (std::size_t i = 0; i < typed.size(); ++i) {
        // Compares with the text the card shows, not with what was typed, since the card may have
        // changed it, as with "fc" shown as "FC".
        EXPECT_EQ(ToQString(stored[0].Text(static_cast<PatientField>(i))), Edit(typed[i].first).text())
            << typed[i].first;
    }
    EXPECT_EQ(stored[0].Text(PatientField::CodFisc), "DNGNCL75S03D704X");
    EXPECT_EQ(stored[0].Text(PatientField::ProvNasc), "FC");
    EXPECT_EQ(stored[0].Flag(PatientField::Ricontatta), true);

    const std::string bytes = test::ReadBytes(ArchivePath());
    // A flag is stored as text behind a length byte: 02, then S and the Windows-1252 byte EC for
    // ì.
    EXPECT_EQ(bytes.substr(2927, 3), std::string("\x02\x53\xEC", 3)) << "Sì";
    // 0F is the length, 15 characters, and F2 is ò. The literal is split after \x0F because the D
    // that follows is a hexadecimal digit and would be read as part of the escape.
    EXPECT_EQ(bytes.substr(0, 16), std::string("\x0F" "D'Angelo Nicol\xF2", 16)) << "Windows-1252 text";
    // Split for the same reason, F being a hexadecimal digit. The length 5 and the five letters
    // take 6 bytes, and the seventh must be zero.
    EXPECT_EQ(bytes.substr(82, 7), std::string("\x05" "Forl\xEC", 6) + '\0') << "the length byte, then zeros";

    Click("chkRicontatta");
    Click("cmdSalva");
    EXPECT_EQ(test::ReadBytes(ArchivePath()).substr(2927, 3), std::string("\x02\x4E\x6F", 3)) << "No";
}

TEST_F(SaveTest, StoredTextIsTrimmed) {
    Type("txtPaziente", QStringLiteral("   Verdi Luca   "));
    Type("txtRecapito", QStringLiteral(" 333 000 "));
    Type("txtCodFisc", QStringLiteral("VRDLCU90A01F205X"));
    Click("cmdSalva");
    const std::vector<TSchedaPaziente> stored = test::StoredRecords(folder.path());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Text(PatientField::Paziente), "Verdi Luca");
    // The length byte counts the trimmed text: "Verdi Luca" has 10 characters, which is 0A, not
    // the 16 that were typed.
    EXPECT_EQ(test::ReadBytes(ArchivePath())[0], '\x0A');
}

TEST_F(SaveTest, LettersTheCodePageLacksAreStoredAsTheirBaseLetterAndTheCardShowsThem) {
    // Ș, ă, Ł and Ğ are not in Windows-1252 and become S, a, L and G, while ü is and stays.
    FillRequired(QStringLiteral("\u0218tef\u0103nescu \u0141ucja \u011E\u00FCl"));
    // The e and its separate accent are joined into é, which the code page has. The alpha has no
    // base letter there and becomes a question mark.
    Type("txtNote", QStringLiteral("Nicole\u0301 \u03B1"));  // decomposed e with acute, Greek alpha
    Click("cmdSalva");
    const std::vector<TSchedaPaziente> stored = test::StoredRecords(folder.path());
    ASSERT_EQ(stored.size(), 1u);
    // Text() returns UTF-8, so ü is the two bytes C3 BC here although the file holds a single byte
    // for it.
    EXPECT_EQ(stored[0].Text(PatientField::Paziente), "Stefanescu Lucja G\xC3\xBCl");
    EXPECT_EQ(stored[0].Text(PatientField::Note), "Nicol\xC3\xA9 ?");
    // The card is updated to the stored form, so the user sees what was really kept.
    EXPECT_EQ(Edit("txtPaziente").text(), QStringLiteral("Stefanescu Lucja G\u00FCl"));
    EXPECT_EQ(Edit("txtNote").text(), QStringLiteral("Nicol\u00E9 ?"));
}

// The record holds lower-case values that typing on the card would have turned into capitals.
// Merely passing through the fields must not convert them, or an unchanged save would alter the
// archive.
TEST_F(SaveTest, AStoredCardWalkedThroughAndSavedUnchangedKeepsItsBytes) {
    TSchedaPaziente record = test::RequiredRecord("Rossi Mario");
    record.SetText(PatientField::CodFisc, "rssmra80a01h501u");
    record.SetText(PatientField::ProvRes, "rm");
    record.SetText(PatientField::ProvNasc, "mi");
    record.SetText(PatientField::Sesso, "m");
    record.SetText(PatientField::CapRes, "i-00100");
    test::StoreRecords(folder.path(), {record});
    const std::string before = test::ReadBytes(ArchivePath());
    Click("cmdPrimo");
    Control("txtPaziente").setFocus();
    // Asks for the focused widget at each step, so the key goes wherever the previous Return moved
    // the focus.
    for (int field = 0; field < 30; ++field) QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    Click("cmdSalva");
    EXPECT_EQ(test::ReadBytes(ArchivePath()), before);
    EXPECT_EQ(Edit("txtProvRes").text(), "rm");
}

TEST_F(SaveTest, AnUnwritableArchiveShowsTheErrorAndKeepsTheCard) {
    // A directory in the archive's place cannot be opened as a file, so the save fails without
    // relying on permissions.
    std::filesystem::create_directory(ArchivePath());
    FillRequired();
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Error, kAccess}}));
    EXPECT_EQ(Position(), "");
    EXPECT_EQ(Edit("txtPaziente").text(), "Rossi Mario");

    // Repeats the failure with a card that already has a number, which must stay 4 instead of
    // being cleared.
    window.ShowPatientRecord(test::RequiredRecord("Neri Paola"), 4);
    host.messages.clear();
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Error, kAccess}}));
    EXPECT_EQ(Position(), "4");
    EXPECT_EQ(Edit("txtPaziente").text(), "Neri Paola");
}

TEST_F(SaveTest, AnArchiveHeldByAnotherStationSaysItIsBusyAndKeepsTheCard) {
    test::StoreRecords(folder.path(), {test::RequiredRecord("Bianchi Anna")});
    {
        // Holds the archive open for writing until the end of the block, and its destruction there
        // is what lets the second save succeed.
        ArchiveResult<PatientArchive> otherStation = OpenPatientArchive(folder.path(), ArchiveAccess::Write);
        ASSERT_TRUE(otherStation);
        window.ShowPatientRecord(test::RequiredRecord("Bianchi Anna"), 1);
        test::Find<QLineEdit>(window, "txtPaziente").setText(QStringLiteral("Neri Paola"));
        Click("cmdSalva");
        EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Error, kBusy}}));
        EXPECT_EQ(Position(), "1");
    }
    host.messages.clear();
    // Nothing is typed again before this click: the edit refused earlier is still on the card and
    // is what gets stored.
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Information, kUpdated}}));
    EXPECT_EQ(test::StoredRecords(folder.path())[0].Text(PatientField::Paziente), "Neri Paola");
}

// Record 3 does not exist in an archive of one, so the overwrite has to fail. Appending instead
// would store the card under another number than the one it shows.
TEST_F(SaveTest, OverwritingARecordBeyondTheArchiveFailsWithoutAppending) {
    test::StoreRecords(folder.path(), {test::RequiredRecord("Bianchi Anna")});
    window.ShowPatientRecord(test::RequiredRecord("Neri Paola"), 3);
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Error, kAccess}}));
    EXPECT_EQ(Position(), "3");
    EXPECT_EQ(test::StoredRecords(folder.path()).size(), 1u);
}

TEST(SaveWithoutProgramFolder, ShowsTheErrorAndCreatesNothing) {
    test::TempFolder folder;
    // This folder is only named, never created, and the save must not create it either.
    const std::filesystem::path missing = folder / "manca";
    test::ScriptedHost host(missing);
    TfrmClienti window(host);
    test::ShowActive(window);
    for (const auto& [name, text] : {std::pair{"txtPaziente", "Rossi Mario"}, {"txtRecapito", "333"},
                                     {"txtCodFisc", "RSSMRA80A01H501U"}}) {
        auto& field = test::Find<QLineEdit>(window, name);
        field.setFocus();
        test::TypeText(&field, QString::fromLatin1(text));
    }
    QTest::mouseClick(&test::Find<QAbstractButton>(window, "cmdSalva"), Qt::LeftButton);
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Error, kAccess}}));
    EXPECT_FALSE(std::filesystem::exists(missing));
}

}  // namespace
}  // namespace brevano
