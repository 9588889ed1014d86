#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

struct CommandLineCase {
    std::vector<const char*> arguments;  // after the program's name
    std::optional<int> status;           // none: the window opens
    const char* out;                     // how standard output starts
    const char* err;                     // standard error, whole
};

void PrintTo(const CommandLineCase& tested, std::ostream* out) {
    *out << testing::PrintToString(
        std::vector<std::string>(tested.arguments.begin(), tested.arguments.end()));
}

class CommandLines : public testing::TestWithParam<CommandLineCase> {};

TEST_P(CommandLines, AreAnsweredRefusedOrLeftToQtWhole) {
    std::vector<const char*> argv{"faktorial"};
    argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
    std::ostringstream out;
    std::ostringstream err;

    EXPECT_EQ(AnswerCommandLine(static_cast<int>(argv.size()), argv.data(), out, err),
              GetParam().status);
    EXPECT_TRUE(out.str().starts_with(GetParam().out)) << out.str();
    EXPECT_EQ(out.str().empty(), *GetParam().out == '\0') << out.str();
    EXPECT_EQ(err.str(), GetParam().err);
}

constexpr int kUsageError = 2;

INSTANTIATE_TEST_SUITE_P(
    Table, CommandLines,
    testing::Values(
        CommandLineCase{{}, std::nullopt, "", ""},
        CommandLineCase{{"--help"}, EXIT_SUCCESS, "Použitie: faktorial [VOĽBA]\n", ""},
        CommandLineCase{{"--version"}, EXIT_SUCCESS, "faktorial ", ""},
        CommandLineCase{{"-style", "Fusion", "--version"}, EXIT_SUCCESS, "faktorial ", ""},
        // Every option of Qt's, with its value where it takes one.
        CommandLineCase{{"-platform",
                         "offscreen",
                         "--platformtheme",
                         "gtk3",
                         "-platformpluginpath",
                         "/tmp",
                         "-plugin",
                         "evdevtouch",
                         "-style",
                         "Fusion",
                         "-style=Fusion",
                         "--stylesheet=a.qss",
                         "-stylesheet",
                         "a.qss",
                         "-reverse",
                         "-qwindowgeometry",
                         "100x100+0+0",
                         "-geometry",
                         "10x10",
                         "-qwindowtitle",
                         "t",
                         "-title",
                         "t",
                         "-qwindowicon",
                         "i",
                         "-icon",
                         "i",
                         "-session",
                         "s",
                         "-display",
                         ":1",
                         "-name",
                         "n",
                         "-visual",
                         "33",
                         "-widgetcount",
                         "-testability",
                         "-nograb",
                         "-dograb",
                         "-qdevel",
                         "-qdebug",
                         "-qmljsdebugger=port:1234"},
                        std::nullopt,
                        "",
                        ""},
        // A value is the option's, whatever it looks like.
        CommandLineCase{{"-display", "--bogus"}, std::nullopt, "", ""},
        CommandLineCase{{"--bogus"},
                        kUsageError,
                        "",
                        "faktorial: nerozpoznaná voľba „--bogus“; voľby vypíše faktorial --help\n"},
        CommandLineCase{{"13"},
                        kUsageError,
                        "",
                        "faktorial: nadbytočný operand „13“; voľby vypíše faktorial --help\n"},
        CommandLineCase{{"-platform", "offscreen", "-bogus"},
                        kUsageError,
                        "",
                        "faktorial: nerozpoznaná voľba „-bogus“; voľby vypíše faktorial --help\n"},
        CommandLineCase{{"-bogus", "--help"},
                        kUsageError,
                        "",
                        "faktorial: nerozpoznaná voľba „-bogus“; voľby vypíše faktorial --help\n"},
        CommandLineCase{
            {"---platform", "offscreen"},
            kUsageError,
            "",
            "faktorial: nerozpoznaná voľba „---platform“; voľby vypíše faktorial --help\n"},
        CommandLineCase{{"-styles"},
                        kUsageError,
                        "",
                        "faktorial: nerozpoznaná voľba „-styles“; voľby vypíše faktorial --help\n"},
        CommandLineCase{
            {"-reverse", "-platform"},
            kUsageError,
            "",
            "faktorial: chýba hodnota voľby „-platform“; voľby vypíše faktorial --help\n"}));

}  // namespace
