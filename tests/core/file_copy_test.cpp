/*
 * Copies files inside a throwaway folder and compares source and target byte for byte. The
 * successes cover a large file, an empty one and a file copied onto itself. The failures check
 * that the old target survives, whether the source is missing or a write is refused partway.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/file_replacer.h"
#include "support/temp_folder.h"
#include "support/write_failures.h"

namespace brevano {
namespace {

// Bytes of every value, over more than one copying chunk.
std::string SampleBytes(std::size_t size) {
    std::string bytes(size, '\0');
    // The i / 977 term shifts the pattern as it goes. With i * 131 alone it would repeat every 256
    // bytes, and a chunk copied twice or out of order could still compare equal.
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>((i * 131 + i / 977) % 256);
    return bytes;
}

TEST(FileCopy, CopiesEveryByteAndReplacesAnExistingTarget) {
    test::TempFolder folder;
    const std::string original = SampleBytes(2 * 1024 * 1024 + 12345);
    test::WriteBytes(folder / "scan.tif", original);
    test::WriteBytes(folder / "copy.tif", "an older file of the same name");

    ASSERT_TRUE(CopyFileReplacing(folder / "scan.tif", folder / "copy.tif"));
    EXPECT_EQ(test::ReadBytes(folder / "copy.tif"), original);
    EXPECT_EQ(test::ReadBytes(folder / "scan.tif"), original);
}

TEST(FileCopy, AnEmptyFileCopiesAsAnEmptyFile) {
    test::TempFolder folder;
    test::WriteBytes(folder / "empty.txt", "");
    ASSERT_TRUE(CopyFileReplacing(folder / "empty.txt", folder / "copy.txt"));
    EXPECT_TRUE(std::filesystem::exists(folder / "copy.txt"));
    EXPECT_EQ(test::ReadBytes(folder / "copy.txt"), "");
}

TEST(FileCopy, AFileCopiedOntoItselfStaysWhole) {
    test::TempFolder folder;
    const std::string original = SampleBytes(300000);
    test::WriteBytes(folder / "referto.pdf", original);
    // Emptying the target before reading the source would destroy the file here, as both are the
    // same.
    ASSERT_TRUE(CopyFileReplacing(folder / "referto.pdf", folder / "referto.pdf"));
    EXPECT_EQ(test::ReadBytes(folder / "referto.pdf"), original);
}

TEST(FileCopy, AFailedCopyLeavesTheOldTargetAndNoTemporaryFile) {
    test::TempFolder folder;
    test::WriteBytes(folder / "copy.txt", "old");
    EXPECT_FALSE(CopyFileReplacing(folder / "missing.txt", folder / "copy.txt"));
    EXPECT_EQ(test::ReadBytes(folder / "copy.txt"), "old");
    // The target's folder does not exist, so no file can be made there.
    EXPECT_FALSE(CopyFileReplacing(folder / "copy.txt", folder / "no such folder" / "copy.txt"));
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path())) ++entries;
    // The one entry is copy.txt; a leftover temporary file would make two.
    EXPECT_EQ(entries, 1);
}

TEST(FileCopy, AWriteRefusedHalfwayKeepsTheOldTarget) {
    test::TempFolder folder;
    test::WriteBytes(folder / "scan.tif", SampleBytes(3 * 1024 * 1024));
    test::WriteBytes(folder / "copy.tif", "old");
    {
        // The refusal starts at 1 MiB of a 3 MiB source, and its scope ends before the target is
        // read back.
        test::WriteRefusal refusal(folder / "copy.tif", 1024 * 1024);
        EXPECT_FALSE(CopyFileReplacing(folder / "scan.tif", folder / "copy.tif"));
    }
    EXPECT_EQ(test::ReadBytes(folder / "copy.tif"), "old");
}

}  // namespace
}  // namespace brevano
