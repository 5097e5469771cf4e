#pragma once
// Scripting d2's draws: the fraction that gives each wanted number, by the
// row's large (2 to 101) and small (2 to 11) operands, written out by hand.
#include "support/doubles.h"

#include <array>

namespace d2test {

using Four = std::array<int, 4>;

// The fraction that makes floor(n * R) + 2 give value.
inline float large(int v) { return (v - 2 + 0.5f) / 100.0f; }
inline float small(int v) { return (v - 2 + 0.5f) / 10.0f; }

// Which of a, b, c, d each row draws small.
inline constexpr bool kSmall[10][4] = {
    {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 1, 1, 1}, {0, 0, 1, 0}, {0, 0, 0, 0},
    {0, 0, 0, 1}, {0, 0, 0, 1}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 1},
};

inline void script(doubles::ScriptedRandom& random, int row, const Four& v)
{
    for (int k = 0; k < 4; ++k)
        random.script.push_back(kSmall[row][k] ? small(v[k]) : large(v[k]));
}

} // namespace d2test
