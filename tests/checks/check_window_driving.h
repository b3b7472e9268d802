// Driving a check window as a person would: enter a text, press "Controlla", read the messages.
#pragma once

#include <gtest/gtest.h>

#include <QDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <vector>

#include "support/scripted_host.h"
#include "support/widget_driving.h"

namespace brevano::test {

// How the text reaches the field: typed key by key, or placed by the opener.
enum class Entry { Typed, Prefilled };

enum class Outcome { Valid, Wrong, WrongLength };

inline QPushButton& Controlla(const QWidget& window) { return Find<QPushButton>(window, "btnControlla"); }

inline void ClickControlla(const QWidget& window) { QTest::mouseClick(&Controlla(window), Qt::LeftButton); }

// After "Controlla": a wrong length keeps the window open for a correction, any result closes it.
inline void ExpectWindowAfterCheck(const QDialog& window, const QLineEdit& field, Outcome outcome) {
    if (outcome == Outcome::WrongLength) {
        EXPECT_TRUE(window.isVisible()) << "the window stays open for a correction";
        EXPECT_TRUE(field.hasFocus());
    } else {
        EXPECT_FALSE(window.isVisible()) << "the window closes after a result";
    }
}

// Escape leaves the window open (it closes only by its own buttons or the check); a close box
// that a window manager draws anyway acts as "Chiudi": no check, no message.
inline void ExpectEscapeKeepsItOpenAndTheCloseBoxActsAsChiudi(QDialog& window, QLineEdit& field,
                                                               const ScriptedHost& host) {
    QTest::keyClick(&field, Qt::Key_Escape);
    EXPECT_TRUE(window.isVisible()) << "Escape does not close it";
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    EXPECT_EQ(window.result(), QDialog::Rejected);
    EXPECT_TRUE(host.messages.empty());
}

// The shape both check windows share: fixed size, no close box, the container centred.
inline void ExpectCheckWindowShape(const QDialog& window, QSize size) {
    EXPECT_EQ(window.size(), size);
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "fixed size";
    EXPECT_FALSE(window.windowFlags() & Qt::WindowCloseButtonHint);
    const QWidget& container = Find<QWidget>(window, "panContainer");
    EXPECT_EQ(container.size(), QSize(453, 222));
    EXPECT_LE((container.geometry().center() - window.rect().center()).manhattanLength(), 2);
}

}  // namespace brevano::test
