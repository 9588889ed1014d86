// The bootstrap's cost: the sampler waits for it before each look at the ratio, and the
// verdict for three of them. Its draws dominate, hence SplitMix64 in place of std::mt19937_64.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <random>
#include <vector>

#include "core/Bootstrap.h"
#include "core/SplitMix64.h"
#include "core/UniformIndex.h"

namespace {

template <class Engine>
void DrawIndices(benchmark::State& state) {
    Engine engine(1);
    const auto bound = static_cast<std::uint64_t>(state.range(0));
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::UniformIndex(engine, bound));
    }
}

BENCHMARK(DrawIndices<std::mt19937_64>)->Arg(1000);
BENCHMARK(DrawIndices<core::SplitMix64>)->Arg(1000);

// Two groups of the given size, scattered as real samples are, resampled 10000 times.
void BootstrapRatio(benchmark::State& state) {
    const auto size = static_cast<std::size_t>(state.range(0));
    std::vector<double> slower(size);
    std::vector<double> faster(size);
    for (std::size_t index = 0; index < size; ++index) {
        slower[index] = 20.0 + static_cast<double>(index * 7 % 17) * 0.1;
        faster[index] = 10.0 + static_cast<double>(index * 5 % 13) * 0.1;
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(core::BootstrapRatioOfMedians(slower, faster));
    }
}

BENCHMARK(BootstrapRatio)->Arg(20)->Arg(140)->Arg(1000)->Unit(benchmark::kMillisecond);

}  // namespace
