#pragma once
// Scripted loads of the five fraction windows, shared by their own test and
// the frame table: the values each draw must give, as value, n, m triples
// (the draw is floor(n R) + m), worked out by hand.
#include "support/doubles.h"

#include <QList>
#include <initializer_list>
#include <vector>

namespace fractiontest {

// Draws of floor(10 R).
inline QList<int> tens(std::initializer_list<int> values)
{
    QList<int> l;
    for (int v : values)
        l << v << 10 << 0;
    return l;
}

// Numbers of floor(9 R) + 1 and the denominator of floor(10 R) last, try by try.
inline QList<int> operandRows(const std::vector<std::vector<int>>& rows)
{
    QList<int> l;
    for (const std::vector<int>& row : rows) {
        for (size_t k = 0; k + 1 < row.size(); ++k)
            l << row[k] << 9 << 1;
        l << row.back() << 10 << 0;
    }
    return l;
}

// g1: numerators over denominators, 99/2 and 12/5 among them.
inline QList<int> g1Draws()
{
    return {4, 100, 0, 99, 100, 0, 13, 100, 0, 9, 100, 0, 70, 100, 0, 3, 100, 0,
            87, 100, 0, 5, 100, 0, 5, 10, 0, 12, 100, 0, 9, 10, 0, 99, 100, 0};
}
inline QList<int> g2Draws() { return tens({3, 1, 2, 4, 9, 5, 1, 8, 3, 6, 5, 4, 2, 9, 7, 9, 9, 8, 1, 2, 1}); }
// g3: one try a row; rows 4, 5 and 8 sum to whole numbers.
inline QList<int> g3Draws()
{
    return operandRows({{2, 3, 7}, {1, 2, 6}, {4, 5, 7}, {4, 5, 8}, {2, 1, 2, 3}, {5, 1, 1, 2}, {3, 9, 8, 9},
                        {1, 1, 1, 4}, {9, 8, 9, 8, 9}, {1, 5, 1, 1, 6}});
}
// g4 with one try a row: whole-number left operands on rows 6-9, a whole
// answer on row 3.
inline QList<int> g4Draws()
{
    return operandRows({{5, 2, 8}, {5, 2, 6}, {3, 2, 6, 7}, {3, 4, 4, 6}, {5, 3, 2, 7, 9}, {4, 4, 3, 1, 5},
                        {3, 2, 5}, {1, 1, 4}, {7, 3, 2, 9}, {4, 3, 5, 6}});
}
inline QList<int> g5Draws()
{
    return operandRows({{2, 3, 7}, {4, 5, 7}, {2, 1, 2, 3}, {1, 2, 3, 4}, {1, 1, 1, 1, 2}, {5, 2, 8}, {3, 4, 4, 7},
                        {6, 2, 4, 4, 5}, {1, 1, 4}, {9, 1, 1, 2}});
}

// Queues the fractions that make the draws give these values.
inline void playBack(doubles::ScriptedRandom& random, const QList<int>& draws)
{
    for (qsizetype k = 0; k + 2 < draws.size(); k += 3)
        random.script.push_back((draws[k] - draws[k + 2] + 0.5f) / draws[k + 1]);
}

inline void scriptG1(doubles::ScriptedRandom& r) { playBack(r, g1Draws()); }
inline void scriptG2(doubles::ScriptedRandom& r) { playBack(r, g2Draws()); }
inline void scriptG3(doubles::ScriptedRandom& r) { playBack(r, g3Draws()); }
inline void scriptG4(doubles::ScriptedRandom& r) { playBack(r, g4Draws()); }
inline void scriptG5(doubles::ScriptedRandom& r) { playBack(r, g5Draws()); }

} // namespace fractiontest
