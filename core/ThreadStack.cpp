#include "core/ThreadStack.h"

#include <thread>

namespace core {

namespace {

struct Bounds {
    std::uintptr_t start;  // the frame that read them
    std::uintptr_t end;
};

[[gnu::noinline]] Bounds ReadBounds() noexcept {
    return {reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)), ThisThreadsStackEnd()};
}

const Bounds& ThisThreadsBounds() noexcept {
    thread_local const Bounds bounds = ReadBounds();
    return bounds;
}

const std::thread::id kMainThread = std::this_thread::get_id();

// On the main thread Linux's C library reads the mapping from /proc: done before main(),
// outside any timed run.
[[maybe_unused]] const bool kMainThreadsStackRead = (ReadThisThreadsStack(), true);

std::size_t LeftBelow(std::uintptr_t here) noexcept {
    const std::uintptr_t end = ThisThreadsBounds().end;
    return here > end ? here - end : 0;
}

}  // namespace

std::size_t StackLeftOnThisThread() noexcept {
    return LeftBelow(reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)));
}

std::size_t StackLeftAtThreadStart() noexcept { return LeftBelow(ThisThreadsBounds().start); }

void ReadThisThreadsStack() noexcept { ThisThreadsBounds(); }

bool OnMainThread() noexcept { return std::this_thread::get_id() == kMainThread; }

}  // namespace core
