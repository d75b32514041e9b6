#pragma once
// The ravolt-drive program, as a function: main() calls it with the process's streams, the tests with
// their own.

#include <iosfwd>

namespace drive {

/// Reads the flags, starts the game headless and plays the script (from `in` when the command line
/// names none); returns the exit status: 0 passed, 1 the script failed, 2 a bad flag or no game.
int RunProgram(int argc, const char* const* argv, std::istream& in, std::ostream& out, std::ostream& err);

}  // namespace drive
