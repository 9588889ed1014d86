#include "app/CommandLine.h"

#include <cstdlib>
#include <iostream>
#include <string_view>

namespace {

// The exit status of a command line the program does not take.
constexpr int kUsageError = 2;

constexpr char kHelp[] =
    "Použitie: faktorial [VOĽBA]\n"
    "Otvorí okno, ktoré porovná, ako rýchlo sa počíta faktoriál n! rekurzívne a cyklom.\n"
    "\n"
    "  --help     zobrazí tohto pomocníka a skončí\n"
    "  --version  vypíše verziu programu a skončí\n"
    "\n"
    "Štandardné voľby programov Qt, napríklad -platform alebo -style, spracuje Qt.\n"
    "Podrobnosti v manuáli: man faktorial\n";

// A failed write, as to a full disk, is a failure too.
int Answer(std::string_view text) {
    std::cout << text << std::flush;
    return std::cout ? EXIT_SUCCESS : EXIT_FAILURE;
}

}  // namespace

std::optional<int> AnswerHelpOrVersion(int argc, const char* const* argv) {
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--help") return Answer(kHelp);
        if (argument == "--version") return Answer("faktorial " FAKTORIAL_VERSION "\n");
    }
    return std::nullopt;
}

std::optional<int> RefuseLeftArguments(int argc, const char* const* argv) {
    if (argc < 2) return std::nullopt;
    const std::string_view left = argv[1];
    std::cerr << "faktorial: "
              << (left.starts_with('-') ? "nerozpoznaná voľba" : "nadbytočný operand") << " „"
              << left << "“; voľby vypíše faktorial --help\n";
    return kUsageError;
}
