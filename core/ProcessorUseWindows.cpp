#include <windows.h>

#include "core/ProcessorUse.h"

namespace core {

namespace {

// A FILETIME counts 100-nanosecond ticks.
double Seconds(const FILETIME& time) {
    const ULARGE_INTEGER ticks{{time.dwLowDateTime, time.dwHighDateTime}};
    return static_cast<double>(ticks.QuadPart) * 1e-7;
}

}  // namespace

// Windows counts every processor's idle time within its kernel time.
ProcessorTimes ReadProcessorTimes() {
    ProcessorTimes times;
    FILETIME idle, kernel, user;
    if (GetSystemTimes(&idle, &kernel, &user)) {
        times.machineWhole = Seconds(kernel) + Seconds(user);
        times.machineBusy = times.machineWhole - Seconds(idle);
    }
    FILETIME created, exited, ownKernel, ownUser;
    if (GetProcessTimes(GetCurrentProcess(), &created, &exited, &ownKernel, &ownUser)) {
        times.ownBusy = Seconds(ownKernel) + Seconds(ownUser);
    }
    return times;
}

}  // namespace core
