#include <windows.h>
// After windows.h, which it needs.
#include <psapi.h>

#include "testing/PeakMemory.h"

namespace fake {

// Windows counts the peak working set, what of the process was in RAM, in bytes.
long PeakResidentKilobytes() {
    PROCESS_MEMORY_COUNTERS counters{};
    counters.cb = sizeof counters;
    GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters);
    return static_cast<long>(counters.PeakWorkingSetSize / 1024);
}

}  // namespace fake
