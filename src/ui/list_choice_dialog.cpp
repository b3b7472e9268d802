/*
 * Asks the person to pick one option from a list and keeps the pick as the list's current row. OK
 * and a double click accept, Annulla rejects, and the caller reads Chosen after the dialog closes.
 */
#include "ui/list_choice_dialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/message_kind.h"

namespace brevano {

ListChoiceDialog::ListChoiceDialog(QWidget* parent, const QString& text, const QStringList& options, int selected)
    : QDialog(parent), lstScelte_(new QListWidget(this)) {
    setWindowTitle(QString::fromUtf8(kMessageTitle));
    auto* question = new QLabel(text, this);
    question->setWordWrap(true);
    lstScelte_->setObjectName(QStringLiteral("lstScelte"));
    lstScelte_->addItems(options);
    // Follows addItems, since a row can be made current only once it exists.
    lstScelte_->setCurrentRow(selected);
    auto* buttons = new QDialogButtonBox(this);
    auto* ok = buttons->addButton(QStringLiteral("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("btnOK"));
    ok->setDefault(true);
    buttons->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole)
        ->setObjectName(QStringLiteral("btnAnnulla"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // A double click takes the option as OK does; Enter reaches OK, the default button.
    connect(lstScelte_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(question);
    layout->addWidget(lstScelte_);
    layout->addWidget(buttons);
    lstScelte_->setFocus();
}

// The row stays set after a cancel too, so it counts only when the dialog was accepted; it is -1
// when no row is current.
int ListChoiceDialog::Chosen() const { return lstScelte_->currentRow(); }

}  // namespace brevano
