// A test's way to make one step of the program's file work fail, to see that no failure goes
// unnoticed and none destroys data. Always compiled in; inert until a test arms it.
#pragma once

#include <array>
#include <string_view>

namespace brevano::file_faults {

// Write includes the flushing of buffered bytes, which is a write of them. Read is a
// positioned read of a file's bytes.
enum class Step { Write, Sync, Rename, Read };
// The steps that change files, which the fault tables make fail in turn.
inline constexpr std::array kSteps = {Step::Write, Step::Sync, Step::Rename};

std::string_view Name(Step step);

// From now on every step is counted, and the occurrence-th time (from 1) step is reached it
// fails. An injected write failure first writes half of its bytes, as a disk that fills up.
void Arm(Step step, int occurrence);
// As Arm, but the occurrence-th time step is reached the process ends at once with
// kExitStatus, as if killed there: nothing after it runs, no file is closed by the program.
void ArmExit(Step step, int occurrence);
inline constexpr int kExitStatus = 86;
// Counts every step from now on and fails none.
void Count();
void Disarm();
// How many times step was reached since Arm or Count.
int Reached(Step step);

// Asked by the file layer at each step: whether this one fails.
bool Fails(Step step);

}  // namespace brevano::file_faults
