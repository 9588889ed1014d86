#include <pthread.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <span>
#include <stdexcept>

#if __has_include(<valgrind/memcheck.h>)
#include <valgrind/memcheck.h>
#else
#define VALGRIND_MAKE_MEM_DEFINED(address, size)
#endif

#include "core/PaintedStack.h"
#include "core/ThreadStack.h"

namespace core {

namespace {

// A thread's stack of our own starts on a page boundary, so that the thread's start lays it out
// alike whatever its size and a call on it always begins at the same depth.
constexpr std::size_t kPageBytes = 4096;

struct FreeMemory {
    void operator()(unsigned char* memory) const { std::free(memory); }
};

std::size_t InWholePages(std::size_t bytes) {
    return (bytes + kPageBytes - 1) / kPageBytes * kPageBytes;
}

// Whole pages, the lowest on a page boundary.
std::unique_ptr<unsigned char, FreeMemory> Pages(std::size_t bytes) {
    std::unique_ptr<unsigned char, FreeMemory> memory(
        static_cast<unsigned char*>(std::aligned_alloc(kPageBytes, bytes)));
    if (!memory) throw std::bad_alloc();
    return memory;
}

struct Body {
    void (*run)(void*);
    void* argument;
};

void* RunBody(void* body) {
    static_cast<Body*>(body)->run(static_cast<Body*>(body)->argument);
    return nullptr;
}

// The thread on a stack of our own, not one the C library maps: qemu-user, which runs the
// tests for other architectures, hangs in those.
void RunOn(std::span<unsigned char> stack, void (*body)(void*), void* argument) {
    pthread_attr_t attributes;
    pthread_attr_init(&attributes);
    pthread_attr_setstack(&attributes, stack.data(), stack.size());
    Body run{body, argument};
    pthread_t thread;
    const int made = pthread_create(&thread, &attributes, RunBody, &run);
    pthread_attr_destroy(&attributes);
    if (made != 0) throw std::runtime_error("no thread of the stack size asked for");
    pthread_join(thread, nullptr);
}

}  // namespace

// For the main thread the C library takes it from the stack's mapping and the limit, for any
// other from the size it was made with.
std::uintptr_t ThisThreadsStackEnd() noexcept {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0) return 0;
    void* lowest = nullptr;
    std::size_t size = 0;
    const bool read = pthread_attr_getstack(&attributes, &lowest, &size) == 0;
    pthread_attr_destroy(&attributes);
    return read ? reinterpret_cast<std::uintptr_t>(lowest) : 0;
}

void RunOnThreadOfStack(std::size_t bytes, void (*body)(void*), void* argument) {
    const std::size_t whole = InWholePages(bytes);
    const auto stack = Pages(whole);
    RunOn({stack.get(), whole}, body, argument);
}

// The stack is painted whole before the thread starts: its depth is counted from its top.
std::size_t DepthOnPaintedThread(std::size_t bytes, unsigned char paint, void (*body)(void*),
                                 void* argument) {
    const std::size_t whole = InWholePages(bytes);
    const auto memory = Pages(whole);
    const std::span<unsigned char> stack(memory.get(), whole);
    std::ranges::fill(stack, paint);
    RunOn(stack, body, argument);
    // To memcheck, a stack's bytes above where it was left are gone with their frames; here
    // they are what the call wrote, and the measurement.
    VALGRIND_MAKE_MEM_DEFINED(stack.data(), stack.size());
    return DepthWritten(stack, paint);
}

}  // namespace core
