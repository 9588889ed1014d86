/*
 * Walks the given ns in order, runs a full sampling at each, and turns its samples into one point
 * per sampled kind. Each point goes out through the callback before the next n starts, so a stop
 * loses only the n under way. The sampler's own 0 to 1 progress is rescaled into that n's slice of
 * the whole.
 */
#include "comparison/CostAgainstN.h"

#include "stats/Median.h"

namespace comparison {

bool MeasureCostAgainstN(const Instruments& instruments, std::span<const std::int32_t> ns,
                         const SamplerSettings& perN, const PointReady& pointReady) {
    const SamplingProgress& progress = instruments.progress;
    const double count = static_cast<double>(ns.size());
    for (std::size_t index = 0; index < ns.size(); ++index) {
        const auto done = static_cast<double>(index);
        Instruments atN = instruments;
        // With four ns, half of the second one reports (1 + 0.5) / 4 = 0.375. The lambda refers to
        // the caller's progress, not to atN.progress, which would call itself.
        atN.progress = [&progress, done, count](double share) {
            if (progress) progress((done + share) / count);
        };
        const Sampling sampling = SampleComparison(atN, ns[index], perN);
        // A stopped sampling may still hold complete rounds, but none of them become points.
        if (sampling.end == SamplingEnd::Stopped) {
            return false;
        }
        for (const StepKind kind : sampling.kinds) {
            const std::vector<double>& samples = sampling.samples[kind].nanosecondsPerRepetition;
            pointReady({.kind = kind,
                        .point = {.n = ns[index],
                                  .value = stats::Median(samples),
                                  .interval = stats::MedianInterval(samples)}});
        }
        if (progress) progress((done + 1.0) / count);
    }
    return true;
}

}  // namespace comparison
