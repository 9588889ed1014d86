#pragma once

#include <cstdint>

// Heap allocations this process has made so far. They are counted where C's allocator is
// entered, so that C++ new and Qt's own containers, which call malloc directly, both count.
std::uint64_t AllocationsSoFar();
