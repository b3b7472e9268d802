// Renders every finished window, with sample data, to PNG files under the build folder so
// anyone can look at them: build/screenshots/<window>.png. The same windows are measured against
// the layouts the display scale keeps whole on a small screen.
#include <gtest/gtest.h>

#include <QCursor>
#include <QDir>
#include <QImage>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <functional>
#include <memory>

#include "app/Avvio.h"
#include "app/Backup.h"
#include "app/CambiaPassword.h"
#include "app/Guida.h"
#include "app/Info.h"
#include "app/Password.h"
#include "app/Splash.h"
#include "backup/backup.h"
#include "certificates/Certificati.h"
#include "certificates/ExpCertificati.h"
#include "certificates/MenuPrescrizioni.h"
#include "certificates/Scadenze.h"
#include "certificates/Selezionate.h"
#include "certificates/StampaCertificato.h"
#include "certificates/TrovaCertificati.h"
#include "checks/CodFisc.h"
#include "checks/PartitaIVA.h"
#include "core/certificate_archive.h"
#include "core/display_scale.h"
#include "core/patient_archive.h"
#include "patients/AllegaCartella.h"
#include "patients/Cartella.h"
#include "patients/Clienti.h"
#include "patients/ExpClienti.h"
#include "patients/Privacy.h"
#include "patients/card_print.h"
#include "patients/Ricontatta.h"
#include "patients/TrovaClienti.h"
#include "patients/card_report.h"
#include "patients/summary_line.h"
#include "report/page_image.h"
#include "report/report_painter.h"
#include "report/summary_report.h"
#include "support/scripted_host.h"
#include "support/temp_folder.h"
#include "support/widget_driving.h"

namespace brevano {
namespace {

// One window to render: the name of its PNG without the extension, a function that builds it with
// its sample data, and the size of its client area. Both window tests below walk the same table,
// so a window added there is rendered and measured alike.
struct Shot {
    const char* file;
    // Gets the host of the running test, whose program folder it may fill before the window is
    // built. The caller owns the window.
    std::function<std::unique_ptr<QWidget>(Host&)> make;
    QSize clientSize;
};

// Builds a window that needs nothing but the host. Its signature matches Shot::make, so an
// instance can stand in the table as it is; entries that call the window's own methods build it
// themselves, because only a QWidget pointer comes back.
template <typename Window>
std::unique_ptr<QWidget> Make(Host& host) {
    return std::make_unique<Window>(host);
}

// The lists of certificates open no certificate in a screenshot.
struct NoCertificateWindow final : CertificateCardTarget {
    // The windows that take this target need one to be built; here it has nothing to show.
    void ShowCertificateRecord(const TSchedaCertificato&, int) override {}
};


// A few patients for the list windows, laid once into the program folder.
std::vector<TSchedaPaziente> SamplePatients() {
    // Returns five cards. The first also gets the personal details added at the end, because the
    // printed card is made from it; the others keep just what the lists need.
    const struct {
        const char* name;
        const char* telephone;
        const char* fiscalCode;
        const char* town;
        const char* questions;
    } people[] = {
        {"ROSSI MARIO", "333 1234567", "RSSMRA80A01H501U", "Roma", "Richiamare per l'esito dell'ECG"},
        {"BIANCHI ANNA", "347 7654321", "BNCNNA85M41F205C", "Milano", ""},
        {"VERDI GIUSEPPE", "06 5551234", "VRDGPP52C12L219K", "Torino", "Rinnovo del certificato a marzo"},
        {"ESPOSITO CARMELA", "081 7773344", "SPSCML77E50F839Z", "Napoli", ""},
        {"COLOMBO LUCA", "02 8889900", "CLMLCU90T10F205H", "Monza", "Portare gli esami del sangue"},
    };
    std::vector<TSchedaPaziente> cards;
    for (const auto& person : people) {
        TSchedaPaziente card;
        card.SetText(PatientField::Paziente, person.name);
        card.SetText(PatientField::Recapito, person.telephone);
        card.SetText(PatientField::CodFisc, person.fiscalCode);
        card.SetText(PatientField::ComuneRes, person.town);
        card.SetText(PatientField::Tessera, "80380000");
        card.SetText(PatientField::Questioni, person.questions);
        card.SetText(PatientField::Note, "Visita sportiva annuale");
        // The flag follows the text: it is set when the first character is not the terminator, so
        // an entry without questions must be an empty string and never null. Three of the five
        // cards get it.
        card.SetFlag(PatientField::Ricontatta, *person.questions != 0);
        cards.push_back(card);
    }
    const std::pair<PatientField, const char*> more[] = {
        {PatientField::DataNasc, "01/01/1980"},        {PatientField::ComuneNasc, "Roma"},
        {PatientField::ProvNasc, "RM"},                {PatientField::Sesso, "M"},
        {PatientField::IndirizzoRes, "Via Appia 12"},  {PatientField::ProvRes, "RM"},
        {PatientField::Professione, "Insegnante"},     {PatientField::ASL, "ASL Roma 1"},
        {PatientField::TelCel, "333 1234567"},         {PatientField::Email, "mario.rossi@posta.it"},
        {PatientField::Vaccinazioni, "Tetano (2021)"}, {PatientField::Allergie, "Nessuna nota"},
    };
    // Only the first card gets these, in place and before the vector is returned.
    for (const auto& [field, text] : more) cards.front().SetText(field, text);
    return cards;
}

// Fills the patient archive and closes it before returning, so it must be called before the window
// that reads the archive is built.
void LaySamplePatients(const std::filesystem::path& folder) {
    // The shots of one test share a folder. Without this check each shot that asks for patients
    // would append the same five again.
    if (std::filesystem::exists(PatientArchivePath(folder))) return;
    ArchiveResult<PatientArchive> archive = OpenPatientArchive(folder, ArchiveAccess::Write);
    // Records are appended in the order of the table.
    for (const TSchedaPaziente& card : SamplePatients()) (void)AppendPatientRecord(*archive, card);
    (void)ClosePatientArchive(*archive);
}

// A few certificates for the certificate export and the certificates to renew, laid once into
// the program folder; some of them expire around the screenshots' today, 15/12/2026.
void LaySampleCertificates(const std::filesystem::path& folder) {
    // As with the patients, several shots ask for these certificates and only the first call
    // writes them.
    if (std::filesystem::exists(CertificateArchivePath(folder))) return;
    // The accented letter is written as its two UTF-8 bytes. The blank after \xAC matters: a hex
    // escape takes in all hex digits that follow, and the F of the province is one. The last row's
    // issue date, 31/02/2026, is no day of the calendar, so the windows that read dates also meet
    // one of that kind.
    const struct {
        const char* name;
        const char* birthPlace;
        const char* birthDate;
        const char* residence;
        const char* issued;
        // Two of the five are left false, so the lists meet both finished and unfinished
        // certificates.
        bool completato;
    } people[] = {
        {"Bianchi Giulia", "Cesena FC", "03/11/2011", "Via Emilia 45 - CAP 47521 - Cesena FC", "20/12/2025", true},
        {"Rossi Marco", "Forl\xC3\xAC FC", "21/06/2009", "Corso Mazzini 8 - CAP 47121 - Forl\xC3\xAC FC",
         "03/12/2025", false},
        {"Verdi Sara", "Ravenna RA", "14/02/2012", "Via di Roma 102 - CAP 48121 - Ravenna RA", "15/12/2026", true},
        {"ROSSI MARIO", "Roma RM", "01/01/1980", "Via Appia 12 - CAP 00183 - Roma RM", "08/01/2026", true},
        {"Esposito Carmela", "Napoli NA", "10/05/1977", "Via Toledo 3 - CAP 80134 - Napoli NA", "31/02/2026", false},
    };
    ArchiveResult<CertificateArchive> archive = OpenCertificateArchive(folder, ArchiveAccess::Write);
    for (const auto& person : people) {
        TSchedaCertificato card;
        card.SetText(CertificateField::Paziente, person.name);
        card.SetText(CertificateField::LuogoNasc, person.birthPlace);
        card.SetText(CertificateField::DataNasc, person.birthDate);
        card.SetText(CertificateField::Residenza, person.residence);
        card.SetText(CertificateField::DataECG, "10/12/2026");
        card.SetText(CertificateField::Medico, "Dott. Mario Rossi");
        // The issue date differs from row to row, while the ECG date above is the same for all.
        card.SetText(CertificateField::Data, person.issued);
        card.SetFlag(CertificateField::Completato, person.completato);
        (void)AppendCertificateRecord(*archive, card);
    }
    (void)CloseCertificateArchive(*archive);
}

// Only the functions are stored here. The windows are built when a test calls make, because a
// QWidget may not be created before the QApplication exists, and this table is set up before main
// runs.
const Shot kShots[] = {
    {"password", [](Host& host) {
         auto window = Make<TfrmPassword>(host);
         // The field is found by its object name. findChild returns null for an unknown name, so
         // renaming a control in a window means changing it here too.
         window->findChild<QLineEdit*>(QStringLiteral("txtPassword"))->setText(QStringLiteral("brevano"));
         return window;
     }, {388, 405}},
    {"change_password", Make<TfrmCambiaPassword>, {411, 418}},
    {"launcher", [](Host& host) {
         // The archive has to be in place before the launcher is built.
         LaySampleCertificates(host.ProgramFolder());
         return Make<TfrmAvvio>(host);
     }, {1016, 713}},
    {"patient_card", [](Host& host) {
         // Held by its own type, because ShowPatientRecord is not a member of QWidget.
         auto window = std::make_unique<TfrmClienti>(host);
         QCursor::setPos(QPoint(5000, 5000));  // opened away from the mouse, the hint bar keeps its first text
         test::ShowActive(*window);            // showing empties the card: the sample comes after
         const std::pair<PatientField, const char*> texts[] = {
             {PatientField::Paziente, "Bianchi Laura"},
             {PatientField::DataNasc, "12/04/1981"},
             {PatientField::ComuneNasc, "Bergamo"},
             {PatientField::ProvNasc, "BG"},
             {PatientField::Sesso, "F"},
             {PatientField::Recapito, "347 1234567"},
             {PatientField::IndirizzoRes, "Via XX Settembre 14"},
             {PatientField::ProvRes, "MI"},
             {PatientField::ComuneRes, "Milano"},
             {PatientField::CapRes, "20123"},
             {PatientField::Professione, "Architetto"},
             {PatientField::ASL, "ATS Milano"},
             {PatientField::TelCasa, "02 4567890"},
             {PatientField::TelUff, "02 9876543"},
             {PatientField::TelCel, "347 1234567"},
             {PatientField::Fax, "laura.bianchi@pec.it"},
             {PatientField::Email, "laura.bianchi@example.it"},
             {PatientField::CodFisc, "BNCLRA81D52A794K"},
             {PatientField::Tessera, "80380000123456789012"},
             {PatientField::Gruppo, "A Rh+"},
             {PatientField::PartitaIva, "01234567890"},
             {PatientField::Vaccinazioni, "Antitetanica (2019), antinfluenzale (2023)"},
             {PatientField::Patologie, "Ipotiroidismo"},
             {PatientField::Allergie, "Penicillina"},
             {PatientField::Farmaci, "Levotiroxina 50 mcg"},
             {PatientField::Interventi, "Appendicectomia (1998)"},
             {PatientField::Protesi, "Nessuna"},
             {PatientField::Handicap, "Nessuno"},
             {PatientField::Questioni, "Ritirare gli esiti dell'ECG sotto sforzo"},
             {PatientField::Note, "Corre la mezza maratona: certificato in scadenza a maggio."},
         };
         TSchedaPaziente card;
         // The field constants tie each text to its place on the card, so the order of the list
         // above does not matter.
         for (const auto& [field, text] : texts) card.SetText(field, text);
         card.SetFlag(PatientField::Ricontatta, true);
         // Goes through the window's own method for showing a record instead of setting the
         // controls one by one.
         window->ShowPatientRecord(card, 3);
         // Moves ownership to the base pointer; the window is later destroyed through QWidget's
         // virtual destructor.
         return std::unique_ptr<QWidget>(std::move(window));
     }, {1016, 713}},
    {"guide", [](Host& host) {
         auto window = std::make_unique<TfrmGuida>(host);
         // The page is named explicitly, so the picture does not depend on the one the guide would
         // open with.
         window->ShowPage(HelpTopic::Overview);
         return std::unique_ptr<QWidget>(std::move(window));
     }, {670, 572}},
    {"information", Make<TfrmInfo>, {473, 579}},
    {"splash", Make<TfrmSplash>, {661, 467}},
    {"cod_fisc", [](Host& host) {
         auto window = Make<TfrmCodFisc>(host);
         auto* field = window->findChild<QLineEdit*>(QStringLiteral("txtCodFisc"));
         // Typed and not set, because setText sends no key events and no textEdited signal. The
         // sample is in lower case and its last letter fits the check: 68 from the odd places and
         // 38 from the even ones make 106, which leaves 2 when divided by 26, the letter C.
         test::TypeText(field, QStringLiteral("bnclra85m41f205c"));
         return window;
     }, {478, 254}},
    {"partita_iva", [](Host& host) {
         auto window = Make<TfrmPartitaIva>(host);
         auto* field = window->findChild<QLineEdit*>(QStringLiteral("txtPartitaIva"));
         // A number whose check digit is right: the odd places before the last digit add up to 17,
         // the doubled even ones to 16, and the final 7 brings 33 to 40, a multiple of ten.
         test::TypeText(field, QStringLiteral("12345670157"));
         return window;
     }, {480, 254}},
    {"certificate", [](Host& host) {
         // Built directly, as the patient card is, because ShowCertificateRecord belongs to this
         // window class.
         auto window = std::make_unique<TfrmCertificati>(host);
         QCursor::setPos(QPoint(5000, 5000));  // opened away from the mouse, the hint bar keeps its first text
         test::ShowActive(*window);            // showing starts a new card: the sample comes after
         TSchedaCertificato card;
         const std::pair<CertificateField, const char*> texts[] = {
             {CertificateField::StudioDent, "Studio Medico Associato Sant'Anna"},
             {CertificateField::IndirizzoDent, "Via Giuseppe Garibaldi 12"},
             {CertificateField::CapDent, "47121"},
             {CertificateField::CittaDent, "Forl\xC3\xAC"},
             {CertificateField::ProvDent, "FC"},
             {CertificateField::TelDent, "0543 123456 - 347 7654321"},
             {CertificateField::IvaDent, "01234567890"},
             {CertificateField::CodFiscDent, "RSSMRA70A01D704X"},
             {CertificateField::Libero, "Medicina generale e dello sport"},
             {CertificateField::Medico, "Dott. Mario Rossi"},
             {CertificateField::Codice, "FC-12345"},
             {CertificateField::Paziente, "Bianchi Giulia"},
             {CertificateField::LuogoNasc, "Cesena FC"},
             {CertificateField::DataNasc, "03/11/2011"},
             {CertificateField::Residenza, "Via Emilia 45 - CAP 47521 - Cesena FC"},
             {CertificateField::DataECG, "10/12/2026"},
             {CertificateField::Luogo, "Forl\xC3\xAC"},
             {CertificateField::Data, "15/12/2026"},
         };
         for (const auto& [field, text] : texts) card.SetText(field, text);
         card.SetFlag(CertificateField::Completato, true);
         // The card is complete before it is handed over, the flag included; changing it after
         // this call would not be sure to reach the window.
         window->ShowCertificateRecord(card, 12);
         // The lambda itself returns a pointer to the derived window; std::function converts it to
         // the QWidget pointer that Shot::make promises.
         return window;
     }, {1016, 713}},
    {"patient_search", [](Host& host) {
         auto window = Make<TfrmTrovaClienti>(host);
         // A criterion is filled in but no search is started, so this picture shows the search
         // form and the next entry the results.
         window->findChild<QLineEdit*>(QStringLiteral("txtComuneRes"))->setText(QStringLiteral("Roma"));
         return window;
     }, {862, 560}},
    {"patient_search_results", [](Host& host) {
         LaySamplePatients(host.ProgramFolder());
         auto window = Make<TfrmTrovaClienti>(host);
         // No criterion is set before the search. click() works on a window not yet shown, as it
         // needs no mouse position.
         window->findChild<QPushButton*>(QStringLiteral("btnCerca"))->click();
         return window;
     }, {862, 560}},
    {"attach_files", [](Host& host) {
         auto window = Make<TfrmAllegaCartella>(host);
         const std::pair<const char*, const char*> texts[] = {
             {"txtFile01", "ECG_sotto_sforzo.pdf"}, {"txtDesc01", "Tracciato ECG del 10/12/2026"},
             {"txtFile02", "Esami_sangue.pdf"}, {"txtDesc02", "Emocromo completo"},
         };
         // The names are those of the controls and plain ASCII, while the texts may hold accents
         // and so are read as UTF-8.
         for (const auto& [name, text] : texts) {
             window->findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromUtf8(text));
         }
         return window;
     }, {634, 534}},
    {"patient_folder", [](Host& host) {
         auto window = std::make_unique<TfrmCartella>(host);
         // The record number is passed as text, and before the window is first shown.
         window->SetRecordNumber(QStringLiteral("7"));
         return std::unique_ptr<QWidget>(std::move(window));
     }, {671, 545}},
    {"privacy_form", [](Host& host) {
         // This card window is only a source of control texts. It is not shown here and ends when
         // the lambda returns, while the form filled from it lives on.
         TfrmClienti card(host);
         const std::pair<const char*, const char*> texts[] = {
             {"txtPaziente", "Bianchi Giulia"}, {"txtComuneNasc", "Cesena"}, {"txtDataNasc", "03/11/2011"},
             {"txtCodFisc", "BNCGLI11S43C573X"}, {"txtComuneRes", "Cesena"}, {"txtIndirizzoRes", "Via Emilia 45"},
             {"txtCapRes", "47521"}, {"txtRecapito", "347 7654321"},
         };
         for (const auto& [name, text] : texts) {
             card.findChild<QLineEdit*>(QString::fromLatin1(name))->setText(QString::fromUtf8(text));
         }
         auto window = std::make_unique<TfrmPrivacy>(host);
         // The form reads the card by control names, which is why the sample goes into the line
         // edits and not into a record. The date is the host's.
         window->FillFromCard(ControlTextsOf(card), host.Now().date());
         return std::unique_ptr<QWidget>(std::move(window));
     }, {553, 611}},
    {"patient_export", [](Host& host) {
         // The samples are written before the export window is built, as for the other windows
         // that list records.
         LaySamplePatients(host.ProgramFolder());
         return Make<TfrmExpClienti>(host);
     }, {862, 560}},
    {"certificate_export", [](Host& host) {
         LaySampleCertificates(host.ProgramFolder());
         return Make<TfrmExpCertificati>(host);
     }, {862, 560}},
    {"certificate_search", [](Host& host) {
         auto window = Make<TfrmTrovaCertificati>(host);
         window->findChild<QLineEdit*>(QStringLiteral("txtMedico"))->setText(QStringLiteral("Rossi"));
         return window;
     }, {862, 560}},
    {"certificate_search_results", [](Host& host) {
         LaySampleCertificates(host.ProgramFolder());
         auto window = Make<TfrmTrovaCertificati>(host);
         // Shown first, because the simulated click below goes to a position on the button, and
         // that needs the window laid out. Shown again by the test later, it keeps its results.
         test::ShowActive(*window);
         QTest::mouseClick(window->findChild<QPushButton*>(QStringLiteral("btnCerca")), Qt::LeftButton);
         return window;
     }, {862, 560}},
    {"certificates_to_complete", [](Host& host) {
         LaySampleCertificates(host.ProgramFolder());
         // Static, because the window takes the target by reference and outlives this lambda; a
         // local one would be gone as soon as the window is returned.
         static NoCertificateWindow card;  // opened as the certificate window opens it
         return std::unique_ptr<QWidget>(std::make_unique<TfrmSelezionate>(host, card));
     }, {862, 560}},
    {"certificates_to_renew", [](Host& host) {
         // This entry lays both archives, patients as well as certificates, before the window is
         // built.
         LaySamplePatients(host.ProgramFolder());
         LaySampleCertificates(host.ProgramFolder());
         // Static for the same reason as in the entry above: the window must not outlive its
         // target.
         static NoCertificateWindow card;
         return std::unique_ptr<QWidget>(std::make_unique<TfrmScadenze>(host, card));
     }, {862, 665}},
    {"certificate_print", Make<TfrmStampaCertificato>, {362, 287}},
    {"certificate_preview", Make<TfrmMenuPrescrizioni>, {362, 287}},
    {"backup", [](Host& host) {
         // Gives the backups something to hold.
         LaySamplePatients(host.ProgramFolder());
         // Unlike create_directory, this also makes missing parents, and a folder that already
         // exists is no error.
         std::filesystem::create_directories(host.ProgramFolder() / "Backup");
         // Three backups, at 18:30 on 13, 14 and 15 December, give the window a list instead of a
         // single line.
         for (int day = 13; day <= 15; ++day) {
             // The same moment goes into the file name and into the backup itself, so the two
             // agree.
             const BackupMoment moment{2026, 12, day, 18, 30, 0};
             (void)CreateBackup(host.ProgramFolder(), host.ProgramFolder() / "Backup" / BackupFileName(moment), moment,
                                "STUDIO-1");
         }
         return Make<TfrmBackup>(host);
     }, {640, 516}},
    {"recontact_list", [](Host& host) {
         // Three of the five sample patients are flagged for a new contact.
         LaySamplePatients(host.ProgramFolder());
         return Make<TfrmRicontatta>(host);
     }, {862, 560}},
};

TEST(Screenshots, EveryFinishedWindowIsRenderedToPng) {
    // One folder and one host serve all the shots, so archives laid by an early entry are still
    // there for the later ones.
    test::TempFolder folder;
    test::ScriptedHost host(folder.path());
    // Succeeds too when the folder already exists from an earlier run.
    QDir().mkpath(QStringLiteral(BREVANO_SCREENSHOT_DIR));
    for (const Shot& shot : kShots) {
        std::unique_ptr<QWidget> window = shot.make(host);
        // Sized before it is shown, so the layout is made once at the size of the picture. A
        // window with a fixed size does not follow a different one, and the size check below then
        // reports the table entry.
        window->resize(shot.clientSize);
        test::ShowActive(*window);
        // grab() draws the widget itself, so other windows on the screen cannot cover it.
        const QImage image = window->grab().toImage();
        const QString path = QStringLiteral(BREVANO_SCREENSHOT_DIR "/%1.png").arg(QString::fromLatin1(shot.file));
        // Saved before the checks on the content, so that the picture of a window that fails them
        // can still be looked at.
        ASSERT_TRUE(image.save(path)) << path.toStdString();
        // Image sizes count device pixels, so this holds only at a device pixel ratio of 1.
        EXPECT_EQ(image.size(), shot.clientSize) << shot.file;
        // A drawn window is not one flat colour.
        EXPECT_NE(image.pixelColor(5, 5), image.pixelColor(shot.clientSize.width() / 2, shot.clientSize.height() / 3))
            << shot.file;
    }
}

// The scale the program takes on a small screen keeps two layouts whole: a window larger than
// them would again reach past the taskbar.
TEST(Screenshots, NoWindowOutgrowsTheLayoutsTheDisplayScaleKeepsWhole) {
    // A fresh folder and host: the sample archives are laid again here, so this test does not
    // depend on the rendering test.
    test::TempFolder folder;
    test::ScriptedHost host(folder.path());
    int maximized = 0;
    for (const Shot& shot : kShots) {
        std::unique_ptr<QWidget> window = shot.make(host);
        // A window that cannot be resized has equal minimum and maximum sizes.
        const bool fixed = window->minimumSize() == window->maximumSize();
        // A maximized window needs what its layout does: the container.
        const QSize needed = fixed ? window->minimumSize() : window->minimumSizeHint();
        // A fixed window is measured against the largest fixed layout, a resizable one against the
        // maximized layout.
        const PixelSize room = fixed ? kLargestFixedWindow : kMaximizedLayout;
        // isEmpty() is true when either side is zero or less; such a size would pass both
        // comparisons below without measuring anything.
        ASSERT_FALSE(needed.isEmpty()) << shot.file;
        EXPECT_LE(needed.width(), room.width) << shot.file;
        EXPECT_LE(needed.height(), room.height) << shot.file;
        // The count guards the choice above: a window that lost its fixed size would be measured
        // against the other layout, and the total of 3 would no longer hold.
        if (!fixed) ++maximized;
    }
    EXPECT_EQ(maximized, 3);  // the launcher, the patient card and the certificate window
}

TEST(Screenshots, PrintedPagesAreRenderedToPng) {
    // The card is printed from the first patient, the summary from all five.
    const std::vector<TSchedaPaziente> patients = SamplePatients();
    Report card = MakeCardReport();
    FillCardReport(card, CardSheetValues([&](std::string_view control) {
                       // Drops the three-letter prefix of the control name, so "txtPaziente" looks
                       // up the field "Paziente". The name must have at least three characters, or
                       // substr throws.
                       const auto field = FieldByName<PatientLayout>(control.substr(3));
                       // A control without a field of that name on the patient card is printed
                       // empty.
                       return field ? patients.front().Text(*field) : std::string();
                   }),
                   QStringLiteral("Stampa eseguita in data 15/12/2026 alle ore 09:30:00"));
    // No date is passed, because the footer text above is already complete; the summary below gets
    // its date when it is prepared.
    card.Prepare({});
    Report summary = MakeSummaryReport();
    QStringList lines;
    // One line per patient, in the order of the cards.
    for (const TSchedaPaziente& patient : patients) lines.push_back(QString::fromStdString(CardLine(patient, CardLineKind::Summary)));
    FillSummaryReport(summary, QStringLiteral("Riepilogo pazienti"), lines);
    summary.Prepare({QStringLiteral("15/12/2026")});

    QDir().mkpath(QStringLiteral(BREVANO_SCREENSHOT_DIR));
    // The pairs hold pointers to the two reports above, so preparing and reading use the same
    // objects and no report is copied.
    for (const auto& [file, report] : {std::pair{"printed_card", &card}, std::pair{"printed_summary", &summary}}) {
        // Only the first page becomes a PNG; the PDF written at the end gets all of them.
        const PreparedPage& page = report->PreparedPages().front();
        const QImage image = test::PageImage(page);
        ASSERT_TRUE(image.save(QStringLiteral(BREVANO_SCREENSHOT_DIR "/%1.png").arg(QString::fromLatin1(file))));
        // The title's band, just inside its corner, has the band's colour.
        const auto title = std::ranges::find_if(page.items, [](const PlacedItem& item) {
            return item.kind == PlacedKind::Fill && item.name == QStringLiteral("txtTitolo");
        });
        // The search result is dereferenced below, so a report without a filled title must stop
        // the test here.
        ASSERT_NE(title, page.items.end()) << file;
        // One millimetre in from the corner avoids the smoothed edge. A title box at (12, 11) mm
        // is sampled at (13, 12) mm, which is pixel (49, 45) at 96 to the inch.
        EXPECT_EQ(image.pixelColor(((title->box.topLeft() + QPointF(1, 1)) * 96 / 25.4).toPoint()), title->colour) << file;
        const QString pdf = QStringLiteral(BREVANO_SCREENSHOT_DIR "/%1.pdf").arg(QString::fromLatin1(file));
        // The report's name serves for two of the document's descriptive texts, and the result
        // must say that the writing was done.
        EXPECT_TRUE(WritePdf(report->PreparedPages(), pdf, {report->Name(), report->Name(), "Brevano", "Brevano"}).done);
    }
}

}  // namespace
}  // namespace brevano
