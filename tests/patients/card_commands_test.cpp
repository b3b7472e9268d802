/*
 * Drives the patient card window through its named buttons and checks what reaches the user, the
 * archive on disk and the scripted host. The host stands between both sides: a test queues answers
 * or callbacks in it before a click, and reads the recorded messages, links and window captions
 * afterwards. Those records pile up, so a test that clicks repeatedly clears them between steps.
 * The last two tests build their own folder, host and window, because they depend on what happens
 * before or while the window is first shown.
 */
#include <QCursor>
#include <QDialog>
#include <QMouseEvent>
#include <QSignalSpy>

#include "patients/card_fixture.h"

namespace brevano {
namespace {

using test::RecordedMessage;

// The message texts are compared character by character, so a change of wording, accent or spacing
// in the card has to be made here too.
const QString kDuplicateRefused = QStringLiteral(
    "Attenzione: la duplicazione di una scheda può avvenire soltanto dopo che questa è stata inserita in archivio.");
// The line breaks are newline first, then carriage return; swapping them to the usual order would
// make the comparison fail.
const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
const QString kAccess = QStringLiteral(
    "Attenzione: il sistema non permette di accedere all'archivio.\n\r\n\r"
    "Accertarsi di possedere i privilegi di scrittura nella cartella di installazione del programma.");

using CommandsTest = test::PatientCardTest;

// Duplicating only turns the card into a new, unnumbered one; it is the later save that appends
// it. Of three stored records the last is copied, so the new one gets number 4.
TEST_F(CommandsTest, DuplicateThenSaveAppendsACopyWithoutAttachments) {
    std::vector<TSchedaPaziente> records;
    // The records differ only in the name, so the name on the card tells which one was copied.
    for (const char* name : {"Primo", "Secondo", "Terzo"}) {
        TSchedaPaziente record = test::RequiredRecord(name);
        record.SetText(PatientField::Allergie, "Polline");
        record.SetFlag(PatientField::Ricontatta, true);
        record.SetText(PatientField::File02, "esami.pdf");
        record.SetText(PatientField::Desc02, "Esami del sangue");
        records.push_back(record);
    }
    test::StoreRecords(folder.path(), records);
    // Taken before the first click, so that both later comparisons would notice a write to the old
    // records.
    const std::string before = test::ReadBytes(ArchivePath());

    Click("cmdUltimo");
    // Moves the focus away from the name field, otherwise the focus check below could pass without
    // the command doing anything.
    Control("txtNote").setFocus();
    Click("cmdDuplica");
    // Comparing the whole list also proves that there was exactly one message.
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Information, kDuplicated}}));
    // An empty position means that the card no longer stands for a stored record; without this the
    // save could not be expected to append.
    EXPECT_EQ(Position(), "");
    EXPECT_EQ(test::Find<QLabel>(window, "lblFile02").text(), "");
    EXPECT_EQ(test::Find<QLabel>(window, "lblDesc02").text(), "");
    EXPECT_EQ(Edit("txtPaziente").text(), "Terzo");
    EXPECT_TRUE(Ricontatta().isChecked());
    EXPECT_EQ(FocusedControl(), "txtPaziente");
    EXPECT_EQ(test::ReadBytes(ArchivePath()), before) << "a duplicate only opens and closes the archive";

    // Without this the next comparison would still find the message of the duplication in front.
    host.messages.clear();
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Information, kInserted}}));
    EXPECT_EQ(Position(), "4");
    const std::vector<TSchedaPaziente> stored = test::StoredRecords(folder.path());
    // Stops the test here on a wrong count, because stored[3] is read below.
    ASSERT_EQ(stored.size(), 4u);
    // Index 2 is the third record, "Terzo". The copy must match it in everything, including the
    // allergy text and the call-back flag, except for the two attachment texts emptied here.
    TSchedaPaziente expected = records[2];
    expected.SetText(PatientField::File02, "");
    expected.SetText(PatientField::Desc02, "");
    EXPECT_EQ(stored[3], expected);
    // The old content must be an exact prefix of the new file, so this covers each earlier byte
    // and not only the third record. A file that had become shorter would fail as well.
    EXPECT_EQ(test::ReadBytes(ArchivePath()).substr(0, before.size()), before) << "record 3 is unchanged";
}

// The refusal has to come before the archive is touched: the typed name stays and not even an
// empty archive file may appear.
TEST_F(CommandsTest, DuplicateOfAnUnsavedCardIsRefusedAndChangesNothing) {
    FillRequired();
    Click("cmdDuplica");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Warning, kDuplicateRefused}}));
    EXPECT_EQ(Edit("txtPaziente").text(), "Rossi Mario");
    EXPECT_FALSE(std::filesystem::exists(ArchivePath()));
}

// Fixes the order of steps in a duplication: number and attachments are emptied first, the archive
// is opened afterwards. When the opening fails, the card keeps its other data but has already lost
// its number and its file.
TEST_F(CommandsTest, DuplicateWithAnUnreachableArchiveHasAlreadyEmptiedNumberAndAttachments) {
    TSchedaPaziente record = test::RequiredRecord("Gialli Sara");
    record.SetText(PatientField::File01, "ecg.pdf");
    // Puts a numbered record on the card directly, so no archive file is needed and its path stays
    // free for the directory below.
    window.ShowPatientRecord(record, 1);
    // A directory with the archive's name cannot be opened as a file, which forces the error
    // without depending on the access rights of the user running the tests.
    std::filesystem::create_directory(ArchivePath());
    Click("cmdDuplica");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Error, kAccess}}));
    EXPECT_EQ(Position(), "");
    EXPECT_EQ(test::Find<QLabel>(window, "lblFile01").text(), "");
    EXPECT_EQ(Edit("txtPaziente").text(), "Gialli Sara");
}

// The address is trimmed and the whole link is put in quotes. An empty field is not refused: it
// yields the bare "mailto:" link, without a message.
TEST_F(CommandsTest, TheEmailButtonHandsTheQuotedMailLinkOverEvenWithoutAddress) {
    const std::vector<std::pair<QString, QString>> cases = {
        {QStringLiteral(" mario.rossi@example.it "), QStringLiteral("\"mailto:mario.rossi@example.it\"")},
        {QString(), QStringLiteral("\"mailto:\"")},
    };
    for (const auto& [typed, opened] : cases) {
        host.opened.clear();
        // Keeps the first address from carrying over into the case that types nothing.
        Edit("txtEmail").clear();
        Type("txtEmail", typed);
        Click("btnEmail");
        // A list of one element also rules out that a click opens the link twice.
        EXPECT_EQ(host.opened, std::vector<QString>{opened});
    }
    EXPECT_TRUE(host.messages.empty());
}

// One press of a check button: typed goes into field on the card, and the opened window must bear
// caption and hold prefilled in its own field named checkField.
struct CheckCase {
    const char* field;
    QString typed;
    const char* button;
    QString caption;
    const char* checkField;
    QString prefilled;
};

// The button beside txtCodFisc picks the check by the content: the eleven digits 01234567890 lead
// to the VAT check, while a sixteen-character code or an empty field leads to the fiscal code
// check. The button beside txtPartitaIva opens the VAT check even when the field is empty.
TEST_F(CommandsTest, TheCheckButtonsOpenTheRightCheckWithTheTrimmedText) {
    const QString codeCheck = QStringLiteral(" Controllo codice fiscale");
    const QString vatCheck = QStringLiteral(" Controllo partita IVA");
    const std::vector<CheckCase> cases = {
        {"txtCodFisc", QStringLiteral("rssmra80a01h501u"), "btnCodFisc", codeCheck, "txtCodFisc",
         QStringLiteral("RSSMRA80A01H501U")},
        {"txtCodFisc", QStringLiteral("01234567890"), "btnCodFisc", vatCheck, "txtPartitaIva",
         QStringLiteral("01234567890")},
        {"txtCodFisc", QString(), "btnCodFisc", codeCheck, "txtCodFisc", QString()},
        {"txtPartitaIva", QStringLiteral("07643520567"), "btnPartitaIva", vatCheck, "txtPartitaIva",
         QStringLiteral("07643520567")},
        {"txtPartitaIva", QString(), "btnPartitaIva", vatCheck, "txtPartitaIva", QString()},
    };
    for (const CheckCase& c : cases) {
        window.ClearPatientCard();  // a fresh card for each case
        Type(c.field, c.typed);
        host.modalCaptions.clear();
        // Two cases expect an empty text, so an empty start value would match even if the callback
        // never ran.
        QString prefilled = QStringLiteral("(not shown)");
        const QWidget* owner = nullptr;
        // Queued before the click because the window is modal and can be inspected only while it
        // is open. The values are copied out to locals of this pass, so the callback has to be
        // used up before the pass ends.
        host.inTaskWindow.push_back([&](QDialog& check) {
            prefilled = test::Find<QLineEdit>(check, c.checkField).text();
            owner = check.parentWidget();
        });
        Click(c.button);
        EXPECT_EQ(host.modalCaptions, std::vector<QString>{c.caption}) << c.button << " " << c.typed.toStdString();
        EXPECT_EQ(prefilled, c.prefilled) << c.button;
        EXPECT_EQ(owner, &window) << c.button;
    }
    EXPECT_TRUE(host.messages.empty());
}

// One command and the window it must open. A null label means that no text is looked up, and
// labelText then stays empty.
struct OpeningCase {
    const char* button;
    QString caption;
    const char* label;  // a label of the opened window and the text it must hold, when given
    QString labelText;
};

TEST_F(CommandsTest, TheWindowCommandsOpenTheirWindowModallyOwnedByTheCard) {
    const std::vector<OpeningCase> cases = {
        {"cmdTrova", QStringLiteral(" Trova pazienti in archivio"), "lblMemory", QStringLiteral("clienti")},
        {"cmdRicontatta", QStringLiteral(" Riepilogo pazienti da ricontattare"), nullptr, {}},
        {"cmdEsporta", QStringLiteral(" Esporta archivio pazienti in Excel"), nullptr, {}},
        {"cmdGuida", QStringLiteral(" Guida all'utilizzo del software"), "lblTitolo",
         QStringLiteral("App Archivio Pazienti")},
        {"btnPrivacy", QStringLiteral(" Esporta e stampa Modulo Privacy"), nullptr, {}},
    };
    for (const OpeningCase& c : cases) {
        host.modalCaptions.clear();
        // Reset for each case, so a window that never opened shows up as a null owner instead of
        // passing with the previous one.
        const QWidget* owner = nullptr;
        QString labelText;
        host.inTaskWindow.push_back([&](QDialog& opened) {
            owner = opened.parentWidget();
            // Without a label the local text stays empty and equals the empty labelText of the
            // table, so the comparison below needs no branch.
            if (c.label) labelText = test::Find<QLabel>(opened, c.label).text();
        });
        Click(c.button);
        EXPECT_EQ(host.modalCaptions, std::vector<QString>{c.caption}) << c.button;
        EXPECT_EQ(owner, &window) << c.button;
        EXPECT_EQ(labelText, c.labelText) << c.button;
    }
    EXPECT_TRUE(host.messages.empty());
}

// Neither printing nor exporting requires the card to be saved or complete: only the name is
// filled in here.
TEST_F(CommandsTest, PdfWritesTheUnsavedCardAndPrintStopsAtACancelledDialog) {
    Type("txtPaziente", QStringLiteral("Verdi Anna"));
    // False stands for a cancelled print dialog. The answer is taken from the queue when the
    // dialog is offered, so an empty queue afterwards proves that it was reached.
    host.printAnswers.push_back(false);
    Click("cmdStampa");
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(host.printAnswers.empty()) << "the print dialog was not offered";

    // Answers the single question of the export with No. The PDF must exist all the same, but
    // nothing may be handed over for opening.
    host.answers.push_back(QMessageBox::No);
    Click("cmdPDF");
    // The file name is fixed and does not contain the name of the patient.
    const std::filesystem::path pdf = folder.path() / "Paziente.pdf";
    // Must be an assertion, because file_size throws when the file is missing.
    ASSERT_TRUE(std::filesystem::exists(pdf));
    EXPECT_GT(std::filesystem::file_size(pdf), 0u);
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Question);
    EXPECT_TRUE(host.opened.empty());
}

// Covers the different kinds of content a card holds: plain text, province list, flag, attachment
// label, position and focus.
TEST_F(CommandsTest, NuovoEmptiesTheWholeCardWithoutAsking) {
    TSchedaPaziente record = test::RequiredRecord("Blu Marco");
    record.SetText(PatientField::ProvRes, "TO");
    record.SetFlag(PatientField::Ricontatta, true);
    record.SetText(PatientField::Desc01, "Referto");
    // The number 7 needs no stored record behind it; it only gives the position label something to
    // lose.
    window.ShowPatientRecord(record, 7);
    Control("txtNote").setFocus();
    Click("cmdNuovo");
    for (const char* name : {"txtPaziente", "txtRecapito", "txtCodFisc", "txtProvRes"}) {
        EXPECT_EQ(Edit(name).text(), "") << name;
    }
    // An editable combo box keeps its text and its selected entry separately, so an empty text
    // alone would not prove that the selection is gone.
    EXPECT_EQ(test::Find<QComboBox>(window, "txtProvRes").currentIndex(), -1);
    EXPECT_FALSE(Ricontatta().isChecked());
    EXPECT_EQ(test::Find<QLabel>(window, "lblDesc01").text(), "");
    EXPECT_EQ(Position(), "");
    EXPECT_EQ(FocusedControl(), "txtPaziente");
    EXPECT_TRUE(host.messages.empty());
}

// Closes the same window object twice, by its button and by the window system's way, and expects
// the same from both: one Closed signal, edits dropped on No, and an empty card at the next
// showing.
TEST_F(CommandsTest, ClosingEmitsClosedAndShowingAgainStartsFromAnEmptyCard) {
    QSignalSpy closed(&window, &TfrmClienti::Closed);
    test::StoreRecords(folder.path(), {test::RequiredRecord("Viola Elena")});
    Click("cmdPrimo");
    // Changes the loaded record, so that closing has an edit to ask about.
    Click("chkRicontatta");
    host.answers = {QMessageBox::No};  // the edits are dropped
    Click("cmdEsci");
    EXPECT_EQ(closed.count(), 1);
    EXPECT_FALSE(window.isVisible());

    test::ShowActive(window);
    EXPECT_EQ(Edit("txtPaziente").text(), "");
    EXPECT_EQ(Position(), "");
    EXPECT_FALSE(Ricontatta().isChecked());
    EXPECT_EQ(FocusedControl(), "txtPaziente");

    // Edits the card anew, this time one without a number, before closing it by the other way.
    Type("txtNote", QStringLiteral("appunto"));
    host.answers = {QMessageBox::No};
    window.close();
    // The spy keeps counting, so 2 means exactly one more signal for this closing.
    EXPECT_EQ(closed.count(), 2);
    test::ShowActive(window);
    EXPECT_EQ(Edit("txtNote").text(), "");
    EXPECT_EQ(test::StoredRecords(folder.path()).size(), 1u) << "nothing is saved on closing";
}

// Uses a window of its own because the labels must be read before the first showing, which clears
// the card. Until then lblFile01 holds the text "File01", and so on.
TEST(PatientCardCreation, HiddenLabelsKeepTheirDesignTextsUntilTheCardIsCleared) {
    test::TempFolder folder;
    test::ScriptedHost host(folder.path());
    TfrmClienti window(host);
    const std::vector<const char*> names = {"File01", "File02", "File03", "Desc01", "Desc02", "Desc03"};
    for (const char* name : names) {
        EXPECT_EQ(test::Find<QLabel>(window, (std::string("lbl") + name).c_str()).text(), name);
    }
    test::ShowActive(window);
    for (const char* name : names) {
        const auto& label = test::Find<QLabel>(window, (std::string("lbl") + name).c_str());
        EXPECT_EQ(label.text(), "") << name;
        // Says something only now that the window is shown, as children of a hidden window count
        // as invisible anyway.
        EXPECT_FALSE(label.isVisible()) << name;
    }
}

// A real mouse move: unhandled, it travels on to the parents, which may be backgrounds.
void MoveMouseOver(QWidget& widget) {
    // The same point is given in widget and in screen coordinates, and no button is held, so it
    // counts as hovering and not as dragging.
    QMouseEvent move(QEvent::MouseMove, QPointF(1, 1), widget.mapToGlobal(QPointF(1, 1)), Qt::NoButton,
                     Qt::NoButton, Qt::NoModifier);
    // Delivery is synchronous: the hint can be checked right after the call, and the event may
    // live on the stack.
    QApplication::sendEvent(&widget, &move);
}

// The hint line and the tooltip of a command must carry the same text, and moving on to a
// background must empty the line again.
TEST(PatientCardHints, EveryCommandWritesItsHintAndTheBackgroundEmptiesIt) {
    QCursor::setPos(QPoint(5000, 5000));  // the window must not open under the mouse
    test::TempFolder folder;
    test::ScriptedHost host(folder.path());
    TfrmClienti window(host);
    test::ShowActive(window);
    // The window is among the backgrounds but is not a child of itself, so it is returned
    // directly. The string_view makes this a comparison of contents and not of pointers.
    const auto control = [&](const char* name) -> QWidget& {
        return std::string_view(name) == "frmClienti" ? window : test::Find<QWidget>(window, name);
    };
    auto& panInfo = test::Find<QLabel>(window, "panInfo");
    // Has to be read before the first simulated move, which overwrites the greeting.
    EXPECT_EQ(panInfo.text(), "Pronto per archiviare una nuova scheda...");
    const std::vector<std::pair<const char*, const char*>> hints = {
        {"cmdNuovo", "Prepara la schermata per la registrazione di una nuova scheda."},
        {"cmdDuplica", "Prepara la schermata per la registrazione di una nuova scheda duplicando i dati correnti."},
        {"cmdSalva", "Salva la scheda corrente in archivio."},
        {"cmdFile", "Allega file alla scheda corrente."},
        {"cmdCartella", "Gestisci la cartella associata al paziente."},
        {"cmdTrova", "Trova schede in archivio."},
        {"cmdStampa", "Stampa la scheda corrente."},
        {"cmdPDF", "Esporta la scheda in formato PDF."},
        {"cmdRicontatta", "Visualizza il riepilogo dei pazienti da ricontattare."},
        {"cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel."},
        {"cmdGuida", "Visualizza la guida in linea."},
        {"cmdEsci", "Esci dalla schermata di lavoro corrente."},
        {"cmdPrimo", "Visualizza la prima scheda in archivio."},
        {"cmdIndietro", "Visualizza la scheda precedente in archivio."},
        {"cmdAvanti", "Visualizza la scheda successiva in archivio."},
        {"cmdUltimo", "Visualizza l'ultima scheda in archivio."},
        {"btnEmail", "Invia una e-mail all'indirizzo indicato."},
        {"btnCodFisc", "Controlla il codice fiscale."},
        {"btnCalcolaCodFisc", "Calcola il codice fiscale dai dati anagrafici."},
        {"btnPartitaIva", "Controlla il numero di partita IVA."},
        {"btnPrivacy", "Stampa il modulo per il consenso al trattamento dei dati personali e sensibili."},
        {"chkRicontatta", "Annota che il paziente è da ricontattare per questioni in sospeso."},
    };
    const std::vector<const char*> backgrounds = {
        "frmClienti",    "panContainer",  "shpContainer",  "panControlli",  "shpFrecce",     "shpInfo",
        "shpSezione01",  "shpSezione02",  "shpSezione03",  "shpSezione04",  "shpSezione05",  "shpRiquadro01",
        "shpRiquadro02", "shpRiquadro03", "shpRiquadro04", "shpRiquadro05", "lblPosizione",  "imgDecoro",
    };
    // Each hint differs from the one before it, so a command that wrote nothing would leave the
    // old text standing and fail.
    for (const auto& [name, hint] : hints) {
        QWidget& command = control(name);
        MoveMouseOver(command);
        EXPECT_EQ(panInfo.text(), QString::fromUtf8(hint)) << name;
        EXPECT_EQ(command.toolTip(), QString::fromUtf8(hint)) << name;
        EXPECT_TRUE(command.isVisible()) << name;
    }
    for (const char* background : backgrounds) {
        // Fills the hint line first. Otherwise it would already be empty from the previous
        // background, and one that does nothing would pass.
        MoveMouseOver(control("cmdSalva"));
        MoveMouseOver(control(background));
        EXPECT_EQ(panInfo.text(), "") << background;
    }
}

}  // namespace
}  // namespace brevano
