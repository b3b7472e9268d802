/*
 * Shows the certificates to renew and, in a second list, those whose date of issue is not valid.
 * Opening the window puts the saved days into the two fields and calls Refresh, which fills
 * register_ and both lists; a later change of days saves them and calls Refresh again. Export
 * works from register_, printing from the lines on screen. Each list has a vector of record
 * numbers in row order, by which a double-click finds the certificate to read from the archive and
 * hand to the card window.
 */
#include "certificates/Scadenze.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QSpinBox>

#include "certificates/renewal_settings.h"
#include "core/certificate_archive.h"
#include "core/record_card_actions.h"
#include "exports/export_procedure.h"
#include "ui/formats.h"
#include "ui/hint_bar.h"
#include "ui/qt_text.h"
#include "ui/result_panel.h"
#include "ui/summary_list.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

// The rows are placed by hand: days from 10 to 62, the list from 70, the undated certificates from
// 509 to 621, the hint band from 629 to 655. A taller row means moving those below it and this
// height.
const QSize kClientSize(862, 665);
constexpr int kListHeight = 220;

const QString kInitialHint = QStringLiteral("Certificati scaduti o in scadenza da rinnovare.");
const QString kUndatedTitle = QStringLiteral("Date di rilascio non valide");

// The headings come from kRenewalColumns, so RenewalRow has to give its cells in the same order.
const SpreadsheetFile kRenewalFile{
    "Scadenze", "Certificati in scadenza", {kRenewalColumns.begin(), kRenewalColumns.end()}};

QLabel* AddCaption(QWidget* parent, const QString& name, const QString& text, const QRect& geometry,
                   bool bold = false) {
    auto* label = Place(new QLabel(text, parent), name, geometry);
    QFont font = LabelFont();
    font.setBold(bold);
    label->setFont(font);
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return label;
}

// A caption captionWidth wide, the days and "giorni", from left on.
QSpinBox* AddDays(QWidget* parent, const QString& name, const QString& caption, int left, int captionWidth) {
    // The labels take their names from the field's, less its first three letters: "spnScaduti"
    // gives "lblScaduti" and "lblGiorniScaduti".
    QLabel* label =
        AddCaption(parent, QStringLiteral("lbl") + name.mid(3), caption, QRect(left, 12, captionWidth, 28));
    // With left 16 and captionWidth 156 the field runs from 176 to 240 and "giorni" from 246 to
    // 296, which leaves room for the second group at 310.
    const int daysLeft = left + captionWidth + 4;
    auto* days = Place(new QSpinBox(parent), name, QRect(daysLeft, 12, 64, 28));
    // QSpinBox also holds setValue to this range, so a saved number outside it is brought to the
    // nearest end when FormShow puts it in.
    days->setRange(0, kMaxRenewalDays);
    days->setFont(FieldFont());
    days->setAlignment(Qt::AlignCenter);
    // Typed days count when the field is left or Return is pressed, not at every digit.
    days->setKeyboardTracking(false);
    label->setBuddy(days);
    AddCaption(parent, QStringLiteral("lblGiorni") + name.mid(3), QStringLiteral("giorni"),
               QRect(daysLeft + 70, 12, 50, 28));
    return days;
}

// Returns the band and gives the label back through panInfo. The label is the band's sibling, not
// its child: it is made later and so lies on top, and the band's style sheet, which names no
// selector, does not reach it with its border.
QWidget* AddHintBand(QWidget* parent, QLabel*& panInfo) {
    auto* band = Place(new QWidget(parent), QStringLiteral("shpInfo"), QRect(14, 629, 833, 26));
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(QStringLiteral("background-color: #0D0DCD; border: 1px solid #0D0DCD;"));
    panInfo = Place(new QLabel(parent), QStringLiteral("panInfo"), QRect(24, 633, 813, 18));
    panInfo->setFont(QFont(QStringLiteral("Tahoma"), 12));
    panInfo->setStyleSheet(QStringLiteral("color: white;"));
    return band;
}

}  // namespace

TfrmScadenze::TfrmScadenze(Host& host, CertificateCardTarget& card, QWidget* owner)
    : QDialog(owner), host_(host), card_(card) {
    setObjectName(QStringLiteral("frmScadenze"));
    SetUpFixedWindow(this, QStringLiteral(" Certificati in scadenza"), kClientSize);
    ApplyProcessFormats();

    QWidget* panGiorni = AddListPanel(this, QStringLiteral("panGiorni"), QRect(14, 10, 833, 52));
    spnScaduti_ =
        AddDays(panGiorni, QStringLiteral("spnScaduti"), QStringLiteral("Scaduti da non più di"), 16, 156);
    spnInScadenza_ =
        AddDays(panGiorni, QStringLiteral("spnInScadenza"), QStringLiteral("In scadenza entro"), 310, 132);
    // The right end of the row, from 701, is kept for a second export command.
    QPushButton* btnEsporta =
        AddListButton(panGiorni, QStringLiteral("btnEsporta"), QStringLiteral("Esporta"), QRect(577, 8, 116, 36));

    panContainer_ =
        new ResultPanel(host_,
                        {QStringLiteral("Certificati in scadenza"),
                         QStringLiteral("Fare doppio clic su una voce in elenco per richiamare il certificato"),
                         QStringLiteral("Certificati in scadenza"), true},
                        QStringLiteral("panContainer"), this, kListHeight);
    // 529 goes with the panel's own list height, so the panel grows or shrinks by as much as the
    // list does. It has to end above 509, where panNonValide starts.
    panContainer_->setGeometry(14, 70, 833, 529 - ResultPanel::kListHeight + kListHeight);

    QWidget* panNonValide = AddListPanel(this, QStringLiteral("panNonValide"), QRect(14, 509, 833, 112));
    AddCaption(panNonValide, QStringLiteral("lblNonValide"), kUndatedTitle, QRect(16, 6, 801, 22), true);
    lstNonValide_ = Place(new SummaryList(panNonValide), QStringLiteral("lstNonValide"), QRect(16, 30, 801, 72));

    QLabel* panInfo = nullptr;
    QWidget* shpInfo = AddHintBand(this, panInfo);
    auto* hints = new HintBar(panInfo, kInitialHint);
    for (QWidget* background :
         {static_cast<QWidget*>(this), panGiorni, static_cast<QWidget*>(panContainer_), panNonValide, shpInfo}) {
        hints->AddBackground(background);
    }
    // The two buttons inside the panel are looked up by object name; findChild returns null if
    // ResultPanel names them differently.
    const std::pair<QWidget*, QString> commands[] = {
        {spnScaduti_, QStringLiteral("Elenca i certificati scaduti da non più di questi giorni.")},
        {spnInScadenza_, QStringLiteral("Elenca i certificati che scadono entro questi giorni.")},
        {btnEsporta, QStringLiteral("Esporta l'elenco in un file di Microsoft Excel.")},
        {panContainer_->findChild<QPushButton*>(QStringLiteral("btnTrova")),
         QStringLiteral("Trova la voce successiva che contiene il testo digitato.")},
        {panContainer_->findChild<QPushButton*>(QStringLiteral("btnStampa")),
         QStringLiteral("Stampa l'elenco dei certificati in scadenza.")},
        {&panContainer_->CloseButton(), QStringLiteral("Chiude l'elenco.")},
    };
    for (const auto& [command, hint] : commands) hints->AddCommand(command, hint);

    // Runs at each print, so it takes the lines as they are then. The undated certificates follow
    // the others after an empty line and their title, and the title is left out when there are
    // none.
    panContainer_->PrintWith([this] {
        QStringList lines = panContainer_->List().LinesAsText();
        if (lstNonValide_->Lines().empty()) return lines;
        lines << QString() << kUndatedTitle + QLatin1Char(':') << lstNonValide_->LinesAsText();
        return lines;
    });
    connect(spnScaduti_, &QSpinBox::valueChanged, this, &TfrmScadenze::txtGiorniChange);
    connect(spnInScadenza_, &QSpinBox::valueChanged, this, &TfrmScadenze::txtGiorniChange);
    connect(btnEsporta, &QPushButton::clicked, this, &TfrmScadenze::btnEsportaClick);
    connect(&panContainer_->CloseButton(), &QPushButton::clicked, this, &QDialog::reject);
    connect(&panContainer_->List(), &SummaryList::DoubleClicked, this,
            [this] { ShowChosen(panContainer_->List(), dueNumbers_); });
    connect(lstNonValide_, &SummaryList::DoubleClicked, this, [this] { ShowChosen(*lstNonValide_, undatedNumbers_); });
}

void TfrmScadenze::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A spontaneous event comes from the window system, as when a minimized window is restored.
    // Skipping it keeps the window where the user moved it and saves reading the archives again.
    if (!event->spontaneous()) FormShow();
}

void TfrmScadenze::FormShow() {
    CenterWindow(this);
    const RenewalWindow window = ReadRenewalWindow(host_.ProgramFolder());
    {
        // With signals on, each setValue that changes a number would run txtGiorniChange. The
        // first would save the new expired days together with the old coming days, and the
        // archives would be read up to twice before the Refresh below.
        const QSignalBlocker scaduti(spnScaduti_), inScadenza(spnInScadenza_);
        spnScaduti_->setValue(window.expiredDays);
        spnInScadenza_->setValue(window.comingDays);
    }
    panContainer_->ResetFind();
    Refresh();
    panContainer_->FindBox().setFocus();
}

// The one place that fills register_, the two lists and their record numbers. Lines and numbers
// are added in the same loop because ShowChosen uses the row as an index: row 2 of the list has to
// be dueNumbers_[2]. Whatever changes the order of the lines has to change the numbers too.
void TfrmScadenze::Refresh() {
    register_ = {};
    const ArchiveStatus built = BuildRenewalRegister(host_.ProgramFolder(), TodayOf(host_),
                                                     {spnScaduti_->value(), spnInScadenza_->value()}, register_);
    LineList lines;
    dueNumbers_.clear();
    for (const DueCertificate& due : register_.due) {
        lines.Add(RenewalLine(due));
        dueNumbers_.push_back(due.number);
    }
    panContainer_->ShowLines(std::move(lines), false);
    LineList undated;
    undatedNumbers_.clear();
    for (const UndatedCertificate& certificate : register_.undated) {
        undated.Add(certificate.line);
        undatedNumbers_.push_back(certificate.number);
    }
    lstNonValide_->SetLines(std::move(undated), false);
    // Told last, when the lists already show whatever register_ received before the failure.
    if (!built) host_.ShowPlainMessage(this, ToQString(ArchiveFailureMessage(built.failure())));
}

// Serves both fields: a change in either one saves the pair and makes the lists again.
void TfrmScadenze::txtGiorniChange() {
    // The days chosen are kept for the next time, also when the file cannot take them.
    (void)WriteRenewalWindow(host_.ProgramFolder(), {spnScaduti_->value(), spnInScadenza_->value()});
    Refresh();
}

void TfrmScadenze::btnEsportaClick() {
    std::vector<SpreadsheetRow> rows;
    // Takes the certificates of the last Refresh without reading the archive again; the undated
    // ones are not exported.
    for (const DueCertificate& due : register_.due) rows.push_back(RenewalRow(due));
    RunSpreadsheetExport(host_, this, kRenewalFile, kXlsFormat, rows);
}

// As the other lists do, a double-click closes the window, and a failure only closes it.
void TfrmScadenze::ShowChosen(const SummaryList& list, const std::vector<std::int32_t>& numbers) {
    if (const std::optional<std::size_t> selected = list.Selected(); selected && *selected < numbers.size()) {
        const std::int32_t number = numbers[*selected];
        if (const ArchiveResult<TSchedaCertificato> record =
                ReadCard<CertificateLayout>(host_.ProgramFolder(), number)) {
            card_.ShowCertificateRecord(*record, number);
        }
    }
    accept();
}

}  // namespace brevano
