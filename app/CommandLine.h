#pragma once

#include <iosfwd>
#include <optional>

// The command line, read whole before the application object is made, so that no answer
// needs a display: the program's own options answered as Debian's command-line programs
// answer them, and Qt's own options left for the application object.
//
// Answers --help or --version on out; refuses, with one line on err, anything that is neither
// one of these nor one of Qt's options with its value (-platform offscreen, -style=Fusion,
// --reverse, ...). Gives the exit status where it answered or refused, nothing where the window
// is to open. The first argument that answers or refuses decides.
std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err);
