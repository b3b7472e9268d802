// The window of certificates to renew: opened from the certificate window, it lists, refreshes
// with the days chosen, remembers them, prints, and shows the certificate double-clicked.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>

#include "certificates/Scadenze.h"
#include "certificates/certificate_list_fixture.h"
#include "certificates/renewal_fixture.h"
#include "report/pdf_reading.h"
#include "report/print_to_file_host.h"

namespace brevano {
namespace {

using test::Find;
using test::IssuedFor;
using test::RecordedMessage;
using test::ShownCertificate;

// Drives the renewal window through its own controls against a temporary folder. A test stores
// certificates and cards there first, then builds TfrmScadenze on the scripted host and the
// recording card, shows it, and reads back the lists, the messages in host and the certificates
// handed to card. Due days count from the host's clock, which stands at 15/12/2026 unless a test
// moves it, so records must be in place before the window is made and shown.
class RenewalWindowTest : public testing::Test {
  protected:
    // Parks the pointer far from the windows under test, so that none of them opens beneath it and
    // gets hover events that no test asked for.
    RenewalWindowTest() { QCursor::setPos(QPoint(5000, 5000)); }

    // Four persons: two due in the default days, one far from due, one without a date of issue.
    void StoreSample() {
        // The order matters: a certificate is reported to the card by its place in the archive
        // counted from 1, so Rossi is 2 and Neri is 4. With today at 15/12/2026, IssuedFor(12)
        // gives 27/12/2026 as last valid day and IssuedFor(-3) gives 12/12/2026. Neri's 31/02/2026
        // is no calendar day, which sends that record to the second list.
        test::StoreRecords(folder.path(), {
                                              test::Issued("Verdi Luca", "04/04/2004", IssuedFor(12)),
                                              test::Issued("Rossi Mario", "01/02/1980", IssuedFor(-3)),
                                              test::Issued("Gialli Ugo", "07/07/2007", IssuedFor(45)),
                                              test::Issued("Neri Paola", "06/06/2006", "31/02/2026"),
                                          });
        // The card's name is in capitals while the certificate has "Rossi Mario": the telephone
        // must be found without regard to case. The other persons have no card, so their telephone
        // column stays blank.
        test::AppendCards(folder.path(), {test::PatientCard("ROSSI MARIO", "01/02/1980", {"333 1234567", "", "", ""})});
    }

    // Copies the lines of the second list, where certificates without a usable date of issue go;
    // the lines are UTF-8 and become QString for comparison.
    QStringList UndatedItems(const QWidget& window) {
        QStringList items;
        for (const std::string_view line : Find<SummaryList>(window, "lstNonValide").Lines()) {
            items.push_back(QString::fromUtf8(line));
        }
        return items;
    }

    // Types days into a spin box and confirms them with Return, as a person would.
    void TypeDays(QWidget& window, const char* name, const QString& days) {
        // selectAll makes the digits replace the value already in the box; without it they would
        // be added to the 30 that is there. Return then commits the number, which is what
        // refreshes the list.
        auto& box = Find<QSpinBox>(window, name);
        box.setFocus();
        box.selectAll();
        QTest::keyClicks(&box, days);
        QTest::keyClick(&box, Qt::Key_Return);
    }

    // Declared before host, which is built from its path. Members are destroyed in reverse order,
    // so the folder outlives both host and card.
    test::TempFolder folder;
    test::ScriptedHost host{folder.path()};
    test::RecordingCertificateCard card;
};

TEST_F(RenewalWindowTest, ListsTheCertificatesDueByLastValidDayWithTheTelephoneAndTheUndatedApart) {
    StoreSample();
    TfrmScadenze window(host, card);
    test::ShowActive(window);

    EXPECT_EQ(window.windowTitle(), " Certificati in scadenza");
    EXPECT_EQ(Find<QSpinBox>(window, "spnScaduti").value(), 30);
    EXPECT_EQ(Find<QSpinBox>(window, "spnInScadenza").value(), 30);
    const QStringList items = test::ItemsOf(window);
    // Rossi comes first although stored second, because 12/12 precedes 27/12. Gialli, due in 45
    // days, lies beyond the default 30. The check is an ASSERT since two items are indexed below.
    ASSERT_EQ(test::ListedNames(window), (QStringList{"Rossi Mario", "Verdi Luca"}));
    EXPECT_TRUE(items[0].contains(QStringLiteral("01/02/1980  Scade 12/12/2026    -3 gg  333 1234567      Emesso il ")))
        << items[0].toStdString();
    // Verdi has no telephone, yet "Emesso il" starts in the same column as in Rossi's line: the
    // blank telephone keeps its full width.
    EXPECT_TRUE(items[1].contains(QStringLiteral("04/04/2004  Scade 27/12/2026    12 gg                   Emesso il ")))
        << items[1].toStdString();
    // The count covers the due certificates alone; Neri, listed apart, is not in the 2.
    EXPECT_EQ(Find<QLabel>(window, "lblTrovate").text(), "Il presente riepilogo contiene 2 schede.");
    ASSERT_EQ(UndatedItems(window).size(), 1);
    EXPECT_TRUE(UndatedItems(window)[0].startsWith(QStringLiteral("Neri Paola")));
    EXPECT_TRUE(Find<QLineEdit>(window, "txtTrova").hasFocus());
    EXPECT_TRUE(host.messages.empty());
}

// Today is the program's clock: a certificate dated after it is listed apart with its reason and
// the renewal due stays; once its day has come it is the person's latest.
TEST_F(RenewalWindowTest, ACertificateDatedAfterTodayIsListedApartAndTheRenewalDueStays) {
    test::StoreRecords(folder.path(), {
                                          test::Issued("Bianchi Nicolò", "03/03/1990", "28/12/2025"),
                                          test::Issued("Bianchi Nicolò", "03/03/1990", "28/12/2062"),
                                      });
    {
        // The window lives in its own block so that it is gone before the clock moves and a second
        // one is built on the same archive.
        TfrmScadenze window(host, card);
        test::ShowActive(window);
        EXPECT_EQ(test::ListedNames(window), QStringList{"Bianchi Nicolò"});
        ASSERT_EQ(UndatedItems(window).size(), 1);
        const QString undated = UndatedItems(window)[0];
        EXPECT_TRUE(undated.startsWith(QStringLiteral("Bianchi Nicolò"))) << undated.toStdString();
        EXPECT_TRUE(undated.contains(QStringLiteral("Data emissione: 28/12/2062"))) << undated.toStdString();
        EXPECT_TRUE(undated.endsWith(QStringLiteral("(è successiva a oggi)"))) << undated.toStdString();
    }
    // Moves the clock to the day of the later certificate before the new window is made, since the
    // lists are worked out from the host's date.
    host.now = QDateTime(QDate(2062, 12, 28), QTime(9, 0));
    TfrmScadenze window(host, card);
    test::ShowActive(window);
    // The certificate of 28/12/2062 now counts as valid and replaces the one of 2025 for this
    // person. It has just been issued, so it is not due within 30 days, and nothing is left for
    // either list.
    EXPECT_TRUE(test::ListedNames(window).isEmpty());
    EXPECT_TRUE(UndatedItems(window).isEmpty());
}

// At the window's own size, without scrolling, a line shows the name, the birth date, the last
// valid day, the days left and a telephone of 15 characters; the date of issue follows.
TEST_F(RenewalWindowTest, ALineShowsWhoToCallAndWhenWithinTheListsWidth) {
    // Exactly 15 characters, the longest telephone the line must show whole.
    const QString telephone = QStringLiteral("+39 0331 234567");
    test::StoreRecords(folder.path(), {test::Issued("Sangiorgi Ferrarese Margherita", "01/02/1980", IssuedFor(-3))});
    test::AppendCards(folder.path(), {test::PatientCard("Sangiorgi Ferrarese Margherita", "01/02/1980",
                                                        {telephone.toStdString(), "", "", ""})});
    TfrmScadenze window(host, card);
    test::ShowActive(window);

    const auto& list = Find<SummaryList>(window, "lstRecords");
    const QStringList items = test::ItemsOf(window);
    ASSERT_EQ(items.size(), 1);
    const QString& line = items[0];
    // Number of characters up to the end of the telephone. If the telephone were not found,
    // indexOf would give -1 and seen would be 14, which the next check rejects because it must
    // exceed 15.
    const qsizetype seen = line.indexOf(telephone) + telephone.size();
    ASSERT_GT(seen, telephone.size()) << line.toStdString();
    for (const QString& part : {QStringLiteral("01/02/1980"), QStringLiteral("Scade 12/12/2026"),
                                QStringLiteral("  -3 gg")}) {
        EXPECT_LT(line.indexOf(part), seen) << part.toStdString() << " in " << line.toStdString();
    }
    // Only the start of the name is required, so a long name may be cut to keep the columns after
    // it in view.
    EXPECT_TRUE(line.startsWith(QStringLiteral("Sangiorgi Ferrarese")));
    EXPECT_TRUE(line.endsWith(QStringLiteral("Emesso il ") + QString::fromStdString(IssuedFor(-3))))
        << line.toStdString();

    // Measures the painted width of the first seen characters of row 0, not of the whole line: the
    // date of issue may run past the right edge.
    EXPECT_LE(test::PaintedEnd(list, 0, seen), list.viewport()->width());
    EXPECT_EQ(list.horizontalScrollBar()->value(), 0);
}

// Framed as the other list windows: a title, no buttons in it; each command named by its caption.
TEST_F(RenewalWindowTest, FramedAsTheOtherListWindowsWithCommandsNamedByTheirCaptions) {
    TfrmScadenze window(host, card);
    test::ShowActive(window);
    const Qt::WindowFlags flags = window.windowFlags();
    for (const Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                        Qt::WindowCloseButtonHint, Qt::WindowContextHelpButtonHint}) {
        EXPECT_FALSE(flags.testFlag(button)) << button;
    }
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(window.size(), QSize(862, 665));
    // A screen reader announces the accessible name, so it must equal the caption on the button;
    // any longer explanation belongs in the description, as checked below for btnEsporta.
    for (QPushButton* button : window.findChildren<QPushButton*>()) {
        EXPECT_EQ(QAccessible::queryAccessibleInterface(button)->text(QAccessible::Name), button->text())
            << button->objectName().toStdString();
    }
    EXPECT_EQ(Find<QPushButton>(window, "btnEsporta").accessibleDescription(),
              "Esporta l'elenco in un file di Microsoft Excel.");
}

TEST_F(RenewalWindowTest, TheDaysRowShowsEveryCaptionWholeAndNoControlOverAnother) {
    TfrmScadenze window(host, card);
    test::ShowActive(window);
    // Direct children only: a spin box holds an inner line edit, which would otherwise be counted
    // and would seem to lie over its neighbours. Siblings also share one coordinate system, so
    // their geometries can be compared as they are.
    const QList<QWidget*> row = Find<QWidget>(window, "panGiorni").findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    ASSERT_EQ(row.size(), 8);  // two captions, spin boxes and "giorni", and the two export buttons
    for (const QWidget* control : row) {
        if (const auto* caption = qobject_cast<const QLabel*>(control)) {
            EXPECT_LE(caption->fontMetrics().horizontalAdvance(caption->text()), caption->width())
                << caption->objectName().toStdString();
        }
        // A button needs room for its frame as well as its text, hence sizeHint here and the bare
        // text width for a label.
        if (const auto* button = qobject_cast<const QPushButton*>(control)) {
            EXPECT_LE(button->sizeHint().width(), button->width()) << button->objectName().toStdString();
        }
        for (const QWidget* other : row) {
            // A rectangle intersects itself, so a control is not compared with itself.
            EXPECT_TRUE(control == other || !control->geometry().intersects(other->geometry()))
                << control->objectName().toStdString() << " over " << other->objectName().toStdString();
        }
    }
}

TEST_F(RenewalWindowTest, DaysTypedRefreshTheListAndAreProposedAgainNextTime) {
    StoreSample();
    {
        TfrmScadenze window(host, card);
        test::ShowActive(window);
        TypeDays(window, "spnInScadenza", QStringLiteral("45"));
        // Gialli is due in exactly 45 days and is listed: the limit is inclusive.
        EXPECT_EQ(test::ListedNames(window), (QStringList{"Rossi Mario", "Verdi Luca", "Gialli Ugo"}));
        TypeDays(window, "spnScaduti", QStringLiteral("2"));
        // Rossi expired 3 days ago, more than the 2 now allowed, and drops out, while the 45 days
        // typed before still hold.
        EXPECT_EQ(test::ListedNames(window), (QStringList{"Verdi Luca", "Gialli Ugo"}));
        EXPECT_EQ(Find<QLabel>(window, "lblTrovate").text(), "Il presente riepilogo contiene 2 schede.");
    }
    EXPECT_NE(test::ReadBytes(folder / "Talmiro.ini").find("Giorni dalla scadenza=2"), std::string::npos);
    // A new window on the same folder must take both numbers from the settings and not from the
    // defaults of 30.
    TfrmScadenze again(host, card);
    test::ShowActive(again);
    EXPECT_EQ(Find<QSpinBox>(again, "spnScaduti").value(), 2);
    EXPECT_EQ(Find<QSpinBox>(again, "spnInScadenza").value(), 45);
}

TEST_F(RenewalWindowTest, ADoubleClickShowsTheChosenCertificateAndCloses) {
    StoreSample();
    for (const char* list : {"lstRecords", "lstNonValide"}) {
        // A new window for each list, because the double-click closes the one it is made in.
        TfrmScadenze window(host, card);
        test::ShowActive(window);
        auto& items = Find<SummaryList>(window, list);
        const QRect first = items.visualRect(items.model()->index(0, 0));
        // Item views take mouse events on their viewport, and visualRect is given in its
        // coordinates; a click sent to the list itself would miss the row.
        QTest::mouseDClick(items.viewport(), Qt::LeftButton, {}, first.center());
        EXPECT_FALSE(window.isVisible()) << list;
    }
    // The numbers are places in the archive, not rows: both certificates were on row 0 of their
    // list.
    EXPECT_EQ(card.shown, (std::vector<ShownCertificate>{{"Rossi Mario", 2}, {"Neri Paola", 4}}));
    EXPECT_EQ(card.records[0].Text(CertificateField::Data), IssuedFor(-3));
}

TEST_F(RenewalWindowTest, ReturnOnAChosenLineShowsTheCertificateAsADoubleClickDoes) {
    StoreSample();
    for (const char* list : {"lstRecords", "lstNonValide"}) {
        TfrmScadenze window(host, card);
        test::ShowActive(window);
        auto& items = Find<SummaryList>(window, list);
        // A single click only chooses the line and leaves the window open; Return is what shows
        // the certificate.
        QTest::mouseClick(items.viewport(), Qt::LeftButton, {}, items.visualRect(items.model()->index(0, 0)).center());
        QTest::keyClick(&items, Qt::Key_Return);
        EXPECT_FALSE(window.isVisible()) << list;
    }
    EXPECT_EQ(card.shown, (std::vector<ShownCertificate>{{"Rossi Mario", 2}, {"Neri Paola", 4}}));
}

TEST_F(RenewalWindowTest, TrovaFindsInTheList) {
    StoreSample();
    TfrmScadenze window(host, card);
    test::ShowActive(window);
    test::FindInListOf(window, QStringLiteral("verdi"));
    // Rows count from 0, so 1 is Verdi Luca, after Rossi Mario; "verdi" in small letters is enough
    // to find it.
    EXPECT_EQ(Find<SummaryList>(window, "lstRecords").Selected(), std::optional<std::size_t>(1));
}

TEST_F(RenewalWindowTest, StampaPrintsTheListAndTheUndatedOnALandscapePage) {
    StoreSample();
    // Wraps the scripted host and sends the print to a PDF. The window gets the wrapper, while the
    // answer to the print dialog is still set on host, before the click.
    test::PrintToFileHost printing(host, test::PathText(folder / "stampa.pdf"));
    TfrmScadenze window(printing, card);
    test::ShowActive(window);
    host.printAnswers = {true};

    QTest::mouseClick(&Find<QPushButton>(window, "btnStampa"), Qt::LeftButton);

    const std::filesystem::path pdf = folder / "stampa.pdf";
    // A font may draw the "fi" of "Certificati" as one glyph, which reads back as a single
    // character; KC normalization restores the two letters so that the searches match.
    const QString text = test::PdfText(pdf).normalized(QString::NormalizationForm_KC);
    EXPECT_TRUE(text.contains(QStringLiteral("Certificati in scadenza")));
    EXPECT_TRUE(text.contains(QStringLiteral("Stampa eseguita in data 15/12/2026")));
    EXPECT_LT(text.indexOf(QStringLiteral("Rossi Mario")), text.indexOf(QStringLiteral("Verdi Luca")));
    EXPECT_TRUE(text.contains(QStringLiteral("333 1234567")));
    EXPECT_LT(text.indexOf(QStringLiteral("Date di rilascio non valide")), text.indexOf(QStringLiteral("Neri Paola")));
    // 842 x 595 points is A4 lying on its side.
    EXPECT_TRUE(test::PdfInfo(pdf, QStringLiteral("Page size")).startsWith(QStringLiteral("842 x 595")));
    EXPECT_TRUE(window.isVisible());
}

TEST_F(RenewalWindowTest, AnUnreadableArchiveIsSaidAndListsNothing) {
    // A directory under the archive's name exists but cannot be read as a file, which forces the
    // read error on any platform.
    std::filesystem::create_directory(folder / "Certificati.pro");
    TfrmScadenze window(host, card);
    test::ShowActive(window);
    EXPECT_TRUE(test::ItemsOf(window).isEmpty());
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Plain, test::kAccessMessage}}));
}

}  // namespace
}  // namespace brevano
