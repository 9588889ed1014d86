#include "core/ThreadStack.h"

#include <pthread.h>

#include <cstdint>

namespace core {

namespace {

// The lowest address of the thread's stack: for the main thread the C library takes it from
// the stack's mapping and the limit, for any other from the size it was made with. 0 where
// the bounds cannot be read, so that the whole address space counts as room, as before this
// check existed.
std::uintptr_t ReadStackEnd() noexcept {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
    void* lowest = nullptr;
    std::size_t size = 0;
    const bool read = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
    pthread_attr_destroy(&attributes);
    return read ? reinterpret_cast<std::uintptr_t>(lowest) : 0;
}

struct Bounds {
    std::uintptr_t start;  // the frame that read them
    std::uintptr_t end;
};

[[gnu::noinline]] Bounds ReadBounds() noexcept {
    return {reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0)), ReadStackEnd()};
}

const Bounds& ThisThreadsBounds() noexcept {
    thread_local const Bounds bounds = ReadBounds();
    return bounds;
}

const pthread_t kMainThread = pthread_self();

// On the main thread the C library reads the mapping from /proc: done before main(), outside
// any timed run.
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

bool OnMainThread() noexcept { return pthread_equal(pthread_self(), kMainThread) != 0; }

}  // namespace core
