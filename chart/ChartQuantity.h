#pragma once

namespace chart {

// What a cost chart shows against n: the median time of one repetition of each whole step, or
// the bytes of stack a call of each method takes.
enum class ChartQuantity { Time, Stack };

// Of what each quantity has its own of, the one of `quantity`: a new quantity fails to build
// wherever this is called, rather than taking another's by default.
template <class Thing>
constexpr Thing ForQuantity(ChartQuantity quantity, Thing time, Thing stack) {
    switch (quantity) {
        case ChartQuantity::Time:
            return time;
        case ChartQuantity::Stack:
            break;
    }
    return stack;
}

}  // namespace chart
