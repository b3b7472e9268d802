# Writes OUTPUT, a C++ source whose EmbeddedPlacesData() returns the bytes of INPUT, so the
# program and the tool carry the places table and need no file beside them. The bytes go in
# as raw string literals of whole lines, each shorter than the 65536 characters every C++
# compiler must accept.
file(READ ${INPUT} content)
set(chunks "")
set(count 0)
string(LENGTH "${content}" remaining)
while(remaining GREATER 0)
  set(cut ${remaining})
  if(remaining GREATER 60000)
    string(SUBSTRING "${content}" 0 60000 head)
    string(FIND "${head}" "\n" cut REVERSE)
    math(EXPR cut "${cut} + 1")
  endif()
  string(SUBSTRING "${content}" 0 ${cut} chunk)
  string(SUBSTRING "${content}" ${cut} -1 content)
  string(APPEND chunks "    R\"places(${chunk})places\",\n")
  math(EXPR count "${count} + 1")
  string(LENGTH "${content}" remaining)
endwhile()
file(WRITE ${OUTPUT} "// Generated from ${INPUT}; do not edit.
#include \"checks/places_data.h\"

#include <array>
#include <string>

namespace brevano {
namespace {

constexpr std::array<std::string_view, ${count}> kChunks = {
${chunks}};

}  // namespace

std::string_view EmbeddedPlacesData() {
    static const std::string data = [] {
        std::string whole;
        for (const std::string_view chunk : kChunks) whole += chunk;
        return whole;
    }();
    return data;
}

}  // namespace brevano
")
