#include <windows.h>
// after windows.h, which it needs
#include <shellscalingapi.h>

#include "core/display_metrics.h"

namespace brevano {
namespace {

// Physical pixels while it lives, whatever the process's awareness: Qt declares that itself
// only when the application object is made. Per-monitor awareness's first version reads the same
// pixels as the second, and wine 8 knows only the first.
class PhysicalPixels {
public:
    PhysicalPixels() : previous_(::SetThreadDpiAwarenessContext(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE)) {}
    ~PhysicalPixels() {
        if (previous_) ::SetThreadDpiAwarenessContext(previous_);
    }
    PhysicalPixels(const PhysicalPixels&) = delete;
    PhysicalPixels& operator=(const PhysicalPixels&) = delete;
    bool Active() const { return previous_ != nullptr; }

private:
    DPI_AWARENESS_CONTEXT previous_;
};

}  // namespace

std::optional<DisplayMetrics> PrimaryDisplayMetrics() {
    const PhysicalPixels physical;
    if (!physical.Active()) return std::nullopt;
    const HMONITOR monitor = ::MonitorFromPoint(POINT{0, 0}, MONITOR_DEFAULTTOPRIMARY);
    MONITORINFO monitorInfo{};
    monitorInfo.cbSize = sizeof monitorInfo;
    // The effective DPI is the one Qt scales this screen's windows by.
    UINT dpiX = 0;
    UINT dpiY = 0;
    if (!::GetMonitorInfoW(monitor, &monitorInfo) ||
        FAILED(::GetDpiForMonitor(monitor, MDT_EFFECTIVE_DPI, &dpiX, &dpiY))) {
        return std::nullopt;
    }
    RECT frame{0, 0, 0, 0};
    if (!::AdjustWindowRectExForDpi(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0, dpiY)) return std::nullopt;
    const RECT& work = monitorInfo.rcWork;
    DisplayMetrics metrics;
    metrics.workArea = {static_cast<int>(work.right - work.left), static_cast<int>(work.bottom - work.top)};
    metrics.dotsPerInch = static_cast<int>(dpiY);
    metrics.captionHeight = ::GetSystemMetricsForDpi(SM_CYCAPTION, dpiY);
    metrics.frameBorders = {static_cast<int>(frame.right - frame.left),
                            static_cast<int>(frame.bottom - frame.top) - metrics.captionHeight};
    return metrics;
}

}  // namespace brevano
