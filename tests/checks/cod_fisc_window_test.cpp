#include <gtest/gtest.h>

#include <QLabel>

#include "checks/CodFisc.h"
#include "checks/check_window_driving.h"

namespace brevano {
namespace {

using test::Entry;
using test::Find;
using test::Outcome;
using test::RecordedMessage;

const QString kLengthWarning =
    QStringLiteral("Attenzione: il codice fiscale deve essere composto da 16 caratteri alfanumerici.");
const QString kValid = QStringLiteral("Il codice fiscale digitato è VALIDO.");
const QString kWrong = QStringLiteral("Attenzione: il codice fiscale digitato è ERRATO.");

class CodFiscWindowTest : public testing::Test {
  protected:
    CodFiscWindowTest() : host({}), window(host) { test::ShowActive(window); }

    QLineEdit& field() { return Find<QLineEdit>(window, "txtCodFisc"); }

    test::ScriptedHost host;
    TfrmCodFisc window;
};

struct CodeCase {
    const char* name;
    Entry entry;
    const char* text;   // UTF-8, as typed or placed
    const char* shown;  // the field's text when "Controlla" is pressed
    Outcome outcome;
};

void PrintTo(const CodeCase& row, std::ostream* out) { *out << row.text; }

// Check letters worked out by hand from the two tables: 'A' + (sum mod 26). BNCLRA85M41F205:
// odd places B0 C5 R8 8=19 M18 1=0 2=5 5=13 make 68, even places N13 L11 A0 5 4 F5 0 make 38;
// 106 mod 26 = 2, so C. The valid codes together put every character 0..9 and A..Z at least once
// at an odd and at an even place.
const CodeCase kCodes[] = {
    {"ValidExample", Entry::Typed, "BNCLRA85M41F205C", "BNCLRA85M41F205C", Outcome::Valid},
    {"WrongCheckLetter", Entry::Typed, "BNCLRA85M41F205D", "BNCLRA85M41F205D", Outcome::Wrong},
    {"SmallLettersBecomeCapitals", Entry::Typed, "bnclra85m41f205c", "BNCLRA85M41F205C", Outcome::Valid},
    {"DigitInSixteenthPlace", Entry::Typed, "BNCLRA85M41F2052", "BNCLRA85M41F2052", Outcome::Wrong},
    // 15th place 5 (odd 13) becomes R (odd 8): 101 mod 26 = 23, X.
    {"OmocodeLetterInOnePlace", Entry::Typed, "BNCLRA85M41F20RX", "BNCLRA85M41F20RX", Outcome::Valid},
    {"OmocodeKeepingTheOldCheckLetter", Entry::Typed, "BNCLRA85M41F20RC", "BNCLRA85M41F20RC", Outcome::Wrong},
    // Every numeric place lettered: odd B0 C5 R8 U16 M18 M18 N20 R8 = 93, even N13 L11 A0 R17 Q16
    // F5 L11 = 73; 166 mod 26 = 10, K.
    {"OmocodeInEveryNumericPlace", Entry::Typed, "BNCLRAURMQMFNLRK", "BNCLRAURMQMFNLRK", Outcome::Valid},
    // Odd R8 S12 R8 8=19 A1 1=0 5=13 1=0 = 61, even S18 M12 A0 0 0 H7 0 = 37; 98 mod 26 = 20, U.
    {"AnotherValidCode", Entry::Typed, "RSSMRA80A01H501U", "RSSMRA80A01H501U", Outcome::Valid},
    // Odd Z23 K2 J21 X25 Y24 W22 V10 O11 = 138, even 9 8 7 6 5 4 3 = 42; 180 mod 26 = 24, Y.
    {"OddLettersZKJXYWVO", Entry::Typed, "Z9K8J7X6Y5W4V3OY", "Z9K8J7X6Y5W4V3OY", Outcome::Valid},
    // Odd 0=1 2=5 4=9 6=15 8=19 9=21 3=7 5=13 = 90, even Z25 Y24 X23 W22 V21 U20 T19 = 154;
    // 244 mod 26 = 10, K.
    {"OddDigitsEvenLetters", Entry::Typed, "0Z2Y4X6W8V9U3T5K", "0Z2Y4X6W8V9U3T5K", Outcome::Valid},
    // Odd D7 E9 G15 H17 I19 L4 P3 T14 = 88, even B1 C2 D3 E4 1 7 0 = 18; 106 mod 26 = 2, C.
    {"OddLettersDEGHILPT", Entry::Typed, "DBECGDHEI1L7P0TC", "DBECGDHEI1L7P0TC", Outcome::Valid},
    // Odd F13 Q6 7=17 and five A1 = 41, even all 0; 41 mod 26 = 15, P.
    {"OddLettersFQAndSeven", Entry::Typed, "F0Q070A0A0A0A0AP", "F0Q070A0A0A0A0AP", Outcome::Valid},
    // Odd all B0, even G6 I8 J9 K10 O14 P15 2 = 64; 64 mod 26 = 12, M.
    {"EvenLettersGIJKOP", Entry::Typed, "BGBIBJBKBOBPB2BM", "BGBIBJBKBOBPB2BM", Outcome::Valid},
    // The seven signs between 9 and A count 0 in both tables, as A and B do here.
    {"SignsAtOddPlacesCountZero", Entry::Typed, ":;<=>?@ABABABABA", ":;<=>?@ABABABABA", Outcome::Valid},
    {"SignsAtEvenPlacesCountZero", Entry::Typed, "B:;<=>?@BABABABA", "B:;<=>?@BABABABA", Outcome::Valid},
    // Characters outside the tables, each in a place whose character counted 0: valuing them 0
    // would wrongly pass the code.
    {"BlankInside", Entry::Prefilled, "BNCLRA85M4 F205C", "BNCLRA85M4 F205C", Outcome::Wrong},
    {"SlashJustBeforeZero", Entry::Typed, "/NCLRA85M41F205C", "/NCLRA85M41F205C", Outcome::Wrong},
    {"BracketJustAfterZ", Entry::Typed, "BNCLR[85M41F205C", "BNCLR[85M41F205C", Outcome::Wrong},
    {"AccentedLetter", Entry::Typed, "bnclra85m41f2è5c", "BNCLRA85M41F2È5C", Outcome::Wrong},
    {"LastCharacterNotALetter", Entry::Prefilled, "BNCLRA85M41F205!", "BNCLRA85M41F205!", Outcome::Wrong},
    // Lengths.
    {"Empty", Entry::Typed, "", "", Outcome::WrongLength},
    {"FifteenCharacters", Entry::Typed, "BNCLRA85M41F205", "BNCLRA85M41F205", Outcome::WrongLength},
    {"SeventeenPlacedByTheOpener", Entry::Prefilled, "BNCLRA85M41F205CC", "BNCLRA85M41F205CC", Outcome::WrongLength},
    {"TypingStopsAtSixteen", Entry::Typed, "BNCLRA85M41F205CX", "BNCLRA85M41F205C", Outcome::Valid},
    {"TypedBlanksVanish", Entry::Typed, "  BNCLRA85M4 1F205C ", "BNCLRA85M41F205C", Outcome::Valid},
};

class CodFiscCases : public CodFiscWindowTest, public testing::WithParamInterface<CodeCase> {};

TEST_P(CodFiscCases, ControllaGivesTheExpectedMessage) {
    const CodeCase& row = GetParam();
    if (row.entry == Entry::Typed) {
        test::TypeText(&field(), QString::fromUtf8(row.text));
    } else {
        window.PrefillCode(QString::fromUtf8(row.text));
    }
    ASSERT_EQ(field().text(), QString::fromUtf8(row.shown));
    test::ClickControlla(window);

    const RecordedMessage expected = row.outcome == Outcome::Valid ? RecordedMessage{MessageKind::Information, kValid}
                                     : row.outcome == Outcome::Wrong
                                         ? RecordedMessage{MessageKind::Warning, kWrong}
                                         : RecordedMessage{MessageKind::Warning, kLengthWarning};
    EXPECT_EQ(host.messages, std::vector<RecordedMessage>{expected});
    test::ExpectWindowAfterCheck(window, field(), row.outcome);
}

INSTANTIATE_TEST_SUITE_P(Codes, CodFiscCases, testing::ValuesIn(kCodes),
                         [](const testing::TestParamInfo<CodeCase>& info) { return std::string(info.param.name); });

TEST_F(CodFiscWindowTest, OpensCentredWithTheFocusInTheField) {
    EXPECT_EQ(window.objectName(), "frmCodFisc");
    EXPECT_EQ(window.windowTitle(), " Controllo codice fiscale");
    test::ExpectCheckWindowShape(window, QSize(478, 254));
    EXPECT_EQ(Find<QLabel>(window, "lblTitolo").text(),
              "Immettere il codice fiscale e premere il pulsante di controllo.");
    EXPECT_EQ(field().maxLength(), 16);
    EXPECT_TRUE(field().hasFocus());
    EXPECT_EQ(test::Controlla(window).text(), "Controlla");
    EXPECT_EQ(test::Controlla(window).cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(Find<QPushButton>(window, "btnChiudi").cursor().shape(), Qt::PointingHandCursor);
}

TEST_F(CodFiscWindowTest, EnterOnlyMovesTheFocusToControlla) {
    test::TypeText(&field(), QStringLiteral("BNCLRA85M41F205C"));
    QTest::keyClick(&field(), Qt::Key_Return);
    EXPECT_TRUE(test::Controlla(window).hasFocus());
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(field().text(), "BNCLRA85M41F205C");

    field().setFocus();
    QTest::keyClick(&field(), Qt::Key_Enter);
    EXPECT_TRUE(test::Controlla(window).hasFocus()) << "the keypad Enter does the same";
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CodFiscWindowTest, ALongCodeFromTheOpenerCanBeCorrectedAndCheckedAgain) {
    window.PrefillCode(QStringLiteral("BNCLRA85M41F205CC"));
    test::ClickControlla(window);
    ASSERT_TRUE(window.isVisible());
    QTest::keyClick(&field(), Qt::Key_Backspace);
    test::ClickControlla(window);
    EXPECT_EQ(host.messages, (std::vector<RecordedMessage>{{MessageKind::Warning, kLengthWarning},
                                                           {MessageKind::Information, kValid}}));
    EXPECT_FALSE(window.isVisible());
}

TEST_F(CodFiscWindowTest, ChiudiClosesWithoutACheck) {
    test::TypeText(&field(), QStringLiteral("BNCLRA85M41F205D"));
    QTest::mouseClick(&Find<QPushButton>(window, "btnChiudi"), Qt::LeftButton);
    EXPECT_FALSE(window.isVisible());
    EXPECT_TRUE(host.messages.empty());
}

TEST_F(CodFiscWindowTest, EscapeKeepsItOpenAndTheCloseBoxActsAsChiudi) {
    test::TypeText(&field(), QStringLiteral("BNCLRA85M41F205D"));
    test::ExpectEscapeKeepsItOpenAndTheCloseBoxActsAsChiudi(window, field(), host);
}

}  // namespace
}  // namespace brevano
