/*
 * Lists the patients to contact again and, on a double-click, passes the matching card to the
 * patient card window. The list lives only while the dialog is open: FormShow reads it from the
 * archive at each showing, and done empties it at each closing. Whatever needs a line from the
 * list must therefore read it before the dialog is accepted or rejected.
 */
#include "patients/Ricontatta.h"

#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>

#include "patients/patient_filter.h"
#include "patients/summary_line.h"
#include "ui/formats.h"
#include "ui/window_look.h"

namespace brevano {

TfrmRicontatta::TfrmRicontatta(Host& host, QWidget* owner) : TfrmRicontatta(host, nullptr, owner) {}

TfrmRicontatta::TfrmRicontatta(Host& host, PatientCardTarget& card, QWidget* owner)
    : TfrmRicontatta(host, &card, owner) {}

// The public constructors both end here; card is null when there is no opener, and it is not
// owned, so it must outlive this window.
TfrmRicontatta::TfrmRicontatta(Host& host, PatientCardTarget* card, QWidget* owner)
    : QDialog(owner), host_(host), card_(card) {
    setObjectName(QStringLiteral("frmRicontatta"));
    FormCreate();
    SetUpFixedWindow(this, QStringLiteral(" Riepilogo pazienti da ricontattare"), QSize(862, 560));
    panContainer_ = new ResultPanel(host_,
                                    {QStringLiteral("Pazienti da ricontattare"),
                                     QStringLiteral("Fare doppio clic su una voce in elenco per richiamare la scheda"),
                                     QStringLiteral("Riepilogo pazienti da ricontattare"), false},
                                    QStringLiteral("panContainer"), this);
    panContainer_->setGeometry(14, 15, 833, 529);
    connect(&panContainer_->CloseButton(), &QPushButton::clicked, this, &QDialog::reject);
    connect(&panContainer_->List(), &SummaryList::DoubleClicked, this, &TfrmRicontatta::lstRecordsDblClick);
}

void TfrmRicontatta::FormCreate() { ApplyProcessFormats(); }

void TfrmRicontatta::showEvent(QShowEvent* event) {
    QDialog::showEvent(event);
    // A restore from minimised is spontaneous and must not reread the archive, which would lose
    // the search and the selection.
    if (!event->spontaneous()) FormShow();
}

void TfrmRicontatta::FormShow() {
    CenterWindow(this);
    panContainer_->ResetFind();
    LineList lines;
    // A failure is not reported: the list shows the cards read before it.
    (void)CardsToRecontact(host_.ProgramFolder(), lines);
    panContainer_->ShowLines(std::move(lines), true);
    panContainer_->FindBox().setFocus();
}

// accept(), reject() and the close box all pass through done, so overriding it clears the list
// whichever way the window closes.
void TfrmRicontatta::done(int result) {
    FormClose();
    QDialog::done(result);
}

void TfrmRicontatta::FormClose() { panContainer_->List().Clear(); }

void TfrmRicontatta::lstRecordsDblClick() {
    // The line is looked up before accept(), since closing clears the list. Without a selection or
    // an opener the double-click just closes the window.
    const std::optional<std::size_t> selected = panContainer_->List().Selected();
    if (selected && card_) {
        // Marked or not, every card with the same line is shown; the last one stays.
        (void)ForEachCardWithLine(
            host_.ProgramFolder(), CardLineKind::Recontact, panContainer_->List().Lines()[*selected],
            [&](const TSchedaPaziente& card, std::int32_t number) { card_->ShowPatientRecord(card, number); });
    }
    accept();
}

}  // namespace brevano
