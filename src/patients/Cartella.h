// TfrmCartella: the folder of a patient card, "Paziente_" + the record number under the
// program folder, created on first use and shown in the system's file manager.
#pragma once

#include <QDialog>

#include "ui/host.h"

class QLabel;

namespace brevano {

class TfrmCartella final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmCartella(Host& host, QWidget* parent = nullptr);

    // The card's record number, kept in lblMemory.
    void SetRecordNumber(const QString& number);

private:
    void FormCreate();
    void btnApriCartellaClick();
    void btnChiudiClick();

    Host& host_;
    QLabel* lblMemory_ = nullptr;
    QLabel* lblCartella_ = nullptr;
};

}  // namespace brevano
