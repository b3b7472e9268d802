// The record decoder over any bytes an archive file may hold, for both record types: every
// field decodes to the text its bytes hold, and storing that text again gives it back.
// The same bytes, read as typed text, go through EncodeField into each capacity.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/certificate_record.h"
#include "core/patient_record.h"
#include "core/text_codec.h"
#include "fuzz/fuzz_check.h"

namespace brevano {
namespace {

template <typename Record>
void CheckFields(const Record& record) {
    for (std::size_t i = 0; i < Record::kFieldCount; ++i) {
        const auto field = static_cast<typename Record::Field>(i);
        const std::span<const char> bytes = record.FieldBytes(field);
        const std::size_t length = std::min<std::size_t>(static_cast<unsigned char>(bytes[0]), bytes.size() - 1);
        const std::string text = record.Text(field);
        FUZZ_CHECK(Utf8ToWindows1252(text) == TrimBlanks(std::string_view(bytes.data() + 1, length)));

        Record stored = record;
        stored.SetText(field, text);
        FUZZ_CHECK(stored.Text(field) == text);
    }
}

// Records laid one after another; a short last one is completed with zeros.
template <typename Record>
void DecodeRecords(std::string_view bytes) {
    std::size_t at = 0;
    do {
        Record record;
        const std::size_t taken = std::min(bytes.size() - at, Record::kSize);
        std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(at), taken, record.Bytes().begin());
        CheckFields(record);
        at += taken;
    } while (at < bytes.size());
}

void CheckEncoding(std::string_view typed, std::size_t capacity) {
    const std::string field = EncodeField(typed, capacity);
    const auto length = static_cast<unsigned char>(field[0]);
    FUZZ_CHECK(field.size() == capacity + 1 && length <= capacity);
    FUZZ_CHECK(std::all_of(field.begin() + 1 + length, field.end(), [](char c) { return c == '\0'; }));

    const std::string text = DecodeField(field);
    FUZZ_CHECK(DecodeField(EncodeField(text, capacity)) == text);
    // Text the code page holds and the field can take comes back as typed, trimmed.
    const std::string_view trimmed = TrimBlanks(typed);
    const std::string codePage = Utf8ToWindows1252(trimmed);
    if (Windows1252ToUtf8(codePage) == trimmed && codePage.size() <= capacity) FUZZ_CHECK(text == trimmed);
}

}  // namespace
}  // namespace brevano

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brevano;
    const std::string_view bytes = fuzz::AsText(data, size);
    DecodeRecords<TSchedaPaziente>(bytes);
    DecodeRecords<TSchedaCertificato>(bytes);
    // A text much longer than the widest field adds nothing but time.
    for (const std::size_t capacity : {1, 2, 16, 50, 250}) CheckEncoding(bytes.substr(0, 2 * capacity + 8), capacity);
    return 0;
}
