/*
 * Builds the launcher window from two tables, one of white rectangles and one of images, and ties
 * each clickable image to a member function. Opening an application goes out as a signal, after
 * which the launcher hides itself; the information, credits and backup windows run modally on top
 * of it instead. Each time the program shows the launcher, the backup reminder and the count of
 * coming renewals are worked out again, so both follow what was done in the meantime. Everything
 * outside the window, such as time, program folder, dialogs and ending the program, is reached
 * through the host.
 */
#include "app/Avvio.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <array>

#include "app/Backup.h"
#include "app/Info.h"
#include "app/Splash.h"
#include "app/backup_reminder.h"
#include "certificates/renewal_register.h"
#include "certificates/renewal_settings.h"
#include "ui/formats.h"
#include "ui/help_page.h"
#include "ui/installation.h"
#include "ui/picture_button.h"
#include "ui/reminder_label.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

// Positions are x, y, width and height inside the container. The lowest rectangle ends at 608 + 80
// = 688 and the widest at 4 + 986 = 990, both within the 995 x 692 passed to the window's setup.
struct Rectangle {
    const char* name;
    QRect geometry;
};

constexpr std::array<Rectangle, 4> kRectangles = {{
    {"shpTop", {4, 4, 986, 120}},
    {"shpApp01", {4, 130, 490, 472}},
    {"shpApp02", {500, 130, 490, 472}},
    {"shpBottom", {4, 608, 986, 80}},
}};

using Handler = void (TfrmAvvio::*)();

// The description is read only for an entry with a handler; the others leave it null.
struct Image {
    const char* name;
    const char* artwork;
    QRect geometry;
    const char* description;  // tooltip and accessible name of a clickable image
};

}  // namespace

TfrmAvvio::TfrmAvvio(Host& host, QWidget* parent) : QWidget(parent), host_(host) {
    setObjectName(QStringLiteral("frmAvvio"));
    FormCreate();
    QWidget* container = SetUpMaximizedWindow(this, QStringLiteral(" Brevano"), QSize(1016, 713), QSize(995, 692));
    SetProgramIcon(this);
    // Made before the images, because Qt stacks later siblings on top: made afterwards, the
    // rectangles would cover the pictures.
    for (const Rectangle& rectangle : kRectangles) {
        AddWhiteRectangle(container, QString::fromUtf8(rectangle.name), rectangle.geometry);
    }

    // The size is written out: one entry too many does not compile, but one too few leaves an
    // empty last entry that becomes a nameless picture. Each application has two entries, its
    // large picture and its button, sharing one handler.
    const std::array<std::pair<Image, Handler>, 13> images = {{
        {{"imgInfo", "icon_info.svg", {14, 14, 30, 30}, "Informazioni su Brevano"}, &TfrmAvvio::imgInfoClick},
        {{"icoApp", "app_icon.svg", {62, 20, 70, 61}, nullptr}, nullptr},
        {{"icoTitolo01", "launcher_title.svg", {146, 25, 780, 56}, nullptr}, nullptr},
        {{"imgGuida", "icon_guide.svg", {952, 16, 29, 28}, "Guida all'utilizzo del software"}, &TfrmAvvio::imgGuidaClick},
        {{"imgSottotitolo", "launcher_subtitle.svg", {17, 90, 961, 22}, nullptr}, nullptr},
        {{"imgApp01", "app_patients.svg", {64, 154, 368, 368}, "Apri l'archivio pazienti"}, &TfrmAvvio::imgApp01Click},
        {{"btnApp01", "button_patients.svg", {52, 532, 395, 53}, "App Archivio Pazienti"}, &TfrmAvvio::imgApp01Click},
        {{"imgApp02", "app_certificates.svg", {560, 154, 368, 368}, "Apri l'emissione dei certificati"},
         &TfrmAvvio::imgApp02Click},
        {{"btnApp02", "button_certificates.svg", {548, 532, 395, 53}, "App Emissione Certificati"},
         &TfrmAvvio::imgApp02Click},
        {{"imgSito", "website_strip.svg", {17, 628, 961, 22}, "Visita il sito del produttore"}, &TfrmAvvio::imgSitoClick},
        {{"imgCopyright", "icon_copyright.svg", {16, 660, 23, 22}, "Informazioni sul produttore"},
         &TfrmAvvio::imgCopyrightClick},
        {{"imgEsci", "icon_exit.svg", {960, 662, 17, 18}, "Esci dal programma"}, &TfrmAvvio::imgEsciClick},
        {{"imgBackup", "button_backup.svg", {748, 658, 200, 26},
          "Crea o ripristina una copia di sicurezza degli archivi e dei documenti."},
         &TfrmAvvio::imgBackupClick},
    }};
    for (const auto& [image, handler] : images) {
        const QString artwork = QStringLiteral(":/art/") + QString::fromUtf8(image.artwork);
        // Without a handler the entry becomes a plain picture, with no tooltip and no click.
        if (!handler) {
            Place(new Picture(artwork, container), QString::fromUtf8(image.name), image.geometry);
            continue;
        }
        auto* button = Place(new PictureButton(artwork, QString::fromUtf8(image.description), container),
                             QString::fromUtf8(image.name), image.geometry);
        connect(button, &PictureButton::clicked, this, handler);
    }
    lblUltimaCopia_ = Place(new BackupReminderLine(host_, container), QStringLiteral("lblUltimaCopia"),
                            QRect(52, 660, 680, 22));
    // The reminder line opens the same backup window as the button beside it.
    connect(lblUltimaCopia_, &BackupReminderLine::clicked, this, &TfrmAvvio::imgBackupClick);
    // Under the certificate application's button.
    lblScadenze_ = Place(new ReminderLabel(container), QStringLiteral("lblScadenze"), QRect(500, 586, 490, 16));
    lblScadenze_->setAlignment(Qt::AlignCenter);
    lblScadenze_->setToolTip(QStringLiteral("Visualizza i certificati in scadenza o scaduti da rinnovare."));
    connect(lblScadenze_, &ReminderLabel::clicked, this, &TfrmAvvio::lblScadenzeClick);
}

void TfrmAvvio::FormCreate() { ApplyProcessFormats(); }

// Closing the launcher ends the whole program. Hiding it sends no close event, so opening an
// application does not come through here.
void TfrmAvvio::closeEvent(QCloseEvent* event) {
    event->accept();
    host_.Terminate();
}

void TfrmAvvio::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for instance when a minimised window is
    // restored; the archive is not read again for that.
    if (event->spontaneous()) return;
    lblUltimaCopia_->Refresh();
    CountComingRenewals();
}

// Shown after the password and again on coming back from an application, so the count
// follows the certificates issued meanwhile. A failure to read the archive only hides the line.
void TfrmAvvio::CountComingRenewals() {
    const int days = ReadRenewalWindow(host_.ProgramFolder()).comingDays;
    // The namespace is needed: inside the class the plain name finds the member function, which
    // takes no arguments, and the call would not compile.
    const ArchiveResult<int> count = brevano::CountComingRenewals(host_.ProgramFolder(), TodayOf(host_), days);
    // The count is read only if the archive could be; a failure and a count of 0 both pass an
    // empty text.
    lblScadenze_->Remind(count && *count > 0 ? QString::fromStdString(ComingRenewalsLine(*count, days)) : QString());
}

// The signal goes out before the launcher hides, so a directly connected receiver has already run
// when the launcher leaves the screen.
void TfrmAvvio::imgApp01Click() {
    emit PatientArchiveRequested();
    hide();
}

void TfrmAvvio::imgApp02Click() {
    emit CertificateIssuingRequested();
    hide();
}

void TfrmAvvio::lblScadenzeClick() {
    emit RenewalRegisterRequested();
    hide();
}

// The dialog lives on the stack and is gone when the function returns; its destructor takes it off
// the launcher's children, so it is not deleted twice.
void TfrmAvvio::imgInfoClick() {
    TfrmInfo info(host_, this);
    host_.ShowModal(info);
}

void TfrmAvvio::imgCopyrightClick() {
    TfrmSplash splash(host_, this);
    host_.ShowModal(splash);
}

void TfrmAvvio::imgGuidaClick() { ShowHelpPage(host_, this, HelpTopic::Overview); }

void TfrmAvvio::imgSitoClick() { host_.Open(QString::fromUtf8(installation::kMakerWebSite)); }

void TfrmAvvio::imgEsciClick() { host_.Terminate(); }

void TfrmAvvio::imgBackupClick() {
    TfrmBackup backup(host_, this);
    host_.ShowModal(backup);
    // The launcher stays shown behind the modal window, so no show event would refresh the line
    // after a new copy.
    lblUltimaCopia_->Refresh();
}

}  // namespace brevano
