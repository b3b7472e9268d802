// Duplica as a renewal: a certificate chosen in the renewal register, or one that has ended or
// ends within the register's days, is copied with today's date of issue and no ECG date; a
// certificate already stored for the same person and day is asked about before saving.
#include <gtest/gtest.h>

#include <QPushButton>

#include "certificates/certificate_list_fixture.h"
#include "certificates/renewal_fixture.h"
#include "certificates/renewal_settings.h"

namespace brevano {
namespace {

using test::IssuedFor;
using test::RecordedMessage;

const QString kDuplicated = QStringLiteral(
    "E' ora possibile apportare le proprie modifiche alla scheda corrente.\n\r\n\r"
    "Al termine premere Salva per inserire la scheda in archivio.");
const QString kRenewal = QStringLiteral(
    "Rinnovo del certificato: la data di rilascio è quella di oggi e la data dell'ECG è da indicare.\n\r\n\r"
    "Al termine premere Salva per inserire il nuovo certificato in archivio.");
const QString kSameIssue = QStringLiteral(
    "Attenzione: esiste già in archivio un certificato di questo paziente con la stessa data di rilascio. "
    "Salvarlo comunque?");
const QString kInserted = QStringLiteral("La scheda corrente è stata inserita in archivio.");
// Written out, so these tests hold only while the program takes 15/12/2026 as the current day.
const QString kToday = QStringLiteral("15/12/2026");

// Opens a stored certificate in two ways: ChooseInRegister goes through the register, cmdPrimo
// straight to the record. The difference matters, since a choice in the register makes Duplica a
// renewal even where the date of issue would not.
class RenewalTest : public test::CertificateWindowTest {
protected:
    TSchedaCertificato Stored(const std::string& issued) {
        TSchedaCertificato record = test::Issued("Verdi Luca", "04/04/2004", issued);
        // Set to true so that a renewal which wrongly copied the flag would show up as a checked
        // box.
        record.SetFlag(CertificateField::Completato, true);
        return record;
    }
    void ChooseInRegister(const char* list, int row) {
        // Queued before the click that opens the register, because the tests read the position as
        // soon as Click returns and the choice must have been made by then.
        host.inTaskWindow.push_back([list, row](QDialog& window) {
            auto& lines = test::Find<SummaryList>(window, list);
            QTest::mouseDClick(lines.viewport(), Qt::LeftButton, {},
                               lines.visualRect(lines.model()->index(row, 0)).center());
        });
        Click("cmdScadenze");
    }
};

TEST_F(RenewalTest, DuplicaFromTheRegisterPreparesTheRenewalAndSaveAddsIt) {
    // IssuedFor(n) gives the date of issue of a certificate that ends n days from today; at 10 the
    // register lists it among the coming ones.
    const std::string issued = IssuedFor(10);
    test::StoreRecords(folder.path(), {Stored(issued)});
    ChooseInRegister("lstRecords", 0);
    ASSERT_EQ(Position(), "1");
    host.messages.clear();

    Click("cmdDuplica");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Information, kRenewal}}));
    EXPECT_EQ(Edit("txtData").text(), kToday);
    EXPECT_EQ(Edit("txtDataECG").text(), "");
    EXPECT_EQ(FocusedControl(), "txtDataECG");
    // An empty position marks a new card, so Salva appends a record and leaves record 1 untouched.
    EXPECT_EQ(Position(), "");
    EXPECT_FALSE(Completato().isChecked());
    EXPECT_EQ(Edit("txtPaziente").text(), "Verdi Luca");

    test::TypeText(&Edit("txtDataECG"), QStringLiteral("14/12/2026"));
    host.messages.clear();
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Information, kInserted}}));
    const std::vector<TSchedaCertificato> stored = test::StoredRecords(folder.path());
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].Text(CertificateField::Data), issued) << "the old certificate stays as it was";
    EXPECT_EQ(stored[1].Text(CertificateField::Data), "15/12/2026");
    EXPECT_EQ(stored[1].Text(CertificateField::DataECG), "14/12/2026");
    EXPECT_EQ(stored[1].Text(CertificateField::Completato), "No");
}

// Chosen among the certificates whose date of issue is no date, it is renewed as well.
TEST_F(RenewalTest, DuplicaOfAnUndatedCertificateFromTheRegisterRenewsIt) {
    // February has no 31st, so the certificate is listed in lstNonValide and has no end to count
    // from. The choice in the register alone makes it a renewal: the next test opens the same date
    // with cmdPrimo and gets a plain copy.
    test::StoreRecords(folder.path(), {Stored("31/02/2026")});
    ChooseInRegister("lstNonValide", 0);
    ASSERT_EQ(Position(), "1");
    Click("cmdDuplica");
    EXPECT_EQ(Edit("txtData").text(), kToday);
    EXPECT_EQ(Edit("txtDataECG").text(), "");
}

TEST_F(RenewalTest, DuplicaRenewsWhatHasEndedOrEndsWithinTheRegistersDays) {
    struct Case {
        std::string issued;
        int comingDays;  // the register's days ahead
        bool renewal;
    };
    // The limit is included: with 30 days ahead, a certificate ending in 30 days is renewed and
    // one ending in 31 is copied as it is, while 45 is within reach once the setting is 60. One
    // that ended 200 days ago is still renewed.
    const Case cases[] = {
        {IssuedFor(-200), 30, true}, {IssuedFor(-1), 30, true},  {IssuedFor(0), 30, true},
        {IssuedFor(30), 30, true},   {IssuedFor(31), 30, false}, {IssuedFor(45), 60, true},
        {"15/12/2026", 30, false},   {"31/02/2026", 30, false},
    };
    for (const Case& c : cases) {
        const std::string what = c.issued + " within " + std::to_string(c.comingDays);
        // StoreRecords appends, so without this cmdPrimo would keep opening the record of the
        // first case.
        std::filesystem::remove(ArchivePath());
        test::StoreRecords(folder.path(), {Stored(c.issued)});
        // The window is already open, so the cases pass only if the days are read from the folder
        // after this point and not kept from the start.
        ASSERT_TRUE(WriteRenewalWindow(folder.path(), {30, c.comingDays}));
        Click("cmdPrimo");
        host.messages.clear();
        Click("cmdDuplica");
        EXPECT_EQ(host.messages,
                  (std::vector<RecordedMessage>{{MessageKind::Information, c.renewal ? kRenewal : kDuplicated}}))
            << what;
        EXPECT_EQ(Edit("txtData").text(), c.renewal ? kToday : QString::fromStdString(c.issued)) << what;
        EXPECT_EQ(Edit("txtDataECG").text(), c.renewal ? QString() : QStringLiteral("10/12/2026")) << what;
        EXPECT_EQ(FocusedControl(), c.renewal ? "txtDataECG" : "txtPaziente") << what;
        EXPECT_EQ(Position(), "") << what;
    }
}

TEST_F(RenewalTest, SavingTheSamePersonsCertificateOfTheSameDayAsksFirstWithNoAsDefault) {
    test::StoreRecords(folder.path(), {Stored("12/12/2026")});
    Click("cmdPrimo");
    Click("cmdDuplica");
    // The same person however typed, the same day however written.
    Edit("txtPaziente").clear();
    // Differs from the stored "Verdi Luca" in capitals and by a doubled blank, as 4/4/2004 below
    // differs from 04/04/2004 in its zeros; the match must be found all the same.
    Type("txtPaziente", QStringLiteral("VERDI  luca"));
    Edit("txtData").clear();
    Type("txtData", QStringLiteral("12/12/2026"));
    Edit("txtDataNasc").clear();
    Type("txtDataNasc", QStringLiteral("4/4/2004"));
    host.messages.clear();
    host.answers = {QMessageBox::No};
    Click("cmdSalva");
    EXPECT_EQ(host.messages,
              (std::vector<RecordedMessage>{{MessageKind::Question, kSameIssue, QuestionDefault::No}}));
    // After No the card stays unsaved, with the focus on the date of issue so that it can be
    // corrected.
    EXPECT_EQ(FocusedControl(), "txtData");
    EXPECT_EQ(Position(), "");
    EXPECT_EQ(test::StoredRecords(folder.path()).size(), 1u);

    host.messages.clear();
    // The card has not changed since the refusal, so the second click raises the question again;
    // Yes then appends it as record 2.
    host.answers = {QMessageBox::Yes};
    Click("cmdSalva");
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Question, kSameIssue, QuestionDefault::No},
                                                          {MessageKind::Information, kInserted}}));
    EXPECT_EQ(Position(), "2");
    EXPECT_EQ(test::StoredRecords(folder.path()).size(), 2u);
}

TEST_F(RenewalTest, NoQuestionForAnotherDayAnotherPersonOrTheRecordItself) {
    test::StoreRecords(folder.path(), {Stored("12/12/2026")});
    // Name, date of birth and date of issue must all agree for the question to come up, so
    // changing one is enough to avoid it. The archive grows from one record to four over the
    // rounds, and no two of them agree in all three.
    const std::pair<const char*, QString> changes[] = {
        {"txtData", QStringLiteral("13/12/2026")},
        {"txtPaziente", QStringLiteral("Verdi Luigi")},
        {"txtDataNasc", QStringLiteral("05/04/2004")},
    };
    for (const auto& [field, text] : changes) {
        Click("cmdPrimo");
        Click("cmdDuplica");
        Edit(field).clear();
        Type(field, text);
        host.messages.clear();
        Click("cmdSalva");
        EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Information, kInserted}})) << field;
    }
    // This time record 1 itself is changed and saved, not a copy. It agrees with its own stored
    // form in name and both dates, so the search for a duplicate has to leave out the record being
    // saved.
    Click("cmdPrimo");
    Type("txtLibero", QStringLiteral(" e altro"));
    host.messages.clear();
    Click("cmdSalva");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Information);
}

}  // namespace
}  // namespace brevano
