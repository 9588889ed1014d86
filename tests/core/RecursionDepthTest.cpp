// The recursive method is only worth timing while it really recurses: an optimizer that
// turns it into a loop makes both methods the same machine code. These tests watch how
// much stack a call touches, which only real recursion makes grow with n.
#include <gtest/gtest.h>
#include <pthread.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/Factorial.h"
#include "core/LargestN.h"

namespace {

constexpr std::size_t kStackSize = 16 * 1024 * 1024;
constexpr unsigned char kPaint = 0xA5;

struct Call {
    std::int32_t n;
    std::int32_t result;
};

void* CallRecursiveFactorial(void* argument) {
    auto* call = static_cast<Call*>(argument);
    call->result = RecursiveFactorial(call->n);
    return nullptr;
}

// Bytes of a freshly painted thread stack that RecursiveFactorial(n) overwrote.
std::size_t StackTouchedBy(std::int32_t n) {
    std::vector<unsigned char> stack(kStackSize, kPaint);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstack(&attributes, stack.data(), stack.size());
    Call call{n, 0};
    pthread_t thread;
    EXPECT_EQ(pthread_create(&thread, &attributes, CallRecursiveFactorial, &call), 0);
    pthread_join(thread, nullptr);
    pthread_attr_destroy(&attributes);
    EXPECT_EQ(call.result, IterativeFactorial(n));
    // The stack grows downwards: the lowest overwritten byte marks the deepest point.
    const auto deepest =
        std::find_if(stack.begin(), stack.end(), [](unsigned char b) { return b != kPaint; });
    return static_cast<std::size_t>(stack.end() - deepest);
}

TEST(RecursiveFactorial, UsesStackInProportionToN) {
    // Both calls reach below whatever the thread's start-up touched, so the difference is
    // the stack of the 10000 extra levels alone.
    const std::size_t deep = StackTouchedBy(10'001);
    const std::size_t deeper = StackTouchedBy(20'001);
    // Each level needs a return address and the n it multiplies by once the call returns:
    // 16 bytes, less a little for where the thread's start-up happens to align the stack.
    // A loop needs none, and levels inlined into one another need less.
    constexpr std::size_t kBytesPerLevel = 2 * sizeof(void*) - 1;
    EXPECT_GE(deeper - std::min(deep, deeper), 10'000 * kBytesPerLevel)
        << "n = 10001: " << deep << " B, n = 20001: " << deeper << " B";
}

TEST(RecursiveFactorial, BoundFitsTheStackWithRoomToSpare) {
    // Main-thread stacks are 8 MiB by default; the deepest allowed call must use well
    // under half of that in this build, whatever its instrumentation.
    EXPECT_LT(StackTouchedBy(core::kLargestN), std::size_t{4} * 1024 * 1024);
}

}  // namespace
