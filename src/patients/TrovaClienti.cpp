#include "patients/TrovaClienti.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QShowEvent>
#include <algorithm>

#include "patients/summary_line.h"
#include "ui/field_behaviour.h"
#include "ui/formats.h"
#include "ui/qt_text.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

const QRect kPanel(14, 15, 833, 529);

// Two filters a row, in the order of the Return-key chain.
QRect FilterGeometry(std::size_t i) { return {i % 2 == 0 ? 32 : 424, 112 + static_cast<int>(i / 2) * 72, 376, 30}; }

}  // namespace

TfrmTrovaClienti::TfrmTrovaClienti(Host& host, QWidget* owner) : TfrmTrovaClienti(host, nullptr, nullptr, owner) {}

TfrmTrovaClienti::TfrmTrovaClienti(Host& host, PatientCardTarget& card, QWidget* owner)
    : TfrmTrovaClienti(host, &card, nullptr, owner) {}

TfrmTrovaClienti::TfrmTrovaClienti(Host& host, PersonImportTarget& importer, QWidget* owner)
    : TfrmTrovaClienti(host, nullptr, &importer, owner) {}

TfrmTrovaClienti::TfrmTrovaClienti(Host& host, PatientCardTarget* card, PersonImportTarget* importer, QWidget* owner)
    : QDialog(owner), host_(host), card_(card), importer_(importer) {
    setObjectName(QStringLiteral("frmTrovaClienti"));
    FormCreate();
    SetUpFixedWindow(this, QStringLiteral(" Trova pazienti in archivio"), QSize(862, 560));
    lblMemory_ = Place(new QLabel(this), QStringLiteral("lblMemory"), QRect(0, 0, 0, 0));
    lblConta_ = Place(new QLabel(this), QStringLiteral("lblConta"), QRect(0, 0, 0, 0));
    lblMemory_->hide();
    lblConta_->hide();

    panAvvio_ = AddListPanel(this, QStringLiteral("panAvvio"), kPanel);
    AddPanelHeading(panAvvio_, QStringLiteral("Trova pazienti in archivio"),
                    QStringLiteral("Digitare nei campi desiderati una o più parole consecutive presenti nelle schede "
                                   "cercate e premere Cerca. Lasciare vuoti gli altri campi: se ne possono usare uno o "
                                   "più insieme."));
    for (std::size_t i = 0; i < kSearchFilters.size(); ++i) {
        const SearchFilterSpec& spec = kSearchFilters[i];
        const QRect field = FilterGeometry(i);
        auto* caption = Place(new QLabel(ToQString(spec.caption), panAvvio_),
                              QStringLiteral("lbl") + ToQString(spec.control).mid(3),
                              field.translated(0, -22).adjusted(0, 0, 0, -10));
        caption->setFont(LabelFont());
        filters_[i] = Place(new QLineEdit(panAvvio_), ToQString(spec.control), field);
        filters_[i]->setFont(FieldFont());
        caption->setBuddy(filters_[i]);
        AddHighlightFrame(filters_[i]);
    }
    std::array<QWidget*, kSearchFilters.size()> chain;
    std::ranges::copy(filters_, chain.begin());
    InstallReturnChain(chain);

    btnAnnulla_ =
        AddListButton(panAvvio_, QStringLiteral("btnAnnulla"), QStringLiteral("Chiudi"), QRect(16, 478, 148, 36));
    lblAttendere_ = Place(new QLabel(QStringLiteral("Ricerca schede in corso. Attendere..."), panAvvio_),
                          QStringLiteral("lblAttendere"), QRect(176, 486, 481, 20));
    lblAttendere_->setFont(LabelFont());
    lblAttendere_->setAlignment(Qt::AlignCenter);
    lblAttendere_->setStyleSheet(QStringLiteral("color: #008B8B;"));
    lblAttendere_->hide();
    btnCerca_ = AddListButton(panAvvio_, QStringLiteral("btnCerca"), QStringLiteral("Cerca"), QRect(669, 478, 148, 36));

    panContainer_ = new ResultPanel(host_,
                                    {QStringLiteral("Pazienti trovati in archivio"),
                                     QStringLiteral("Fare doppio clic sulla voce in elenco per richiamare la scheda"),
                                     QStringLiteral("Riepilogo pazienti"), true},
                                    QStringLiteral("panContainer"), this);
    panContainer_->setGeometry(kPanel);
    panContainer_->hide();

    connect(btnAnnulla_, &QPushButton::clicked, this, &QDialog::reject);
    connect(&panContainer_->CloseButton(), &QPushButton::clicked, this, &QDialog::reject);
    connect(btnCerca_, &QPushButton::clicked, this, &TfrmTrovaClienti::btnCercaClick);
    connect(&panContainer_->List(), &SummaryList::DoubleClicked, this, &TfrmTrovaClienti::lstRecordsDblClick);
    btnCerca_->installEventFilter(this);
}

void TfrmTrovaClienti::SetMode(const QString& mode) { lblMemory_->setText(mode); }

void TfrmTrovaClienti::FormCreate() { ApplyProcessFormats(); }

void TfrmTrovaClienti::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    if (!event->spontaneous()) FormShow();
}

void TfrmTrovaClienti::FormShow() {
    CenterWindow(this);
    panContainer_->ResetFind();
    filters_.front()->setFocus();
}

void TfrmTrovaClienti::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TfrmTrovaClienti::FormClose() {
    panContainer_->List().Clear();
    lblAttendere_->hide();
}

bool TfrmTrovaClienti::eventFilter(QObject* watched, QEvent* event) {
    if (watched == btnCerca_ && event->type() == QEvent::MouseButtonPress) btnCercaMouseDown();
    return QDialog::eventFilter(watched, event);
}

void TfrmTrovaClienti::btnCercaMouseDown() { lblAttendere_->show(); }

void TfrmTrovaClienti::btnCercaClick() {
    std::array<std::string, kSearchFilters.size()> typed;
    for (std::size_t i = 0; i < typed.size(); ++i) typed[i] = ToUtf8(filters_[i]->text());
    const PatientSearch search(typed);
    lblConta_->setNum(static_cast<int>(search.ActiveCount()));

    std::vector<std::string> lines;
    const ArchiveStatus status = SearchPatients(host_.ProgramFolder(), search, lines);
    panContainer_->ShowLines(std::move(lines), true);
    if (!status) {
        host_.ShowPlainMessage(this, ToQString(ArchiveAccessMessage));
        return;
    }
    panAvvio_->hide();
    panContainer_->show();
    panContainer_->FindBox().clear();
    panContainer_->FindBox().setFocus();
}

void TfrmTrovaClienti::lstRecordsDblClick() {
    if (const std::optional<std::size_t> selected = panContainer_->List().Selected()) {
        const QString mode = TrimBlanks(lblMemory_->text());
        // A failure closes the window silently; what was handed over before it stays.
        (void)ForEachCardWithLine(host_.ProgramFolder(), CardLineKind::Summary,
                                  panContainer_->List().Lines()[*selected],
                                  [&](const TSchedaPaziente& card, std::int32_t number) {
                                      if (mode == QStringLiteral("clienti") && card_)
                                          card_->ShowPatientRecord(card, number);
                                      if (mode == QStringLiteral("certificati") && importer_) {
                                          importer_->ImportPerson(PersonImportOf(card));
                                      }
                                  });
    }
    accept();
}

}  // namespace brevano
