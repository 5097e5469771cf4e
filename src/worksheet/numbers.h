#pragma once
// Number texts, whole-number operations, random draws and kanji numerals that
// every worksheet uses. Pure and locale-free: never an exponent, never a
// decimal comma, a 0 before the point of a value under 1.

#include <QString>
#include <QtGlobal>

// One blank before a value of zero or more, "-" before a negative one, then
// the magnitude as PlainText writes it at the value's own precision.
QString SignedText(qint16 value);
QString SignedText(qint32 value);
QString SignedText(double value);
QString SignedText(float value) = delete;      // no worksheet signs a single value
QString SignedText(qint64 value) = delete;

// Without the sign position. Whole numbers digit for digit; single precision
// rounded to 7 significant digits, double precision to 15; plain decimal
// notation without trailing zeros after the point. A value with more whole
// digits than the form keeps is rounded and padded with zeros (a single
// 123456789 writes "123456800"). Negative zero writes "0"; so do infinity and
// NaN, which have no exponent-free text.
QString PlainText(qint16 value);
QString PlainText(qint32 value);
QString PlainText(float value);
QString PlainText(double value);
QString PlainText(qint64 value) = delete;

// Reads a number back: leading blanks skipped, optional sign, digits with at
// most one point, stops at the first other character; no digit gives 0.
// Blanks are the ASCII blank only. Independent of the locale.
double TextValue(const QString& text);

// Rounding to a whole number, a half going to the even neighbour; a value
// outside the result's range saturates (NaN gives 0).
qint16 RoundToInt16(double value);
qint32 RoundToInt32(double value);

// Whole-number quotient and remainder of operands first rounded to 32-bit
// whole numbers; the quotient drops the fraction (towards zero) and the
// remainder is dividend - quotient * divisor. A zero divisor gives quotient 0
// and the dividend as remainder; the least 32-bit value divided by -1 gives
// the largest quotient and remainder 0.
struct QuotientRemainder {
    qint32 quotient = 0;
    qint32 remainder = 0;
};
QuotientRemainder WholeDivide(double dividend, double divisor);

// Character by character by character code; a text that begins the other is
// the smaller. Negative, zero or positive like strcmp.
int TextCompare(const QString& a, const QString& b);

// The kanji numeral of 1 to 9, "" for anything else.
QString kansuji(qint16 number);

// The one random source: a uniform fraction 0 <= R < 1 at single precision,
// drawn from platform::services().random.
float RandomFraction();
// Reseeds it from the clock; called at the start of every worksheet load.
void ReseedRandomFraction();
// A whole number from m to m + n - 1: floor(n * R) + m, the product in double
// precision (exact for a 24-bit R and n up to 2^29, and never reaching n for
// any 32-bit n), the floor taken before m is added. m + n - 1 must fit 32 bits.
// With a 24-bit R only n up to 2^24 reach every value; the worksheets' n stay
// below that.
qint32 RandomWhole(qint32 n, qint32 m);
