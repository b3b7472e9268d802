#include "checks/check_window.h"

#include <QDialog>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>

#include "ui/escape_key.h"
#include "ui/picture_button.h"
#include "ui/window_look.h"

namespace brevano {
namespace {

QWidget* AddSteelBlueBand(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* band = Place(new QWidget(parent), name, geometry);
    band->setAttribute(Qt::WA_StyledBackground);
    band->setStyleSheet(
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #4682B4, stop:1 #FFFFFF);"
                       "border: 1px solid #B8D0E6; border-radius: 6px;"));
    return band;
}

}  // namespace

CheckWindowControls BuildCheckWindow(QDialog* window, const CheckWindowLayout& layout) {
    window->setObjectName(QString::fromUtf8(layout.objectName));
    SetUpFixedWindow(window, QString::fromUtf8(layout.caption), layout.clientSize);
    IgnoreEscape(window);  // closed only by its own buttons or by the check
    auto* container = new QWidget(window);
    container->setObjectName(QStringLiteral("panContainer"));
    container->setFixedSize(453, 222);
    auto* centring = new QGridLayout(window);
    centring->setContentsMargins(0, 0, 0, 0);
    centring->addWidget(container, 0, 0, Qt::AlignCenter);

    AddWhiteRectangle(container, QStringLiteral("shpContainer"), QRect(0, 0, 453, 222));
    Place(new Picture(QString::fromUtf8(layout.banner), container), QStringLiteral("imgLogo"), QRect(16, 8, 421, 73));
    QLabel* title = Place(new QLabel(QString::fromUtf8(layout.title), container), QStringLiteral("lblTitolo"),
                          QRect(56, 84, 341, 40));
    title->setFont(QFont(QStringLiteral("Arial"), 12));
    // Arial 12 needs two lines here; a narrower, centred box breaks them evenly.
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    AddSteelBlueBand(container, QStringLiteral("shpCodFisc"), QRect(16, 126, 421, 54));

    CheckWindowControls controls{};
    controls.field = Place(new QLineEdit(container), QString::fromUtf8(layout.fieldName), QRect(26, 134, 286, 38));
    QFont fieldFont(QStringLiteral("Courier New"), 20);
    fieldFont.setBold(true);
    controls.field->setFont(fieldFont);
    title->setBuddy(controls.field);
    controls.btnControlla =
        AddCommandButton(container, QStringLiteral("btnControlla"), QStringLiteral("Controlla"), QRect(322, 134, 105, 38));
    controls.btnChiudi =
        AddCommandButton(container, QStringLiteral("btnChiudi"), QStringLiteral("Chiudi"), QRect(166, 186, 121, 30));
    return controls;
}

void PlaceWhole(QLineEdit* field, const QString& text, int typingLimit) {
    // Qt would cut the text to the limit, so the limit grows to fit it, and follows the text back
    // down as the person shortens it: typing never lengthens a text past typingLimit.
    const auto fit = [field, typingLimit] {
        field->setMaxLength(std::max(typingLimit, static_cast<int>(field->text().size())));
    };
    field->setMaxLength(std::max(typingLimit, static_cast<int>(text.size())));
    field->setText(text);
    QObject::connect(field, &QLineEdit::textEdited, field, fit);
}

}  // namespace brevano
