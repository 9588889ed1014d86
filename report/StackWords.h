#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "comparison/MethodStacks.h"
#include "core/TabSeparated.h"

namespace core {

// The stack of the two methods in plain Slovak (UTF-8) and as tables, for the window, a screen
// reader and the clipboard alike.

// What each method's call took at its n, in which build, and why the recursion's grows.
std::string StackSentence(const MethodStacks& stacks);

// Whether the recursion at n fits in what the main thread, where the buttons compute, has
// left of its stack (`mainThreadStackLeft`), and how far it would: with the figures the main
// window refuses an n by.
std::string MainThreadStackSentence(std::int32_t n, std::size_t bytesPerLevel,
                                    std::size_t mainThreadStackLeft);

// A row per method: its stack at n, the recursion's bytes a level, the build.
TableCells StackCells(const MethodStacks& stacks);

// The columns of StackCells that hold words (the method, the build), not figures.
inline const std::vector<int> kStackWordColumns{0, 4};

}  // namespace core
