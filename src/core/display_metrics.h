// The screen the program opens on, as the system reports it before any window exists.
#pragma once

#include <optional>

namespace brevano {

struct PixelSize {
    int width = 0;
    int height = 0;
};

// In the screen's physical pixels.
struct DisplayMetrics {
    PixelSize workArea;        // the screen less the taskbar
    int dotsPerInch = 96;      // the system's scale: 96 is 100 %, 144 is 150 %
    int captionHeight = 0;     // a window's title bar
    PixelSize frameBorders;    // a sizable window's borders, both sides together, the caption aside
};

// The primary screen; none where the desktop scales the program on its own.
std::optional<DisplayMetrics> PrimaryDisplayMetrics();

}  // namespace brevano
