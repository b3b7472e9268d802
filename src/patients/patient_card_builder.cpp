/*
 * Creates the widgets of the patient card under one container and returns pointers to those the
 * window works with. BuildPatientCard goes from back to front, with coloured rectangles first,
 * then fields, check box, hidden labels and command pictures, since Qt draws a later sibling over
 * an earlier one. The hint bar is made early because the sections, the check box and the commands
 * register with it. AddField turns one table row into a label, a control and its typing rules, and
 * the controls are kept in table order for the Return chain.
 */
#include "patients/patient_card_builder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>

#include "core/card_messages.h"
#include "ui/field_behaviour.h"
#include "ui/hint_bar.h"
#include "ui/picture_button.h"
#include "ui/province_combo.h"
#include "ui/qt_text.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

using namespace patient_card;

constexpr QSize kSectionPicture(80, 72);
constexpr int kLabelHeight = 16;

QString Text(std::string_view text) { return ToQString(text); }
QRect ToRect(const Box& box) { return {box.left, box.top, box.width, box.height}; }
QString ArtworkPath(std::string_view file) { return QStringLiteral(":/art/") + Text(file); }

// The style sheet names no selector, so it would also reach children of the rectangle. The card's
// controls lie over it but have the container as parent, and must keep it.
QWidget* AddRectangle(QWidget* parent, const QString& name, const QRect& geometry, const QString& fill,
                      const QString& border) {
    auto* rectangle = Place(new QWidget(parent), name, geometry);
    rectangle->setAttribute(Qt::WA_StyledBackground);
    rectangle->setStyleSheet(QStringLiteral("background-color: %1; border: 1px solid %2;").arg(fill, border));
    return rectangle;
}

Rewrite RewriteWhileTyping(const CardField& field) {
    const bool trim = Has(field, kTrimWhileTyping);
    const bool upper = Has(field, kUpperWhileTyping);
    // Both flags are tested first: txtCodFisc carries the two, and testing upper alone before them
    // would lose its trimming.
    if (trim && upper) return Rewrite::TrimThenUpper;
    if (upper) return Rewrite::Upper;
    return trim ? Rewrite::Trim : Rewrite::None;
}

KeyFilter KeyFilterOf(const CardField& field) {
    if (Has(field, kDigitsOnly)) return KeyFilter::DigitsOnly;
    return Has(field, kLettersAndDigits) ? KeyFilter::LettersAndDigits : KeyFilter::None;
}

// For txtPaziente at 136, 42 the label becomes lblPaziente at top 42 - 18 = 24; being 16 high it
// ends at 40, 2 above the field.
CardFieldControl AddField(QWidget* container, const CardField& field) {
    const QString name = Text(field.name);
    QLabel* label = Place(new QLabel(Text(field.label), container), QStringLiteral("lbl") + name.mid(3),
                          QRect(field.left, field.top - kLabelAbove, field.width, kLabelHeight));
    label->setFont(LabelFont());
    CardFieldControl result;
    if (Has(field, kProvince)) {
        auto* combo = new ProvinceCombo(container);
        // The combo takes the focus, the geometry and the frame, while its inner line edit holds
        // the text. For a plain edit both pointers are the same widget.
        result = {combo, combo->lineEdit()};
    } else {
        auto* edit = new QLineEdit(container);
        result = {edit, edit};
    }
    Place(result.control, name, QRect(field.left, field.top, field.width, kFieldHeight));
    result.control->setFont(FieldFont());
    if (Has(field, kCentred)) result.edit->setAlignment(Qt::AlignCenter);
    FieldBehaviour& behaviour = FieldBehaviour::Of(result.control);
    behaviour.SetKeyFilter(KeyFilterOf(field));
    // Province combos bring their own rewrites.
    if (const Rewrite rewrite = RewriteWhileTyping(field); rewrite != Rewrite::None) {
        behaviour.SetRewriteOnChange(rewrite);
    }
    if (Has(field, kTrimOnExit)) behaviour.SetRewriteOnExit(Rewrite::Trim);
    AddHighlightFrame(result.control, Text(field.highlight));
    label->setBuddy(result.control);
    return result;
}

void AddSection(QWidget* container, const Section& section, HintBar& hints) {
    hints.AddBackground(AddRectangle(container, Text(section.rectangle),
                                     QRect(kSectionLeft, section.top, kSectionWidth, section.height),
                                     QStringLiteral("#E7EFF7"), QStringLiteral("#D2DEEB")));
    // Section 1, top 16 and height 154, gets a box from 24 that is 154 - 2 * 8 = 138 high, so 8
    // remain above and below it.
    const QRect box(kSectionBoxLeft, section.top + kSectionBoxInset, kSectionBoxWidth,
                    section.height - 2 * kSectionBoxInset);
    hints.AddBackground(AddWhiteRectangle(container, Text(section.box), box));
    QRect picture(QPoint(), kSectionPicture);
    // The picture keeps its 80 by 72 size and only moves; in section 1 it lands at 33, 57.
    picture.moveCenter(box.center());
    Place(new Picture(ArtworkPath(section.artwork), container), Text(section.picture), picture);
}

// Fills the gap between the cmdIndietro picture, which ends at 840, and cmdAvanti, which starts at
// 934.
QLabel* AddPositionLabel(QWidget* container) {
    QLabel* label = Place(new QLabel(container), QStringLiteral("lblPosizione"), QRect(846, 650, 82, 17));
    QFont font(QStringLiteral("Verdana"), 12);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #1F3A5F;"));
    return label;
}

// The white text needs the dark shpInfo band behind it, so this rectangle must stay inside that
// one.
QLabel* AddHintText(QWidget* container) {
    QLabel* panInfo = Place(new QLabel(container), QStringLiteral("panInfo"), QRect(22, 650, 765, 17));
    panInfo->setFont(QFont(QStringLiteral("Tahoma"), 12));
    panInfo->setStyleSheet(QStringLiteral("color: white;"));
    return panInfo;
}

QCheckBox* AddRicontatta(QWidget* container, HintBar& hints) {
    QCheckBox* check = Place(new QCheckBox(Text(kRicontattaCaption), container), QStringLiteral("chkRicontatta"),
                             ToRect(kRicontattaBox));
    QFont font = LabelFont();
    // font is a local copy, so the other labels keep their weight.
    font.setBold(true);
    check->setFont(font);
    hints.AddCommand(check, Text(kRicontattaHint));
    return check;
}

}  // namespace

// The returned pointers own nothing: the widgets are children of container and are deleted with
// it, so they must not be used after it.
PatientCardControls BuildPatientCard(QWidget* window, QWidget* container) {
    PatientCardControls controls;
    QWidget* shpContainer = AddRectangle(container, QStringLiteral("shpContainer"), QRect(8, 8, 977, 675),
                                         QStringLiteral("#C3D0DE"), QStringLiteral("#D9DEF4"));
    QWidget* shpInfo = AddRectangle(container, QStringLiteral("shpInfo"), QRect(16, 642, 777, 32),
                                    QStringLiteral("#0D0DCD"), QStringLiteral("#0D0DCD"));
    controls.panInfo = AddHintText(container);
    auto* hints = new HintBar(controls.panInfo, Text(card_messages::kInitialHint));
    for (QWidget* background : {window, container, shpContainer, shpInfo}) hints->AddBackground(background);

    for (const Section& section : kSections) AddSection(container, section, *hints);
    AddWhiteRectangle(container, QStringLiteral("shpEmail"), QRect(418, 232, 43, 40));
    Place(new Picture(ArtworkPath("card_email_picture.svg"), container), QStringLiteral("icoEmail"),
          QRect(422, 237, 35, 30));
    hints->AddBackground(AddWhiteRectangle(container, QStringLiteral("panControlli"), QRect(800, 16, 177, 489)));
    hints->AddBackground(Place(new Picture(ArtworkPath("card_decoration.svg"), container), QStringLiteral("imgDecoro"),
                               QRect(800, 512, 177, 121)));
    hints->AddBackground(AddWhiteRectangle(container, QStringLiteral("shpFrecce"), QRect(800, 642, 177, 32)));
    controls.lblPosizione = AddPositionLabel(container);
    hints->AddBackground(controls.lblPosizione);

    std::array<QWidget*, kCardFields.size()> chain{};
    for (std::size_t i = 0; i < kCardFields.size(); ++i) {
        controls.fields[i] = AddField(container, kCardFields[i]);
        // Index i means the same field in chain, controls.fields and kCardFields.
        chain[i] = controls.fields[i].control;
    }
    // Runs after the loop because until then chain still holds null pointers.
    InstallReturnChain(chain);
    controls.chkRicontatta = AddRicontatta(container, *hints);

    for (std::size_t i = 0; i < kAttachmentLabels.size(); ++i) {
        const QString name = Text(kAttachmentLabels[i].name);
        controls.attachments[i] = Place(new QLabel(name.mid(3), container), name,
                                        QRect(808, 512 + 18 * static_cast<int>(i), 160, 16));
        // An explicit hide keeps the label hidden when the container is shown later; otherwise Qt
        // would show it with its parent.
        controls.attachments[i]->hide();
    }

    for (const Command& command : kCommands) {
        auto* button = Place(new PictureButton(ArtworkPath(command.artwork), Text(command.hint), container),
                             Text(command.name), ToRect(command.box));
        hints->AddCommand(button, Text(command.hint));
    }
    return controls;
}

}  // namespace brevano
