// The dialog of a choice from a list: the question, the options, OK and Annulla.
#pragma once

#include <QDialog>
#include <QStringList>

class QListWidget;

namespace brevano {

class ListChoiceDialog final : public QDialog {
public:
    ListChoiceDialog(QWidget* parent, const QString& text, const QStringList& options, int selected);

    // The highlighted option's index.
    int Chosen() const;

private:
    QListWidget* lstScelte_;
};

}  // namespace brevano
