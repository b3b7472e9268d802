#include "patients/attachment_name.h"

#include <algorithm>

#include "core/patient_record.h"
#include "core/text_codec.h"

namespace brevano {
namespace {

constexpr std::size_t kSlotCapacity = TSchedaPaziente::Definition(PatientField::File01).capacity;
// Separators of either system, and the drive mark of Windows.
constexpr std::string_view kFolderMarks = "/\\:";

bool IsBlankOrDot(char c) { return c == '.' || static_cast<unsigned char>(c) <= 32; }

// The extension a shortened name keeps (Windows-1252): from its last dot, when it is short.
std::string KeptExtension(const std::string& name) {
    const std::size_t dot = name.rfind('.');
    return dot != std::string::npos && name.size() - dot < kSlotCapacity / 2 ? name.substr(dot) : std::string();
}

}  // namespace

std::string AttachmentName(std::string_view chosenName) {
    std::string name = EncodeWindows1252(TrimBlanks(chosenName), '_').bytes;
    std::ranges::replace_if(name, [](char c) { return kFolderMarks.find(c) != std::string_view::npos; }, '_');
    if (name.size() > kSlotCapacity) {
        const std::string extension = KeptExtension(name);
        name = name.substr(0, kSlotCapacity - extension.size());
        // Windows drops blanks and dots at the end of a name; the stored name must keep matching.
        while (!name.empty() && IsBlankOrDot(name.back())) name.pop_back();
        name += extension;
    }
    return Windows1252ToUtf8(name);
}

std::string FreeAttachmentName(std::string_view name, const std::function<bool(const std::string&)>& taken) {
    const std::string bytes = Utf8ToWindows1252(name);
    // A name that begins with its only dot (".profile") has no extension to keep.
    const std::string extension = bytes.rfind('.') == 0 ? std::string() : KeptExtension(bytes);
    const std::string stem = bytes.substr(0, bytes.size() - extension.size());
    for (int number = 2;; ++number) {
        const std::string suffix = " (" + std::to_string(number) + ")";
        const std::size_t room = kSlotCapacity - suffix.size() - extension.size();
        std::string candidate = Windows1252ToUtf8(stem.substr(0, room) + suffix + extension);
        if (!taken(candidate)) return candidate;
    }
}

std::string AttachmentKey(std::string_view name) { return LowerAZ(TrimBlanks(name)); }

bool IsPlainFileName(std::string_view storedName) {
    // Windows reads a name of dots and blanks alone as the folder itself, or the one above.
    return !std::ranges::all_of(storedName, IsBlankOrDot) &&
           storedName.find_first_of(kFolderMarks) == std::string_view::npos;
}

}  // namespace brevano
