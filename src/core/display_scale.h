// How large the program may draw. Its windows are laid out in pixels of 96 per inch, which the
// system enlarges by its own scale; on a laptop's screen at 125-175 % that pushes the maximized
// windows' container past the taskbar. A factor below 1 on top of the system's scale keeps every
// window whole, its text as large as the space allows.
#pragma once

#include <optional>
#include <string>

#include "core/display_metrics.h"

namespace brevano {

// The container of the maximized windows, the largest layout. It needs only the caption above
// it: a maximized window's borders lie beyond the screen's edges.
inline constexpr PixelSize kMaximizedLayout{995, 692};
// The client area of the tallest fixed window (the certificates to renew), framed whole.
inline constexpr PixelSize kLargestFixedWindow{862, 665};

// The factor, in thousandths, by which the system's scale is multiplied: 1000 where the system's
// scale lets every window fit the work area, else the largest that does.
int FittingScaleThousandths(const DisplayMetrics& display);

// What QT_SCALE_FACTOR must say for the screen ("0.937"); none when the system's scale fits or
// the screen is unknown.
std::optional<std::string> ScaleFactorSetting(const std::optional<DisplayMetrics>& display);

}  // namespace brevano
