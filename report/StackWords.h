#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "comparison/MethodStacks.h"
#include "report/Table.h"

namespace report {

// The stack of the two methods in plain Slovak (UTF-8) and as tables, for the window, a screen
// reader and the clipboard alike.

// What each method's call took at its n, in which build, the recursion's as its formula
// (core::RecursionBytesText), and why the recursion's grows.
std::string StackSentence(const comparison::MethodStacks& stacks);

// For each of the program's two threads, the main one, where the buttons compute, with
// `mainThreadRoom` (core::RoomForRecursion asked there), and the comparison's own, where Merať
// and Kresliť graf compute (stacks.ownThreadRoom): the room it holds for the recursion, the
// largest n that fits there with its formula, and whether the recursion at stacks.n does. The
// largest n is the one that thread's refusal names (core::LargestNThatFits).
std::string StackRoomSentences(const comparison::MethodStacks& stacks, std::size_t mainThreadRoom);

// A row per method: its stack at n and, for the recursion, the terms of its formula (the
// levels, the bytes a level, the deepest call's bytes), the build.
Table StackCells(const comparison::MethodStacks& stacks);

}  // namespace report
