/*
 * Reads fractions from label captions, adds or subtracts them over a shared denominator and writes
 * the result back as captions. Sum and difference both go through combine(), which works on one
 * improper numerator and lets mixed() split it again. A denominator of 0 marks a plain whole
 * number, and results are not reduced.
 */
#include "sheets/fractions/fraction.h"

#include "worksheet/numbers.h"

QString FractionBar()
{
    return QStringLiteral("\u2015");
}

Fraction Fraction::fromCaptions(const FractionCaptions& c)
{
    return {RoundToInt32(TextValue(c.whole)), RoundToInt32(TextValue(c.numerator)),
            RoundToInt32(TextValue(c.denominator))};
}

qint32 Fraction::improperNumerator() const
{
    return whole * denominator + numerator;
}

Fraction Fraction::mixed() const
{
    if (denominator == 0)
        return *this;
    const QuotientRemainder qr = WholeDivide(numerator, denominator);
    return {whole + qr.quotient, qr.remainder, denominator};
}

namespace {

qint32 commonDenominator(const Fraction& a, const Fraction& b)
{
    // Only a's denominator is looked at when it has one, so two non-zero denominators must already
    // be equal.
    return a.denominator != 0 ? a.denominator : b.denominator;
}

// Both operands as numerators over their common denominator, combined by
// sign (+1 or -1), then written mixed.
Fraction combine(const Fraction& a, const Fraction& b, int sign)
{
    const qint32 d = commonDenominator(a, b);
    if (d == 0)
        return {a.whole + sign * b.whole, 0, 0};
    // 2 3/7 + 1 5/7 gives 17 + 12 = 29 sevenths, which mixed() writes as 4 1/7.
    const qint32 n = (a.whole * d + a.numerator) + sign * (b.whole * d + b.numerator);
    return Fraction{0, n, d}.mixed();
}

} // namespace

Fraction Fraction::plus(const Fraction& other) const
{
    return combine(*this, other, 1);
}

Fraction Fraction::minus(const Fraction& other) const
{
    return combine(*this, other, -1);
}

FractionCaptions Fraction::captions() const
{
    FractionCaptions c;
    if (whole != 0)
        c.whole = PlainText(whole);
    // A result of 3 0/7 keeps only "3", so it reads back with denominator 0.
    if (numerator != 0) {
        c.numerator = PlainText(numerator);
        c.bar = FractionBar();
        c.denominator = PlainText(denominator);
    }
    return c;
}

QString Fraction::text() const
{
    const FractionCaptions c = captions();
    QString fraction = c.numerator.isEmpty() ? QString() : c.numerator + QLatin1Char('/') + c.denominator;
    if (c.whole.isEmpty())
        return fraction.isEmpty() ? QStringLiteral("0") : fraction;
    return fraction.isEmpty() ? c.whole : c.whole + QLatin1Char(' ') + fraction;
}
