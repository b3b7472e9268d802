#include <windows.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "core/utf8_path.h"
#include "support/write_failures.h"

namespace brevano::test {

const bool kRefusalStopsOpenFiles = false;
const bool kReadOnlyFolderRefusesNewFiles = false;

namespace {

using Hold = std::unique_ptr<void, decltype(&::CloseHandle)>;

// A handle on file that lets others only read it: opening file for writing, deleting it and
// replacing it fail while it lives.
Hold HoldForReadingOnly(const std::filesystem::path& file) {
    const HANDLE handle = ::CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                                        FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) throw std::runtime_error("cannot hold " + PathToUtf8(file));
    return Hold(handle, &::CloseHandle);
}

}  // namespace

struct WriteRefusal::Held {
    Hold hold;
};

// Windows has no file size limit to stand for a full disk; the bytes allowed do not matter.
WriteRefusal::WriteRefusal(const std::filesystem::path& file, std::uint64_t)
    : held_(std::make_unique<Held>(Held{HoldForReadingOnly(file)})) {}

WriteRefusal::~WriteRefusal() = default;

bool RunInReadOnlyFolder(const std::filesystem::path& folder, const std::function<bool()>& body) {
    std::vector<Hold> holds;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.is_regular_file()) holds.push_back(HoldForReadingOnly(entry.path()));
    }
    return body();
}

}  // namespace brevano::test
