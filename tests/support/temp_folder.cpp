/*
 * Gives a test its own randomly named folder under the system's temporary directory and deletes
 * the tree when the object goes. The byte helpers read and write whole files in binary mode, so no
 * line ending is translated, and throw on failure.
 */
#include "support/temp_folder.h"

#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <system_error>

#include "core/utf8_path.h"

namespace brevano::test {

TempFolder::TempFolder() {
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        path_ = std::filesystem::temp_directory_path() / ("brevano-test-" + std::to_string(random()));
        // False means the name already exists, so another number is tried; other errors throw from
        // here.
        if (std::filesystem::create_directory(path_)) return;
    }
    throw std::runtime_error("cannot create a temporary folder");
}

TempFolder::~TempFolder() {
    // Tests make folders and files read-only; Windows does not delete a read-only file.
    std::error_code ignored;
    // The folder comes first: without the owner's rights on it, its entries could not be listed or
    // removed.
    std::filesystem::permissions(path_, std::filesystem::perms::owner_all, std::filesystem::perm_options::add, ignored);
    using Entries = std::filesystem::recursive_directory_iterator;
    // Errors go into the error_code because an exception leaving a destructor would end the whole
    // test program.
    for (Entries entry(path_, ignored); entry != Entries(); entry.increment(ignored)) {
        std::filesystem::permissions(entry->path(), std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, ignored);
    }
    std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::operator/(std::string_view name) const { return path_ / PathFromUtf8(name); }

std::string ReadBytes(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + PathToUtf8(file));
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::filesystem::path& file, std::string_view bytes) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + PathToUtf8(file));
}

}  // namespace brevano::test
