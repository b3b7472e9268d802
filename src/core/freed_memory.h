// Memory a list lets go stays with the process for the next one. Pages fresh from the system
// cost a fault every 4 KiB when first written: a window and its 100 000 lines fault some
// thousand times, each time again once the memory went back to the system.
#pragma once

namespace brevano {

// Called once, first thing in main.
void KeepFreedMemoryForReuse();

}  // namespace brevano
