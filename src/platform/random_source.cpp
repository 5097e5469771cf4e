#include "platform/random_source.h"

#include <chrono>

namespace platform {

namespace {

// Spreads a seed over the generator's state; also the mixer of clock and counter.
std::uint64_t splitmix64(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

std::uint64_t rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

} // namespace

ClockRandomSource::ClockRandomSource()
{
    reseed();
}

void ClockRandomSource::reseed()
{
    const auto ticks = static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count());
    // The counter goes through its own mixing step, so equal clock readings
    // still give unrelated seeds.
    std::uint64_t counter = ++reseeds_;
    std::uint64_t seed = ticks ^ splitmix64(counter);
    for (auto& word : state_)
        word = splitmix64(seed);
}

// xoshiro256**
std::uint64_t ClockRandomSource::next()
{
    const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
    const std::uint64_t t = state_[1] << 17;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = rotl(state_[3], 45);
    return result;
}

float ClockRandomSource::fraction()
{
    return static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
}

} // namespace platform
