#pragma once

#include <string>
#include <string_view>

namespace report {

// What `faktorial --help` prints.
inline constexpr std::string_view kCommandLineHelp =
    "Použitie: faktorial [VOĽBA]\n"
    "Otvorí okno, ktoré porovná, ako rýchlo sa počíta faktoriál n! rekurzívne a cyklom.\n"
    "\n"
    "  --help     zobrazí tohto pomocníka a skončí\n"
    "  --version  vypíše verziu programu a skončí\n"
    "\n"
    "Štandardné voľby programov Qt, napríklad -platform alebo -style, spracuje Qt.\n"
    "Podrobnosti v manuáli: man faktorial\n";

// Why the program does not take an argument of its command line.
enum class CommandLineFault {
    ExtraOperand,   // not an option at all
    MissingValue,   // an option of Qt's that takes a value, last
    UnknownOption,  // neither the program's option nor Qt's
};

// The one line that refuses the argument, as Debian's command-line programs write it, with
// where to find the options: "faktorial: nerozpoznaná voľba „-x“; voľby vypíše faktorial
// --help".
std::string CommandLineRefusal(CommandLineFault fault, std::string_view argument);

}  // namespace report
