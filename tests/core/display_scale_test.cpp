// The scale on top of the system's that keeps every window whole on the screen.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/display_scale.h"

namespace brevano {
namespace {

// A screen as Windows reports it at a scale of dpi / 96: the taskbar given, a caption of 23
// pixels and borders of 8 on each side at 100 %, growing with the scale.
DisplayMetrics Screen(int width, int height, int dpi, int taskbar) {
    DisplayMetrics screen;
    screen.workArea = {width, height - taskbar};
    screen.dotsPerInch = dpi;
    screen.captionHeight = (23 * dpi + 48) / 96;
    screen.frameBorders = {(16 * dpi + 48) / 96, (16 * dpi + 48) / 96};
    return screen;
}

// Whether the windows lie whole in the work area at the system's scale times thousandths / 1000:
// the 995 x 692 container of the maximized windows under their caption, and the 862 x 665
// client area of the tallest fixed window with its caption and borders.
bool WindowsFit(const DisplayMetrics& screen, int thousandths) {
    const double scale = screen.dotsPerInch / 96.0 * thousandths / 1000.0;
    const auto within = [](double needed, int space) { return needed <= space + 1e-9; };
    const PixelSize work = screen.workArea;
    return within(995 * scale, work.width) && within(692 * scale + screen.captionHeight, work.height) &&
           within(862 * scale + screen.frameBorders.width, work.width) &&
           within(665 * scale + screen.captionHeight + screen.frameBorders.height, work.height);
}

struct ScreenCase {
    const char* name;
    DisplayMetrics screen;
    bool systemScaleFits;
};

// Laptop and desktop screens at the scales Windows offers, less a taskbar of 40 to 72 pixels;
// the screen the program is pictured on under wine; and the edge of an exact fit.
const ScreenCase kScreens[] = {
    {"1366x768 100%", Screen(1366, 768, 96, 40), true},
    {"1366x768 125%", Screen(1366, 768, 120, 48), false},
    {"1366x768 150%", Screen(1366, 768, 144, 60), false},
    {"1366x768 175%", Screen(1366, 768, 168, 72), false},
    {"1600x900 100%", Screen(1600, 900, 96, 40), true},
    {"1600x900 125%", Screen(1600, 900, 120, 50), false},
    {"1600x900 150%", Screen(1600, 900, 144, 60), false},
    {"1600x900 175%", Screen(1600, 900, 168, 70), false},
    {"1920x1080 100%", Screen(1920, 1080, 96, 40), true},
    {"1920x1080 125%", Screen(1920, 1080, 120, 50), true},
    {"1920x1080 150%", Screen(1920, 1080, 144, 72), false},
    {"1920x1080 175%", Screen(1920, 1080, 168, 70), false},
    {"1920x1008 150%, no taskbar", Screen(1920, 1008, 144, 0), false},
    {"container exactly as high as the space", Screen(1366, 715, 96, 0), true},
    {"one pixel less", Screen(1366, 714, 96, 0), false},
};

TEST(DisplayScale, EveryWindowFitsWithTheLargestScaleThatFits) {
    for (const ScreenCase& c : kScreens) {
        const int thousandths = FittingScaleThousandths(c.screen);
        EXPECT_TRUE(WindowsFit(c.screen, thousandths)) << c.name << ": " << thousandths;
        if (c.systemScaleFits) {
            EXPECT_EQ(thousandths, 1000) << c.name;
        } else {
            EXPECT_LT(thousandths, 1000) << c.name;
            EXPECT_FALSE(WindowsFit(c.screen, thousandths + 1)) << c.name << ": " << thousandths << " is not the largest";
        }
    }
}

TEST(DisplayScale, NeverEnlargesBeyondTheSystemsScale) {
    // The windows would fit half as large again: the system's scale stays as it is.
    EXPECT_EQ(FittingScaleThousandths(Screen(2560, 1440, 96, 40)), 1000);
}

TEST(DisplayScale, TheTallestFixedWindowCountsWhereItsFrameTakesMore) {
    // Wide borders: the fixed window, framed, needs more than the maximized container.
    DisplayMetrics screen = Screen(1366, 768, 168, 72);
    screen.frameBorders = {40, 40};
    const int thousandths = FittingScaleThousandths(screen);
    const double scale = 168 / 96.0 * thousandths / 1000.0;
    EXPECT_LE(665 * scale + screen.captionHeight + 40, screen.workArea.height);
    EXPECT_GT(665 * (scale + 168 / 96.0 / 1000) + screen.captionHeight + 40, screen.workArea.height);
    EXPECT_TRUE(WindowsFit(screen, thousandths));
}

TEST(DisplayScale, QtIsToldTheFactorOnlyWhereTheSystemsScaleDoesNotFit) {
    const struct {
        const char* name;
        std::optional<DisplayMetrics> screen;
        std::optional<std::string> setting;
    } cases[] = {
        {"1920x1008 150%", Screen(1920, 1008, 144, 0), "0.937"},
        {"tenfold scale", Screen(1366, 768, 960, 0), "0.056"},
        {"1920x1080 100%", Screen(1920, 1080, 96, 40), std::nullopt},
        {"no screen known", std::nullopt, std::nullopt},
        {"no work area", Screen(0, 0, 144, 0), std::nullopt},
        {"no scale", Screen(1366, 768, 0, 40), std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(ScaleFactorSetting(c.screen), c.setting) << c.name;
}

}  // namespace
}  // namespace brevano
