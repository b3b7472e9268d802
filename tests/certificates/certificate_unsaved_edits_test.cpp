// Every way out of the certificate window with what was typed on it: the question about the
// edits, and what each answer does to the card and to the archive.
#include <gtest/gtest.h>

#include <QPushButton>
#include <functional>

#include "certificates/certificate_list_fixture.h"

namespace brevano {
namespace {

using test::Find;
using test::RecordedMessage;

const QString kSaveChanges = QStringLiteral("La scheda è stata modificata. Salvare le modifiche?");
const QString kTyped = QStringLiteral("Medicina dello sport");

// A certificate window on an archive of three certificates, showing record 2 after navigating
// to it.
struct Bench {
    // Ends on record 2 of 3, so that a step either way leads to a different position: 1 backwards,
    // 3 forwards. The messages are cleared last, which leaves Asked to count what happens after
    // the set-up.
    Bench() {
        test::StoreRecords(folder.path(), {test::Certificate("PRIMO", "11/12/2026"),
                                           test::Certificate("SECONDO", "12/12/2026"),
                                           test::Certificate("TERZO", "13/12/2026")});
        QCursor::setPos(QPoint(5000, 5000));
        test::ShowActive(window);
        Click("cmdPrimo");
        Click("cmdAvanti");
        host.messages.clear();
    }
    void Click(const char* name) { QTest::mouseClick(&Find<QAbstractButton>(window, name), Qt::LeftButton); }
    QLineEdit& Edit(const char* name) { return Find<QLineEdit>(window, name); }
    QString Position() { return Find<QLabel>(window, "lblPosizione").text(); }
    void TypeLibero() {
        Edit("txtLibero").setFocus();
        Edit("txtLibero").selectAll();
        test::TypeText(&Edit("txtLibero"), kTyped);
    }
    // Takes a record number counted from 1 and reads the archive on disk, not the window, so a
    // test sees what was really saved. With fewer records than n, at() throws and the test fails.
    std::string StoredLibero(int n) {
        return test::StoredRecords(folder.path()).at(n - 1).Text(CertificateField::Libero);
    }
    // Exactly one question counts as asked: a way out that put it twice would fail the tests just
    // as one that never put it.
    bool Asked() {
        return std::count(host.messages.begin(), host.messages.end(),
                          RecordedMessage{MessageKind::SaveQuestion, kSaveChanges}) == 1;
    }

    test::TempFolder folder;
    test::ScriptedHost host{folder.path()};
    TfrmCertificati window{host};
};

// Double-clicks the row of the list window's list.
std::function<void(QDialog&)> ChooseRow(const char* list, int row, bool search = false) {
    // The returned function runs later, when the host opens the list window, so it takes its
    // arguments by value. The search has to be clicked before the row is looked up, since the list
    // has no rows to click until then.
    return [list, row, search](QDialog& window) {
        if (search) QTest::mouseClick(&Find<QPushButton>(window, "btnCerca"), Qt::LeftButton);
        auto& lines = Find<SummaryList>(window, list);
        QTest::mouseDClick(lines.viewport(), Qt::LeftButton, {}, lines.visualRect(lines.model()->index(row, 0)).center());
    };
}

struct Way {
    const char* name;
    std::function<void(Bench&)> take;
    // Tells whether the way out went through. It has to be false while record 2 is still on the
    // card, because the Cancel test relies on that: the duplicate therefore checks the empty
    // position too, as the name "SECONDO" is there before the click.
    std::function<bool(Bench&)> taken;
};

const std::vector<Way>& Ways() {
    const auto at = [](const char* position) {
        return [position](Bench& b) { return b.Position() == QString::fromLatin1(position); };
    };
    const auto click = [](const char* name) { return [name](Bench& b) { b.Click(name); }; };
    static const std::vector<Way> ways = {
        {"cmdPrimo", click("cmdPrimo"), at("1")},
        {"cmdIndietro", click("cmdIndietro"), at("1")},
        {"cmdAvanti", click("cmdAvanti"), at("3")},
        {"cmdUltimo", click("cmdUltimo"), at("3")},
        {"cmdTrova",
         [](Bench& b) {
             // The choice is queued before the click because the list window opens and closes
             // inside it. Row 2 of the unfiltered search is the third record, hence position 3.
             b.host.inTaskWindow.push_back(ChooseRow("lstRecords", 2, true));
             b.Click("cmdTrova");
         },
         at("3")},
        {"cmdDaCompletare",
         [](Bench& b) {
             b.host.inTaskWindow.push_back(ChooseRow("lstRecords", 0));  // sorted: PRIMO first
             b.Click("cmdDaCompletare");
         },
         at("1")},
        {"cmdNuovo", click("cmdNuovo"),
         [](Bench& b) { return b.Position().isEmpty() && b.Edit("txtPaziente").text().isEmpty(); }},
        {"cmdDuplica", click("cmdDuplica"),
         [](Bench& b) { return b.Position().isEmpty() && b.Edit("txtPaziente").text() == "SECONDO"; }},
        {"cmdEsci", click("cmdEsci"), [](Bench& b) { return !b.window.isVisible(); }},
        {"close box", [](Bench& b) { b.window.close(); }, [](Bench& b) { return !b.window.isVisible(); }},
    };
    return ways;
}

TEST(CertificateUnsavedEdits, NothingIsAskedWhenNothingWasTyped) {
    for (const Way& way : Ways()) {
        Bench bench;
        way.take(bench);
        EXPECT_FALSE(bench.Asked()) << way.name;
        EXPECT_TRUE(way.taken(bench)) << way.name;
    }
}

TEST(CertificateUnsavedEdits, YesSavesTheEditsFirstThenGoesOn) {
    for (const Way& way : Ways()) {
        Bench bench;
        bench.TypeLibero();
        // Answers are queued before the way out is taken, since the question comes up while the
        // click or the closing is being handled.
        bench.host.answers.push_back(QMessageBox::Yes);
        way.take(bench);
        EXPECT_TRUE(bench.Asked()) << way.name;
        EXPECT_EQ(bench.StoredLibero(2), kTyped.toStdString()) << way.name;
        // Still three records: the edits go into record 2 in place, even on the way to a new or
        // duplicated card.
        EXPECT_EQ(test::StoredRecords(bench.folder.path()).size(), 3u) << way.name;
        EXPECT_TRUE(way.taken(bench)) << way.name;
    }
}

TEST(CertificateUnsavedEdits, NoDropsTheEditsAndGoesOn) {
    for (const Way& way : Ways()) {
        Bench bench;
        const std::string before = bench.StoredLibero(2);
        bench.TypeLibero();
        bench.host.answers.push_back(QMessageBox::No);
        way.take(bench);
        EXPECT_TRUE(bench.Asked()) << way.name;
        EXPECT_EQ(bench.StoredLibero(2), before) << way.name;
        EXPECT_TRUE(way.taken(bench)) << way.name;
    }
}

TEST(CertificateUnsavedEdits, CancelStaysOnTheCardWithWhatWasTyped) {
    for (const Way& way : Ways()) {
        Bench bench;
        const std::string before = bench.StoredLibero(2);
        bench.TypeLibero();
        bench.host.answers.push_back(QMessageBox::Cancel);
        way.take(bench);
        EXPECT_TRUE(bench.Asked()) << way.name;
        EXPECT_EQ(bench.StoredLibero(2), before) << way.name;
        EXPECT_FALSE(way.taken(bench)) << way.name;
        EXPECT_TRUE(bench.window.isVisible()) << way.name;
        EXPECT_EQ(bench.Position(), "2") << way.name;
        EXPECT_EQ(bench.Edit("txtLibero").text(), kTyped) << way.name;
    }
}

// A Yes whose save stops at a question about a date stays on the card.
TEST(CertificateUnsavedEdits, YesWhoseSaveIsRefusedStaysOnTheCard) {
    Bench bench;
    bench.Edit("txtDataECG").setFocus();
    bench.Edit("txtDataECG").selectAll();
    test::TypeText(&bench.Edit("txtDataECG"), QStringLiteral("32/13/2026"));
    // The answers are used in order: Yes to saving the edits, then No to the question about the
    // date, which has neither a real day nor a real month. The refused save also stops the move to
    // the last record.
    bench.host.answers = {QMessageBox::Yes, QMessageBox::No};
    bench.Click("cmdUltimo");
    ASSERT_EQ(bench.host.messages.size(), 2u);
    EXPECT_EQ(bench.host.messages[0].kind, MessageKind::SaveQuestion);
    EXPECT_EQ(bench.host.messages[1].kind, MessageKind::Question);
    EXPECT_EQ(bench.Position(), "2");
    EXPECT_EQ(bench.Edit("txtDataECG").text(), "32/13/2026");
}

// What the patient search imports is the person's choice, as typing is.
TEST(CertificateUnsavedEdits, AnImportIsAnEditAndAShownRecordIsNot) {
    Bench bench;
    // The record shown replaces the card's content from outside and becomes the state that edits
    // are measured against, so leaving it raises no question.
    bench.window.ShowCertificateRecord(test::Certificate("DALLA LISTA", "01/12/2026"), 1);
    bench.Click("cmdUltimo");
    EXPECT_FALSE(bench.Asked());

    bench.window.ImportPerson({"Bianchi Giulia", "03/11/2011", "Cesena FC", "Via Emilia 45"});
    // Cancel keeps the card as it is, which lets the last check find the imported name still on
    // it.
    bench.host.answers.push_back(QMessageBox::Cancel);
    bench.Click("cmdNuovo");
    EXPECT_TRUE(bench.Asked());
    EXPECT_EQ(bench.Edit("txtPaziente").text(), "Bianchi Giulia");
}

}  // namespace
}  // namespace brevano
