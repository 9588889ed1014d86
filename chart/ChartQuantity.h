#pragma once

namespace chart {

// What a cost chart shows against n: the median time of one repetition of each whole step, or
// the bytes of stack a call of each method takes.
enum class ChartQuantity { Time, Stack };

}  // namespace chart
