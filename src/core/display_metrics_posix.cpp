#include "core/display_metrics.h"

namespace brevano {

// Linux desktops keep their own scale: Qt follows them as it is.
std::optional<DisplayMetrics> PrimaryDisplayMetrics() { return std::nullopt; }

}  // namespace brevano
