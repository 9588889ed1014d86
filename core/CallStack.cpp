#include "core/CallStack.h"

#include <pthread.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <span>
#include <stdexcept>

#if __has_include(<valgrind/memcheck.h>)
#include <valgrind/memcheck.h>
#else
#define VALGRIND_MAKE_MEM_DEFINED(address, size)
#endif

#include "core/Factorial.h"
#include "core/LargestN.h"
#include "core/Opaque.h"

namespace core {

namespace {

// Two paints: a byte the call leaves as it found it under one differs from the other, so that
// the deepest byte written is found exactly, whatever was written there.
constexpr std::array<unsigned char, 2> kPaints{0xA5, 0x5A};

// The painted stack's top lies on a page boundary, so that the thread's start lays it out
// alike whatever its size and the call always begins at the same depth.
constexpr std::size_t kPageBytes = 4096;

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

void* RunCall(void* argument) {
    CallBelowPad(*static_cast<Call*>(argument));
    return nullptr;
}

struct FreeMemory {
    void operator()(unsigned char* memory) const { std::free(memory); }
};

// A thread's stack of our own, its top on a page boundary; one for all the threads that
// measure one call, so that its pages are mapped once.
class PaintedStack {
public:
    explicit PaintedStack(std::size_t bytes)
        : memory_(static_cast<unsigned char*>(std::aligned_alloc(kPageBytes, bytes))),
          bytes_(bytes) {
        if (!memory_) throw std::bad_alloc();
    }

    std::span<unsigned char> Bytes() const { return {memory_.get(), bytes_}; }

private:
    std::unique_ptr<unsigned char, FreeMemory> memory_;
    std::size_t bytes_;
};

// How far below its top a thread on `stack`, painted with `paint` first, wrote while it made
// the call.
std::size_t Reached(Call call, std::span<unsigned char> stack, unsigned char paint) {
    std::ranges::fill(stack, paint);
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstack(&attributes, stack.data(), stack.size());
    pthread_t thread;
    const int made = pthread_create(&thread, &attributes, RunCall, &call);
    pthread_attr_destroy(&attributes);
    if (made != 0) throw std::runtime_error("no thread to measure a call's stack on");
    pthread_join(thread, nullptr);
    // To memcheck, a stack's bytes above where it was left are gone with their frames; here
    // they are what the call wrote, and the measurement.
    VALGRIND_MAKE_MEM_DEFINED(stack.data(), stack.size());
    // The stack grows downwards: the lowest byte overwritten marks the deepest point.
    const auto deepest =
        std::ranges::find_if(stack, [paint](unsigned char b) { return b != paint; });
    return static_cast<std::size_t>(stack.end() - deepest);
}

std::size_t ReachedUnderEveryPaint(Call call, std::span<unsigned char> stack) {
    std::size_t reached = 0;
    for (const unsigned char paint : kPaints) {
        reached = std::max(reached, Reached(call, stack, paint));
    }
    return reached;
}

}  // namespace

std::size_t StackOfCall(FactorialMethod method, std::int32_t n) {
    if (n > kLargestN) RefuseTooLargeN(n);
    // Twice the most a level takes, in pages: the recursion never reaches the painted end.
    const std::size_t levels = n > 0 ? static_cast<std::size_t>(n) : 0;
    const std::size_t bytes =
        (kPadBytes + kSlackBytes + 2 * kMostStackPerRecursionLevel * levels + kPageBytes - 1) /
        kPageBytes * kPageBytes;
    const PaintedStack stack(bytes);
    const std::size_t reached = ReachedUnderEveryPaint({method, n, 0}, stack.Bytes());
    const std::size_t nothing = ReachedUnderEveryPaint({DoNothing, n, 0}, stack.Bytes());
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
#if defined(__SANITIZE_ADDRESS__)
    return FAKTORIAL_ARCHITECTURE ", so sanitizérmi";
#elif defined(__OPTIMIZE__)
    return FAKTORIAL_ARCHITECTURE ", optimalizované";
#else
    return FAKTORIAL_ARCHITECTURE ", neoptimalizované";
#endif
#undef FAKTORIAL_ARCHITECTURE
}

}  // namespace core
