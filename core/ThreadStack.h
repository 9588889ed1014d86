#pragma once

#include <cstddef>
#include <cstdint>

namespace core {

// Bytes of stack left to the calling thread below its caller's frame: down to the end of the
// stack the thread really has, the size a thread was given when it was made, or for the main
// thread its limit (`ulimit -s` on Linux, the size in the .exe on Windows). The bounds are read
// once per thread.
std::size_t StackLeftOnThisThread() noexcept;

// Bytes of stack the thread had left where its bounds were read: one figure for the thread,
// whatever the depth it is asked at. For the main thread that is before main(), below the
// program's arguments and environment; a thread made to run timed runs reads them first.
std::size_t StackLeftAtThreadStart() noexcept;

// Reads this thread's stack bounds now rather than in its first timed run, which would measure
// the reading too, and marks where the thread starts. The main thread's are read as the
// program starts; a thread made to run timed runs calls this first.
void ReadThisThreadsStack() noexcept;

// Whether the calling thread is the program's main one, where the main window's buttons compute.
bool OnMainThread() noexcept;

// What differs between systems, each in a file of its own (ThreadStack<system>.cpp):

// The lowest address of the calling thread's stack that it can use, 0 where the bounds cannot
// be read, so that the whole address space counts as room, as before the stack was checked.
std::uintptr_t ThisThreadsStackEnd() noexcept;

// Runs body(argument) on a thread of its own whose stack holds `bytes`, and waits for it to
// end. Throws std::runtime_error when the system makes no such thread.
void RunOnThreadOfStack(std::size_t bytes, void (*body)(void*), void* argument);

}  // namespace core
