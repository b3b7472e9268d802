// The main of every test program with widgets: one application object for all its tests.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/formats.h"
#include "ui/one_line_fields.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    brevano::ApplyProcessFormats();
    brevano::KeepFieldsOnOneLine(application);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
