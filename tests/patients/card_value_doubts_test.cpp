// The patient card's doubtful values: a birth date that is no real day or lies ahead, a fiscal
// code that is malformed or fails its check. Each gets its question before the save, with No as
// the button Enter presses; No returns to the field, Yes saves as typed.
#include <gtest/gtest.h>

#include "patients/card_fixture.h"

namespace brevano {
namespace {

using test::RecordedMessage;

// Fills in a patient card, presses "cmdSalva" and compares the recorded messages, the focused
// control and the stored records with what is expected. The rows of Cases go through Fill, and
// Question builds the expected wording, so a changed text is mended in one place. Answers must be
// queued in host.answers before the click; with none queued the script says Yes. Saved records
// stay in the folder until the test ends, so the closing count covers the whole loop.
QString Question(const char* notValid, const char* why) {
    return QStringLiteral("Attenzione: %1 (%2). Salvare comunque la scheda?")
        .arg(QString::fromUtf8(notValid), QString::fromUtf8(why));
}

const char* const kBirth = "la data di nascita non è valida";
const char* const kCode = "il codice fiscale non è valido";

struct Case {
    QString birthDate;
    QString code;
    const char* doubtful;  // the control asked about, or nullptr
    // Empty where doubtful is nullptr; such rows are judged by the kind of their one message.
    QString question;
};

class CardValueDoubtsTest : public test::PatientCardTest {
protected:
    // Name and telephone are filled with plain values because the save refuses a card without its
    // telephone before it asks about a date or code.
    void Fill(const Case& c) {
        Type("txtPaziente", QStringLiteral("Rossi Mario"));
        Type("txtRecapito", QStringLiteral("333 1234567"));
        Type("txtDataNasc", c.birthDate);
        Type("txtCodFisc", c.code);
    }
};

// The test's today is 15/12/2026.
const std::vector<Case>& Cases() {
    // The rows sit on both sides of each limit: today passes and tomorrow is questioned, final U
    // passes and X does not, and lower case is accepted. For the eleven digits, 1234567890 gives
    // 25 from the odd places and 22 from the doubled even ones; 47 needs a 3 to reach 50, so
    // ...903 passes and ...901 fails.
    static const std::vector<Case> cases = {
        {"31/02/1980", "RSSMRA80A01H501U", "txtDataNasc", Question(kBirth, "non è una data reale")},
        {"32/13/1980", "RSSMRA80A01H501U", "txtDataNasc", Question(kBirth, "non è una data reale")},
        {"1/1/80", "RSSMRA80A01H501U", "txtDataNasc", Question(kBirth, "non è una data reale")},
        {"16/12/2026", "RSSMRA80A01H501U", "txtDataNasc", Question(kBirth, "è successiva a oggi")},
        {"01/01/1980", "ABC", "txtCodFisc", Question(kCode, "non è composto da 16 caratteri alfanumerici")},
        {"01/01/1980", "RSSMRA80A01H501", "txtCodFisc", Question(kCode, "non è composto da 16 caratteri alfanumerici")},
        {"01/01/1980", "RSSMRA80A01H501X", "txtCodFisc", Question(kCode, "il carattere di controllo è errato")},
        {"01/01/1980", "12345678901", "txtCodFisc", Question(kCode, "la cifra di controllo è errata")},
        {"01/01/1980", "RSSMRA80A01H501U", nullptr, {}},
        {"15/12/2026", "rssmra80a01h501u", nullptr, {}},
        {"", "12345678903", nullptr, {}},
    };
    return cases;
}

TEST_F(CardValueDoubtsTest, EachDoubtfulValueIsAskedAboutWithNoAsDefaultAndNoReturnsToIt) {
    for (const Case& c : Cases()) {
        const std::string what = (c.birthDate + " " + c.code).toStdString();
        window.ClearPatientCard();
        host.messages.clear();
        Fill(c);
        // No is queued for the valid rows too, so a question asked there by mistake would stop the
        // save and show up in the count of records.
        host.answers.push_back(QMessageBox::No);
        Click("cmdSalva");
        if (!c.doubtful) {
            ASSERT_EQ(host.messages.size(), 1u) << what;
            EXPECT_EQ(host.messages[0].kind, MessageKind::Information) << what;
            // A valid row leaves its No unused; it must go before the next row queues its own.
            host.answers.clear();
            continue;
        }
        // Comparing the whole list also proves that no "saved" message followed the No.
        EXPECT_EQ(host.messages,
                  (std::vector<RecordedMessage>{{MessageKind::Question, c.question, QuestionDefault::No}}))
            << what;
        EXPECT_EQ(FocusedControl(), c.doubtful) << what;
        EXPECT_TRUE(Position().isEmpty()) << what;
    }
    EXPECT_EQ(test::StoredRecords(folder.path()).size(), 3u) << "only the cards without doubts";
}

TEST_F(CardValueDoubtsTest, YesSavesTheValuesAsTyped) {
    Fill(Cases()[0]);
    Click("cmdSalva");  // the script's answer is Yes
    ASSERT_EQ(test::StoredRecords(folder.path()).size(), 1u);
    EXPECT_EQ(test::StoredRecords(folder.path())[0].Text(PatientField::DataNasc), "31/02/1980");
    EXPECT_EQ(Position(), "1");
}

TEST_F(CardValueDoubtsTest, BothDoubtsComeInTheCardsOrderAndANoStopsAtTheFirst) {
    Fill({"30/02/2000", "ABC", nullptr, {}});
    Click("cmdSalva");
    EXPECT_EQ(host.messages,
              (std::vector<RecordedMessage>{
                  {MessageKind::Question, Question(kBirth, "non è una data reale"), QuestionDefault::No},
                  {MessageKind::Question, Question(kCode, "non è composto da 16 caratteri alfanumerici"),
                   QuestionDefault::No},
                  {MessageKind::Information, QStringLiteral("La scheda corrente è stata inserita in archivio.")}}));

    host.messages.clear();
    // The fields still hold the doubtful values, and the earlier Yes is not remembered: the second
    // save asks again, and the No to the date keeps the question on the code from coming.
    host.answers.push_back(QMessageBox::No);
    Click("cmdSalva");
    EXPECT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(FocusedControl(), "txtDataNasc");
}

// The required fields come first: a card without its telephone is refused before any question.
TEST_F(CardValueDoubtsTest, RequiredFieldsAreCheckedBeforeTheDoubts) {
    Type("txtPaziente", QStringLiteral("Rossi Mario"));
    Type("txtDataNasc", QStringLiteral("31/02/1980"));
    Click("cmdSalva");
    ASSERT_EQ(host.messages.size(), 1u);
    EXPECT_EQ(host.messages[0].kind, MessageKind::Warning);
}

}  // namespace
}  // namespace brevano
