#include "core/CostAgainstN.h"

#include "core/Median.h"

namespace core {

void MeasureCostAgainstN(StepSource& steps, const Clock& clock, std::span<const std::int32_t> ns,
                         const SamplerSettings& perN, std::stop_token stop,
                         const Disturbances* disturbances, const CostPointReady& pointReady,
                         const SamplingProgress& progress) {
    const double count = static_cast<double>(ns.size());
    for (std::size_t index = 0; index < ns.size(); ++index) {
        const auto done = static_cast<double>(index);
        const SamplingProgress progressAtN = [&progress, done, count](double share) {
            if (progress) progress((done + share) / count);
        };
        const Sampling sampling =
            SampleComparison(steps, clock, ns[index], perN, stop, disturbances, progressAtN);
        if (sampling.end == SamplingEnd::Stopped) {
            return;
        }
        for (const StepKind kind : {StepKind::Recursive, StepKind::Iterative, StepKind::Empty}) {
            const std::vector<double>& samples = sampling.Of(kind).nanosecondsPerRepetition;
            pointReady({.kind = kind,
                        .point = {.n = ns[index],
                                  .medianNs = Median(samples),
                                  .intervalNs = MedianInterval(samples)}});
        }
        if (progress) progress((done + 1.0) / count);
    }
}

}  // namespace core
