// The application object the windows need in a benchmark, which has no screen.
#pragma once

class QApplication;

namespace brevano::bench {

QApplication& BenchApplication();

}  // namespace brevano::bench
