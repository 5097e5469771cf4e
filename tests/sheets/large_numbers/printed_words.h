#pragma once
// Finds a printed word near the place a row puts it.

#include "support/pdf.h"

#include <cmath>

namespace printed {

// The word with this text whose top left is nearest to (x, y) mm; nullptr
// when none is within tolerance mm of it.
inline const pdf::Word* near(const std::vector<pdf::Word>& ws, const QString& text, double x, double y,
                             double tolerance = 3.0)
{
    const pdf::Word* best = nullptr;
    double bestDist = tolerance;
    for (const pdf::Word& w : ws) {
        if (w.text != text)
            continue;
        const double d = std::max(std::abs(w.xMin - x), std::abs(w.yMin - y));
        if (d <= bestDist) {
            best = &w;
            bestDist = d;
        }
    }
    return best;
}

} // namespace printed
