#pragma once
// The program's random source: a small fast generator seeded from a
// high-resolution clock mixed with a counter, so two worksheet loads within
// the same clock tick still draw different problems.

#include "platform/services.h"

#include <cstdint>

namespace platform {

class ClockRandomSource : public RandomSource {
public:
    ClockRandomSource();   // seeded on construction, so a draw before any reseed is fine
    void reseed() override;
    // The top 24 bits of the next generator word over 2^24: every value is
    // exact in single precision and the largest is 1 - 2^-24.
    float fraction() override;

private:
    std::uint64_t next();
    std::uint64_t state_[4] = {};
    std::uint64_t reseeds_ = 0;
};

} // namespace platform
