#include "core/ProcessorUseLinux.h"

#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace core {
namespace {

// The whole numbers that follow one another, separated by spaces, from the start of `text`
// up to its first line's end or the first word that is not one.
std::vector<std::uint64_t> NumbersIn(std::string_view text) {
    std::vector<std::uint64_t> numbers;
    const char* at = text.data();
    const char* const end = text.data() + text.size();
    for (;;) {
        while (at != end && *at == ' ') ++at;
        std::uint64_t number = 0;
        const auto [next, error] = std::from_chars(at, end, number);
        if (error != std::errc()) return numbers;
        numbers.push_back(number);
        at = next;
    }
}

std::string FirstLineOf(const char* path) {
    std::ifstream file(path);
    std::string line;
    std::getline(file, line);
    return line;
}

}  // namespace

ProcessorTimes ProcessorTimesOf(std::string_view procStat, std::string_view procSelfStat,
                                long ticksPerSecond) {
    ProcessorTimes times;
    if (ticksPerSecond <= 0) return times;
    const auto seconds = [ticksPerSecond](std::uint64_t ticks) {
        return static_cast<double>(ticks) / static_cast<double>(ticksPerSecond);
    };

    // "cpu  user nice system idle iowait irq softirq steal guest guest_nice": the guests' time
    // is counted in user and nice already, and stolen time went to other work of the host's.
    constexpr std::string_view kAllProcessors = "cpu ";
    if (procStat.starts_with(kAllProcessors)) {
        const std::vector<std::uint64_t> fields = NumbersIn(procStat.substr(kAllProcessors.size()));
        if (fields.size() >= 4) {
            const auto field = [&fields](std::size_t index) {
                return index < fields.size() ? fields[index] : 0;
            };
            const std::uint64_t idle = field(3) + field(4);
            const std::uint64_t busy =
                field(0) + field(1) + field(2) + field(5) + field(6) + field(7);
            times.machineBusy = seconds(busy);
            times.machineWhole = seconds(busy + idle);
        }
    }

    // "pid (name) state ppid ... utime stime ...": the name may hold spaces and parentheses,
    // so the fields are counted from the last ")": eleven, from state to cmajflt, then utime.
    const std::size_t nameEnd = procSelfStat.rfind(')');
    if (nameEnd != std::string_view::npos) {
        std::string_view rest = procSelfStat.substr(nameEnd + 1);
        constexpr int kFieldsBeforeUserTime = 11;
        for (int field = 0; field < kFieldsBeforeUserTime; ++field) {
            const std::size_t space = rest.find(' ', rest.find_first_not_of(' '));
            rest = space == std::string_view::npos ? std::string_view() : rest.substr(space);
        }
        const std::vector<std::uint64_t> userAndSystem = NumbersIn(rest);
        if (userAndSystem.size() >= 2) times.ownBusy = seconds(userAndSystem[0] + userAndSystem[1]);
    }
    return times;
}

ProcessorTimes ReadProcessorTimes() {
    return ProcessorTimesOf(FirstLineOf("/proc/stat"), FirstLineOf("/proc/self/stat"),
                            sysconf(_SC_CLK_TCK));
}

}  // namespace core
