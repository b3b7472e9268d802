// Driving real widgets as a person would.
#pragma once

#include <QApplication>
#include <QTest>
#include <QWidget>

namespace brevano::test {

// Shows window and makes it the active one, so focus and key events behave as on a desktop.
inline void ShowActive(QWidget& window) {
    window.show();
    QApplication::setActiveWindow(&window);
    window.activateWindow();
    (void)QTest::qWaitForWindowActive(&window, 1000);
}

// Types text key by key, accented letters included (QTest::keyClicks only knows ASCII).
inline void TypeText(QWidget* widget, const QString& text) {
    for (const QChar c : text) {
        const char16_t upper = c.toUpper().unicode();
        const auto key = upper < 0x100 ? static_cast<Qt::Key>(upper) : Qt::Key_unknown;
        const Qt::KeyboardModifiers modifiers = c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier;
        QTest::sendKeyEvent(QTest::Click, widget, key, QString(c), modifiers);
    }
}

template <typename Widget>
Widget& Find(const QWidget& window, const char* name) {
    Widget* widget = window.findChild<Widget*>(QString::fromLatin1(name));
    if (!widget) throw std::runtime_error(std::string("no control named ") + name);
    return *widget;
}

}  // namespace brevano::test
