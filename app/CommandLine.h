#pragma once

#include <optional>

// The program's own options, answered as Debian's command-line programs answer them.

// Answers --help or --version on standard output. Called before the application object is
// made, so that neither needs a display. Gives the exit status where one was answered, nothing
// where the window is to open.
std::optional<int> AnswerHelpOrVersion(int argc, const char* const* argv);

// Refuses, with one line on standard error, what is left of the command line once the
// application object has taken Qt's own options out of it. Gives the exit status where
// anything is left, nothing where the window is to open.
std::optional<int> RefuseLeftArguments(int argc, const char* const* argv);
