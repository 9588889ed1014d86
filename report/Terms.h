#pragma once

#include <array>
#include <cctype>
#include <string>
#include <string_view>

namespace report {

// One word for each thing the program speaks of, written here once and used by every window,
// the copy, the chart and the tables, in the cases Slovak sentences need.
struct Term {
    std::string_view nominative;      // kto? čo?
    std::string_view genitive;        // koho? čoho?
    std::string_view accusative;      // koho? čo?
    std::string_view instrumental;    // s kým? s čím?
    std::string_view plural;          // after 2 to 4: "3 kolá"; kto? čo? of several
    std::string_view pluralGenitive;  // after 5 and more: "20 kôl"; koho? čoho? of several
};

// The two methods: n! by a function that calls itself, and by a loop in place.
inline constexpr Term kRecursion{"rekurzia",  "rekurzie", "rekurziu",
                                 "rekurziou", "rekurzie", "rekurzií"};
inline constexpr Term kLoop{"cyklus", "cyklu", "cyklus", "cyklom", "cykly", "cyklov"};

// One computation of n! by either method, and nothing else.
inline constexpr Term kComputation{"výpočet",  "výpočtu", "výpočet",
                                   "výpočtom", "výpočty", "výpočtov"};

// One of the 100000 repetitions a button times: reading n from its box, the computation, and
// writing the result into its box.
inline constexpr Term kStep{"krok", "kroku", "krok", "krokom", "kroky", "krokov"};

// What a step costs besides the computation: reading n and writing the result. The same in
// both methods' steps.
inline constexpr Term kStepCost{"réžia kroku",  "réžie kroku", "réžiu kroku",
                                "réžiou kroku", "réžie kroku", "réžií kroku"};

// One press of Merať, and one sample of each kind of step within it.
inline constexpr Term kRun{"beh", "behu", "beh", "behom", "behy", "behov"};
inline constexpr Term kRound{"kolo", "kola", "kolo", "kolom", "kolá", "kôl"};

// The chart's axis: the cost of one more n, never "krok".
inline constexpr std::string_view kPerOneMoreN = "na každé ďalšie n";

// Which time is divided by which, wherever a ratio of the methods is given.
inline constexpr std::string_view kRatioOfSteps = "čas kroku s rekurziou ÷ čas kroku s cyklom";
inline constexpr std::string_view kRatioOfComputations = "čas rekurzie ÷ čas cyklu";

// When a run started, in the list of runs: a time of day, never "čas", which is a duration.
inline constexpr std::string_view kStartedAt = "začiatok";

// Words the comparison used before and no longer does, each with the term that took its place;
// no text the comparison window, its chart or its copy shows may hold one. (The main window's
// buttons keep their own captions, "Rekurzívna verzia" and "Nerekurzívna verzia".)
struct RetiredWord {
    std::string_view word;
    std::string_view instead;
};
inline constexpr std::array kRetiredWords{
    RetiredWord{"nerekurzívn", "cyklus"},        RetiredWord{"prázdny krok", "réžia kroku"},
    RetiredWord{"na krok", "na každé ďalšie n"}, RetiredWord{"kôl meraní", "kôl"},
    RetiredWord{"verzi", "rekurzia, cyklus"},
};

// Words as they begin a sentence or a caption, "Behy": the words here begin with a letter
// of ASCII.
inline std::string Capitalized(std::string_view words) {
    std::string text(words);
    if (!text.empty()) {
        text[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(text[0])));
    }
    return text;
}

}  // namespace report
