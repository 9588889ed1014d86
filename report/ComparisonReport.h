#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "comparison/ComparisonSampler.h"
#include "report/ComparisonSession.h"
#include "report/Table.h"

namespace report {

// What the comparison window shows and what Kopírovať copies of a session, in plain Slovak
// (UTF-8), from this one place.

// The answer above the details: the notice, where there is one; then, before the first verdict,
// what Merať and Kresliť graf will do; after it, that it is of another n than the box holds,
// where it is, and the headline (report/Headline.h).
std::string AnswerText(const ComparisonSession& session);

// Below the answer, folded: the verdict's sentences, what the runs at its n say together, and
// each method's stack there with whether it fits each thread's; empty before the first verdict.
std::string DetailsText(const ComparisonSession& session);

// Everything a screen reader gets with the window, the details folded or not: the answer, why
// a step is not its parts added up (the picture's words) and the details, a line each.
std::string DescriptionText(const ComparisonSession& session);

// Every figure measured with what is said of it, onto the clipboard: the headline, the
// breakdown, the comparison's table with the verdict, the sentences after it and the runs'
// table; each method's stack; each chart's description above its figures.
std::string CopiedText(const ComparisonSession& session);

// The session's tables, as the window shows them and the copy holds them; each without columns
// while it has nothing to hold: no verdict, no stack measured, no chart started.
struct SessionTables {
    Table comparison;  // the last verdict's figures
    Table stacks;      // each method's stack at the n last measured
    Table runs;        // every run
    Table timeChart;   // the chart's figures of time, and of stack
    Table stackChart;
};
SessionTables TablesOf(const ComparisonSession& session);

// What the window says before it has measured: what Merať and Kresliť graf will do, and how
// long each way of Merať takes.
std::string FirstWords(const comparison::SamplerSettings& verdict,
                       const comparison::SamplerSettings& thorough);

// The n a comparison opened from the main window starts at: the n typed there where the
// comparison takes it, otherwise the advised 13 and a notice that says why. The typed text is
// not quoted: the window shows plain text, without the marks that would set its unseen
// characters apart.
struct StartingN {
    std::int32_t n = 0;
    std::string notice;  // empty where the typed n is taken
};
StartingN StartingNOf(std::string_view typed);

// Why a box's number starts nothing: the box, its range and the button to press again.
std::string RefusedBoxNotice(std::string_view box, std::int32_t smallest, std::int32_t largest,
                             std::string_view button);

}  // namespace report
