#pragma once

#include <cstddef>

namespace core {

// Bytes of stack left to the calling thread below its caller's frame: down to the end of the
// stack the thread really has, the size a thread was given when it was made, or for the main
// thread its limit (`ulimit -s`). The bounds are read once per thread.
std::size_t StackLeftOnThisThread() noexcept;

// Reads this thread's stack bounds now rather than in its first timed run, which would measure
// the reading too. The main thread's are read as the program starts; a thread made to run
// timed runs calls this first.
void ReadThisThreadsStack() noexcept;

}  // namespace core
