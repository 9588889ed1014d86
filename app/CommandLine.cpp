#include "app/CommandLine.h"

#include <algorithm>
#include <cstdlib>
#include <ostream>
#include <span>
#include <string_view>

#include "report/CommandLineWords.h"

namespace {

using report::CommandLineFault;

// The exit status of a command line the program does not take.
constexpr int kUsageError = 2;

// Qt 6's own options, as QGuiApplication, QApplication and the xcb platform take them out of
// the command line, named without their dash: those followed by a value, those without one,
// and those joined to their value by "=".
constexpr std::string_view kQtOptionsWithValue[]{"platform",
                                                 "platformpluginpath",
                                                 "platformtheme",
                                                 "plugin",
                                                 "qwindowgeometry",
                                                 "geometry",
                                                 "qwindowtitle",
                                                 "title",
                                                 "qwindowicon",
                                                 "icon",
                                                 "session",
                                                 "style",
                                                 "stylesheet",
                                                 "display",
                                                 "name",
                                                 "visual"};
constexpr std::string_view kQtFlags[]{"reverse", "testability", "widgetcount", "qdevel",
                                      "qdebug",  "nograb",      "dograb"};
constexpr std::string_view kQtOptionsJoined[]{"style=", "stylesheet=", "qmljsdebugger="};

bool IsOneOf(std::string_view name, std::span<const std::string_view> names) {
    return std::ranges::find(names, name) != names.end();
}

bool IsJoinedQtOption(std::string_view name) {
    return std::ranges::any_of(
        kQtOptionsJoined, [name](std::string_view joined) { return name.starts_with(joined); });
}

// A failed write, as to a full disk, is a failure too.
int Answer(std::ostream& out, std::string_view text) {
    out << text << std::flush;
    return out ? EXIT_SUCCESS : EXIT_FAILURE;
}

int Refuse(std::ostream& err, CommandLineFault fault, std::string_view argument) {
    err << report::CommandLineRefusal(fault, argument);
    return kUsageError;
}

}  // namespace

std::optional<int> AnswerCommandLine(int argc, const char* const* argv, std::ostream& out,
                                     std::ostream& err) {
    for (int index = 1; index < argc; ++index) {
        const std::string_view argument = argv[index];
        if (argument == "--help") return Answer(out, report::kCommandLineHelp);
        if (argument == "--version") return Answer(out, "faktorial " FAKTORIAL_VERSION "\n");
        if (!argument.starts_with('-'))
            return Refuse(err, CommandLineFault::ExtraOperand, argument);
        // Qt takes its options with one dash or two.
        std::string_view name = argument.substr(1);
        if (name.starts_with('-')) name.remove_prefix(1);
        if (IsOneOf(name, kQtOptionsWithValue)) {
            if (++index == argc) return Refuse(err, CommandLineFault::MissingValue, argument);
        } else if (!IsOneOf(name, kQtFlags) && !IsJoinedQtOption(name)) {
            return Refuse(err, CommandLineFault::UnknownOption, argument);
        }
    }
    return std::nullopt;
}
