/*
 * Ties controls to Mark through signals that setText, setCurrentIndex and setChecked do not emit;
 * textChanged or currentIndexChanged would count the program's own filling.
 */
#include "ui/card_edits.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>

namespace brevano {

void CardEdits::Watch(QLineEdit& edit) { connect(&edit, &QLineEdit::textEdited, this, &CardEdits::Mark); }

void CardEdits::Watch(QComboBox& combo) { connect(&combo, &QComboBox::activated, this, &CardEdits::Mark); }

void CardEdits::Watch(QAbstractButton& box) { connect(&box, &QAbstractButton::clicked, this, &CardEdits::Mark); }

}  // namespace brevano
