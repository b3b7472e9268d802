// A search filter over any field bytes and any typed text: it finds the filter exactly where the
// decoded field, A to Z lowered, holds the typed text, A to Z lowered, and reads no byte outside
// the field. The first byte says how many of the next bytes are typed; the rest is the field.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/stored_text_filter.h"
#include "core/text_codec.h"
#include "fuzz/fuzz_check.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brevano;
    if (size == 0) return 0;
    const std::string_view rest = fuzz::AsText(data + 1, size - 1);
    const std::string_view typed = rest.substr(0, data[0] % 32);
    // A field of its own, exactly as long as it is, so that a read past it is caught.
    const std::string stored(rest.substr(typed.size()));

    const std::string lowered = LowerAZ(typed);
    // Text that is not the code page's as it stands is held by no field.
    const bool held = ExactWindows1252(lowered) && !lowered.empty() &&
                      LowerAZ(Windows1252ToUtf8(stored)).find(lowered) != std::string::npos;
    FUZZ_CHECK(StoredTextFilter(typed).FoundIn(stored) == held);
    return 0;
}
