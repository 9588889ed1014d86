// Writing a number as a timed run writes its result in every repetition: IntToStr beside
// the standard conversion it replaces, for the results of n = 40, 5, 13 and 20.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <cstdint>

#include "core/IntToStr.h"

namespace {

void WithIntToStr(benchmark::State& state) {
    const auto value = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        std::int32_t argument = value;
        benchmark::DoNotOptimize(argument);
        const core::DecimalText text = IntToStr(argument);
        benchmark::DoNotOptimize(text);
    }
}

void WithStdToChars(benchmark::State& state) {
    const auto value = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        std::int32_t argument = value;
        benchmark::DoNotOptimize(argument);
        std::array<char, 11> text;
        const auto end = std::to_chars(text.data(), text.data() + text.size(), argument);
        benchmark::DoNotOptimize(text);
        benchmark::DoNotOptimize(end.ptr);
    }
}

BENCHMARK(WithIntToStr)->Arg(0)->Arg(120)->Arg(1'932'053'504)->Arg(-2'102'132'736);
BENCHMARK(WithStdToChars)->Arg(0)->Arg(120)->Arg(1'932'053'504)->Arg(-2'102'132'736);

}  // namespace
