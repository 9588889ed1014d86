#include <process.h>
#include <windows.h>

#include <algorithm>
#include <span>
#include <stdexcept>

#include "core/PaintedStack.h"
#include "core/ThreadStack.h"

namespace core {

namespace {

constexpr std::size_t kPageBytes = 4096;

// What Windows keeps at the end of a thread's stack to raise a stack overflow in: a page never
// committed, the guard page and the room its handler is guaranteed; what a program can use ends
// above them.
constexpr std::size_t kKeptForOverflow = 16 * 1024;

// Room between where a painted thread's body begins and the painting: for the calls that paint
// and read the stack, which are made from there.
constexpr std::size_t kAboveThePaint = 4096;

// What Windows, wine and the C runtime put on a thread's stack before its body begins.
constexpr std::size_t kThreadStart = 64 * 1024;

struct Body {
    void (*run)(void*);
    void* argument;
};

unsigned __stdcall RunBody(void* body) {
    static_cast<Body*>(body)->run(static_cast<Body*>(body)->argument);
    return 0;
}

struct Painted {
    unsigned char paint;
    Body body;
    std::size_t depth;
};

// Windows commits a stack's pages as it grows into them, a page at a time from the top down,
// through the guard page below the last one committed: the pages are touched in that order
// before they are painted whole.
void Paint(std::span<unsigned char> stack, unsigned char paint) {
    for (auto page = stack.size(); page > 0; page -= std::min(page, kPageBytes)) {
        *static_cast<volatile unsigned char*>(stack.data() + page - 1) = paint;
    }
    std::ranges::fill(stack, paint);
}

// Windows places a thread's stack where it likes and gives no way to hand it one of our own, so
// the thread paints its own stack, below its body's frame, and reads it once the body returns.
// The depth is counted from the top of the paint, the same for every painted thread.
[[gnu::noinline]] void PaintRunAndRead(void* argument) {
    auto& painted = *static_cast<Painted*>(argument);
    auto* const end = reinterpret_cast<unsigned char*>(ThisThreadsStackEnd());
    auto* const top = static_cast<unsigned char*>(__builtin_frame_address(0)) - kAboveThePaint;
    const std::span<unsigned char> stack(end, top);
    Paint(stack, painted.paint);
    painted.body.run(painted.body.argument);
    painted.depth = DepthWritten(stack, painted.paint);
}

}  // namespace

std::uintptr_t ThisThreadsStackEnd() noexcept {
    ULONG_PTR lowest = 0;
    ULONG_PTR highest = 0;
    GetCurrentThreadStackLimits(&lowest, &highest);
    return lowest == 0 ? 0 : lowest + kKeptForOverflow;
}

// The size is the stack's reservation, which Windows rounds up to 64 KiB; its pages are
// committed as the thread grows into them.
void RunOnThreadOfStack(std::size_t bytes, void (*body)(void*), void* argument) {
    Body run{body, argument};
    const auto thread =
        reinterpret_cast<HANDLE>(_beginthreadex(nullptr, static_cast<unsigned>(bytes), RunBody,
                                                &run, STACK_SIZE_PARAM_IS_A_RESERVATION, nullptr));
    if (thread == nullptr) throw std::runtime_error("no thread of the stack size asked for");
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
}

std::size_t DepthOnPaintedThread(std::size_t bytes, unsigned char paint, void (*body)(void*),
                                 void* argument) {
    Painted painted{paint, {body, argument}, 0};
    RunOnThreadOfStack(kThreadStart + kAboveThePaint + bytes + kKeptForOverflow, PaintRunAndRead,
                       &painted);
    return painted.depth;
}

}  // namespace core
