#include "core/freed_memory.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#if defined(__GLIBC__)
#include <sys/resource.h>
#endif

namespace brevano {
namespace {

#if defined(__GLIBC__)
constexpr std::size_t kPage = 4096;
constexpr std::size_t kBlock = std::size_t{8} << 20;

long MinorFaults() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

// Writes every page of a fresh block, as a list filling its lines does.
void FillBlock() {
    const std::unique_ptr<char[]> block(new char[kBlock]);
    volatile char* bytes = block.get();
    for (std::size_t at = 0; at < kBlock; at += kPage) bytes[at] = 1;
}
#endif

TEST(FreedMemory, ABlockLetGoIsReusedWithoutFaultingItsPagesInAgain) {
#if defined(__GLIBC__)
    KeepFreedMemoryForReuse();
    FillBlock();
    const long before = MinorFaults();
    FillBlock();
    // Returned to the system, the block would fault in each of its 2048 pages again.
    EXPECT_LT(MinorFaults() - before, 64);
#else
    GTEST_SKIP() << "the system's own heap decides";
#endif
}

}  // namespace
}  // namespace brevano
