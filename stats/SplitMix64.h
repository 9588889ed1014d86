#pragma once

#include <cstdint>
#include <limits>

namespace stats {

// Steele, Lea and Flood's SplitMix64 (2014): 64-bit numbers, the same from a seed on every
// platform, since its whole algorithm is these lines. It takes the place of std::mt19937_64
// because the bootstrap draws tens of millions of numbers for one verdict and this one costs a
// fraction of the time each (see BootstrapBench), with quality to spare for resampling.
class SplitMix64 {
public:
    using result_type = std::uint64_t;

    explicit SplitMix64(std::uint64_t seed) : state_(seed) {}

    static constexpr result_type min() { return 0; }
    static constexpr result_type max() { return std::numeric_limits<result_type>::max(); }

    result_type operator()() {
        std::uint64_t z = (state_ += 0x9e37'79b9'7f4a'7c15u);
        z = (z ^ (z >> 30)) * 0xbf58'476d'1ce4'e5b9u;
        z = (z ^ (z >> 27)) * 0x94d0'49bb'1331'11ebu;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state_;
};

}  // namespace stats
