// TfrmBackup: verified copies of the program's data on a USB key or a network folder, the
// list of copies there, their verification and restoring. Until a folder is chosen the copies
// go to the program folder's "Backup", and each opening asks for one.
#pragma once

#include <QDialog>
#include <filesystem>
#include <vector>

#include "backup/backup_rotation.h"
#include "ui/host.h"

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QSpinBox;
class QTreeWidget;

namespace brevano {

class TfrmBackup final : public QDialog {
    Q_OBJECT
public:
    explicit TfrmBackup(Host& host, QWidget* parent = nullptr);

    // Keeps the settings whichever way the window closes.
    void done(int result) override;

protected:
    void showEvent(QShowEvent* event) override;

private:
    void FormShow();
    // The first time, before any folder is chosen, asks for one.
    void AskForFirstFolder();
    void btnCartellaClick();
    void btnCreaClick();
    void btnVerificaClick();
    void btnRipristinaClick();

    std::filesystem::path ChosenFolder() const;
    void SaveSettings();
    void FillCopies();
    const BackupCopy* SelectedCopy();
    void ShowProgress(std::size_t done, std::size_t total, std::string_view name);
    void ShowFinished();

    Host& host_;
    QLineEdit* txtCartella_;
    QSpinBox* spnCopie_;
    QSpinBox* spnGiorni_;
    QProgressBar* prgCopia_;
    QLabel* lblFile_;
    QLabel* lblRisultato_;
    QTreeWidget* lstCopie_;
    std::vector<BackupCopy> copies_;
    bool folderChosen_ = false;
};

}  // namespace brevano
