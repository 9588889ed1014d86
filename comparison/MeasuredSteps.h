#pragma once

#include "comparison/StepTimer.h"
#include "core/Clock.h"
#include "core/InMemoryTextBox.h"

namespace comparison {

// The buttons' own timed run, through boxes held in memory: what a comparison measures is the
// very step the main window times, by the same code.
class MeasuredSteps final : public StepTimer {
public:
    explicit MeasuredSteps(const core::Clock& clock);

    // Throws as a button's run does for an n it refuses.
    std::chrono::nanoseconds Time(StepKind kind, std::int32_t n, int repetitions) override;

private:
    const core::Clock& clock_;
    std::int32_t shownN_ = 0;
    core::InMemoryTextBox input_{"0"};
    core::InMemoryTextBox result_;
    core::InMemoryTextBox time_;
};

}  // namespace comparison
