// Writes the password file of a new installation: make_password_file OUTPUT PASSWORD
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "app/password_store.h"
#include "core/file_replacer.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: brevano_make_password_file OUTPUT PASSWORD\n", stderr);
        return 2;
    }
    const std::optional<std::string> contents = brevano::InitialPasswordFile(argv[2]);
    // A failed hash short-circuits the test, so the output is not touched without contents to
    // write. Both failures give exit code 1; a wrong argument count gives 2.
    if (!contents || !brevano::ReplaceFileContents(argv[1], *contents)) {
        std::fprintf(stderr, "cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
