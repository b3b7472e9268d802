/*
 * Checks when a HintBar changes the text of its label, by sending enter and mouse-move events
 * straight to the registered widgets. Entering a command shows its hint, a real move over a
 * background empties the label, and the initial text does not return after that. What AddCommand
 * gives a button for its tooltip and for screen readers is checked as well. sendEvent delivers at
 * once, so an expectation can directly follow its event.
 */
#include "ui/hint_bar.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QCursor>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QTest>

namespace brevano {
namespace {

TEST(HintBar, FollowsTheMouseAndNeverBringsTheInitialTextBack) {
    QWidget window;
    auto* panInfo = new QLabel(&window);
    auto* command = new QPushButton(&window);
    auto* save = new QPushButton(&window);
    auto* background = new QWidget(&window);
    HintBar hints(panInfo, QStringLiteral("Pronto per archiviare una nuova scheda..."));
    hints.AddCommand(command, QStringLiteral("Stampa la scheda corrente"));
    hints.AddCommand(save, QStringLiteral("Salva la scheda corrente"));
    // The window and the widget inside it are registered separately; a move sent to either one has
    // to clear the label.
    hints.AddBackground(&window);
    hints.AddBackground(background);
    window.show();

    EXPECT_EQ(panInfo->text(), "Pronto per archiviare una nuova scheda...");
    QTest::mouseMove(command);
    // sendEvent does not take ownership, so one event on the stack can serve both buttons.
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(command, &enter);
    EXPECT_EQ(panInfo->text(), "Stampa la scheda corrente");
    EXPECT_EQ(command->toolTip(), "Stampa la scheda corrente");
    // This button has no caption, so the hint also becomes its accessible name.
    EXPECT_EQ(command->accessibleName(), "Stampa la scheda corrente");
    EXPECT_EQ(command->accessibleDescription(), "Stampa la scheda corrente");

    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(background, &move);
    EXPECT_EQ(panInfo->text(), "");
    QApplication::sendEvent(save, &enter);
    EXPECT_EQ(panInfo->text(), "Salva la scheda corrente");
    QApplication::sendEvent(&window, &move);
    EXPECT_EQ(panInfo->text(), "");
}

// A screen reader names a button by what a person reads on it, a picture by its hint.
TEST(HintBar, ACaptionedCommandKeepsItsCaptionAsItsNameAndTheHintDescribesIt) {
    QWidget window;
    auto* panInfo = new QLabel(&window);
    auto* captioned = new QPushButton(QStringLiteral("Esporta"), &window);
    auto* picture = new QPushButton(&window);
    HintBar hints(panInfo, QString());
    hints.AddCommand(captioned, QStringLiteral("Esporta l'elenco in un file di Microsoft Excel."));
    hints.AddCommand(picture, QStringLiteral("Stampa la scheda corrente"));
    // The accessibility interface gives what a screen reader receives. The widget's
    // accessibleName() would not do here: it stays empty unless set, and the fallback to the
    // caption happens in the interface.
    const auto spoken = [](QWidget* widget, QAccessible::Text text) {
        return QAccessible::queryAccessibleInterface(widget)->text(text);
    };
    EXPECT_EQ(spoken(captioned, QAccessible::Name), "Esporta");
    EXPECT_EQ(spoken(captioned, QAccessible::Description), "Esporta l'elenco in un file di Microsoft Excel.");
    EXPECT_EQ(spoken(picture, QAccessible::Name), "Stampa la scheda corrente");
}

TEST(HintBar, AWindowOpeningUnderARestingMouseKeepsTheFirstTextUntilTheMouseMoves) {
    QWidget window;
    auto* panInfo = new QLabel(&window);
    auto* background = new QWidget(&window);
    HintBar hints(panInfo, QStringLiteral("Pronto per archiviare una nuova scheda..."));
    hints.AddBackground(&window);
    hints.AddBackground(background);
    // The pointer is placed before the window is shown, and its position is read back below rather
    // than assumed to be (40, 40).
    QCursor::setPos(QPoint(40, 40));
    window.show();

    // What the system sends for a window appearing under the mouse: enter and move where it rests.
    const QPointF resting = QCursor::pos();
    QEnterEvent enter(QPointF(4, 4), QPointF(4, 4), resting);
    QApplication::sendEvent(background, &enter);
    QMouseEvent still(QEvent::MouseMove, QPointF(4, 4), resting, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(background, &still);
    EXPECT_EQ(panInfo->text(), "Pronto per archiviare una nuova scheda...");

    // Two pixels to the right, in local and screen coordinates alike, are enough to count as a
    // real move.
    QMouseEvent moved(QEvent::MouseMove, QPointF(6, 4), resting + QPointF(2, 0), Qt::NoButton, Qt::NoButton,
                      Qt::NoModifier);
    QApplication::sendEvent(background, &moved);
    EXPECT_EQ(panInfo->text(), "");
    QApplication::sendEvent(background, &still);
    EXPECT_EQ(panInfo->text(), "") << "the first text never comes back";
}

}  // namespace
}  // namespace brevano
