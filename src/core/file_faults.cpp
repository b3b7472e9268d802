/*
 * Keeps process-wide counters that decide when a step of file work is to fail. Arm, ArmExit and
 * Count clear them and start the counting; Fails adds one for its step and compares the total with
 * what was armed. The threads share this state, so a new arming replaces the one before.
 */
#include "core/file_faults.h"

#include <atomic>
#include <cstdlib>

namespace brevano::file_faults {
namespace {

std::atomic<bool> counting{false};
std::atomic<int> failingStep{-1};
std::atomic<int> failingOccurrence{0};
std::atomic<bool> exiting{false};
std::array<std::atomic<int>, static_cast<std::size_t>(Step::Read) + 1> reached{};  // one per step, Read last

void Reset() {
    for (std::atomic<int>& count : reached) count = 0;
}

}  // namespace

std::string_view Name(Step step) {
    switch (step) {
        case Step::Write: return "write";
        case Step::Sync: return "sync";
        case Step::Rename: return "rename";
        case Step::Read: return "read";
    }
    return "?";
}

void Arm(Step step, int occurrence) {
    Reset();
    exiting = false;
    failingStep = static_cast<int>(step);
    failingOccurrence = occurrence;
    counting = true;
}

void ArmExit(Step step, int occurrence) {
    Arm(step, occurrence);
    // Must follow Arm, which clears exiting.
    exiting = true;
}

void Count() {
    Reset();
    failingStep = -1;
    counting = true;
}

void Disarm() {
    // The totals stay, so Reached still answers afterwards.
    counting = false;
    exiting = false;
    failingStep = -1;
}

int Reached(Step step) { return reached[static_cast<std::size_t>(step)]; }

bool Fails(Step step) {
    if (!counting.load(std::memory_order_relaxed)) return false;
    const int count = ++reached[static_cast<std::size_t>(step)];
    // Equality fails a single call: armed for 2, counts 1 and 3 pass.
    const bool fails = failingStep == static_cast<int>(step) && count == failingOccurrence;
    // _Exit skips destructors and exit handlers.
    if (fails && exiting) std::_Exit(kExitStatus);
    return fails;
}

}  // namespace brevano::file_faults
