// The certificate window's commands that open task windows: each opens its window modally,
// owned by the certificate window, and what the window hands back reaches the card.
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>

#include "certificates/certificate_list_fixture.h"
#include "report/pdf_reading.h"
#include "report/print_to_file_host.h"

namespace brevano {
namespace {

using enum CertificateField;
using test::Find;
using test::RecordedMessage;

const QString kPreviewRefused = QStringLiteral(
    "Attenzione: per visualizzare l'anteprima di stampa del certificato medico è prima necessario salvare la "
    "scheda.");
const QString kPrintRefused =
    QStringLiteral("Attenzione: per stampare il certificato medico è prima necessario salvare la scheda.");

// Fixture for commands that open modal windows. Expectations are queued before the command is
// clicked and run while the window is open. One that is never reached reports nothing by itself,
// so the tests also check opened_, the captions or what reached the card.
class CommandsTest : public test::CertificateWindowTest {
  protected:
    // Records which window opened, its owner, and whether it was modal, then runs then.
    void ExpectWindow(const char* objectName, std::function<void(QDialog&)> then = {}) {
        // The lambda runs after ExpectWindow has returned, so the name and the action are captured
        // by value. The name is a bare pointer and must outlive the call, as the string literals
        // passed here do.
        host.inTaskWindow.push_back([this, objectName, then](QDialog& opened) {
            opened_.push_back(opened.objectName());
            EXPECT_EQ(opened.objectName(), QString::fromLatin1(objectName));
            // The owner is compared with the fixture's own window, so a test that drives a second
            // certificate window has to queue its callback directly on the host.
            EXPECT_EQ(opened.parentWidget(), &window) << objectName;
            if (then) then(opened);
        });
    }
    std::vector<QString> opened_;
};

TEST_F(CommandsTest, TrovaOpensTheCertificateSearchWhoseDoubleClickShowsTheRecord) {
    test::StoreRecords(folder.path(), {test::Certificate("PRIMO ANNA", "15/12/2026"),
                                       test::Certificate("SECONDO BRUNO", "14/12/2026", true)});
    QString mode;
    ExpectWindow("frmTrovaCertificati", [&](QDialog& search) {
        mode = Find<QLabel>(search, "lblMemory").text();
        QTest::mouseClick(&Find<QPushButton>(search, "btnCerca"), Qt::LeftButton);
        // Rows count from 0 and record numbers from 1: row 1 of the unfiltered search is the
        // second record stored, shown as position 2.
        test::DoubleClickRow(search, 1);
    });
    Click("cmdTrova");

    EXPECT_EQ(host.modalCaptions, std::vector<QString>{QStringLiteral(" Trova certificati medici in archivio")});
    EXPECT_EQ(mode, "certificati");
    EXPECT_EQ(Edit("txtPaziente").text(), "SECONDO BRUNO");
    EXPECT_EQ(Edit("txtData").text(), "14/12/2026");
    EXPECT_TRUE(Completato().isChecked());
    EXPECT_EQ(Position(), "2");
    // A dialog owned by the window would otherwise stay among its children until the window itself
    // is destroyed, and one more would pile up at each use of the command.
    EXPECT_EQ(window.findChildren<QDialog*>().size(), 0) << "the window is gone after its use";
}

TEST_F(CommandsTest, DaCompletareOpensTheListMadeNowWhoseDoubleClickShowsTheRecord) {
    test::StoreRecords(folder.path(),
                       {test::Certificate("FATTO", "15/12/2026", true), test::Certificate("DA FARE", "13/12/2026")});
    QStringList listed;
    ExpectWindow("frmSelezionate", [&](QDialog& list) {
        listed = test::ListedNames(list);
        // The list leaves out the completed record, so row 0 is record 2 of the archive. Position
        // 2 below proves that the record's own number is handed back and not its row.
        test::DoubleClickRow(list, 0);
    });
    Click("cmdDaCompletare");

    EXPECT_EQ(host.modalCaptions, std::vector<QString>{QStringLiteral(" Elenco certificati medici da completare")});
    EXPECT_EQ(listed, QStringList{"DA FARE"});
    EXPECT_EQ(Edit("txtPaziente").text(), "DA FARE");
    EXPECT_FALSE(Completato().isChecked());
    EXPECT_EQ(Position(), "2");
}

TEST_F(CommandsTest, ScadenzeOpensTheCertificatesToRenewWhoseDoubleClickShowsTheRecord) {
    // The certificate issued on 20/12/2025 is listed and the one of 15/12/2026 is not. The listed
    // one is ticked as completed, so the tick does not keep a certificate out of this list, and it
    // is again row 0 but record 2.
    test::StoreRecords(folder.path(), {test::Certificate("RINNOVATO", "15/12/2026"),
                                       test::Certificate("IN SCADENZA", "20/12/2025", true)});
    QStringList listed;
    ExpectWindow("frmScadenze", [&](QDialog& list) {
        listed = test::ListedNames(list);
        test::DoubleClickRow(list, 0);
    });
    Click("cmdScadenze");

    EXPECT_EQ(host.modalCaptions, std::vector<QString>{QStringLiteral(" Certificati in scadenza")});
    EXPECT_EQ(listed, QStringList{"IN SCADENZA"});
    EXPECT_EQ(Edit("txtPaziente").text(), "IN SCADENZA");
    EXPECT_EQ(Edit("txtData").text(), "20/12/2025");
    EXPECT_TRUE(Completato().isChecked());
    EXPECT_EQ(Position(), "2");
    EXPECT_EQ(window.findChildren<QDialog*>().size(), 0) << "the window is gone after its use";
}

// Each list that opens a certificate on a double-click opens it on Return too.
TEST_F(CommandsTest, ReturnOnAChosenLineOfEachListShowsTheRecord) {
    test::StoreRecords(folder.path(), {test::Certificate("PRIMO ANNA", "15/12/2026"),
                                       test::Certificate("SECONDO BRUNO", "20/12/2025", true)});
    const struct {
        const char* command;
        const char* objectName;
        bool search;
    } lists[] = {{"cmdTrova", "frmTrovaCertificati", true},
                 {"cmdDaCompletare", "frmSelezionate", false},
                 {"cmdScadenze", "frmScadenze", false}};
    for (const auto& list : lists) {
        // New empties the card between passes. The record shown by one list could otherwise
        // satisfy the checks of the next even if its Return key did nothing.
        Click("cmdNuovo");
        // Comparing with a string_view compares characters; two plain const char pointers would
        // compare addresses. The list of certificates to complete holds PRIMO ANNA, who has no
        // tick, while the other two windows are asked for SECONDO BRUNO.
        const bool completed = list.objectName != std::string_view("frmSelezionate");
        // The parameter hides the fixture's window inside this lambda, so the visibility check
        // below concerns the opened list and not the certificate window.
        ExpectWindow(list.objectName, [&](QDialog& window) {
            if (list.search) QTest::mouseClick(&Find<QPushButton>(window, "btnCerca"), Qt::LeftButton);
            // The row is looked up by name because the lists hold different records: PRIMO ANNA
            // and SECONDO BRUNO need not be on the same row in each. A missing name gives -1.
            const int row = static_cast<int>(
                test::ListedNames(window).indexOf(completed ? QStringLiteral("SECONDO BRUNO") : QStringLiteral("PRIMO ANNA")));
            test::EnterOnRow(window, row);
            EXPECT_FALSE(window.isVisible()) << list.command;
        });
        Click(list.command);
        EXPECT_EQ(Edit("txtPaziente").text(), completed ? "SECONDO BRUNO" : "PRIMO ANNA") << list.command;
        EXPECT_EQ(Position(), completed ? "2" : "1") << list.command;
    }
}

TEST_F(CommandsTest, PreviewAndPrintAreRefusedWithTheirWarningsOnACardNotYetSaved) {
    const std::pair<const char*, QString> commands[] = {{"cmdAnteprima", kPreviewRefused},
                                                        {"cmdStampa", kPrintRefused}};
    for (const auto& [command, warning] : commands) {
        host.messages.clear();
        Click(command);
        EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Warning, warning}})) << command;
    }
    EXPECT_TRUE(host.modalCaptions.empty()) << "no dialog opens";
}

TEST_F(CommandsTest, AnteprimaOpensThePreviewDialogForAStoredCard) {
    // Giving the card a record number is enough to pass the check before printing; nothing has
    // been stored in the archive.
    window.ShowCertificateRecord(test::SampleRecord(QStringLiteral("Bianchi Giulia")), 1);
    bool previewShown = false;
    ExpectWindow("frmMenuPrescrizioni",
                 [&](QDialog& dialog) { QTest::mouseClick(&Find<QPushButton>(dialog, "btnStampa"), Qt::LeftButton); });
    // Callbacks are used up in the order the windows open. The first presses the button of the
    // preview menu, which opens a second window, and this one notes that it appeared. It bypasses
    // ExpectWindow, so opened_ holds one name.
    host.inTaskWindow.push_back([&](QDialog&) { previewShown = true; });
    Click("cmdAnteprima");

    EXPECT_EQ(opened_, std::vector<QString>{QStringLiteral("frmMenuPrescrizioni")});
    EXPECT_EQ(host.modalCaptions.front(), " Anteprima di stampa");
    EXPECT_TRUE(previewShown);
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CommandsTest, StampaPrintsTheTextsShownOnTheCardSavedOrNot) {
    test::PrintToFileHost printing(host, test::PathText(folder / "stampa.pdf"));
    // A window receives its host when it is constructed, so printing to a file needs a second
    // certificate window built on the printing host.
    TfrmCertificati printingWindow(printing);
    test::ShowActive(printingWindow);
    printingWindow.ShowCertificateRecord(test::SampleRecord(QStringLiteral("Bianchi Giulia")), 1);
    Find<QLineEdit>(printingWindow, "txtPaziente").setText(QStringLiteral("  Bianchi Giulia Maria "));
    // With the postal code emptied, the address must close up to "Via Garibaldi 12 - Forlimpopoli
    // FC", with no gap or label where the code would stand.
    Find<QLineEdit>(printingWindow, "txtCapDent").clear();
    host.printAnswers = {true};
    host.inTaskWindow.push_back([&](QDialog& dialog) {
        EXPECT_EQ(dialog.objectName(), "frmStampaCertificato");
        EXPECT_EQ(dialog.parentWidget(), &printingWindow);
        QTest::mouseClick(&Find<QPushButton>(dialog, "btnStampa"), Qt::LeftButton);
    });
    QTest::mouseClick(&Find<QAbstractButton>(printingWindow, "cmdStampa"), Qt::LeftButton);

    EXPECT_EQ(printing.printDialogs, 1);
    const QString text = test::PdfText(folder / "stampa.pdf");
    EXPECT_TRUE(text.contains(QStringLiteral("Bianchi Giulia Maria"))) << text.toStdString();
    // Text read back from a PDF can be broken by line ends or repeated blanks. simplified()
    // reduces each such run to one blank before the address is searched.
    EXPECT_TRUE(text.simplified().contains(QStringLiteral("Via Garibaldi 12 - Forlimpopoli FC")));
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CommandsTest, EsportaOpensTheExportWindowAndGuidaTheCertificatePage) {
    ExpectWindow("frmExpCertificati");
    Click("cmdEsporta");
    QString topic;
    // The title is copied while the guide is open, because the label belongs to a window that has
    // ended by the time Click returns.
    ExpectWindow("frmGuida", [&](QDialog& guide) { topic = Find<QLabel>(guide, "lblTitolo").text(); });
    Click("cmdGuida");

    EXPECT_EQ(opened_, (std::vector<QString>{QStringLiteral("frmExpCertificati"), QStringLiteral("frmGuida")}));
    EXPECT_EQ(topic, "App Emissione Certificati");
}

}  // namespace
}  // namespace brevano
