/*
 * Checks the province combo box as a fixed list that also accepts free text: its initial contents,
 * what typing leaves in it, and how gaining the focus separates the text from the list selection.
 */
#include "ui/province_combo.h"

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>

#include "support/widget_driving.h"

namespace brevano {
namespace {

TEST(ProvinceCombo, OffersThe112CodesInOrder) {
    ProvinceCombo combo;
    ASSERT_EQ(combo.count(), 112);
    EXPECT_EQ(combo.itemText(0), "AG");
    EXPECT_EQ(combo.itemText(43), "IM");
    EXPECT_EQ(combo.itemText(111), "VV");
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(combo.currentText(), "");
}

TEST(ProvinceCombo, AcceptsTwoTypedCharactersUpperCased) {
    QWidget window;
    auto* combo = new ProvinceCombo(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 50);
    test::ShowActive(window);
    combo->setFocus();
    // The leading space is dropped, x and z become capitals, and q goes beyond the two characters
    // allowed.
    test::TypeText(combo, QStringLiteral(" xzq"));
    EXPECT_EQ(combo->currentText(), "XZ") << "typed text not in the list is kept";
    EXPECT_EQ(combo->count(), 112) << "typed text is not added to the list";
    other->setFocus();
    EXPECT_EQ(combo->currentText(), "XZ");
}

TEST(ProvinceCombo, TakingTheFocusClearsTheListSelectionButKeepsTheText) {
    QWidget window;
    auto* combo = new ProvinceCombo(&window);
    auto* other = new QLineEdit(&window);
    other->move(0, 50);
    test::ShowActive(window);
    // The focus starts elsewhere so that the later setFocus on the combo is a real gain of focus.
    other->setFocus();
    combo->setCurrentIndex(combo->findText(QStringLiteral("RM")));
    ASSERT_EQ(combo->currentText(), "RM");
    combo->setFocus();
    // From here the index no longer tells which province is shown; only the text does.
    EXPECT_EQ(combo->currentIndex(), -1);
    EXPECT_EQ(combo->currentText(), "RM");
}

}  // namespace
}  // namespace brevano
