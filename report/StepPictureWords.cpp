/*
 * Supplies the texts beside the step picture, taking times from TimeText and the description from
 * BreakdownSentences.
 */
#include "report/StepPictureWords.h"

#include "core/UnitText.h"
#include "report/Headline.h"
#include "report/Joined.h"
#include "report/Terms.h"
#include "report/TimeLabels.h"

namespace report {

std::string StepRowEnd(double stepNanoseconds, std::optional<std::size_t> stackBytes) {
    std::string end = TimeText(stepNanoseconds);
    // Tests whether a figure was given, not its size: a stack of 0 bytes would still be written.
    if (stackBytes) end += ", zásobník " + core::BytesText(static_cast<double>(*stackBytes));
    return end;
}

std::string StepPictureDescription(const comparison::ComparisonSummary& summary) {
    return Joined(BreakdownSentences(summary), " ");
}

std::string WholeStepLabel() {
    std::string label = "celý ";
    label += kStep.nominative;
    return label;
}

}  // namespace report
