// TfrmAllegaCartella: up to three files attached to a patient card. The files are copied at
// once into the shared "Documenti_Allegati" folder; the card keeps only names and descriptions.
#pragma once

#include <QDialog>
#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

#include "ui/host.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace brevano {

class TfrmAllegaCartella final : public QDialog {
    Q_OBJECT
public:
    static constexpr std::size_t kSlots = 3;
    // The card's hidden labels: lblFile01 to lblFile03, then lblDesc01 to lblDesc03.
    using CardLabels = std::array<QLabel*, 2 * kSlots>;

    // The copy made at program start belongs to no card: it applies nothing.
    explicit TfrmAllegaCartella(Host& host, QWidget* parent = nullptr);
    TfrmAllegaCartella(Host& host, const CardLabels& cardLabels, QWidget* parent = nullptr);

    // The mode word in lblMemory; only "clienti" lets "Applica e chiudi" reach the card.
    void SetMode(const QString& mode);
    // Copies the card's six labels, trimmed, into the slots.
    void CopyFromCard();
    // The archive record the card came from, whose own attachments may be replaced; none for
    // a card not yet stored.
    void SetCardNumber(std::optional<std::int32_t> number) { cardNumber_ = number; }

private:
    struct Slot {
        QLineEdit* txtFile = nullptr;
        QLineEdit* txtDesc = nullptr;
        QPushButton* btnApri = nullptr;
    };

    void btnSfogliaClick(std::size_t slot);
    void btnApriClick(std::size_t slot);
    void imgCancellaClick(std::size_t slot);
    void txtFileChange(std::size_t slot);
    void btnApplicaClick();
    void btnAnnullaClick();

    QString AttachedFileText(const QString& name) const;
    // The name the copy of a file chosen as name goes under, or none when it is not to be copied.
    std::optional<QString> CopyName(std::size_t slot, const QString& name);
    bool ListedInAnotherSlot(std::size_t slot, const std::string& name) const;

    Host& host_;
    CardLabels cardLabels_;
    std::array<Slot, kSlots> slots_;
    QLabel* lblMemory_ = nullptr;
    std::optional<std::int32_t> cardNumber_;
};

}  // namespace brevano
