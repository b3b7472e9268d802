// Driving a check window as a person would: enter a text, press "Controlla", read the messages.
#pragma once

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

}  // namespace brevano::test
