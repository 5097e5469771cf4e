#pragma once
// Worksheet a3: multiplications with products of five to nine digits; each
// row has its own kind of factors, both drawn.

#include "worksheet/kind.h"
#include <QString>
#include <array>

namespace a3 {

enum class Factor {
    ThreeDigits,   // 100 to 999
    ZeroTens,      // hundreds digit, 0, ones digit: 101 to 909, never ending in 0
    Tens10,        // 10 to 99, times 10
    Tens100,       // 10 to 99, times 100
    Tens1000,      // 10 to 99, times 1000
};

struct Row {
    Factor left, right;
};

const std::array<Row, 10>& Rows();

// One factor from fresh RandomFractions (two for ZeroTens: hundreds, then ones).
qint32 DrawFactor(Factor f);

struct Problem {
    QString lq, rq;
};

// Left factor first, then right.
Problem DrawRow(int row);

// The product of the two captions' numbers: one blank, then all its digits.
QString Answer(const QString& lq, const QString& rq);

} // namespace a3

KindEntry A3Kind();
