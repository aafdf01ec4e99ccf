#pragma once

#include <span>
#include <vector>

namespace bench {

// A benchmark measured against an anchor that ran in the same program run; the bench program
// prints measured ÷ anchor for each one at the end, with the target when there is one.
struct Ratio {
    const char* measured;
    const char* anchor;
    double target = 0.0; // 0: shown only
};

inline std::vector<Ratio>& Ratios()
{
    static std::vector<Ratio> ratios;
    return ratios;
}

// Registers a file's ratios at start-up, beside its BENCHMARK lines.
struct RatioList {
    explicit RatioList(std::span<const Ratio> ratios) { Ratios().insert(Ratios().end(), ratios.begin(), ratios.end()); }
};

} // namespace bench
