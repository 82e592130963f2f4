#pragma once

// Qt ends a program whose window system cannot start (no display named, or
// one that cannot be reached) with an abort. While the window system starts
// under this watch, that end instead says on the error output, in the
// program's words, that a display is needed, and ends the program with
// NoDisplayExitCode. What Qt says meanwhile is held back and passed on once
// the window system has started.
namespace displaywatch {

constexpr int NoDisplayExitCode = 1;

void begin();
void end();

} // namespace displaywatch
