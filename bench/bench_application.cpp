/*
 * Makes one QApplication on the first call, offscreen unless a platform is set; argc and argv are
 * static because Qt keeps using them.
 */
#include "bench_application.h"

#include <QApplication>

namespace brevano::bench {

QApplication& BenchApplication() {
    static int argc = 1;
    static char name[] = "brevano_bench";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QApplication application(argc, argv);
    return application;
}

}  // namespace brevano::bench
