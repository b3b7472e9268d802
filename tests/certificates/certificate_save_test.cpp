/*
 * Drives the certificate window's save button and checks the message shown, the control left with
 * the focus, the position and the bytes in the archive. A test fills the card, changes the fields
 * it is about, queues answers to any question and then clicks cmdSalva, since the click runs the
 * save to its end. An empty position means the card is not yet a record: a successful save appends
 * it and shows its number, and a later save overwrites that record. Refusals, questions answered
 * No and failed writes must leave both position and archive as they were.
 */
#include <array>

#include "certificates/certificate_fixture.h"

namespace brevano {
namespace {

using test::RecordedMessage;

// The two confirmations tell the outcomes apart: this one follows an append, the next an overwrite
// of the record on show.
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kUpdated = QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio.");

// The control's name serves twice, to find the field that is emptied and as the expected owner of
// the focus after the refusal.
struct RequiredCase {
    const char* control;
    QString warning;
};

// The save's checks, in their order.
const std::array<RequiredCase, 14> kRequired = {{
    {"txtStudioDent",
     QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la denominazione dello studio medico.")},
    {"txtIndirizzoDent",
     QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'indirizzo dello studio medico.")},
    {"txtCittaDent", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la città in cui ha "
                                    "sede lo studio medico.")},
    {"txtTelDent", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare i recapiti telefonici "
                                  "dello studio medico.")},
    {"txtIvaDent",
     QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la partita IVA dello studio medico.")},
    {"txtCodFiscDent",
     QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice fiscale dello studio medico.")},
    {"txtMedico",
     QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del medico certificatore.")},
    {"txtCodice", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il codice identificativo "
                                 "del medico certificatore.")},
    {"txtPaziente", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il nome del paziente.")},
    {"txtLuogoNasc",
     QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il luogo di nascita del paziente.")},
    {"txtDataNasc",
     QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di nascita del paziente.")},
    {"txtResidenza", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare l'indirizzo di "
                                    "residenza del paziente.")},
    {"txtLuogo", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare il luogo di emissione del "
                                "certificato medico.")},
    {"txtData", QStringLiteral("Attenzione: per salvare la scheda è necessario indicare la data di emissione del "
                               "certificato medico.")},
}};

// The helper expects no archive in the folder when it is called, so it suits only tests that have
// stored nothing.
class SaveTest : public test::CertificateWindowTest {
protected:
    // Saves and expects exactly this warning, the focus on the field and no archive.
    void ExpectRefused(const RequiredCase& expected, const std::string& situation) {
        // The free line is not a required field, so finding the focus on the refused control
        // afterwards proves that the save moved it there.
        Edit("txtLibero").setFocus();
        // The helper is called many times in one test, and messages from earlier rounds would
        // spoil the exact comparison.
        host.messages.clear();
        Click("cmdSalva");
        EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Warning, expected.warning}})) << situation;
        EXPECT_EQ(FocusedControl(), expected.control) << situation;
        EXPECT_EQ(Position(), "") << situation;
        EXPECT_FALSE(std::filesystem::exists(ArchivePath())) << situation;
    }
};

TEST_F(SaveTest, EachRequiredFieldEmptyOrBlankIsRefusedWithItsWarning) {
    for (const RequiredCase& required : kRequired) {
        // An empty text, spaces alone and tabs mixed with spaces must be refused alike, so a field
        // has to be judged by what is left after trimming. With 14 fields that makes 42 refusals.
        for (const QString& blank : {QString(), QStringLiteral("   "), QStringLiteral("\t \t")}) {
            // The whole card is typed again each time. A field left blank by an earlier round
            // would otherwise be refused first and hide the one under test.
            TypeCard();
            Edit(required.control).setText(blank);
            ExpectRefused(required, std::string(required.control) + " holding \"" + blank.toStdString() + "\"");
        }
    }
}

TEST_F(SaveTest, TheFirstFailingCheckWinsOverEveryLaterOne) {
    for (std::size_t first = 0; first < kRequired.size(); ++first) {
        TypeCard();
        // Empties the chosen field and those after it in the table. With first at 12, both
        // txtLuogo and txtData are empty and the warning must be the one for txtLuogo, which ties
        // the order of the checks to the order of kRequired.
        for (std::size_t later = first; later < kRequired.size(); ++later) Edit(kRequired[later].control).clear();
        ExpectRefused(kRequired[first], std::string("empty from ") + kRequired[first].control);
    }
}

TEST_F(SaveTest, PostalCodeProvinceFreeLineAndEcgDateMayStayEmpty) {
    TypeCard();
    // These four fields are absent from kRequired. The single message expected below also shows
    // that an empty ECG date raises no date question.
    for (const char* optional : {"txtCapDent", "txtProvDent", "txtLibero", "txtDataECG"}) Edit(optional).clear();
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Information, kInserted}}));
    EXPECT_EQ(Position(), "1");
    const std::vector<TSchedaCertificato> stored = test::StoredRecords(folder.path());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Text(CertificateField::CapDent), "");
    EXPECT_EQ(stored[0].Text(CertificateField::DataECG), "");
}

TEST_F(SaveTest, ANewCardIsAppendedAndSavedAgainOverTheSameRecord) {
    // Seven records come first, so the new card must land at position 8. In an empty archive a
    // save that always wrote the first record would look the same.
    std::vector<TSchedaCertificato> seven;
    for (int i = 1; i <= 7; ++i) seven.push_back(test::SampleRecord(QStringLiteral("Paziente %1").arg(i)));
    test::StoreRecords(folder.path(), seven);
    const std::string before = test::ReadBytes(ArchivePath());

    TypeCard();
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Information, kInserted}}));
    EXPECT_EQ(Position(), "8");
    // Records have a fixed size of 1975 bytes, so eight of them take exactly 15800.
    EXPECT_EQ(std::filesystem::file_size(ArchivePath()), 8u * 1975u);

    Edit("txtDataECG").clear();
    Type("txtDataECG", QStringLiteral("12/12/2026"));
    Click("chkCompletato");
    host.messages.clear();
    // The position is now 8, which turns this save into an overwrite. If the window forgot it, a
    // ninth record would be added.
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Information, kUpdated}}));
    EXPECT_EQ(Position(), "8");
    const std::vector<TSchedaCertificato> stored = test::StoredRecords(folder.path());
    ASSERT_EQ(stored.size(), 8u) << "an overwrite keeps the count";
    // Positions count from 1 and the vector from 0, so record 8 is stored[7].
    EXPECT_EQ(stored[7].Text(CertificateField::Paziente), "Bianchi Giulia");
    EXPECT_EQ(stored[7].Text(CertificateField::DataECG), "12/12/2026");
    EXPECT_EQ(stored[7].Flag(CertificateField::Completato), true);
    // Compares the first 7 x 1975 = 13825 bytes with the copy taken before the card was added,
    // covering both the append and the overwrite.
    EXPECT_EQ(test::ReadBytes(ArchivePath()).substr(0, before.size()), before) << "the other records are untouched";
}

// The card typed field by field, then the stored record read back byte by byte.
TEST_F(SaveTest, TheStoredRecordHoldsTheTrimmedTextsAndTheCompletedFlag) {
    TypeCard();
    Edit("txtPaziente").clear();
    Type("txtPaziente", QStringLiteral("  D'Angelo Nicolò  "));
    Edit("txtData").clear();
    // Twenty characters, of which the record keeps ten.
    Type("txtData", QStringLiteral("15/12/2026 ore 10:30"));
    EXPECT_EQ(Edit("txtData").text(), "15/12/2026 ore 10:30") << "the field shows more than it stores";
    Click("chkCompletato");
    Click("cmdSalva");
    ASSERT_EQ(Position(), "1");

    const std::vector<TSchedaCertificato> stored = test::StoredRecords(folder.path());
    ASSERT_EQ(stored.size(), 1u);
    // Goes through the whole sample card, so a text stored in the wrong field shows up as well.
    // Only the two fields typed differently above get another expected value.
    for (const test::SampleField& sample : test::SampleCard()) {
        QString expected = sample.text;
        if (sample.field == CertificateField::Paziente) expected = QStringLiteral("D'Angelo Nicolò");
        if (sample.field == CertificateField::Data) expected = QStringLiteral("15/12/2026");
        EXPECT_EQ(ToQString(stored[0].Text(sample.field)), expected) << sample.control;
    }

    const std::string bytes = test::ReadBytes(ArchivePath());
    ASSERT_EQ(bytes.size(), 1975u);
    // A text is stored as a length byte, then its characters: 0x0F is 15, the length of the
    // trimmed name, and the byte after it is zero. The literal is split because a D straight after
    // \x0F would be read as part of the hex escape, and the explicit 16 is the length byte plus 15
    // characters.
    EXPECT_EQ(bytes.substr(1265, 17), std::string("\x0F" "D'Angelo Nicol\xF2", 16) + '\0') << "Paziente, trimmed";
    // The length byte 0x0A is 10. With its ten characters the field fills 1961 to 1971, right up
    // to the flag at 1972.
    EXPECT_EQ(bytes.substr(1961, 11), std::string("\x0A" "15/12/2026")) << "Data keeps its first 10 characters";
    // The flag is stored as a text too, two characters after a length byte of 2, and its three
    // bytes end the record at 1972 + 3 = 1975.
    EXPECT_EQ(bytes.substr(1972, 3), std::string("\x02\x53\xEC", 3)) << "Sì";
    EXPECT_EQ(bytes.substr(1840, 7), std::string("\x05" "Forl\xEC", 6) + '\0') << "Luogo in Windows-1252";

    // A second click clears the box again. The save overwrites the same record, so the flag is
    // still found at offset 1972.
    Click("chkCompletato");
    Click("cmdSalva");
    EXPECT_EQ(test::ReadBytes(ArchivePath()).substr(1972, 3), std::string("\x02\x4E\x6F", 3)) << "No";
}

TEST_F(SaveTest, AfterASaveTheCardShowsWhatWasStored) {
    TypeCard();
    Edit("txtPaziente").clear();
    // These letters have no place in Windows-1252, so they are stored as their base letters: the S
    // with a comma, the a with a breve and the L with a stroke become S, a and L. The outer spaces
    // are trimmed away.
    Type("txtPaziente", QStringLiteral(" \u0218tef\u0103nescu \u0141ucja "));
    Edit("txtData").clear();
    Type("txtData", QStringLiteral("15/12/2026 ore 10:30"));
    Click("cmdSalva");
    ASSERT_EQ(Position(), "1");
    EXPECT_EQ(test::StoredRecords(folder.path())[0].Text(CertificateField::Paziente), "Stefanescu Lucja");
    // The fields are checked after the save because the window has to show the stored form.
    // Otherwise the user would go on seeing letters and a time that are not in the archive.
    EXPECT_EQ(Edit("txtPaziente").text(), "Stefanescu Lucja");
    EXPECT_EQ(Edit("txtData").text(), "15/12/2026");
}

// Builds the expected question from the date's name and the reason. The two-argument arg() fills
// both places in one pass, and fromUtf8 is needed because the reasons contain accented letters.
QString DateQuestion(const char* which, const char* why) {
    return QStringLiteral("Attenzione: %1 non è valida (%2). Salvare comunque il certificato?")
        .arg(QString::fromUtf8(which), QString::fromUtf8(why));
}

TEST_F(SaveTest, ADateThatIsNoDateIsAskedAboutNoReturnsToItAndYesSavesItAsTyped) {
    TypeCard();
    Edit("txtData").clear();
    Type("txtData", QStringLiteral("31/02/2026"));
    // Moves the focus away from the date, so its return there after No is the work of the save.
    Edit("txtLibero").setFocus();
    host.answers = {QMessageBox::No};
    Click("cmdSalva");
    // The default button is part of the recorded message, so a question that offered Yes as its
    // default would fail the comparison.
    const RecordedMessage question{MessageKind::Question, DateQuestion("la data di rilascio", "non è una data reale"),
                                   QuestionDefault::No};
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{question}));
    EXPECT_EQ(FocusedControl(), "txtData");
    EXPECT_EQ(Position(), "");
    EXPECT_FALSE(std::filesystem::exists(ArchivePath())) << "No saves nothing";

    host.messages.clear();
    // The card is saved again unchanged. The same question comes back, since a No is not
    // remembered, and this time Yes leads on to the insertion.
    host.answers = {QMessageBox::Yes};
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{question, {MessageKind::Information, kInserted}}));
    EXPECT_EQ(Position(), "1");
    const std::vector<TSchedaCertificato> stored = test::StoredRecords(folder.path());
    ASSERT_EQ(stored.size(), 1u);
    EXPECT_EQ(stored[0].Text(CertificateField::Data), "31/02/2026");
}

TEST_F(SaveTest, EveryDoubtfulDateIsAskedAboutInTurnUntilTheFirstNo) {
    TypeCard();
    Edit("txtDataECG").clear();
    Type("txtDataECG", QStringLiteral("16/12/2026"));  // tomorrow
    Edit("txtData").clear();
    Type("txtData", QStringLiteral("02/11/2011"));  // the day before the birth
    // Yes to the ECG date only moves on to the next question. The No that follows stops the whole
    // save, so the earlier Yes stores nothing.
    host.answers = {QMessageBox::Yes, QMessageBox::No};
    Click("cmdSalva");
    EXPECT_EQ(host.messages,
              (std::vector<RecordedMessage>{
                  {MessageKind::Question, DateQuestion("la data dell'ECG", "è successiva a oggi"), QuestionDefault::No},
                  {MessageKind::Question, DateQuestion("la data di rilascio", "è precedente alla data di nascita"),
                   QuestionDefault::No}}));
    EXPECT_EQ(FocusedControl(), "txtData");
    EXPECT_FALSE(std::filesystem::exists(ArchivePath()));

    host.messages.clear();
    Edit("txtDataNasc").clear();
    Type("txtDataNasc", QStringLiteral("3/11/1911"));
    // One answer is enough here. The Yes given to the ECG date in the first save does not carry
    // over, so it is asked about again, and No ends the save at that question with the focus on
    // that field.
    host.answers = {QMessageBox::No};
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Question,
                                                            DateQuestion("la data dell'ECG", "è successiva a oggi"),
                                                            QuestionDefault::No}}));
    EXPECT_EQ(FocusedControl(), "txtDataECG");
}

// A birth date after today is asked about as the birth date, alone: the ECG date and the date of
// issue before it are not the slip. No returns to the birth date; Yes saves it as typed.
TEST_F(SaveTest, AFutureBirthDateIsAskedAboutAsItselfAndNoReturnsToIt) {
    TypeCard();
    Edit("txtDataNasc").clear();
    // This birth date is later than the sample's ECG date, 10/12/2026, and its date of issue,
    // 15/12/2026. Comparing those two with it would raise misleading questions, so exactly one is
    // expected.
    Type("txtDataNasc", QStringLiteral("05/05/2030"));
    Edit("txtLibero").setFocus();
    host.answers = {QMessageBox::No};
    Click("cmdSalva");
    const RecordedMessage question{MessageKind::Question, DateQuestion("la data di nascita", "è successiva a oggi"),
                                   QuestionDefault::No};
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{question}));
    EXPECT_EQ(FocusedControl(), "txtDataNasc");
    EXPECT_FALSE(std::filesystem::exists(ArchivePath()));

    host.messages.clear();
    // Yes must lead straight to the insertion, without a further question about the two dates that
    // precede this birth date.
    host.answers = {QMessageBox::Yes};
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{question, {MessageKind::Information, kInserted}}));
    ASSERT_EQ(test::StoredRecords(folder.path()).size(), 1u);
    EXPECT_EQ(test::StoredRecords(folder.path())[0].Text(CertificateField::DataNasc), "05/05/2030");
}

// Enter on any of the date questions answers No: the doctor looks at the date again.
TEST_F(SaveTest, AnImpossibleEcgDateIsAskedAboutWithNoAsTheDefault) {
    TypeCard();
    Edit("txtDataECG").clear();
    // Neither day 32 nor month 13 exists. The ECG date may be left empty, but once something is
    // typed it is checked like the other dates.
    Type("txtDataECG", QStringLiteral("32/13/2026"));
    host.answers = {QMessageBox::No};
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Question,
                                                            DateQuestion("la data dell'ECG", "non è una data reale"),
                                                            QuestionDefault::No}}));
    EXPECT_EQ(FocusedControl(), "txtDataECG");
    EXPECT_FALSE(std::filesystem::exists(ArchivePath()));
}

TEST_F(SaveTest, AStoredCertificateWithADateThatIsNoDateIsShownAsItIs) {
    TSchedaCertificato record = test::SampleRecord(QStringLiteral("Neri Paola"));
    // Set on the record directly, past the window and its questions, as the archive may already
    // hold such a date.
    record.SetText(CertificateField::Data, "31/02/2026");
    test::StoreRecords(folder.path(), {record});
    const std::string before = test::ReadBytes(ArchivePath());
    Click("cmdUltimo");
    EXPECT_EQ(Edit("txtData").text(), "31/02/2026");
    EXPECT_TRUE(host.messages.empty());
    // Showing a record only reads it: the doubtful date raises no question and the file stays the
    // same byte for byte.
    EXPECT_EQ(test::ReadBytes(ArchivePath()), before);
}

TEST_F(SaveTest, AnUnwritableArchiveShowsTheErrorAndKeepsTheCardAsItWas) {
    // A directory under the archive's own name cannot be opened as a file for writing, which makes
    // the save fail without touching permissions.
    std::filesystem::create_directory(ArchivePath());
    TypeCard();
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Error, test::kAccessMessage}}));
    EXPECT_EQ(Position(), "");

    // Repeats the failure for a card that already has a position. It must keep its 4 and its
    // texts, just as the new card above kept its empty position.
    window.ShowCertificateRecord(test::SampleRecord(QStringLiteral("Neri Paola")), 4);
    host.messages.clear();
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Error, test::kAccessMessage}}));
    EXPECT_EQ(Position(), "4");
    EXPECT_EQ(Edit("txtPaziente").text(), "Neri Paola");
}

TEST_F(SaveTest, OverwritingARecordBeyondTheArchiveFailsWithoutAppending) {
    test::StoreRecords(folder.path(), {test::SampleRecord(QStringLiteral("Verdi Luca"))});
    // Position 3 in an archive of one record has nothing to overwrite. Writing there would extend
    // the file, so the save must report the error and leave the count at one.
    window.ShowCertificateRecord(test::SampleRecord(QStringLiteral("Neri Paola")), 3);
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Error, test::kAccessMessage}}));
    EXPECT_EQ(Position(), "3");
    EXPECT_EQ(test::StoredRecords(folder.path()).size(), 1u);
}

}  // namespace
}  // namespace brevano
