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

std::uintptr_t StackEnd() noexcept {
    thread_local const std::uintptr_t end = ReadStackEnd();
    return end;
}

// On the main thread the C library reads the mapping from /proc: done before main(), outside
// any timed run.
[[maybe_unused]] const bool kMainThreadsStackRead = (ReadThisThreadsStack(), true);

}  // namespace

std::size_t StackLeftOnThisThread() noexcept {
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    return here - StackEnd();
}

void ReadThisThreadsStack() noexcept { StackEnd(); }

}  // namespace core
