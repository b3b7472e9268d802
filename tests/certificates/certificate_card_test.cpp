// The card's life: shown from the launcher, new, duplicated, filled from the patient archive,
// guarded before printing, closed.
#include <QAbstractItemView>
#include <QPushButton>
#include <QSignalSpy>
#include <map>

#include "certificates/certificate_fixture.h"
#include "core/patient_archive.h"

namespace brevano {
namespace {

using test::RecordedMessage;

const QString kDuplicateRefused = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
// Each break in this text is written \n\r, in that order, and the recorded message is compared
// whole, so changing it to the usual \r\n would fail the duplicate test.
const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");

// The twelve settings the window remembers and the field each one fills.
struct SettingCase {
    const char* section;
    const char* key;
    const char* control;
    const char* value;  // Windows-1252, as in the file
};
// Rows of one section must stay together and in this order: SettingsFile starts a new header
// whenever the section changes, and the closing test compares the saved file byte for byte. The
// nine privacy rows followed by the three certificate rows give exactly two headers.
const std::vector<SettingCase> kSettings = {
    {"Modulo Privacy", "Studio Medico", "txtStudioDent", "Studio Medico Sant'Anna"},
    {"Modulo Privacy", "Comune Sede", "txtCittaDent", "Forl\xEC"},
    {"Modulo Privacy", "Provincia Sede", "txtProvDent", "FC"},
    {"Modulo Privacy", "Cap Sede", "txtCapDent", "47121"},
    {"Modulo Privacy", "Via Sede", "txtIndirizzoDent", "Via Garibaldi 12"},
    {"Modulo Privacy", "Codice Fiscale Studio", "txtCodFiscDent", "RSSMRA70A01D704X"},
    {"Modulo Privacy", "Partita Iva Studio", "txtIvaDent", "01234567890"},
    {"Modulo Privacy", "Recapiti Studio", "txtTelDent", "0543 123456"},
    {"Modulo Privacy", "Luogo", "txtLuogo", "Cesena"},
    {"Certificato Medico", "Campo Libero", "txtLibero", "Medicina dello sport"},
    {"Certificato Medico", "Medico Certificatore", "txtMedico", "Dott. Mario Rossi"},
    {"Certificato Medico", "Codice Identificativo", "txtCodice", "FC-12345"},
};

// The settings file with every value of kSettings, sections and keys in their own order.
std::string SettingsFile() {
    std::string file;
    std::string section;
    for (const SettingCase& setting : kSettings) {
        if (section != setting.section) {
            section = setting.section;
            file += "[" + section + "]\r\n";
        }
        file += std::string(setting.key) + "=" + setting.value + "\r\n";
    }
    return file;
}

// The same file with a key of the privacy window, which this window never touches.
std::string SettingsFileWithPrivacyOwner() {
    std::string file = SettingsFile();
    const std::string header = "[Modulo Privacy]\r\n";
    // The offset is the length of the first header, 18 characters with its line break, so the
    // extra key becomes the first line of that section. This relies on kSettings beginning with a
    // Modulo Privacy row.
    return file.insert(header.size(), "Titolare Privacy=Dott.ssa Neri\r\n");
}

// Latin-1 and Windows-1252 differ in the range 0x80 to 0x9F. The one accented byte in kSettings,
// 0xEC, is ì in both, so this decoding holds; a value with a byte in that range, such as the euro
// sign at 0x80, would need a real Windows-1252 decoder.
QString FromFile(const char* windows1252) { return QString::fromLatin1(windows1252); }

using CardTest = test::CertificateWindowTest;

TEST_F(CardTest, ShowingReadsTheSettingsEmptiesThePersonAndProposesToday) {
    EXPECT_EQ(Edit("txtData").text(), "15/12/2026") << "the host's clock, not the machine's";
    // Typed texts, the tick and record number 3 are put on the card first, so that the empty
    // fields, cleared tick and empty position checked below are the work of showing and not the
    // state of an unused window.
    TypeCard();
    Click("chkCompletato");
    window.ShowCertificateRecord(test::SampleRecord(QStringLiteral("Vecchia Scheda")), 3);
    window.hide();
    // The settings and the clock change while the window is hidden, so the values found afterwards
    // can only have been read at the second showing.
    test::WriteBytes(SettingsPath(), SettingsFileWithPrivacyOwner());
    host.now = QDateTime(QDate(2027, 3, 4), QTime(23, 59));

    test::ShowActive(window);
    for (const SettingCase& setting : kSettings) {
        EXPECT_EQ(Edit(setting.control).text(), FromFile(setting.value)) << setting.key;
    }
    for (const char* person : {"txtPaziente", "txtLuogoNasc", "txtDataNasc", "txtResidenza", "txtDataECG"}) {
        EXPECT_EQ(Edit(person).text(), "") << person;
    }
    EXPECT_EQ(Edit("txtData").text(), "04/03/2027");
    EXPECT_FALSE(Completato().isChecked());
    EXPECT_EQ(Position(), "");
    EXPECT_EQ(FocusedControl(), "txtPaziente");
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CardTest, ShowingWithoutASettingsFileLeavesThePracticeEmptyAndCreatesNothing) {
    TypeCard();
    // Hiding must not count as closing: if it saved the settings, the typed practice would be
    // written out, the file would exist and the fields would come back filled.
    window.hide();
    test::ShowActive(window);
    for (const SettingCase& setting : kSettings) EXPECT_EQ(Edit(setting.control).text(), "") << setting.key;
    EXPECT_FALSE(std::filesystem::exists(SettingsPath()));
}

TEST_F(CardTest, ClosingWritesTheTwelveSettingsInOrderAndBringsTheLauncherBack) {
    QSignalSpy closed(&window, &TfrmCertificati::Closed);
    for (const SettingCase& setting : kSettings) {
        const QString value = FromFile(setting.value);
        // The padding adds three blanks, two before and one after, and setText cuts what exceeds
        // maxLength. FC in the two-character province field would need 5 places and come out as
        // two blanks, so fields without room get the bare value and the others show the trimming.
        const bool roomForBlanks = value.size() + 3 <= Edit(setting.control).maxLength();
        Edit(setting.control).setText(roomForBlanks ? QStringLiteral("  ") + value + QStringLiteral(" ") : value);
    }
    Edit("txtProvDent").setText(QString());
    Click("cmdEsci");
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window.isVisible());
    std::string expected = SettingsFile();
    // The 17 characters replaced are the whole of "Provincia Sede=FC", which leaves the key with
    // nothing after the equals sign. An emptied field must still keep its line in the file.
    expected.replace(expected.find("Provincia Sede=FC"), 17, "Provincia Sede=");
    EXPECT_EQ(test::ReadBytes(SettingsPath()), expected) << "trimmed, the empty one kept";
}

TEST_F(CardTest, ClosingOnAnOlderRecordMakesItsHeadingTheOneProposedNextTime) {
    test::WriteBytes(SettingsPath(), SettingsFileWithPrivacyOwner());
    // The file was written while the window was already showing, so it takes a hide and a new
    // showing to load it before the older record is brought up.
    window.hide();
    test::ShowActive(window);
    TSchedaCertificato older = test::SampleRecord(QStringLiteral("Verdi Luca"));
    older.SetText(CertificateField::StudioDent, "Ambulatorio Vecchio");
    older.SetText(CertificateField::Medico, "Dott. Bianchi");
    test::StoreRecords(folder.path(), {older});
    // Going to the first record replaces the loaded practice and doctor with those stored in it.
    // Closing then saves what the fields show, which is how an old heading becomes the proposed
    // one.
    Click("cmdPrimo");
    window.close();

    const std::string file = test::ReadBytes(SettingsPath());
    EXPECT_NE(file.find("Studio Medico=Ambulatorio Vecchio\r\n"), std::string::npos) << file;
    EXPECT_NE(file.find("Medico Certificatore=Dott. Bianchi\r\n"), std::string::npos) << file;
    // A key that belongs to another window has to survive, so saving must merge into the existing
    // file and not write a fresh one holding just the twelve settings.
    EXPECT_NE(file.find("Titolare Privacy=Dott.ssa Neri\r\n"), std::string::npos) << "not the window's key";
    test::ShowActive(window);
    EXPECT_EQ(Edit("txtStudioDent").text(), "Ambulatorio Vecchio");
    EXPECT_EQ(Edit("txtMedico").text(), "Dott. Bianchi");
    EXPECT_EQ(Edit("txtPaziente").text(), "") << "nothing of the card itself comes back";
}

TEST_F(CardTest, NewEmptiesThePersonAndKeepsThePracticeDoctorAndPlace) {
    TypeCard();
    window.ShowCertificateRecord(test::SampleRecord(QStringLiteral("Verdi Luca"), true), 2);
    host.now = QDateTime(QDate(2027, 1, 2), QTime(8, 0));
    // Focus is moved to the last field of the Return chain so that finding it on the patient's
    // name afterwards proves that New put it there.
    Edit("txtCodice").setFocus();
    Click("cmdNuovo");
    for (const test::SampleField& sample : test::SampleCard()) {
        QString expected = sample.text;
        // These five fields describe the person and are emptied. The date of issue is handled
        // separately below because it is neither kept nor emptied but set from the host's clock;
        // the rest must keep the sample text.
        if (sample.field == CertificateField::Paziente || sample.field == CertificateField::LuogoNasc ||
            sample.field == CertificateField::DataNasc || sample.field == CertificateField::Residenza ||
            sample.field == CertificateField::DataECG) {
            expected.clear();
        }
        if (sample.field == CertificateField::Data) expected = QStringLiteral("02/01/2027");
        EXPECT_EQ(Edit(sample.control).text(), expected) << sample.control;
    }
    EXPECT_FALSE(Completato().isChecked());
    EXPECT_EQ(Position(), "");
    EXPECT_EQ(FocusedControl(), "txtPaziente");
    EXPECT_TRUE(host.messages.empty()) << "no question about what was typed";
}

TEST_F(CardTest, DuplicatingAnArchivedCardKeepsEveryTextAndTheNextSaveAppends) {
    test::StoreRecords(folder.path(), {test::SampleRecord(QStringLiteral("Bianchi Giulia"), true)});
    Click("cmdPrimo");
    // Without a ticked card to start from, the later check that duplicating clears the tick would
    // pass for nothing, so the test stops here.
    ASSERT_TRUE(Completato().isChecked());
    const std::vector<QString> texts = Texts();
    Edit("txtCodice").setFocus();
    Click("cmdDuplica");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Information, kDuplicated}}));
    EXPECT_EQ(Texts(), texts);
    EXPECT_FALSE(Completato().isChecked());
    EXPECT_EQ(Position(), "");
    EXPECT_EQ(FocusedControl(), "txtPaziente");

    Click("cmdSalva");
    EXPECT_EQ(Position(), "2");
    const std::vector<TSchedaCertificato> stored = test::StoredRecords(folder.path());
    ASSERT_EQ(stored.size(), 2u);
    // The expected copy is the first stored record with the tick removed. Comparing whole records
    // covers the remaining fields without naming them, and a changed text in the duplicate would
    // show up here.
    TSchedaCertificato expected = stored[0];
    expected.SetFlag(CertificateField::Completato, false);
    EXPECT_EQ(stored[1], expected);
}

TEST_F(CardTest, DuplicatingANewCardIsRefusedAndChangesNothing) {
    TypeCard();
    // The tick is set because a successful duplicate clears it: finding it still on shows that the
    // refusal came before anything on the card was touched.
    Completato().setChecked(true);
    Click("cmdDuplica");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Warning, kDuplicateRefused}}));
    EXPECT_TRUE(Completato().isChecked());
    EXPECT_EQ(Edit("txtPaziente").text(), "Bianchi Giulia");
    EXPECT_FALSE(std::filesystem::exists(ArchivePath()));
}

TEST_F(CardTest, AFailedDuplicateHasAlreadyMadeTheCardNew) {
    window.ShowCertificateRecord(test::SampleRecord(QStringLiteral("Bianchi Giulia"), true), 1);
    // A directory standing at the archive's path makes opening it as a file fail. The card has
    // record number 1, so the command passes the check for an unsaved card and reaches the failing
    // access.
    std::filesystem::create_directory(ArchivePath());
    Click("cmdDuplica");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Error, test::kAccessMessage}}));
    // The number and the tick are already gone although the command ended in an error, and the
    // texts remain. A following save would therefore treat the card as new.
    EXPECT_EQ(Position(), "");
    EXPECT_FALSE(Completato().isChecked());
    EXPECT_EQ(Edit("txtPaziente").text(), "Bianchi Giulia");
}

TEST_F(CardTest, ImportingAPersonSetsFourFieldsAndKeepsTheRecordNumber) {
    test::StoreRecords(folder.path(), {test::SampleRecord(QStringLiteral("Paziente 1")),
                                       test::SampleRecord(QStringLiteral("Paziente 2"))});
    Click("cmdUltimo");
    // The tick is changed on screen without saving, so that an import which reloaded the record or
    // reset the card would be noticed.
    Completato().setChecked(true);
    const std::vector<QString> before = Texts();
    PersonImportTarget& target = window;  // what the patient search knows of the window
    target.ImportPerson({"Esposito Ciro", "01/02/2010", "Napoli ", "Via Toledo 3 - CAP 80134 - Napoli NA"});
    const std::map<CertificateField, QString> imported = {
        {CertificateField::Paziente, QStringLiteral("Esposito Ciro")},
        {CertificateField::DataNasc, QStringLiteral("01/02/2010")},
        {CertificateField::LuogoNasc, QStringLiteral("Napoli ")},
        {CertificateField::Residenza, QStringLiteral("Via Toledo 3 - CAP 80134 - Napoli NA")},
    };
    for (std::size_t i = 0; i < test::SampleCard().size(); ++i) {
        // Texts() and SampleCard() must list the fields in the same order, since before[i] is
        // taken as the earlier text of the i-th sample field.
        const test::SampleField& sample = test::SampleCard()[i];
        const auto found = imported.find(sample.field);
        EXPECT_EQ(Edit(sample.control).text(), found != imported.end() ? found->second : before[i]) << sample.control;
    }
    EXPECT_EQ(Position(), "2");
    EXPECT_TRUE(Completato().isChecked());

    Click("cmdSalva");
    // The wording is the one for changes to an existing record. Together with the count of two
    // below, it shows that the import kept the record number, so saving overwrote record 2,
    // stored[1], and appended nothing.
    EXPECT_EQ(host.messages.back().text,
              QStringLiteral("Le modifiche apportate alla scheda corrente sono state salvate in archivio."));
    const std::vector<TSchedaCertificato> stored = test::StoredRecords(folder.path());
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[1].Text(CertificateField::Paziente), "Esposito Ciro");
    // The import puts "Napoli " in the field with its blank, and the blank goes when the card is
    // saved.
    EXPECT_EQ(stored[1].Text(CertificateField::LuogoNasc), "Napoli");
    EXPECT_EQ(stored[0].Text(CertificateField::Paziente), "Paziente 1");
}

// The green arrow opens the patient search in import mode; a double-click there fills the person.
TEST_F(CardTest, TheImportButtonFillsThePersonFromThePatientArchive) {
    TSchedaPaziente patient;
    patient.SetText(PatientField::Paziente, "ROSSI MARIO");
    patient.SetText(PatientField::DataNasc, "01/02/1980");
    patient.SetText(PatientField::ComuneNasc, "Torino");
    patient.SetText(PatientField::IndirizzoRes, "Via Po 3");
    patient.SetText(PatientField::CapRes, "10100");
    patient.SetText(PatientField::ComuneRes, "Torino");
    patient.SetText(PatientField::ProvRes, "TO");
    ArchiveResult<PatientArchive> patients = OpenPatientArchive(folder.path(), ArchiveAccess::Write);
    ASSERT_TRUE(patients);
    ASSERT_TRUE(AppendPatientRecord(*patients, patient));
    // The archive is closed before the button is clicked, so the search window opens it afresh
    // with the patient already written.
    ASSERT_TRUE(ClosePatientArchive(*patients));
    window.ShowCertificateRecord(test::SampleRecord(QStringLiteral("Bianchi Giulia")), 3);

    QString mode;
    // The callback is queued before the click because the search window is modal: Click returns
    // after that window has ended, too late to press anything in it.
    host.inTaskWindow.push_back([&](QDialog& search) {
        mode = test::Find<QLabel>(search, "lblMemory").text();
        QTest::mouseClick(&test::Find<QPushButton>(search, "btnCerca"), Qt::LeftButton);
        auto& list = test::Find<QAbstractItemView>(search, "lstRecords");
        const QRect first = list.visualRect(list.model()->index(0, 0));
        // Mouse events for an item view go to its viewport, and visualRect gives coordinates
        // relative to it, so both must be used together.
        QTest::mouseDClick(list.viewport(), Qt::LeftButton, {}, first.center());
    });
    Click("impPaziente");

    EXPECT_EQ(host.modalCaptions, std::vector<QString>{QStringLiteral(" Trova pazienti in archivio")});
    EXPECT_EQ(mode, "certificati");
    EXPECT_EQ(Edit("txtPaziente").text(), "ROSSI MARIO");
    EXPECT_EQ(Edit("txtDataNasc").text(), "01/02/1980");
    // This patient has a birth town and no birth province, and the text arrives with a blank after
    // the town, as before TO in the residence below. The field shows it untrimmed.
    EXPECT_EQ(Edit("txtLuogoNasc").text(), "Torino ");
    EXPECT_EQ(Edit("txtResidenza").text(), "Via Po 3 - CAP 10100 - Torino TO");
    EXPECT_EQ(Edit("txtDataECG").text(), "10/12/2026");
    EXPECT_EQ(Position(), "3");
}

TEST_F(CardTest, PreviewAndPrintAreRefusedUntilTheCardHasARecordNumber) {
    const std::vector<std::pair<PrintCommand, QString>> guards = {
        {PrintCommand::Preview, QStringLiteral("Attenzione: per visualizzare l'anteprima di stampa del certificato "
                                               "medico è prima necessario salvare la scheda.")},
        {PrintCommand::Print,
         QStringLiteral("Attenzione: per stampare il certificato medico è prima necessario salvare la scheda.")},
    };
    for (const auto& [command, warning] : guards) {
        // New drops the record number left by the previous pass. Without it the second command
        // would start on record 1 and be allowed at once.
        Click("cmdNuovo");
        host.messages.clear();
        EXPECT_FALSE(window.MayPrint(command));
        EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Warning, warning}}));

        window.ShowCertificateRecord(test::SampleRecord(QStringLiteral("Verdi Luca")), 1);
        // Editing a stored card does not take away its record number, so printing stays allowed
        // with unsaved changes and uses the text on screen.
        Edit("txtPaziente").setText(QStringLiteral("Verdi Luca Maria"));
        host.messages.clear();
        EXPECT_TRUE(window.MayPrint(command));
        EXPECT_TRUE(host.messages.empty());
        EXPECT_EQ(window.FieldText(CertificateField::Paziente), "Verdi Luca Maria") << "what is shown, unsaved";
    }
}

}  // namespace
}  // namespace brevano
