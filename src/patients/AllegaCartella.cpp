/*
 * Lets the user attach files to a card, one frame per slot with a name and a description. Choosing
 * a file copies it at once into the shared attachment folder, under a name that cannot replace
 * another card's document. The slots are loaded from the card's labels by CopyFromCard and written
 * back by btnApplicaClick, so the card sees nothing until then. A hidden label holds the mode,
 * which must be set before applying.
 */
#include "patients/AllegaCartella.h"

#include <QDir>
#include <QFileInfo>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <filesystem>
#include <system_error>

#include "core/file_replacer.h"
#include "core/utf8_path.h"
#include "patients/attachment_name.h"
#include "patients/attachment_owners.h"
#include "ui/picture_button.h"
#include "ui/program_folder.h"
#include "ui/qt_text.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

const QString kAttachmentFolder = QStringLiteral("Documenti_Allegati");
const QString kChooserTitle = QStringLiteral("Selezionare il file da allegare:");
const QString kChooserFilter = QStringLiteral("Tutti i file (*.*)");
// The question names the file: the folder is shared by every card.
QString OverwriteQuestion(const QString& name) {
    return QStringLiteral("Attenzione: nella cartella dei documenti allegati è presente un file con lo stesso nome: "
                          "\"%1\".\r\n\r\nSi vuole sovrascrivere il file esistente?")
        .arg(name);
}
const QString kCopyFailed = QStringLiteral(
    "Attenzione: non è stato possibile copiare il file nella cartella dei documenti allegati.\r\n\r\n");

constexpr int kSlotHeight = 132;
constexpr int kSlotGap = 14;

// Slot 0 gives "01": counted from one and padded to two digits, as the control names need.
QString SlotNumber(std::size_t slot) { return QStringLiteral("%1").arg(slot + 1, 2, 10, QLatin1Char('0')); }

QLabel* AddCaption(QWidget* parent, const QString& text, const QRect& geometry) {
    auto* caption = new QLabel(text, parent);
    caption->setGeometry(geometry);
    caption->setFont(LabelFont());
    return caption;
}

std::filesystem::path PathOf(const QString& text) { return PathFromUtf8(ToUtf8(text)); }

}  // namespace

// With no labels, CopyFromCard and btnApplicaClick return without doing anything, while choosing
// and opening files still work.
TfrmAllegaCartella::TfrmAllegaCartella(Host& host, QWidget* parent) : TfrmAllegaCartella(host, CardLabels{}, parent) {}

TfrmAllegaCartella::TfrmAllegaCartella(Host& host, const CardLabels& cardLabels, QWidget* parent)
    : QDialog(parent), host_(host), cardLabels_(cardLabels) {
    setObjectName(QStringLiteral("frmAllegaCartella"));
    SetUpFixedWindow(this, QStringLiteral(" Allega file"), QSize(634, 534));

    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        const QString number = SlotNumber(slot);
        const QString ordinal = QString::number(slot + 1) + QStringLiteral("°");
        // Frames are 132 + 14 = 146 pixels apart, so slot 0 starts at 12 and slot 1 at 158.
        auto* frame = Place(new QFrame(this), QStringLiteral("panFile") + number,
                            QRect(12, 12 + static_cast<int>(slot) * (kSlotHeight + kSlotGap), 610, kSlotHeight));
        // The rule is tied to the frame's object name because QLabel is itself a QFrame: a plain
        // QFrame rule would draw the border round the captions too.
        frame->setStyleSheet(QStringLiteral("QFrame#panFile%1 { background: white; border: 1px solid #B8D0E6;"
                                            " border-radius: 6px; }")
                                 .arg(number));

        AddCaption(frame, QStringLiteral("Nome %1 file allegato:").arg(ordinal), QRect(14, 10, 400, 18));
        Slot& controls = slots_[slot];
        controls.txtFile = Place(new QLineEdit(frame), QStringLiteral("txtFile") + number, QRect(14, 30, 336, 24));
        controls.txtFile->setReadOnly(true);
        controls.txtFile->setFont(FieldFont());
        controls.txtFile->setStyleSheet(QStringLiteral("color: grey;"));
        controls.txtFile->setMaxLength(250);
        auto* clear = Place(new PictureButton(QStringLiteral(":/art/attach_clear.svg"),
                                              QStringLiteral("Togli il file dalla scheda"), frame),
                            QStringLiteral("imgCancella") + number, QRect(356, 31, 22, 22));
        auto* browse = AddCommandButton(frame, QStringLiteral("btnSfoglia") + number, QStringLiteral("Sfoglia..."),
                                        QRect(386, 28, 108, 28));
        controls.btnApri =
            AddCommandButton(frame, QStringLiteral("btnApri") + number, QStringLiteral("Apri"), QRect(500, 28, 96, 28));
        // An empty new field sends no textChanged, so the button has to start disabled.
        controls.btnApri->setEnabled(false);

        AddCaption(frame, QStringLiteral("Descrizione %1 file allegato:").arg(ordinal), QRect(14, 68, 400, 18));
        controls.txtDesc = Place(new QLineEdit(frame), QStringLiteral("txtDesc") + number, QRect(14, 88, 582, 24));
        controls.txtDesc->setFont(FieldFont());
        controls.txtDesc->setMaxLength(250);

        connect(browse, &QPushButton::clicked, this, [this, slot] { btnSfogliaClick(slot); });
        connect(controls.btnApri, &QPushButton::clicked, this, [this, slot] { btnApriClick(slot); });
        connect(clear, &PictureButton::clicked, this, [this, slot] { imgCancellaClick(slot); });
        // textChanged also fires when the program sets the text, so loading a card, choosing a
        // file and clearing a slot all update Apri.
        connect(controls.txtFile, &QLineEdit::textChanged, this, [this, slot] { txtFileChange(slot); });
    }

    auto* note = Place(new QLabel(QStringLiteral("I file scelti vengono copiati subito nella cartella "
                                                 "Documenti_Allegati del programma; la scheda ne conserva "
                                                 "il nome e la descrizione quando viene salvata."),
                                  this),
                       QStringLiteral("lblNota"), QRect(14, 452, 606, 36));
    note->setWordWrap(true);
    note->setFont(LabelFont());

    // Not shown to the user; its text is the mode that btnApplicaClick checks.
    lblMemory_ = Place(new QLabel(this), QStringLiteral("lblMemory"), QRect(14, 496, 10, 10));
    lblMemory_->hide();
    auto* cancel = AddCommandButton(this, QStringLiteral("btnAnnulla"), QStringLiteral("Annulla"),
                                    QRect(336, 494, 130, 30));
    auto* apply = AddCommandButton(this, QStringLiteral("btnApplica"), QStringLiteral("Applica e chiudi"),
                                   QRect(474, 494, 148, 30));
    connect(cancel, &QPushButton::clicked, this, &TfrmAllegaCartella::btnAnnullaClick);
    connect(apply, &QPushButton::clicked, this, &TfrmAllegaCartella::btnApplicaClick);
}

void TfrmAllegaCartella::SetMode(const QString& mode) { lblMemory_->setText(mode); }

void TfrmAllegaCartella::CopyFromCard() {
    // The first label stands for the whole set: the labels must be given all together or not at
    // all, since the others are used without a test.
    if (!cardLabels_[0]) return;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        slots_[slot].txtFile->setText(TrimBlanks(cardLabels_[slot]->text()));
        // Names fill the first kSlots labels and descriptions the next kSlots, so slot 1 has its
        // description at kSlots + 1.
        slots_[slot].txtDesc->setText(TrimBlanks(cardLabels_[kSlots + slot]->text()));
    }
}

QString TfrmAllegaCartella::AttachedFileText(const QString& name) const {
    // No separator is added after the program folder, so its text must already end with one.
    return ProgramFolderText(host_) + kAttachmentFolder + QDir::separator() + name;
}

// Settles the name first, then copies. The slot shows the settled name before the copy starts, and
// cancelling the file dialog leaves the slot as it was.
void TfrmAllegaCartella::btnSfogliaClick(std::size_t slot) {
    const QString chosen = host_.ChooseFileToOpen(this, kChooserTitle, kChooserFilter);
    if (chosen.isEmpty()) return;
    // The copy takes the name the card will store, so that the stored name always finds it.
    const QString name = ToQString(AttachmentName(ToUtf8(QFileInfo(chosen).fileName())));
    // A name that is not a plain file name goes into the slot, but no folder is made and nothing
    // is copied.
    if (!IsPlainFileName(ToUtf8(name))) return slots_[slot].txtFile->setText(name);

    std::error_code error;
    // The error is not examined here: without the folder the copy below fails and reports it.
    std::filesystem::create_directories(PathOf(AttachedFileText(name)).parent_path(), error);
    const std::optional<QString> copyName = CopyName(slot, name);
    // No value means the user refused to overwrite. The slot then takes the wanted name, which
    // refers to the file already in the folder.
    slots_[slot].txtFile->setText(copyName.value_or(name));
    if (!copyName) return;
    // The slot keeps the name either way; a copy that failed must not pass for an attached file.
    if (!CopyFileReplacing(PathOf(chosen), PathOf(AttachedFileText(*copyName)))) {
        host_.ShowError(this, kCopyFailed + QDir::toNativeSeparators(chosen));
    }
}

// Another card's document is never replaced: the copy goes under a free numbered name. A file
// that belongs to no other card is replaced only when the doctor says so.
std::optional<QString> TfrmAllegaCartella::CopyName(std::size_t slot, const QString& name) {
    const auto inFolder = [this](const std::string& candidate) {
        // With an error code, exists answers false on a failure instead of throwing.
        std::error_code error;
        return std::filesystem::exists(PathOf(AttachedFileText(ToQString(candidate))), error);
    };
    // Read again for each chosen file, so cards saved meanwhile are counted.
    const ArchiveResult<std::unordered_set<std::string>> others =
        AttachmentsOfOtherCards(host_.ProgramFolder(), cardNumber_);
    // Answers false when the archive could not be read, which is why the test below handles that
    // case separately.
    const auto listedElsewhere = [&](const std::string& candidate) {
        return others && others->contains(AttachmentKey(candidate));
    };
    const std::string wanted = ToUtf8(name);
    // An archive that cannot be read may hide the owner of a file already there.
    if (listedElsewhere(wanted) || (!others && inFolder(wanted))) {
        // A candidate is taken if it is in the folder, belongs to another card or stands in
        // another slot of this dialog. Since no existing file is touched, no question is asked.
        return ToQString(FreeAttachmentName(wanted, [&](const std::string& candidate) {
            return inFolder(candidate) || listedElsewhere(candidate) || ListedInAnotherSlot(slot, candidate);
        }));
    }
    // With "referto.pdf" in the folder and listed by no other card, Yes returns the same name and
    // the file is replaced; No returns nothing. If the file is not there, the name passes without
    // a question.
    if (inFolder(wanted) && !host_.AskYesNo(this, OverwriteQuestion(name), QuestionDefault::No)) return std::nullopt;
    return name;
}

// Covers this card's own slots, which the list of other cards' attachments leaves out.
bool TfrmAllegaCartella::ListedInAnotherSlot(std::size_t slot, const std::string& name) const {
    // Both names are compared by key, the same form used for the other cards' attachments.
    const std::string key = AttachmentKey(name);
    for (std::size_t other = 0; other < kSlots; ++other) {
        if (other != slot && AttachmentKey(ToUtf8(slots_[other].txtFile->text())) == key) return true;
    }
    return false;
}

void TfrmAllegaCartella::btnApriClick(std::size_t slot) {
    const QString name = TrimBlanks(slots_[slot].txtFile->text());
    // A name that reaches out of the folder (an older archive's, the tool's) opens nothing.
    if (!IsPlainFileName(ToUtf8(name))) return;
    // The quotes keep a path with blanks together as one name.
    host_.Open(u'"' + AttachedFileText(name) + u'"');
}

// Empties the name field and leaves the copied file and the description alone; the text change
// then disables Apri.
void TfrmAllegaCartella::imgCancellaClick(std::size_t slot) { slots_[slot].txtFile->clear(); }

void TfrmAllegaCartella::txtFileChange(std::size_t slot) {
    // A name made of blanks counts as empty, matching the trimming done when opening and applying.
    slots_[slot].btnApri->setEnabled(!TrimBlanks(slots_[slot].txtFile->text()).isEmpty());
}

void TfrmAllegaCartella::btnApplicaClick() {
    // Outside the "clienti" mode, or without labels, nothing is written and the dialog stays open.
    if (lblMemory_->text() != QStringLiteral("clienti") || !cardLabels_[0]) return;
    for (std::size_t slot = 0; slot < kSlots; ++slot) {
        // This changes the card's labels; the archive is not written here.
        cardLabels_[slot]->setText(TrimBlanks(slots_[slot].txtFile->text()));
        cardLabels_[kSlots + slot]->setText(TrimBlanks(slots_[slot].txtDesc->text()));
    }
    accept();
}

// The card's labels stay unchanged, but files already copied remain in the attachment folder.
void TfrmAllegaCartella::btnAnnullaClick() { reject(); }

}  // namespace brevano
