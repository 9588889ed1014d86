#include "core/CallStack.h"

#include <algorithm>
#include <array>

#include "core/Factorial.h"
#include "core/LargestN.h"
#include "core/Opaque.h"
#include "core/PaintedStack.h"

namespace core {

namespace {

// Two paints: a byte the call leaves as it found it under one differs from the other, so that
// the deepest byte written is found exactly, whatever was written there.
constexpr std::array<unsigned char, 2> kPaints{0xA5, 0x5A};

// Room between the thread's own start and the call: more than the C library and the
// sanitizers' start and end of a thread touch, so that the deepest point is the call's.
constexpr std::size_t kPadBytes = 64 * 1024;

// Room below the call beyond its levels: the deepest call's own frame and the start's.
constexpr std::size_t kSlackBytes = 64 * 1024;

struct Call {
    FactorialMethod method;
    std::int32_t n;
    std::int32_t result;
};

// What the method's call is measured against: a call and a return, nothing more.
[[gnu::noinline]] std::int32_t DoNothing(std::int32_t n) { return n; }

[[gnu::noinline]] void CallBelowPad(Call& call) {
    unsigned char pad[kPadBytes];
    // Its deepest byte written marks where the call begins: on arm a call that does nothing
    // leaves nothing on the stack, its return address kept in a register.
    *static_cast<volatile unsigned char*>(pad) = 0;
    // The pad's address escapes, so that all its room stays in this frame, above the call.
    unsigned char* padStart = pad;
    Opaque(padStart);
    call.result = call.method(call.n);
}

void RunCall(void* argument) { CallBelowPad(*static_cast<Call*>(argument)); }

std::size_t ReachedUnderEveryPaint(Call call, std::size_t bytes) {
    std::size_t reached = 0;
    for (const unsigned char paint : kPaints) {
        reached = std::max(reached, DepthOnPaintedThread(bytes, paint, RunCall, &call));
    }
    return reached;
}

}  // namespace

std::size_t StackOfCall(FactorialMethod method, std::int32_t n) {
    if (n > kLargestN) RefuseTooLargeN(n);
    // Twice the most a level takes: the recursion never reaches the painted end.
    const std::size_t levels = n > 0 ? static_cast<std::size_t>(n) : 0;
    const std::size_t bytes = kPadBytes + kSlackBytes + 2 * kMostStackPerRecursionLevel * levels;
    const std::size_t reached = ReachedUnderEveryPaint({method, n, 0}, bytes);
    const std::size_t nothing = ReachedUnderEveryPaint({DoNothing, n, 0}, bytes);
    return reached - std::min(reached, nothing);
}

RecursionStack MeasuredRecursionStack() {
    static const RecursionStack stack = [] {
        constexpr std::int32_t kLevels = 1'000;
        const std::size_t deep = StackOfCall(RecursiveFactorial, 1 + kLevels);
        const std::size_t deeper = StackOfCall(RecursiveFactorial, 1 + 2 * kLevels);
        return RecursionStack{.perLevel = (deeper - std::min(deep, deeper) + kLevels - 1) / kLevels,
                              .deepestCall = StackOfCall(RecursiveFactorial, 1)};
    }();
    return stack;
}

std::string_view BuildName() {
#if defined(__x86_64__)
#define FAKTORIAL_ARCHITECTURE "amd64"
#elif defined(__i386__)
#define FAKTORIAL_ARCHITECTURE "i386"
#elif defined(__aarch64__)
#define FAKTORIAL_ARCHITECTURE "arm64"
#elif defined(__arm__)
#define FAKTORIAL_ARCHITECTURE "armhf"
#else
#define FAKTORIAL_ARCHITECTURE "iný procesor"
#endif
// Windows lays out the frames its own way (a call keeps room for four register arguments).
#if defined(_WIN32)
#define FAKTORIAL_SYSTEM ", Windows"
#else
#define FAKTORIAL_SYSTEM ""
#endif
#if defined(__SANITIZE_ADDRESS__)
    return FAKTORIAL_ARCHITECTURE FAKTORIAL_SYSTEM ", so sanitizérmi";
#elif defined(__OPTIMIZE__)
    return FAKTORIAL_ARCHITECTURE FAKTORIAL_SYSTEM ", optimalizované";
#else
    return FAKTORIAL_ARCHITECTURE FAKTORIAL_SYSTEM ", neoptimalizované";
#endif
#undef FAKTORIAL_ARCHITECTURE
#undef FAKTORIAL_SYSTEM
}

}  // namespace core
