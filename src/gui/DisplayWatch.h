#pragma once

// Qt ends a program whose window system cannot start (no display named, one
// that cannot be reached, a platform it does not have) with an abort. While
// the window system starts under this watch, that end instead prints what
// Qt said on the error output, with a line in the program's words where a
// display could not be reached, and ends the program with
// FailedStartExitCode. What Qt says meanwhile is held back, and passed on
// once the window system has started.
namespace displaywatch {

constexpr int FailedStartExitCode = 1;

void begin();
void end();

} // namespace displaywatch
