/*
 * Turns the tables of certificate_card_layout.h into the widgets of the certificate window.
 * BuildCertificateCard walks them from back to front, since a sibling made later lies over the
 * earlier ones: shapes, pictures, hint text, wording, fields, then the check box, position label
 * and commands. On the way it registers backgrounds and commands with the hint bar and links the
 * fields for the Return key. The caller gets back pointers to the controls it fills or reads; the
 * command buttons it has to find by name.
 */
#include "certificates/certificate_card_builder.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <vector>

#include "certificates/certificate_card_messages.h"
#include "core/card_messages.h"
#include "ui/field_behaviour.h"
#include "ui/hint_bar.h"
#include "ui/picture_button.h"
#include "ui/qt_text.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

using namespace certificate_card;
namespace messages = certificate_card_messages;

const QColor kAliceBlue(240, 248, 255);
const QColor kNavy(0x1F, 0x3A, 0x5F);

QString Text(std::string_view text) { return ToQString(text); }
QRect ToRect(const Box& box) { return {box.left, box.top, box.width, box.height}; }
// The pictures are Qt resources: "cert_salva.svg" becomes ":/art/cert_salva.svg".
QString ArtworkPath(std::string_view file) { return QStringLiteral(":/art/") + Text(file); }

QString ShapeStyle(ShapeKind kind) {
    switch (kind) {
        case ShapeKind::CommandBox: return QStringLiteral("background-color: white; border: 1px solid #C3DAEE;");
        case ShapeKind::WorkArea: return QStringLiteral("background-color: #DCEBF7; border: 1px solid #C3DAEE;");
        case ShapeKind::Sheet: return QStringLiteral("background-color: white; border: 1px solid #B4C8DC;");
        case ShapeKind::PracticeBox: return QStringLiteral("background-color: #FCE9EE; border: 1px solid #F0C2CF;");
        case ShapeKind::Completed: return QStringLiteral("background-color: white; border: 4px solid #E5533D;");
        case ShapeKind::PlaceStrip: return QStringLiteral("background-color: #EAF3FB; border: 1px solid #C3DAEE;");
        case ShapeKind::HintBand: return QStringLiteral("background-color: #0D0DCD; border: 1px solid #0D0DCD;");
    }
    // Reached only by a value outside the enumeration; the shape then has no style of its own.
    return {};
}

QFont FontOf(TextStyle style) {
    switch (style) {
        case TextStyle::FieldCaption: return LabelFont();
        case TextStyle::CertificateCaption: {
            QFont font(QStringLiteral("Verdana"), 9);
            font.setBold(true);
            return font;
        }
        case TextStyle::Body: return QFont(QStringLiteral("Verdana"), 10);
        case TextStyle::Footnote: return QFont(QStringLiteral("Verdana"), 8);
    }
    return LabelFont();
}

QLabel* AddText(QWidget* container, const QString& name, const QString& text, TextStyle style, const Box& box) {
    QLabel* label = Place(new QLabel(text, container), name, ToRect(box));
    label->setFont(FontOf(style));
    // Sentences wrap and start at the top of their box, captions stay on one line in the middle.
    // The caption of txtDataECG is a Body text, so it wraps inside its 570 by 42 box.
    label->setWordWrap(style == TextStyle::Body || style == TextStyle::Footnote);
    label->setAlignment(Qt::AlignLeft | (label->wordWrap() ? Qt::AlignTop : Qt::AlignVCenter));
    if (style != TextStyle::FieldCaption) label->setStyleSheet(QStringLiteral("color: #1F3A5F;"));
    return label;
}

QLineEdit* AddField(QWidget* container, const CardField& field) {
    const QString name = Text(field.name);
    // The caption is named after its field: "txtPaziente" gives "lblPaziente".
    QLabel* caption = AddText(container, QStringLiteral("lbl") + name.mid(3), Text(field.caption), field.captionStyle,
                              field.captionBox);
    QLineEdit* edit = Place(new QLineEdit(container), name, ToRect(field.box));
    edit->setFont(FieldFont());
    // Equals the record's capacity except for txtData, which takes 100 characters while the
    // archive keeps the first 10.
    edit->setMaxLength(field.maxLength);
    if (Has(field, kCentred)) edit->setAlignment(Qt::AlignCenter);
    FieldBehaviour& behaviour = FieldBehaviour::Of(edit);
    // Person fields lie in the wording on the white sheet, and the alice blue makes these blanks
    // visible.
    behaviour.SetBackgroundHighlight(Has(field, kPerson) ? kAliceBlue : QColor(Qt::white));
    if (Has(field, kDigitsOnly)) behaviour.SetKeyFilter(KeyFilter::DigitsOnly);
    if (Has(field, kTrimUpperWhileTyping)) behaviour.SetRewriteOnChange(Rewrite::TrimThenUpper);
    caption->setBuddy(edit);
    return edit;
}

// Made empty, for the window to fill. Its box, from 592 to 666, fits between cmdIndietro, which
// ends at 586, and cmdAvanti, which starts at 672.
QLabel* AddPositionLabel(QWidget* container) {
    QLabel* label = Place(new QLabel(container), QStringLiteral("lblPosizione"), ToRect(kPositionBox));
    QFont font(QStringLiteral("Verdana"), 12);
    font.setBold(true);
    label->setFont(font);
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #1F3A5F;"));
    return label;
}

QLabel* AddHintText(QWidget* container) {
    QLabel* panInfo = Place(new QLabel(container), QStringLiteral("panInfo"), ToRect(kHintBox));
    panInfo->setFont(QFont(QStringLiteral("Tahoma"), 12));
    panInfo->setStyleSheet(QStringLiteral("color: white;"));
    return panInfo;
}

// The box starts at 828, to the right of the icon that ends at 820, inside the red border of
// shpCompletato.
QCheckBox* AddCompletato(QWidget* container, HintBar& hints) {
    QCheckBox* check = Place(new QCheckBox(Text(kCompletatoCaption), container), QStringLiteral("chkCompletato"),
                             ToRect(kCompletatoBox));
    QFont font(QStringLiteral("Verdana"), 11);
    font.setBold(true);
    check->setFont(font);
    check->setStyleSheet(QStringLiteral("color: #1F3A5F;"));
    hints.AddCommand(check, Text(messages::kCompletatoHint));
    return check;
}

}  // namespace

CertificateCardControls BuildCertificateCard(QWidget* window, QWidget* container) {
    ApplyWindowGradient(window, QColor(66, 122, 168));
    CertificateCardControls controls;
    std::vector<QWidget*> backgrounds = {window, container};
    for (const Shape& shape : kShapes) {
        auto* widget = Place(new QWidget(container), Text(shape.name), ToRect(shape.box));
        widget->setAttribute(Qt::WA_StyledBackground);
        widget->setStyleSheet(ShapeStyle(shape.kind));
        backgrounds.push_back(widget);
    }
    for (const SheetPicture& picture : kPictures) {
        backgrounds.push_back(
            Place(new Picture(ArtworkPath(picture.artwork), container), Text(picture.name), ToRect(picture.box)));
    }
    // Comes after the shapes so that the text lies over shpInfo, and before the commands, which
    // need the hint bar.
    controls.panInfo = AddHintText(container);
    auto* hints = new HintBar(controls.panInfo, Text(card_messages::kInitialHint));
    for (QWidget* background : backgrounds) hints->AddBackground(background);

    for (const SheetText& text : kSheetTexts) {
        AddText(container, Text(text.name), Text(text.text), text.style, text.box);
    }
    std::array<QWidget*, kCardFields.size()> chain{};
    for (std::size_t i = 0; i < kCardFields.size(); ++i) {
        QLineEdit* edit = AddField(container, kCardFields[i]);
        // Two orders are kept here: fields goes by CertificateField, chain by the table.
        // StudioDent is eighth in the table, so it is chain[7], but its place in fields is its
        // enumeration value. CoversTheRecordOnce makes sure at compile time that the index is in
        // range and no entry stays null.
        controls.fields[static_cast<std::size_t>(kCardFields[i].field)] = edit;
        chain[i] = edit;
    }
    // Has to wait until the loop has filled the chain. The check box is not part of it.
    InstallReturnChain(chain);

    controls.chkCompletato = AddCompletato(container, *hints);
    controls.lblPosizione = AddPositionLabel(container);
    for (const Command& command : kCommands) {
        auto* button = Place(new PictureButton(ArtworkPath(command.artwork), Text(command.hint), container),
                             Text(command.name), ToRect(command.box));
        hints->AddCommand(button, Text(command.hint));
    }
    return controls;
}

}  // namespace brevano
