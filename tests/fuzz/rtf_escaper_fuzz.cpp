// The RTF escaper over any text: a reader of the RTF sees exactly the typed text, and no
// text closes the document's groups or starts a control word of its own. Input: the text,
// and its lines as the values of the consent form.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/text_codec.h"
#include "fuzz/fuzz_check.h"
#include "patients/privacy_document.h"

namespace brevano {
namespace {

// Expects a code point of at most 0x10FFFF that is no surrogate, which Utf16ToUtf8 sees to before
// calling. U+20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(char32_t cp, std::string& out) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else if (cp < 0x10000) {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (cp >> 18));
        out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IsUtf8(std::string_view text) {
    for (std::size_t at = 0; at < text.size();) {
        const auto lead = static_cast<unsigned char>(text[at]);
        // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms,
        // and leads above 0xF4 would pass U+10FFFF, so they all get length 0 and are refused.
        const std::size_t length = lead < 0x80                    ? 1
                                   : lead >= 0xC2 && lead <= 0xDF ? 2
                                   : lead >= 0xE0 && lead <= 0xEF ? 3
                                   : lead >= 0xF0 && lead <= 0xF4 ? 4
                                                                  : 0;
        // Checked before the loop below, which would otherwise read continuation bytes past the
        // end of a cut-off character.
        if (length == 0 || at + length > text.size()) return false;
        // The shift leaves the payload bits of the lead: 0x1F for length 2, 0x0F for 3, 0x07 for
        // 4.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xC0) != 0x80) return false;
            cp = cp << 6 | (next & 0x3F);
        }
        // Indexed by length. E0 80 80 has a valid shape but decodes to 0, below the 0x800 that
        // three bytes must reach, so it is refused as overlong.
        constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (cp < kSmallest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
        at += length;
    }
    return true;
}

bool IsHighSurrogate(char32_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char32_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// UTF-16 to UTF-8; a surrogate without its other half becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view units) {
    std::string text;
    for (std::size_t at = 0; at < units.size(); ++at) {
        char32_t cp = units[at];
        if (IsHighSurrogate(cp) && at + 1 < units.size() && IsLowSurrogate(units[at + 1])) {
            // D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The ++at consumes the low
            // half, so the loop does not meet it again as a lone surrogate.
            cp = 0x10000 + ((cp - 0xD800) << 10) + (units[++at] - 0xDC00);
        } else if (IsHighSurrogate(cp) || IsLowSurrogate(cp)) {
            cp = U'\uFFFD';
        }
        AppendUtf8(cp, text);
    }
    return text;
}

// The text an RTF reader takes from escaped text (\uc1: one '?' stands in after each \uN).
std::string ReadRtfText(std::string_view rtf) {
    std::string text;
    std::u16string units;  // of the \uN run being read
    const auto endRun = [&] {
        text += Utf16ToUtf8(units);
        units.clear();
    };
    for (std::size_t at = 0; at < rtf.size();) {
        const char c = rtf[at++];
        // An escaped brace is consumed together with its backslash further down, so a brace met
        // here is a bare one that would open or close a group.
        FUZZ_CHECK(c != '{' && c != '}');
        if (c != '\\') {
            endRun();
            text += Windows1252ToUtf8(std::string_view(&c, 1));
            continue;
        }
        FUZZ_CHECK(at < rtf.size());
        const char escaped = rtf[at++];
        if (escaped != 'u') {
            FUZZ_CHECK(escaped == '\\' || escaped == '{' || escaped == '}');
            endRun();
            text += escaped;
            continue;
        }
        const std::size_t end = rtf.find('?', at);
        FUZZ_CHECK(end != std::string_view::npos);
        units += static_cast<char16_t>(std::stoi(std::string(rtf.substr(at, end - at))));
        at = end + 1;
    }
    endRun();
    return text;
}

// The document is one group: no value closes it early or leaves it open.
void CheckOneGroup(std::string_view document) {
    int depth = 0;
    for (std::size_t at = 0; at < document.size(); ++at) {
        // Depth may be 0 only before the first byte. A document that does not start with a brace
        // fails at its second byte, and one whose group closes early fails at the byte after the
        // closing brace.
        FUZZ_CHECK(at == 0 || depth > 0);
        switch (document[at]) {
            case '\\':
                // Steps over the byte after a backslash, so \{ and \} do not count as group marks.
                ++at;
                break;
            case '{':
                ++depth;
                break;
            case '}':
                --depth;
                break;
            default:
                break;
        }
    }
    FUZZ_CHECK(depth == 0);
}

PrivacyFormValues FormFromLines(std::string_view text) {
    PrivacyFormValues form;
    std::string* const values[] = {
        &form.txtStudioDent, &form.txtTelDent,       &form.txtIvaDent,  &form.txtCodFiscDent, &form.txtCittaDent,
        &form.txtProvDent,   &form.txtIndirizzoDent, &form.txtCapDent,  &form.txtPaziente,    &form.txtComuneNasc,
        &form.txtProvNasc,   &form.txtDataNasc,      &form.txtCodFisc,  &form.txtComuneRes,   &form.txtProvRes,
        &form.txtIndirizzo,  &form.txtCapRes,        &form.txtRecapito, &form.txtPrivacy,     &form.txtData,
        &form.txtLuogo,
    };
    // Lines fill the fields in the order of the array: "a\nb" gives the first field "a", the
    // second "b" and the other nineteen an empty text. Lines after the twenty-first are left out.
    std::size_t start = 0;
    for (std::string* value : values) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        *value = text.substr(start, end - start);
        // Without the limit, start would pass the end of the text after its last line and the next
        // substr would throw.
        start = std::min(end + 1, text.size());
    }
    return form;
}

}  // namespace
}  // namespace brevano

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace brevano;
    const std::string_view text = fuzz::AsText(data, size);
    const std::string read = ReadRtfText(RtfText(text));
    // Only valid UTF-8 can be expected back unchanged. Other bytes still go through ReadRtfText
    // above, whose own checks on braces and escapes hold for any input.
    if (IsUtf8(text)) FUZZ_CHECK(read == text);
    CheckOneGroup(PrivacyDocumentBytes(FormFromLines(text)));
    return 0;
}
