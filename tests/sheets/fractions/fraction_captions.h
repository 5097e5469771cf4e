#pragma once
// What the fraction tests share: readable failures for fractions and their
// captions, and the fraction that makes a draw give a chosen value.
#include "sheets/fractions/fraction.h"

#include <QtTest>

Q_DECLARE_METATYPE(Fraction)
Q_DECLARE_METATYPE(FractionCaptions)

inline char* toString(const Fraction& f)
{
    return QTest::toString(QString("%1 %2/%3").arg(f.whole).arg(f.numerator).arg(f.denominator));
}
inline char* toString(const FractionCaptions& c)
{
    return QTest::toString(QString("[%1|%2|%3|%4]").arg(c.whole, c.numerator, c.bar, c.denominator));
}

namespace fractiontest {

const QString kBar = QStringLiteral("―");

// The fraction R for which floor(n * R) + m is value.
inline float pick(int value, int n, int m) { return (value - m + 0.5f) / static_cast<float>(n); }

// Captions as a whole part, numerator and denominator; the bar shows when
// there is a numerator.
inline FractionCaptions caps(const QString& whole, const QString& numerator, const QString& denominator)
{
    return {whole, numerator, numerator.isEmpty() ? QString() : kBar, denominator};
}

// The expected answer of N over d worked out here: whole part and remainder,
// a 0 written as nothing.
inline FractionCaptions mixedCaptions(int n, int d)
{
    const int w = n / d, r = n % d;
    return caps(w ? QString::number(w) : QString(), r ? QString::number(r) : QString(),
                r ? QString::number(d) : QString());
}

} // namespace fractiontest
