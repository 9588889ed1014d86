#pragma once

#include <string>
#include <string_view>

#include "comparison/StepKind.h"
#include "report/Terms.h"

namespace report {

// Which of a term's forms a sentence needs: &Term::nominative, &Term::accusative, ...
using Case = std::string_view Term::*;

// What the program calls each kind of step wherever it names one, built from the terms: "krok
// s rekurziou", "krok s cyklom", "réžia kroku", "výpočet rekurziou", "výpočet cyklom"; in the
// case asked for ("krokom s rekurziou", "réžiu kroku").
std::string StepKindName(comparison::StepKind kind, Case form = &Term::nominative);

// The method a kind computes by, where a call of the method alone is meant, as for its stack:
// "rekurzia", "cyklus". The step with the result looked up calls neither, and keeps its name.
std::string MethodName(comparison::StepKind kind);

}  // namespace report
