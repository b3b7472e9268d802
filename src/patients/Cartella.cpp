/*
 * Leads from a patient card to that card's own document folder. The caller first hands over the
 * record number through SetRecordNumber, which keeps it in the hidden lblMemory_ label and shows
 * the folder's name. The open button builds the path from that label, creates the folder if needed
 * and passes it to the host to open. The window then ends as accepted; it stays up when the folder
 * could not be created.
 */
#include "patients/Cartella.h"

#include <QLabel>
#include <QPushButton>
#include <array>
#include <filesystem>
#include <system_error>

#include "core/utf8_path.h"
#include "ui/formats.h"
#include "ui/picture_button.h"
#include "ui/program_folder.h"
#include "ui/qt_text.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

// Used for both the caption and the path, so the name shown is the name on disk: record 12 gives
// "Paziente_12". With another prefix, folders already filled would no longer be found.
const QString kFolderPrefix = QStringLiteral("Paziente_");

// The instructions beside the folder picture, one numbered step each.
constexpr std::array<const char*, 3> kSteps = {
    "Premere «Apri cartella»: la cartella riservata a questo paziente si apre nella gestione file del "
    "sistema. Al primo utilizzo il programma la crea.",
    "Copiare o trascinare nella cartella i documenti del paziente: referti, esami, immagini radiografiche, "
    "tracciati ECG, documenti scansionati.",
    "La cartella si trova nella cartella del programma ed è legata alla posizione della scheda in archivio. "
    "Il programma non cancella mai i file che contiene.",
};

}  // namespace

TfrmCartella::TfrmCartella(Host& host, QWidget* parent) : QDialog(parent), host_(host) {
    setObjectName(QStringLiteral("frmCartella"));
    SetUpFixedWindow(this, QStringLiteral(" Gestione cartella abbinata alla scheda corrente"), QSize(671, 545));

    AddWhiteRectangle(this, QStringLiteral("shpContainer"), QRect(12, 12, 647, 470));
    Place(new Picture(QStringLiteral(":/art/patient_folder.svg"), this), QStringLiteral("imgCartella"),
          QRect(32, 60, 200, 160));
    lblCartella_ = Place(new QLabel(this), QStringLiteral("lblCartella"), QRect(32, 230, 200, 24));
    lblCartella_->setAlignment(Qt::AlignCenter);
    lblCartella_->setFont(FieldFont());

    auto* title = Place(new QLabel(QStringLiteral("Cartella del paziente"), this), QStringLiteral("lblTitolo"),
                        QRect(256, 36, 380, 28));
    QFont titleFont(QStringLiteral("Verdana"), 14);
    titleFont.setBold(true);
    title->setFont(titleFont);
    for (std::size_t i = 0; i < kSteps.size(); ++i) {
        // Steps stand 84 pixels apart, with tops at 84, 168 and 252. The last text ends at 252 + 4
        // + 76 = 332, well inside the white rectangle, whose bottom is at 482.
        const int top = 84 + static_cast<int>(i) * 84;
        auto* badge = Place(new QLabel(QString::number(i + 1), this), QStringLiteral("lblPasso%1").arg(i + 1),
                            QRect(256, top, 28, 28));
        badge->setAlignment(Qt::AlignCenter);
        // The radius is half the 28 pixel side, which turns the square label into a disc.
        badge->setStyleSheet(QStringLiteral("background: #4682B4; color: white; border-radius: 14px;"
                                            " font: bold 12pt 'Verdana';"));
        auto* step = Place(new QLabel(QString::fromUtf8(kSteps[i]), this), QStringLiteral("lblIstruzione%1").arg(i + 1),
                           QRect(294, top + 4, 346, 76));
        step->setWordWrap(true);
        step->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        step->setFont(LabelFont());
    }

    lblMemory_ = Place(new QLabel(this), QStringLiteral("lblMemory"), QRect(12, 500, 10, 10));
    lblMemory_->hide();
    auto* close = AddCommandButton(this, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"),
                                   QRect(12, 496, 150, 36));
    auto* open = AddCommandButton(this, QStringLiteral("btnApriCartella"), QStringLiteral("Apri cartella"),
                                  QRect(509, 496, 150, 36));
    open->setDefault(true);
    connect(close, &QPushButton::clicked, this, &TfrmCartella::btnChiudiClick);
    connect(open, &QPushButton::clicked, this, &TfrmCartella::btnApriCartellaClick);
    FormCreate();
}

void TfrmCartella::FormCreate() { ApplyProcessFormats(); }

void TfrmCartella::SetRecordNumber(const QString& number) {
    lblMemory_->setText(number);
    lblCartella_->setText(kFolderPrefix + TrimBlanks(number));
}

void TfrmCartella::btnApriCartellaClick() {
    // Nothing is put between the two parts, so the program folder text must bring its own trailing
    // separator. SetRecordNumber must have run before, or the path ends in the bare prefix and
    // belongs to no record.
    const QString folder = ProgramFolderText(host_) + kFolderPrefix + TrimBlanks(lblMemory_->text());
    std::error_code error;
    // A folder that already exists is no error, so first and later uses take the same path.
    // Failures arrive in error instead of as an exception.
    std::filesystem::create_directories(PathFromUtf8(ToUtf8(folder)), error);
    if (error) {
        host_.ShowError(this, QStringLiteral("Impossibile creare la cartella del paziente:\r\n%1\r\n\r\n%2")
                                  .arg(folder, QString::fromLocal8Bit(error.message())));
        return;
    }
    // The quotes keep a path with blanks together as one item.
    host_.Open(u'"' + folder + u'"');
    accept();
}

void TfrmCartella::btnChiudiClick() { reject(); }

}  // namespace brevano
