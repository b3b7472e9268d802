#include "core/display_scale.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>

namespace brevano {
namespace {

constexpr int kWhole = 1000;

// A layout and what the system's frame adds around it, in physical pixels.
struct FramedLayout {
    PixelSize layout;
    PixelSize frame;
};

// The largest factor, in thousandths, at which length logical pixels scaled by dotsPerInch stay
// within space physical pixels. Whole numbers: the edge case of an exact fit must not be lost.
std::int64_t LargestFitting(int length, int dotsPerInch, int space) {
    return std::int64_t{space} * 96 * kWhole / (std::int64_t{length} * dotsPerInch);
}

}  // namespace

int FittingScaleThousandths(const DisplayMetrics& display) {
    if (display.dotsPerInch <= 0) return kWhole;
    const std::array<FramedLayout, 2> layouts = {{
        {kMaximizedLayout, {0, display.captionHeight}},
        {kLargestFixedWindow,
         {display.frameBorders.width, display.captionHeight + display.frameBorders.height}},
    }};
    std::int64_t fitting = kWhole;
    for (const FramedLayout& framed : layouts) {
        const int width = display.workArea.width - framed.frame.width;
        const int height = display.workArea.height - framed.frame.height;
        fitting = std::min({fitting, LargestFitting(framed.layout.width, display.dotsPerInch, width),
                            LargestFitting(framed.layout.height, display.dotsPerInch, height)});
    }
    // A screen with no room at all is no screen to fit: the system's scale stays.
    return fitting > 0 ? static_cast<int>(fitting) : kWhole;
}

std::optional<std::string> ScaleFactorSetting(const std::optional<DisplayMetrics>& display) {
    if (!display) return std::nullopt;
    const int thousandths = FittingScaleThousandths(*display);
    if (thousandths >= kWhole) return std::nullopt;
    char text[16];
    std::snprintf(text, sizeof text, "0.%03d", thousandths);
    return text;
}

}  // namespace brevano
