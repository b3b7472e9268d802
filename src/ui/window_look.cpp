/*
 * Sets up the windows' shared appearance: background, title bar, fonts, icon and position. The two
 * SetUp functions give a window its caption, size and gradient, and the maximized one also returns
 * the container in which the caller places its widgets. Rectangles and buttons go through Place,
 * which names them and sets their geometry.
 */
#include "ui/window_look.h"

#include <QFont>
#include <QGridLayout>
#include <QIcon>
#include <QLinearGradient>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include "report/artwork.h"

namespace brevano {

void ApplyWindowGradient(QWidget* window, const QColor& top) {
    // In object mode the coordinates run from 0 to 1 over the painted area, so the gradient
    // stretches with the window at any size.
    QLinearGradient gradient(0, 0, 0, 1);
    gradient.setCoordinateMode(QGradient::ObjectMode);
    gradient.setColorAt(0, top);
    gradient.setColorAt(1, Qt::white);
    QPalette palette = window->palette();
    palette.setBrush(QPalette::Window, gradient);
    window->setPalette(palette);
    window->setAutoFillBackground(true);
}

QWidget* AddWhiteRectangle(QWidget* parent, const QString& name, const QRect& geometry) {
    auto* rectangle = Place(new QWidget(parent), name, geometry);
    rectangle->setAttribute(Qt::WA_StyledBackground);
    rectangle->setStyleSheet(QStringLiteral("background-color: white; border: 1px solid white;"));
    return rectangle;
}

void SetUpFixedWindow(QWidget* window, const QString& caption, const QSize& clientSize) {
    window->setWindowTitle(caption);
    // Changing the flags hides a window already on screen, so this belongs before it is shown.
    window->setWindowFlags(window->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    window->setWindowFlag(Qt::WindowCloseButtonHint, false);
    window->setWindowFlag(Qt::WindowMinMaxButtonsHint, false);
    window->setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    window->setFixedSize(clientSize);
    ApplyWindowGradient(window);
}

QWidget* SetUpMaximizedWindow(QWidget* window, const QString& caption, const QSize& clientSize,
                              const QSize& containerSize) {
    window->setWindowTitle(caption);
    window->resize(clientSize);
    ApplyWindowGradient(window);
    auto* container = new QWidget(window);
    container->setObjectName(QStringLiteral("panContainer"));
    container->setFixedSize(containerSize);
    auto* layout = new QGridLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    // The alignment keeps the container at its fixed size in the middle; the layout shares out the
    // space around it when the window grows. The window must not have a layout already.
    layout->addWidget(container, 0, 0, Qt::AlignCenter);
    return container;
}

void SetProgramIcon(QWidget* window) { window->setWindowIcon(ArtworkIcon(QStringLiteral(":/art/app_icon.svg"))); }

void CenterWindow(QWidget* window, const QWidget* anchor) {
    const QRect area = anchor ? anchor->frameGeometry() : window->screen()->availableGeometry();
    // Centred by the outer frame, title bar included, which is also what move() positions. An 800
    // by 600 frame in an area of 1920 by 1040 at the origin goes to 560, 220.
    QRect frame = window->frameGeometry();
    frame.moveCenter(area.center());
    window->move(frame.topLeft());
}

QFont FieldFont() {
    QFont font(QStringLiteral("Verdana"), 12);
    font.setBold(true);
    return font;
}

QFont LabelFont() { return QFont(QStringLiteral("Verdana"), 10); }

QPushButton* AddCommandButton(QWidget* parent, const QString& name, const QString& text, const QRect& geometry) {
    auto* button = Place(new QPushButton(text, parent), name, geometry);
    button->setFont(QFont(QStringLiteral("Verdana"), 11));
    button->setCursor(Qt::PointingHandCursor);
    return button;
}

}  // namespace brevano
