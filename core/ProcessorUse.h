#pragma once

#include <limits>

namespace core {

// The processors' busy time as the system counts it, in seconds since a point of its own:
// all the machine's processors together, and this process's threads. NaN where it does not
// tell.
struct ProcessorTimes {
    double machineBusy = std::numeric_limits<double>::quiet_NaN();
    double machineWhole = std::numeric_limits<double>::quiet_NaN();  // busy and idle together
    double ownBusy = std::numeric_limits<double>::quiet_NaN();
};

// This moment's; each system reads it in a file of its own (ProcessorUse<system>.cpp).
ProcessorTimes ReadProcessorTimes();

// The share, 0 to 1, of the machine's processor time between two readings that other programs
// took: the machine's busy time less this process's, over the processors' whole time. NaN where
// a reading lacks a figure or no time passed.
double OtherWorkShare(const ProcessorTimes& before, const ProcessorTimes& after);

}  // namespace core
