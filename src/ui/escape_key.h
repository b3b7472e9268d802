// Escape closes a dialog; windows that close only through their own way out ignore it.
#pragma once

class QWidget;

namespace brevano {

// From now on Escape does nothing in window.
void IgnoreEscape(QWidget* window);

}  // namespace brevano
