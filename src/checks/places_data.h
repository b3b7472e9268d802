// The places table as the build embeds it from resources/places/luoghi.tsv.
#pragma once

#include <string_view>

namespace brevano {

// The file's bytes, UTF-8.
std::string_view EmbeddedPlacesData();

}  // namespace brevano
