#include "core/RecursionStack.h"

#include <pthread.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/Factorial.h"

namespace core {

namespace {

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

}  // namespace

std::size_t StackTouchedByRecursion(std::int32_t n, std::size_t stackBytes) {
    std::vector<unsigned char> stack(stackBytes, kPaint);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstack(&attributes, stack.data(), stack.size());
    Call call{n, 0};
    pthread_t thread;
    const int made = pthread_create(&thread, &attributes, CallRecursiveFactorial, &call);
    pthread_attr_destroy(&attributes);
    if (made != 0) throw std::runtime_error("no thread to measure the recursion's stack on");
    pthread_join(thread, nullptr);
    // The stack grows downwards: the lowest overwritten byte marks the deepest point.
    const auto deepest =
        std::find_if(stack.begin(), stack.end(), [](unsigned char b) { return b != kPaint; });
    return static_cast<std::size_t>(stack.end() - deepest);
}

std::size_t StackPerRecursionLevel() {
    // Both depths reach below whatever the thread's start-up touched, so the difference is the
    // stack of the extra levels alone; 256 KiB hold 2001 levels of every build we make.
    static const std::size_t perLevel = [] {
        constexpr std::size_t kStack = 256 * 1024;
        constexpr std::int32_t kLevels = 1'000;
        const std::size_t deep = StackTouchedByRecursion(1 + kLevels, kStack);
        const std::size_t deeper = StackTouchedByRecursion(1 + 2 * kLevels, kStack);
        return (deeper - std::min(deep, deeper) + kLevels - 1) / kLevels;
    }();
    return perLevel;
}

}  // namespace core
