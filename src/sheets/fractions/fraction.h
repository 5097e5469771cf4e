#pragma once
// A number with a whole part and a fraction over a denominator, as the
// fraction sheets write it: the whole part, then the numerator over the
// denominator. The sheets add and subtract only fractions of one
// denominator and never reduce, so the denominator of a result is always
// the problem's.

#include <QString>
#include <QtGlobal>

// The captions of one stacked fraction with its whole part: the whole part
// label, the numerator, the bar ("―" while the fraction is there) and the
// denominator.
struct FractionCaptions {
    QString whole;
    QString numerator;
    QString bar;
    QString denominator;
    bool operator==(const FractionCaptions&) const = default;
};

// The bar label's text while its fraction is shown.
QString FractionBar();

struct Fraction {
    qint32 whole = 0;
    qint32 numerator = 0;
    qint32 denominator = 0;   // 0: a whole number without a fraction

    bool operator==(const Fraction&) const = default;

    // Read back from captions: each text as TextValue reads it, rounded to a
    // whole number; an empty caption is 0.
    static Fraction fromCaptions(const FractionCaptions& c);

    // All of it as one numerator over the denominator (g2's answer).
    qint32 improperNumerator() const;
    // The numerator brought below the denominator, the rest carried into the
    // whole part (g1's answer). Without a denominator nothing is divided.
    Fraction mixed() const;

    // Like-denominator sum and difference, written mixed. The operands share
    // one denominator; a whole number (no denominator) takes the other
    // operand's. Without any denominator the result is the whole part alone.
    Fraction plus(const Fraction& other) const;
    Fraction minus(const Fraction& other) const;

    // The captions the labels show: a whole part or numerator of 0 is left
    // empty, and without a numerator the bar and the denominator are empty
    // too, so a whole number shows its whole part alone.
    FractionCaptions captions() const;
    // One line: "2 3/7", "3/7", "3"; "0" for nothing at all.
    QString text() const;
};
