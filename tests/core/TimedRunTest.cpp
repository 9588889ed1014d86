#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>

#include "core/EConvertError.h"
#include "core/Factorial.h"
#include "core/LargestN.h"
#include "core/TimedRun.h"
#include "testing/FakeClock.h"
#include "testing/MemoryTextBox.h"

namespace {

using namespace std::chrono_literals;

struct Boxes {
    explicit Boxes(std::string inputText) : input(std::move(inputText)) {}
    fake::MemoryTextBox input;
    fake::MemoryTextBox result{"old result"};
    fake::MemoryTextBox time{"old time"};
    fake::FakeClock clock{{1s, 1s + 200ms}};
};

template <std::int32_t (*Method)(std::int32_t)>
std::chrono::nanoseconds RunOn(Boxes& boxes) {
    return TimedRun<Method>(boxes.input, boxes.result, boxes.time, boxes.clock);
}

struct Outcome {
    std::string input;
    std::string result;
};

class TimedRunResults : public testing::TestWithParam<Outcome> {};

TEST_P(TimedRunResults, ShowTheFactorialAndTheTime) {
    Boxes recursive(GetParam().input);
    RunOn<RecursiveFactorial>(recursive);
    EXPECT_EQ(recursive.result.Utf8Text(), GetParam().result);
    EXPECT_EQ(recursive.time.Utf8Text(), "200");

    Boxes iterative(GetParam().input);
    RunOn<IterativeFactorial>(iterative);
    EXPECT_EQ(iterative.result.Utf8Text(), GetParam().result);
    EXPECT_EQ(iterative.time.Utf8Text(), "200");
}

INSTANTIATE_TEST_SUITE_P(Table, TimedRunResults,
                         testing::Values(Outcome{"  7", "5040"}, Outcome{"$D", "1932053504"},
                                         Outcome{"0x0d", "1932053504"},
                                         Outcome{"x0D", "1932053504"}, Outcome{"-3", "1"},
                                         Outcome{"-2147483648", "1"}, Outcome{"17", "-288522240"}));

TEST(TimedRun, RepeatsTheWholeStepAndChangesTheResultOnce) {
    Boxes boxes("12");
    RunOn<IterativeFactorial>(boxes);
    EXPECT_EQ(boxes.input.reads, core::kTimedRunRepetitions);
    EXPECT_EQ(boxes.result.writes, core::kTimedRunRepetitions);
    EXPECT_EQ(boxes.result.changes, 1);
    EXPECT_EQ(boxes.time.changes, 1);
    EXPECT_EQ(boxes.clock.readingsTaken(), 2);
}

TEST(TimedRun, RepeatsTheStepAsOftenAsAsked) {
    for (const int repetitions : {1, 2, 37}) {
        Boxes boxes("12");
        TimedRun<RecursiveFactorial>(boxes.input, boxes.result, boxes.time, boxes.clock,
                                     repetitions);
        EXPECT_EQ(boxes.input.reads, repetitions);
        EXPECT_EQ(boxes.result.writes, repetitions);
        EXPECT_EQ(boxes.result.Utf8Text(), "479001600");
    }
}

// Serves one text for the first half of the run and another after it.
class ChangingTextBox final {
public:
    std::string_view Utf8Text() const {
        return ++reads_ <= core::kTimedRunRepetitions / 2 ? "5" : "7";
    }
    void UpdateUtf8Text(std::string_view) { FAIL() << "the input box is never written"; }

private:
    mutable int reads_ = 0;
};

TEST(TimedRun, ReadsTheInputAnewInEveryRepetition) {
    ChangingTextBox input;
    fake::MemoryTextBox result;
    fake::MemoryTextBox time;
    fake::FakeClock clock{{0s, 1s}};
    TimedRun<RecursiveFactorial>(input, result, time, clock);
    EXPECT_EQ(result.Utf8Text(), "5040");
    EXPECT_EQ(result.changes, 2);  // 120, then 5040
}

TEST(TimedRun, GivesBackTheSpanBetweenItsTwoReadingsUnrounded) {
    Boxes boxes("13");
    boxes.clock = fake::FakeClock{{5s, 5s + 3'618'499ns}};
    EXPECT_EQ(RunOn<RecursiveFactorial>(boxes), 3'618'499ns);
    EXPECT_EQ(boxes.time.Utf8Text(), "4");
    EXPECT_EQ(boxes.clock.readingsTaken(), 2);
}

class TimedRunFailures : public testing::TestWithParam<std::string> {};

TEST_P(TimedRunFailures, StopBeforeWritingAnything) {
    Boxes boxes(GetParam());
    EXPECT_THROW(RunOn<IterativeFactorial>(boxes), EConvertError);
    EXPECT_THROW(RunOn<RecursiveFactorial>(boxes), EConvertError);
    EXPECT_EQ(boxes.input.reads, 2);
    EXPECT_EQ(boxes.result.writes, 0);
    EXPECT_EQ(boxes.time.writes, 0);
    EXPECT_EQ(boxes.result.Utf8Text(), "old result");
    EXPECT_EQ(boxes.time.Utf8Text(), "old time");
}

INSTANTIATE_TEST_SUITE_P(Table, TimedRunFailures,
                         testing::Values("", "7 ", "2147483648", "+-5", "- 5", "5x"));

TEST(TimedRun, EmptyInputQuotesNothing) {
    Boxes boxes("");
    try {
        RunOn<IterativeFactorial>(boxes);
        FAIL() << "no exception";
    } catch (const EConvertError& error) {
        EXPECT_STREQ(error.what(), "'' is not a valid integer value");
    }
}

class TimedRunAboveTheLargestN : public testing::TestWithParam<std::int32_t> {};

TEST_P(TimedRunAboveTheLargestN, IsRefusedByBothMethodsBeforeWritingAnything) {
    const std::string n = std::to_string(GetParam());
    Boxes boxes(n);
    for (const auto run : {RunOn<RecursiveFactorial>, RunOn<IterativeFactorial>}) {
        try {
            run(boxes);
            ADD_FAILURE() << "no exception for n = " << n;
        } catch (const core::ENTooLarge& error) {
            EXPECT_EQ(error.what(), "n = " + n +
                                        " je príliš veľké: najväčšie n, ktoré obe metódy "
                                        "počítajú, je " +
                                        std::to_string(core::kLargestN));
        }
    }
    EXPECT_EQ(boxes.result.writes, 0);
    EXPECT_EQ(boxes.time.writes, 0);
    EXPECT_EQ(boxes.clock.readingsTaken(), 2);  // one start per run, no end
}

INSTANTIATE_TEST_SUITE_P(Table, TimedRunAboveTheLargestN,
                         testing::Values(core::kLargestN + 1,
                                         std::numeric_limits<std::int32_t>::max()));

// Notes the n it is given; the real methods at the largest n would take seconds.
std::int32_t lastN = 0;
std::int32_t NoteN(std::int32_t n) {
    lastN = n;
    return 0;
}

TEST(TimedRun, RunsTheLargestN) {
    Boxes boxes(std::to_string(core::kLargestN));
    RunOn<NoteN>(boxes);
    EXPECT_EQ(lastN, core::kLargestN);
    EXPECT_EQ(boxes.result.Utf8Text(), "0");
    EXPECT_EQ(boxes.time.Utf8Text(), "200");
}

}  // namespace
