#include "ui/hint_bar.h"

#include <gtest/gtest.h>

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
    hints.AddBackground(&window);
    hints.AddBackground(background);
    window.show();

    EXPECT_EQ(panInfo->text(), "Pronto per archiviare una nuova scheda...");
    QTest::mouseMove(command);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(command, &enter);
    EXPECT_EQ(panInfo->text(), "Stampa la scheda corrente");
    EXPECT_EQ(command->toolTip(), "Stampa la scheda corrente");
    EXPECT_EQ(command->accessibleName(), "Stampa la scheda corrente");

    QMouseEvent move(QEvent::MouseMove, QPointF(5, 5), QPointF(5, 5), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(background, &move);
    EXPECT_EQ(panInfo->text(), "");
    QApplication::sendEvent(save, &enter);
    EXPECT_EQ(panInfo->text(), "Salva la scheda corrente");
    QApplication::sendEvent(&window, &move);
    EXPECT_EQ(panInfo->text(), "");
}

}  // namespace
}  // namespace brevano
