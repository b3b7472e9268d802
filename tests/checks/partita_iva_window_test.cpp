/*
 * Drives the window that checks an Italian VAT number the way a user does, with keys and clicks,
 * and compares what it tells its host with the exact Italian messages. A table of numbers feeds
 * one parameterised test: each row is typed or prefilled, the field is compared with what it
 * should show, the check button is clicked, and the single recorded message is compared. The other
 * tests take the same fixture without the table and cover the opening state, the keys the field
 * discards, the length limit and the ways of closing. Each test gets a fresh host and window, so
 * no message carries over.
 */
#include <gtest/gtest.h>

#include <QLabel>

#include "checks/PartitaIVA.h"
#include "checks/check_window_driving.h"

namespace brevano {
namespace {

using test::Entry;
using test::Find;
using test::Outcome;
using test::RecordedMessage;

const QString kLengthWarning =
    QStringLiteral("Attenzione: la partita IVA deve essere composta da 11 caratteri numerici.");
// Ends in a blank because the row's validEnding follows directly: "...Ufficio IVA del Comune di
// Milano 1."
const QString kValidStart =
    QStringLiteral("Il numero di partita IVA digitato risulta VALIDO.\r\n\r\nE' stato rilasciato dall'Ufficio IVA ");
const QString kWrong = QStringLiteral(
    "Attenzione: il numero di partita IVA digitato risulta ERRATO!\r\n\r\nNon è quindi possibile fornire "
    "informazioni relative all'Ufficio IVA che lo ha rilasciato.");

class PartitaIvaWindowTest : public testing::Test {
  protected:
    // Shown before each test body, since in Qt a field has the focus only while its window is the
    // active one.
    PartitaIvaWindowTest() : host({}), window(host) { test::ShowActive(window); }

    QLineEdit& field() { return Find<QLineEdit>(window, "txtPartitaIva"); }

    // Must stay above window: members are built in this order and destroyed in reverse, so the
    // window receives a finished host and is gone before it.
    test::ScriptedHost host;
    TfrmPartitaIva window;
};

struct NumberCase {
    const char* name;
    // Typed sends keystrokes, which the field filters; Prefilled hands the text over through
    // PrefillNumber, the way a letter or a blank gets into the field.
    Entry entry;
    const char* text;
    // What the field holds before the check, which differs from text when typing drops characters:
    // "1a2 3B4567.015-7" shows as "12345670157".
    const char* shown;
    Outcome outcome;
    const char* validEnding = "";  // how the VALIDO message ends
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// NumberCase. Without it a failing row would be printed as raw bytes.
void PrintTo(const NumberCase& row, std::ostream* out) { *out << row.text; }

// Check digits worked out by hand: odd places add the digit, even places the digits of its
// double, and the check digit is (10 - sum mod 10) mod 10. 1234567015: 1+3+5+7+1 = 17 and
// 4+8+(1+2)+0+(1+0) = 16; 33 gives 7.
const NumberCase kNumbers[] = {
    {"MilanoExample", Entry::Typed, "12345670157", "12345670157", Outcome::Valid, "del Comune di Milano 1."},
    {"ElevenZeros", Entry::Typed, "00000000000", "00000000000", Outcome::Valid, "del Comune di ."},
    // 0000000103: 2 + 0 + 6 = 8, so 2; office 103 has no name.
    {"UnknownOffice103", Entry::Typed, "00000001032", "00000001032", Outcome::Valid, "del Comune di ."},
    // 0000000120: 2 + 2 + 0 = 4, so 6. 0000000101: 2 + 0 + 2 = 4, so 6.
    {"Office120", Entry::Typed, "00000001206", "00000001206", Outcome::Valid, "del Comune di Bologna 2."},
    {"Office101", Entry::Typed, "00000001016", "00000001016", Outcome::Valid, "del Comune di Bologna 2."},
    // 1 + 9 = 10: the check digit is 0, not 10.
    {"SumOfTenGivesZero", Entry::Typed, "10900000000", "10900000000", Outcome::Valid, "del Comune di ."},
    // Only even places are doubled: five 8s there give 5 x 7 = 35, so 5.
    {"EvenPlacesAreDoubled", Entry::Typed, "08080808085", "08080808085", Outcome::Valid, "del Comune di ."},
    {"WrongLastDigit", Entry::Typed, "12345670158", "12345670158", Outcome::Wrong},
    {"LetterAmongElevenPlaced", Entry::Prefilled, "1234567015A", "1234567015A", Outcome::Wrong},
    {"BlankAmongElevenPlaced", Entry::Prefilled, "12345 70157", "12345 70157", Outcome::Wrong},
    {"TenDigits", Entry::Typed, "1234567015", "1234567015", Outcome::WrongLength},
    {"Empty", Entry::Typed, "", "", Outcome::WrongLength},
    {"TwelvePlacedByTheOpener", Entry::Prefilled, "123456701570", "123456701570", Outcome::WrongLength},
    {"TypingStopsAtEleven", Entry::Typed, "123456701579", "12345670157", Outcome::Valid, "del Comune di Milano 1."},
    {"LettersAndBlanksAreNotTyped", Entry::Typed, "1a2 3B4567.015-7", "12345670157", Outcome::Valid,
     "del Comune di Milano 1."},
};

// Adds the parameter to the plain fixture, so the TEST_F cases below run once each and not once
// for every row.
class PartitaIvaCases : public PartitaIvaWindowTest, public testing::WithParamInterface<NumberCase> {};

TEST_P(PartitaIvaCases, ControllaGivesTheExpectedMessage) {
    const NumberCase& row = GetParam();
    if (row.entry == Entry::Typed) {
        test::TypeText(&field(), QString::fromUtf8(row.text));
    } else {
        window.PrefillNumber(QString::fromUtf8(row.text));
    }
    // Stops the row here if the field differs, because the message would then be about another
    // number.
    ASSERT_EQ(field().text(), QString::fromUtf8(row.shown));
    test::ClickControlla(window);

    const RecordedMessage expected =
        row.outcome == Outcome::Valid
            ? RecordedMessage{MessageKind::Information, kValidStart + QString::fromUtf8(row.validEnding)}
        : row.outcome == Outcome::Wrong ? RecordedMessage{MessageKind::Warning, kWrong}
                                        : RecordedMessage{MessageKind::Warning, kLengthWarning};
    // Comparing the whole vector also fails on a second message or on none.
    EXPECT_EQ(host.messages, std::vector<RecordedMessage>{expected});
    test::ExpectWindowAfterCheck(window, field(), row.outcome);
}

// The row's name becomes the end of the test's name, so it must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Numbers, PartitaIvaCases, testing::ValuesIn(kNumbers),
                         [](const testing::TestParamInfo<NumberCase>& info) { return std::string(info.param.name); });

TEST_F(PartitaIvaWindowTest, OpensCentredWithTheFocusInTheField) {
    EXPECT_EQ(window.objectName(), "frmPartitaIva");
    EXPECT_EQ(window.windowTitle(), " Controllo partita IVA");
    test::ExpectCheckWindowShape(window, QSize(480, 254));
    EXPECT_EQ(Find<QLabel>(window, "lblTitolo").text(),
              "Immettere il numero di partita IVA e premere il pulsante di controllo.");
    EXPECT_EQ(field().maxLength(), 11);
    EXPECT_TRUE(field().hasFocus());
    EXPECT_EQ(test::Controlla(window).cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Find<QPushButton>(window, "btnChiudi").cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(PartitaIvaWindowTest, EnterOnlyMovesTheFocusToControlla) {
    test::TypeText(&field(), QStringLiteral("12345670157"));
    // Eleven digits are in the field, so a check started by Return would leave a message; the
    // empty list shows that only the focus moved.
    QTest::keyClick(&field(), Qt::Key_Return);
    EXPECT_TRUE(test::Controlla(window).hasFocus());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(window.isVisible());
}

TEST_F(PartitaIvaWindowTest, TabHomeAndEndAreDiscardedWhileTheEditingKeysWork) {
    test::TypeText(&field(), QStringLiteral("1234"));
    QTest::keyClick(&field(), Qt::Key_Tab);
    EXPECT_TRUE(field().hasFocus()) << "Tab does not leave the field";
    // Had Home worked, the 5 would go in front and give "51234".
    QTest::keyClick(&field(), Qt::Key_Home);
    test::TypeText(&field(), QStringLiteral("5"));
    EXPECT_EQ(field().text(), "12345") << "Home did not move the caret";
    // Two steps left put the caret between 3 and 4. With End discarded, Backspace removes the 3
    // and leaves "1245"; had End worked, it would remove the 5. Delete then takes the 4, Right
    // passes the 5, and the 9 lands at the end.
    QTest::keyClick(&field(), Qt::Key_Left);
    QTest::keyClick(&field(), Qt::Key_Left);
    QTest::keyClick(&field(), Qt::Key_End);
    QTest::keyClick(&field(), Qt::Key_Backspace);
    EXPECT_EQ(field().text(), "1245") << "Left moved the caret, End did not";
    QTest::keyClick(&field(), Qt::Key_Delete);
    EXPECT_EQ(field().text(), "125");
    QTest::keyClick(&field(), Qt::Key_Right);
    test::TypeText(&field(), QStringLiteral("9"));
    EXPECT_EQ(field().text(), "1259");
}

TEST_F(PartitaIvaWindowTest, ALongerNumberFromTheOpenerStaysWholeButTypingStopsAtEleven) {
    // Thirteen digits. Qt's setText cuts a text at maxLength, so this would fail if the number
    // were simply set under the limit of 11.
    window.PrefillNumber(QStringLiteral("0123456789012"));
    EXPECT_EQ(field().text(), "0123456789012");
    field().setFocus();
    // Twelve digits remain, still over the limit, so the 9 typed next is refused. Once the field
    // is emptied the usual limit holds, and the last two of the thirteen digits typed are dropped.
    QTest::keyClick(&field(), Qt::Key_Backspace);
    test::TypeText(&field(), QStringLiteral("9"));
    EXPECT_EQ(field().text(), "012345678901") << "shortened, it cannot grow again";
    field().selectAll();
    QTest::keyClick(&field(), Qt::Key_Backspace);
    test::TypeText(&field(), QStringLiteral("9876543210987"));
    EXPECT_EQ(field().text(), "98765432109");
}

TEST_F(PartitaIvaWindowTest, ChiudiClosesWithoutACheck) {
    test::TypeText(&field(), QStringLiteral("12345670158"));
    QTest::mouseClick(&Find<QPushButton>(window, "btnChiudi"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(PartitaIvaWindowTest, EscapeKeepsItOpenAndTheCloseBoxActsAsChiudi) {
    // The first ten digits call for a check digit of 7, not 0, so a check run by mistake would
    // show up as the ERRATO warning.
    test::TypeText(&field(), QStringLiteral("01234567890"));
    test::ExpectEscapeKeepsItOpenAndTheCloseBoxActsAsChiudi(window, field(), host);
}

}  // namespace
}  // namespace brevano
