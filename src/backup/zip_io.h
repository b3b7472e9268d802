// libzip reading from and writing to files through core's file seams, so a copy is written
// like every other file we produce (temporary beside the target, renamed when whole) and
// read with the same wide-path handling on every system.
#pragma once

#include <zip.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/file_replacer.h"

namespace brevano {

struct ZipDiscard {
    void operator()(zip_t* archive) const { zip_discard(archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipDiscard>;

// A new, empty zip whose bytes go to output when it is closed; nothing and a reason on failure.
ZipArchive CreateZip(FileReplacer& output, std::string& reason);

// Checked: every entry's local header is compared with the central directory. Quick: the
// central directory alone is read, for a look at one entry.
enum class ZipOpening { Checked, Quick };

// An existing zip opened for reading; nothing and a reason on failure.
ZipArchive OpenZip(const std::filesystem::path& file, std::string& reason, ZipOpening opening = ZipOpening::Checked);

// The text of libzip's error.
std::string ZipErrorText(zip_error_t* error);

}  // namespace brevano
