/*
 * Checks the input fields of the patient card: how the focus moves between them, what they accept
 * and rewrite while typing, and how they are laid out. The tests reach the fields by object name
 * and send keys to whichever control has the focus, so focus is the state that links their steps.
 * One ordered list of field names serves the focus walk, the length table and the layout check,
 * and a new field has to be entered there and in the length table.
 */
#include "patients/card_fixture.h"

namespace brevano {
namespace {

// The Return-key chain of the card.
const std::vector<const char*> kChain = {
    "txtPaziente", "txtDataNasc", "txtComuneNasc", "txtProvNasc", "txtSesso", "txtRecapito", "txtIndirizzoRes",
    "txtProvRes", "txtComuneRes", "txtCapRes", "txtProfessione", "txtASL", "txtTelCasa", "txtTelUff", "txtTelCel",
    "txtFax", "txtEmail", "txtCodFisc", "txtTessera", "txtGruppo", "txtPartitaIva", "txtVaccinazioni",
    "txtPatologie", "txtAllergie", "txtFarmaci", "txtInterventi", "txtProtesi", "txtHandicap", "txtQuestioni",
    "txtNote",
};

using FieldsTest = test::PatientCardTest;

// Each name is noted before Return is pressed, so thirty presses give thirty visited fields, and
// the last press leads from txtNote back to txtPaziente.
TEST_F(FieldsTest, ReturnWalksTheThirtyFieldsAndWrapsToTheFirst) {
    Control("txtPaziente").setFocus();
    std::vector<QString> visited;
    for (std::size_t i = 0; i < kChain.size(); ++i) {
        visited.push_back(FocusedControl());
        // The key goes to the control that really has the focus, not to the expected one, so a
        // wrong link in the chain shows as a difference in the visited list.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    EXPECT_EQ(FocusedControl(), "txtPaziente");
    std::vector<QString> expected(kChain.begin(), kChain.end());
    EXPECT_EQ(visited, expected);
}

// Text typed into a field and what the field must show afterwards; an empty shown means that every
// character was rejected.
struct TypingCase {
    const char* field;
    QString typed;
    QString shown;
};

// Rejected characters must not use up the maximum length. The fiscal code is typed with 21
// characters into a field limited to 16, and all 16 valid ones still arrive, in capitals. In the
// same way " mi" becomes "MI" in a field of two. Name and notes keep their spaces and their case.
TEST_F(FieldsTest, TypingIsFilteredAndRewrittenFieldByField) {
    const std::vector<TypingCase> cases = {
        {"txtPartitaIva", QStringLiteral("01a23 45-6è7"), QStringLiteral("01234567")},
        {"txtCodFisc", QStringLiteral(" rss mra-80a01.h501u "), QStringLiteral("RSSMRA80A01H501U")},
        {"txtCodFisc", QStringLiteral("àèìòù"), QString()},
        {"txtSesso", QStringLiteral("f"), QStringLiteral("F")},
        {"txtCapRes", QStringLiteral("i-20"), QStringLiteral("I-20")},
        {"txtFax", QStringLiteral("  pec@studio.it  "), QStringLiteral("pec@studio.it")},
        {"txtEmail", QStringLiteral("  anna@example.it "), QStringLiteral("anna@example.it")},
        {"txtProvNasc", QStringLiteral(" mi"), QStringLiteral("MI")},
        {"txtProvRes", QStringLiteral("rm "), QStringLiteral("RM")},
        {"txtPaziente", QStringLiteral("  de Luca  "), QStringLiteral("  de Luca  ")},
        {"txtNote", QStringLiteral(" fa sport "), QStringLiteral(" fa sport ")},
    };
    for (const TypingCase& c : cases) {
        // Two cases use txtCodFisc, and the second expects an empty field, so the first text must
        // not remain.
        Edit(c.field).clear();
        Type(c.field, c.typed);
        EXPECT_EQ(Edit(c.field).text(), c.shown) << c.field << " typed " << c.typed.toStdString();
    }
}

// Left puts the cursor between 2 and 3, Backspace removes the 2 and "13" remains. Tab is
// swallowed, so the focus stays in the field.
TEST_F(FieldsTest, FilteredFieldsStillTakeEditingKeysButNotTab) {
    Type("txtPartitaIva", QStringLiteral("123"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(FocusedControl(), "txtPartitaIva");
    EXPECT_EQ(Edit("txtPartitaIva").text(), "13");
    // Shown as "AB"; Left moves before the B and Delete removes it.
    Type("txtCodFisc", QStringLiteral("ab"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Delete);
    EXPECT_EQ(Edit("txtCodFisc").text(), "A");
}

TEST_F(FieldsTest, EachFieldAcceptsItsMaximumLength) {
    const std::vector<std::pair<const char*, int>> lengths = {
        {"txtPaziente", 50},      {"txtDataNasc", 10},   {"txtComuneNasc", 50},   {"txtProvNasc", 2},
        {"txtSesso", 1},          {"txtRecapito", 50},   {"txtIndirizzoRes", 50}, {"txtProvRes", 2},
        {"txtComuneRes", 50},     {"txtCapRes", 5},      {"txtProfessione", 50},  {"txtASL", 50},
        {"txtTelCasa", 30},       {"txtTelUff", 30},     {"txtTelCel", 30},       {"txtFax", 30},
        {"txtEmail", 50},         {"txtCodFisc", 16},    {"txtTessera", 50},      {"txtGruppo", 10},
        {"txtPartitaIva", 11},    {"txtVaccinazioni", 250}, {"txtPatologie", 250}, {"txtAllergie", 250},
        {"txtFarmaci", 250},      {"txtInterventi", 250}, {"txtProtesi", 250},    {"txtHandicap", 250},
        {"txtQuestioni", 250},    {"txtNote", 250},
    };
    // Catches a field added to the chain but forgotten in this table.
    ASSERT_EQ(lengths.size(), kChain.size());
    for (const auto& [name, length] : lengths) {
        // Types one character more than allowed, for example 51 into a field of 50. A digit is
        // used because the filtered fields accept it too.
        Type(name, QString(length + 1, u'7'));
        EXPECT_EQ(Edit(name).text().size(), length) << name;
    }
}

TEST_F(FieldsTest, EachFieldHasItsCaptionAboveAndItsHighlightBehind) {
    // Takes the focus away from the fields, so that the first one also starts with its highlight
    // hidden.
    Ricontatta().setFocus();
    for (const char* name : kChain) {
        QWidget& field = Control(name);
        const QString bare = QString::fromLatin1(name).mid(3);
        // Drops the "txt" prefix, so txtPaziente leads to effPaziente. The lookup is
        // case-sensitive and one highlight is written in lower case throughout, hence the
        // exception.
        const QString highlightName = bare == "Interventi" ? QStringLiteral("effinterventi") : "eff" + bare;
        auto* highlight = window.findChild<QWidget*>(highlightName);
        ASSERT_NE(highlight, nullptr) << name;
        // Four pixels wider on each side: behind a field 22 high lies a highlight 30 high. Both
        // rectangles are relative to the parent, so field and highlight have to share the same
        // coordinates.
        EXPECT_EQ(highlight->geometry(), field.geometry().adjusted(-4, -4, 4, 4)) << name;
        EXPECT_FALSE(highlight->isVisible()) << name;
        field.setFocus();
        EXPECT_TRUE(highlight->isVisible()) << name;
        EXPECT_EQ(field.height(), 22) << name;
        EXPECT_EQ(field.font().family(), "Verdana") << name;
        EXPECT_TRUE(field.font().bold()) << name;

        // The caption is found through its buddy link and not by name, so a label without that
        // link fails here even if it stands in the right place.
        QLabel* caption = nullptr;
        for (QLabel* label : window.findChildren<QLabel*>()) {
            if (label->buddy() == &field) caption = label;
        }
        ASSERT_NE(caption, nullptr) << name;
        EXPECT_EQ(caption->geometry().top(), field.geometry().top() - 18) << name;
        EXPECT_EQ(caption->geometry().left(), field.geometry().left()) << name;
        EXPECT_TRUE(caption->isVisible()) << name;
    }
    Control("txtNote").setFocus();
    // Shows that a highlight also disappears again once the focus has moved on.
    EXPECT_FALSE(window.findChild<QWidget*>(QStringLiteral("effPaziente"))->isVisible());
}

TEST_F(FieldsTest, ProvinceFieldsOfferTheListWithNothingSelected) {
    for (const char* name : {"txtProvNasc", "txtProvRes"}) {
        auto& combo = test::Find<QComboBox>(window, name);
        EXPECT_EQ(combo.count(), 112) << name;
        EXPECT_EQ(combo.currentIndex(), -1) << name;
        // If the entry were missing, findText would return -1 and the text check at the end of the
        // loop would fail.
        combo.setCurrentIndex(combo.findText(QStringLiteral("VV")));
        // The focus must really leave and come back, since setting it on a control that already
        // has it triggers nothing.
        Control("txtNote").setFocus();
        combo.setFocus();
        EXPECT_EQ(combo.currentIndex(), -1) << name << ": the selection clears on taking the focus";
        // Only the selection may go. Setting the index of an editable combo box to -1 normally
        // empties its text as well, so the text has to be checked separately.
        EXPECT_EQ(combo.currentText(), "VV") << name;
    }
}

}  // namespace
}  // namespace brevano
