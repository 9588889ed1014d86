/*
 * Times one kind of step by passing it to the shared templates: whole steps run through the text
 * boxes, bare methods take n directly. The boxes and the n last typed persist between calls, so
 * calls on one object must not overlap, and the clock must outlive it.
 */
#include "comparison/MeasuredSteps.h"

#include "core/BareRun.h"
#include "core/Factorial.h"
#include "core/IntToStr.h"
#include "core/KnownFactorial.h"
#include "core/TimedRun.h"

namespace comparison {

MeasuredSteps::MeasuredSteps(const core::Clock& clock) : clock_(clock) {}

std::chrono::nanoseconds MeasuredSteps::Time(StepKind kind, std::int32_t n, int repetitions) {
    // The input box starts as "0" and shownN_ as 0, so they agree before the first call.
    if (n != shownN_) {
        // Typed once, outside the timed loop, as the user types n before pressing a button.
        input_.UpdateUtf8Text(IntToStr(n).View());
        // Set only after the box is updated; if the update throws, the next call types n again.
        shownN_ = n;
    }
    switch (kind) {
        case StepKind::Recursive:
            return TimedRun<RecursiveFactorial>(input_, result_, time_, clock_, repetitions);
        case StepKind::Iterative:
            return TimedRun<IterativeFactorial>(input_, result_, time_, clock_, repetitions);
        case StepKind::LookedUp:
            return TimedRun<KnownFactorial>(input_, result_, time_, clock_, repetitions);
        case StepKind::BareRecursion:
            return BareRun<RecursiveFactorial>(n, clock_, repetitions);
        case StepKind::BareLoop:
            return BareRun<IterativeFactorial>(n, clock_, repetitions);
    }
    // Reached only by a value outside the enumeration, which yields a zero duration.
    return {};
}

}  // namespace comparison
