#include <sys/resource.h>

#include "testing/PeakMemory.h"

namespace fake {

// Linux counts the maximum resident set in KiB.
long PeakResidentKilobytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

}  // namespace fake
