/*
 * Runs the backup window: choosing the folder, making a copy, verifying one and restoring one.
 * Showing the window loads the settings into its fields, and from then on the fields are the
 * working state, written back when a folder is chosen, a copy is started or the window closes. The
 * list on screen and the vector of copies are filled together in the same order, which is how a
 * selected row leads to its file. Copying and restoring run on the window's own thread and report
 * through a callback that repaints the progress bar.
 */
#include "app/Backup.h"

#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>
#include <QStorageInfo>
#include <QTreeWidget>

#include "app/backup_reminder.h"
#include "app/backup_texts.h"
#include "backup/backup.h"
#include "backup/backup_settings.h"
#include "backup/verified_copies.h"
#include "core/utf8_path.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

// The lowest buttons end at 468 + 34 = 502, and the widest row at 16 + 608 = 624, which leaves
// margins of 14 and 16.
const QSize kClientSize(640, 516);
constexpr int kMaxCopies = 999;
constexpr int kMaxDays = 365;

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

QString CopyState(bool sound) { return sound ? QStringLiteral("verificata") : QStringLiteral("danneggiata"); }

QString NativePath(const std::filesystem::path& path) {
    return QDir::toNativeSeparators(QString::fromStdString(PathToUtf8(path)));
}

// The volume of path, or of its nearest folder that exists: a folder not yet made lies there.
QStorageInfo VolumeOf(std::filesystem::path path) {
    // An error while testing a folder counts as not existing, so the climb goes on. With only E:/
    // present, E:/Copie/2026 becomes E:/Copie, then E:/, where the loop ends because nothing is
    // left after the root.
    std::error_code error;
    while (!std::filesystem::exists(path, error) && path.has_relative_path()) path = path.parent_path();
    return QStorageInfo(QString::fromStdString(PathToUtf8(path)));
}

// Whether the two folders lie on one volume, so one failure of the disk takes both.
bool OnOneDisk(const std::filesystem::path& one, const std::filesystem::path& other) {
    const QStorageInfo first = VolumeOf(one);
    const QStorageInfo second = VolumeOf(other);
    // A volume that cannot be identified makes the answer false, so the user is then not asked
    // about a shared disk.
    return first.isValid() && second.isValid() && first.rootPath() == second.rootPath() &&
           first.device() == second.device();
}

QLabel* AddLabel(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    auto* label = Place(new QLabel(text, parent), name, geometry);
    label->setFont(LabelFont());
    return label;
}

QSpinBox* AddCount(QWidget* parent, const QString& name, int maximum, const QRect& geometry, QLabel* caption) {
    auto* spin = Place(new QSpinBox(parent), name, geometry);
    // The spin box pulls a value outside its range to the nearest end: a 0 would show as 1 and be
    // saved as 1. The number of copies to keep can therefore never be 0.
    spin->setRange(1, maximum);
    spin->setFont(FieldFont());
    caption->setBuddy(spin);
    return spin;
}

}  // namespace

// Only builds and connects the widgets; folder, counts and list stay empty until FormShow fills
// them.
TfrmBackup::TfrmBackup(Host& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("frmBackup"));
    SetUpFixedWindow(this, QStringLiteral(" Copia di sicurezza"), kClientSize);

    QLabel* lblCartella = AddLabel(this, QStringLiteral("lblCartella"), QStringLiteral("Cartella delle copie:"),
                                   QRect(16, 14, 480, 20));
    txtCartella_ = Place(new QLineEdit(this), QStringLiteral("txtCartella"), QRect(16, 36, 480, 30));
    // Read-only because ChosenFolder reads the path back from this field: its text changes only
    // through FormShow and btnCartellaClick, never by typing.
    txtCartella_->setReadOnly(true);
    txtCartella_->setFont(FieldFont());
    lblCartella->setBuddy(txtCartella_);
    QPushButton* btnCartella =
        AddCommandButton(this, QStringLiteral("btnCartella"), QStringLiteral("Scegli..."), QRect(504, 36, 120, 30));
    connect(btnCartella, &QPushButton::clicked, this, &TfrmBackup::btnCartellaClick);

    spnCopie_ = AddCount(this, QStringLiteral("spnCopie"), kMaxCopies, QRect(220, 76, 80, 28),
                         AddLabel(this, QStringLiteral("lblCopie"), QStringLiteral("Copie da conservare:"),
                                  QRect(16, 80, 200, 20)));
    spnGiorni_ = AddCount(this, QStringLiteral("spnGiorni"), kMaxDays, QRect(544, 76, 80, 28),
                          AddLabel(this, QStringLiteral("lblGiorni"), QStringLiteral("Promemoria dopo giorni:"),
                                   QRect(328, 80, 210, 20)));

    QPushButton* btnCrea =
        AddCommandButton(this, QStringLiteral("btnCrea"), QStringLiteral("Crea copia"), QRect(16, 116, 160, 34));
    connect(btnCrea, &QPushButton::clicked, this, &TfrmBackup::btnCreaClick);
    prgCopia_ = Place(new QProgressBar(this), QStringLiteral("prgCopia"), QRect(16, 160, 608, 20));
    prgCopia_->setValue(0);
    lblFile_ = AddLabel(this, QStringLiteral("lblFile"), QString(), QRect(16, 182, 608, 20));
    lblRisultato_ = AddLabel(this, QStringLiteral("lblRisultato"), QString(), QRect(16, 206, 608, 22));
    QFont bold = LabelFont();
    bold.setBold(true);
    lblRisultato_->setFont(bold);

    QLabel* lblElenco = AddLabel(this, QStringLiteral("lblElenco"), QStringLiteral("Copie presenti nella cartella:"),
                                 QRect(16, 238, 400, 20));
    lstCopie_ = Place(new QTreeWidget(this), QStringLiteral("lstCopie"), QRect(16, 260, 608, 196));
    lstCopie_->setHeaderLabels({QStringLiteral("Data"), QStringLiteral("Dimensione"), QStringLiteral("Stato")});
    lstCopie_->setRootIsDecorated(false);
    lstCopie_->header()->resizeSection(0, 220);
    lstCopie_->header()->resizeSection(1, 180);
    lblElenco->setBuddy(lstCopie_);

    // Three parallel arrays read with one index, so a new button needs an entry in each, in the
    // same place. Chiudi goes to reject, which ends in done and so saves the settings.
    const std::pair<const char*, const char*> commands[] = {
        {"btnVerifica", "Verifica"}, {"btnRipristina", "Ripristina"}, {"btnChiudi", "Chiudi"}};
    const QRect places[] = {QRect(16, 468, 140, 34), QRect(166, 468, 140, 34), QRect(484, 468, 140, 34)};
    void (TfrmBackup::*const handlers[])() = {&TfrmBackup::btnVerificaClick, &TfrmBackup::btnRipristinaClick,
                                             &TfrmBackup::reject};
    for (std::size_t i = 0; i < std::size(commands); ++i) {
        QPushButton* button = AddCommandButton(this, QString::fromLatin1(commands[i].first),
                                               QString::fromLatin1(commands[i].second), places[i]);
        connect(button, &QPushButton::clicked, this, handlers[i]);
    }
}

void TfrmBackup::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

// The order matters: FillCopies takes the folder from the text field, so the field must be set
// first. With no folder in the settings the field shows the default one, and folderChosen_ stays
// false to tell the two cases apart.
void TfrmBackup::FormShow() {
    CenterWindow(this);
    const BackupSettings settings = ReadBackupSettings(host_.ProgramFolder());
    folderChosen_ = !settings.folder.empty();
    txtCartella_->setText(NativePath(BackupFolder(host_.ProgramFolder(), settings)));
    spnCopie_->setValue(settings.copiesToKeep);
    spnGiorni_->setValue(settings.reminderDays);
    FillCopies();
    // Asked once the window is up, not while it is being shown.
    if (!folderChosen_) QMetaObject::invokeMethod(this, &TfrmBackup::AskForFirstFolder, Qt::QueuedConnection);
}

void TfrmBackup::AskForFirstFolder() {
    // The queued call arrives after the window is shown, when it may already have been closed or
    // given a folder. Qt drops the call altogether if the window was destroyed first.
    if (!isVisible() || folderChosen_) return;
    host_.ShowInformation(this, Text(std::string(kFirstFolderMessage)));
    btnCartellaClick();
}

// The Chiudi button, the Esc key and the title bar's close box all end here through reject.
void TfrmBackup::done(int result) {
    SaveSettings();
    QDialog::done(result);
}

void TfrmBackup::SaveSettings() {
    // Starts from the stored settings, not from blank ones, so whatever else they hold survives
    // the write.
    BackupSettings settings = ReadBackupSettings(host_.ProgramFolder());
    // While no folder has been chosen an empty one is saved, not the default path on screen;
    // otherwise the next opening would take the default for a choice and stop asking.
    settings.folder = folderChosen_ ? BackupFolderSetting(host_.ProgramFolder(), ChosenFolder()) : std::string();
    settings.copiesToKeep = spnCopie_->value();
    settings.reminderDays = spnGiorni_->value();
    WriteBackupSettings(host_.ProgramFolder(), settings);
}

// Undoes NativePath: the field holds the system's separators, and the path is built from forward
// slashes.
std::filesystem::path TfrmBackup::ChosenFolder() const {
    return PathFromUtf8(QDir::fromNativeSeparators(txtCartella_->text()).toStdString());
}

// A copy read whole before, and unchanged since, shows what that reading found.
void TfrmBackup::FillCopies() {
    lstCopie_->clear();
    const std::filesystem::path folder = ChosenFolder();
    copies_ = ListBackupCopies(folder);
    VerifiedCopies known(folder);
    for (const BackupCopy& copy : copies_) {
        // Row i must stay copies_[i], since SelectedCopy looks the copy up by row number. Letting
        // the list sort itself would make Verifica and Ripristina act on another copy. The list
        // owns the items and deletes them on clear.
        lstCopie_->addTopLevelItem(new QTreeWidgetItem(
            {Text(FormatCopyMoment(copy.moment)), Text(FormatBytes(copy.bytes)), CopyState(known.Verifies(copy.file))}));
    }
}

// The pointer leads into copies_ and is good only until the next FillCopies. With nothing selected
// the row is -1, which gives the warning and a null result, so callers just return.
const BackupCopy* TfrmBackup::SelectedCopy() {
    const int row = lstCopie_->indexOfTopLevelItem(lstCopie_->currentItem());
    if (row < 0 || row >= static_cast<int>(copies_.size())) {
        host_.ShowWarning(this, QStringLiteral("Attenzione: selezionare una copia nell'elenco."));
        return nullptr;
    }
    return &copies_[static_cast<std::size_t>(row)];
}

void TfrmBackup::ShowProgress(std::size_t done, std::size_t total, std::string_view name) {
    // The range is set on each call because the total is known only to the running job: 3 of 12
    // fills a quarter of the bar. A total of 0 would turn it into Qt's moving busy indicator.
    prgCopia_->setRange(0, static_cast<int>(total));
    prgCopia_->setValue(static_cast<int>(done));
    // The length is passed along because a string_view need not end in a null character.
    lblFile_->setText(QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size())));
    // Repaint only: a copy runs to its end before anything else is done.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// The last file read back leaves the bar short of its end: the work is done when verified.
void TfrmBackup::ShowFinished() {
    prgCopia_->setRange(0, 100);
    prgCopia_->setValue(100);
}

void TfrmBackup::btnCartellaClick() {
    const QString chosen =
        host_.ChooseFolder(this, QStringLiteral("Cartella delle copie di sicurezza"), txtCartella_->text());
    // An empty answer means the choice was cancelled; as with a No below, field, settings and list
    // stay as they were.
    if (chosen.isEmpty()) return;
    const QString shown = QDir::toNativeSeparators(chosen);
    const std::filesystem::path folder = PathFromUtf8(QDir::fromNativeSeparators(chosen).toStdString());
    // The question comes only when both folders share a volume, and No is its default, so a hasty
    // Enter does not accept the shared disk.
    if (OnOneDisk(folder, host_.ProgramFolder()) &&
        !host_.AskYesNo(this, Text(SameDiskQuestion(shown.toStdString())), QuestionDefault::No)) {
        return;
    }
    // Field and flag change first, because SaveSettings reads both and FillCopies reads the field.
    txtCartella_->setText(shown);
    folderChosen_ = true;
    SaveSettings();
    FillCopies();
}

void TfrmBackup::btnCreaClick() {
    const std::filesystem::path programFolder = host_.ProgramFolder();
    const std::filesystem::path folder = ChosenFolder();
    SaveSettings();
    // Only the default folder is made here. A chosen folder that is missing, such as one on an
    // unplugged USB key, is not created by this step. An error is ignored because the result of
    // CreateBackup is the one reported.
    if (folder == BackupFolder(programFolder, BackupSettings{})) {
        std::error_code ignored;
        std::filesystem::create_directories(folder, ignored);
    }
    // Taken once, so the file name, the copy itself and the recorded date of the last backup agree
    // even if copying takes minutes.
    const BackupMoment now = MomentOf(host_.Now());
    const std::filesystem::path target = folder / BackupFileName(now);
    lblRisultato_->clear();
    const BackupResult<BackupSummary> made =
        CreateBackup(programFolder, target, now, StationName(),
                     [this](std::size_t done, std::size_t total, std::string_view name) { ShowProgress(done, total, name); });
    lblFile_->clear();
    // A failure leaves before anything is recorded or rotated: the reminder keeps its old date and
    // no earlier copy is given up for one that was not made.
    if (!made) {
        prgCopia_->setValue(0);
        host_.ShowError(this, Text(BackupFailureMessage("la copia di sicurezza non è stata creata.", made.failure())));
        return;
    }
    RecordVerifiedBackup(programFolder, now);
    // Remembered before the list is refilled, so the new copy's state is known without reading it
    // through again.
    VerifiedCopies(folder).RememberVerified(target);
    RotateBackups(folder, spnCopie_->value());
    ShowFinished();
    lblRisultato_->setText(Text(CreatedCopyLine(PathToUtf8(target.filename()), made->zipBytes, made->manifest.files.size())));
    // Comes after the rotation, so the list shows the folder as the rotation left it.
    FillCopies();
}

void TfrmBackup::btnVerificaClick() {
    const BackupCopy* copy = SelectedCopy();
    if (!copy) return;
    // Read whole whatever is remembered: damage that kept the copy's size and time shows here.
    const BackupResult<BackupSummary> verified = VerifiedCopies(ChosenFolder()).Verify(copy->file);
    // Changes only the state cell of the row. Refilling the list here would replace copies_ and
    // leave the pointer dangling, and the message below still needs it.
    lstCopie_->currentItem()->setText(2, CopyState(static_cast<bool>(verified)));
    if (!verified) {
        host_.ShowError(this, Text(BackupFailureMessage("la copia non supera la verifica.", verified.failure())));
        return;
    }
    host_.ShowInformation(this, Text("La copia del " + FormatCopyMoment(copy->moment) + " è integra: " +
                                     std::to_string(verified->manifest.files.size()) + " file verificati."));
}

void TfrmBackup::btnRipristinaClick() {
    const BackupCopy* copy = SelectedCopy();
    if (!copy) return;
    const std::filesystem::path programFolder = host_.ProgramFolder();
    const BackupMoment now = MomentOf(host_.Now());
    // Worked out before the questions so the second can name this folder; the same moment goes to
    // RestoreBackup, even if the user takes long to answer.
    const std::string kept = NativePath(programFolder / RestoreFolderName(now)).toStdString();
    // Both questions need a Yes; a No to either returns before anything in the program folder is
    // touched.
    if (!host_.AskYesNo(this, Text(FirstRestoreQuestion(copy->moment)))) return;
    if (!host_.AskYesNo(this, Text(SecondRestoreQuestion(copy->moment, kept)))) return;
    const BackupResult<RestoreSummary> restored = RestoreBackup(
        copy->file, programFolder, now,
        [this](std::size_t done, std::size_t total, std::string_view name) { ShowProgress(done, total, name); });
    lblFile_->clear();
    if (!restored) {
        host_.ShowError(this, Text(BackupFailureMessage("la copia non è stata ripristinata.", restored.failure())));
        return;
    }
    ShowFinished();
    // The final message uses the folder reported by the restore, not the one announced in the
    // question; when it is empty, an empty text is passed on.
    const std::string keptFolder = restored->keptFolder.empty() ? std::string() : NativePath(restored->keptFolder).toStdString();
    host_.ShowInformation(this, Text(RestoredMessage(keptFolder)));
}

}  // namespace brevano
