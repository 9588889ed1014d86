#include <benchmark/benchmark.h>

#include <cstdint>

#include "core/Factorial.h"

namespace {

template <std::int32_t (*Method)(std::int32_t)>
void PerCall(benchmark::State& state) {
    const auto n = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        std::int32_t argument = n;
        benchmark::DoNotOptimize(argument);
        benchmark::DoNotOptimize(Method(argument));
    }
}

BENCHMARK(PerCall<RecursiveFactorial>)->Arg(1)->Arg(7)->Arg(13)->Arg(20);
BENCHMARK(PerCall<IterativeFactorial>)->Arg(1)->Arg(7)->Arg(13)->Arg(20);

}  // namespace
