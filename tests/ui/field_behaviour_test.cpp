/*
 * Drives real QLineEdit widgets with simulated keys and focus changes to pin down the behaviours
 * attached to a field: the Return chain, key filters, text rewrites and focus highlighting. Each
 * test starts with an active window and the focus in the first field, attaches behaviour through
 * FieldBehaviour::Of or a free function, and reads the outcome from the widgets. Tests that need
 * the first field to gain the focus move it elsewhere first.
 */
#include "ui/field_behaviour.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <array>

#include "support/widget_driving.h"

namespace brevano {
namespace {

// The window is the parent of the three fields and deletes them, so the array holds plain
// pointers. The frame test relies on the names and geometry given here.
class FieldBehaviourTest : public testing::Test {
protected:
    FieldBehaviourTest() {
        window.resize(400, 300);
        for (int i = 0; i < 3; ++i) {
            fields[i] = new QLineEdit(&window);
            fields[i]->setObjectName(QStringLiteral("txtCampo%1").arg(i));
            fields[i]->setGeometry(20, 20 + i * 50, 200, 30);
        }
        // The window has to be active before the focus is set, since Qt gives keyboard focus only
        // within the active window.
        test::ShowActive(window);
        fields[0]->setFocus();
    }

    void Type(QLineEdit* field, const QString& text) { test::TypeText(field, text); }

    QWidget window;
    std::array<QLineEdit*, 3> fields{};
};

TEST_F(FieldBehaviourTest, ReturnWalksTheChainAndWrapsToTheFirst) {
    InstallReturnChain(std::array<QWidget*, 3>{fields[0], fields[1], fields[2]});
    QTest::keyClick(fields[0], Qt::Key_Return);
    EXPECT_TRUE(fields[1]->hasFocus());
    QTest::keyClick(fields[1], Qt::Key_Enter);
    EXPECT_TRUE(fields[2]->hasFocus());
    QTest::keyClick(fields[2], Qt::Key_Return);
    EXPECT_TRUE(fields[0]->hasFocus());
    QTest::keyClick(fields[0], Qt::Key_A);
    EXPECT_EQ(fields[0]->text(), "a") << "other keys behave as usual";
}

TEST_F(FieldBehaviourTest, DigitsOnlyDiscardsEverythingElseIncludingTabHomeEnd) {
    FieldBehaviour::Of(fields[0]).SetKeyFilter(KeyFilter::DigitsOnly);
    Type(fields[0], QStringLiteral("a1 b2-3è"));
    EXPECT_EQ(fields[0]->text(), "123");
    QTest::keyClick(fields[0], Qt::Key_Home);
    QTest::keyClick(fields[0], Qt::Key_Tab);
    EXPECT_TRUE(fields[0]->hasFocus()) << "Tab does not leave the field";
    QTest::keyClick(fields[0], Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(fields[0]->text(), "123");
    EXPECT_EQ(fields[0]->cursorPosition(), 3) << "Home did not move the caret";

    // The caret goes from 3 to 2, so Backspace removes the 2 and leaves it at 1, where Delete
    // removes the 3. Arrows and deleting keys thus pass the filter, unlike Home and Tab.
    QTest::keyClick(fields[0], Qt::Key_Left);
    QTest::keyClick(fields[0], Qt::Key_Backspace);
    EXPECT_EQ(fields[0]->text(), "13");
    QTest::keyClick(fields[0], Qt::Key_Delete);
    EXPECT_EQ(fields[0]->text(), "1");
    QTest::keyClick(fields[0], Qt::Key_Left);
    QTest::keyClick(fields[0], Qt::Key_Right);
    Type(fields[0], QStringLiteral("9"));
    EXPECT_EQ(fields[0]->text(), "19");
}

TEST_F(FieldBehaviourTest, LettersAndDigitsLetsOnlyPlainLettersAndDigitsThrough) {
    FieldBehaviour::Of(fields[0]).SetKeyFilter(KeyFilter::LettersAndDigits);
    Type(fields[0], QStringLiteral("rss mra-80à.A01"));
    EXPECT_EQ(fields[0]->text(), "rssmra80A01");
}

// Return is no digit, so the filter alone would discard it; the chain has to see the key first
// even when installed after the filter.
TEST_F(FieldBehaviourTest, ReturnRuleComesBeforeTheKeyFilter) {
    FieldBehaviour::Of(fields[0]).SetKeyFilter(KeyFilter::DigitsOnly);
    InstallReturnChain(std::array<QWidget*, 2>{fields[0], fields[1]});
    QTest::keyClick(fields[0], Qt::Key_Return);
    EXPECT_TRUE(fields[1]->hasFocus());
}

// The rewrite runs at each keystroke, so Trim also loses the space inside "mario rossi": when
// typed, it is still the last character.
TEST_F(FieldBehaviourTest, RewritesWhileTyping) {
    struct Case {
        Rewrite rewrite;
        QString typed;
        QString shown;
    };
    const Case cases[] = {
        {Rewrite::TrimThenUpper, QStringLiteral(" rssmra80 "), QStringLiteral("RSSMRA80")},
        {Rewrite::TrimThenUpper, QStringLiteral("rm"), QStringLiteral("RM")},
        {Rewrite::Upper, QStringLiteral(" m f "), QStringLiteral(" M F ")},
        {Rewrite::Trim, QStringLiteral("  mario rossi@pec.it "), QStringLiteral("mariorossi@pec.it")},
    };
    for (const Case& c : cases) {
        fields[0]->clear();
        // The cases share one field, so each call has to replace the previous rule: Upper keeps
        // its spaces only if no trimming is left over.
        FieldBehaviour::Of(fields[0]).SetRewriteOnChange(c.rewrite);
        Type(fields[0], c.typed);
        EXPECT_EQ(fields[0]->text(), c.shown) << c.typed.toStdString();
    }
}

TEST_F(FieldBehaviourTest, RewriteKeepsTheCaretWhereThePersonTypes) {
    FieldBehaviour::Of(fields[0]).SetRewriteOnChange(Rewrite::TrimThenUpper);
    Type(fields[0], QStringLiteral("rsmra"));
    fields[0]->setCursorPosition(2);
    // Typing s at 2 gives RSsMRA, rewritten to RSSMRA. QLineEdit::setText alone would leave the
    // caret at 6, so it has to be put back at 3.
    Type(fields[0], QStringLiteral("s"));
    EXPECT_EQ(fields[0]->text(), "RSSMRA");
    EXPECT_EQ(fields[0]->cursorPosition(), 3);
}

TEST_F(FieldBehaviourTest, RewriteOnLeavingTheField) {
    FieldBehaviour::Of(fields[0]).SetRewriteOnExit(Rewrite::Trim);
    Type(fields[0], QStringLiteral("  a@b.it  "));
    EXPECT_EQ(fields[0]->text(), "  a@b.it  ");
    fields[1]->setFocus();
    EXPECT_EQ(fields[0]->text(), "a@b.it");
}

TEST_F(FieldBehaviourTest, TextPutInByTheProgramIsNotRewrittenUntilThePersonTypes) {
    FieldBehaviour::Of(fields[0]).SetRewriteOnChange(Rewrite::TrimThenUpper);
    FieldBehaviour::Of(fields[0]).SetRewriteOnExit(Rewrite::TrimThenUpper);
    fields[0]->setText(QStringLiteral(" rm "));
    fields[0]->setFocus();
    fields[1]->setFocus();
    EXPECT_EQ(fields[0]->text(), " rm ") << "neither on change nor on leaving";
    fields[0]->setFocus();
    // With the caret at the end and nothing selected, the text becomes " rm a"; trimming then
    // takes only the leading space, as the other is now an inner one.
    fields[0]->end(false);
    Type(fields[0], QStringLiteral("a"));
    EXPECT_EQ(fields[0]->text(), "RM A");
}

TEST_F(FieldBehaviourTest, HighlightFrameSurroundsTheFieldOnlyWhileItHasTheFocus) {
    fields[1]->setFocus();
    QWidget* frame = AddHighlightFrame(fields[0]);
    EXPECT_EQ(frame->objectName(), "effCampo0");
    // The frame reaches 4 pixels beyond the field on each side: 20 - 4 = 16, 200 + 8 = 208 and 30
    // + 8 = 38.
    EXPECT_EQ(frame->geometry(), QRect(16, 16, 208, 38));
    EXPECT_FALSE(frame->isVisible());
    fields[0]->setFocus();
    EXPECT_TRUE(frame->isVisible());
    fields[2]->setFocus();
    EXPECT_FALSE(frame->isVisible());
}

TEST_F(FieldBehaviourTest, BackgroundIsYellowWhileFocusedAndRestingOtherwise) {
    fields[1]->setFocus();
    FieldBehaviour::Of(fields[0]).SetBackgroundHighlight(QColor(240, 248, 255));
    EXPECT_TRUE(fields[0]->styleSheet().contains("#f0f8ff"));
    EXPECT_TRUE(fields[0]->styleSheet().contains("#87ceeb"));
    fields[0]->setFocus();
    EXPECT_TRUE(fields[0]->styleSheet().contains("#ffff00"));
    fields[1]->setFocus();
    EXPECT_TRUE(fields[0]->styleSheet().contains("#f0f8ff"));
    // The style sheet text does not prove what is painted, so a pixel at the middle of the empty
    // 200 by 30 field is read too.
    EXPECT_EQ(fields[0]->grab().toImage().pixelColor(100, 15), QColor(240, 248, 255));
}

}  // namespace
}  // namespace brevano
