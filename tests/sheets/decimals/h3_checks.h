#pragma once
// What h3's tests share: scripted tries, and the answers worked in whole
// numbers (captions read exactly as counts of tenths or hundredths, the
// division done on those counts).
#include "support/doubles.h"

#include <QRegularExpression>
#include <QString>
#include <cmath>

namespace h3checks {

// The fraction that makes floor(n * R) + m give value.
inline float pick(int value, int n, int m) { return (value - m + 0.5f) / static_cast<float>(n); }

// Scripts one try of a row: b counted in tenths (rows 0-4) or hundredths
// (rows 5-9), then the divisor c.
inline void scriptTry(doubles::ScriptedRandom& random, int row, int b, int c)
{
    if (row < 5) {
        random.script.push_back(pick(b, 1000, 0));
        random.script.push_back(pick(c, 14, 1));
    } else {
        random.script.push_back(pick(b, 10000, 0));
        random.script.push_back(pick(c, 120, 10));
    }
}

// A caption read exactly as a count of 10^-places; -1 when it is not a plain
// decimal with at most that many places.
inline qint64 scaledCount(const QString& caption, int places)
{
    static const QRegularExpression plain("^(\\d+)(?:\\.(\\d+))?$");
    const auto m = plain.match(caption);
    if (!m.hasMatch() || m.captured(2).size() > places)
        return -1;
    const QString fraction = m.captured(2).leftJustified(places, '0');
    return m.captured(1).toLongLong() * static_cast<qint64>(std::pow(10, places)) + fraction.toLongLong();
}

// count / 10^places in the shortest decimal form: "7.9", "1", "0.09".
inline QString decimalText(qint64 count, int places)
{
    const qint64 unit = static_cast<qint64>(std::pow(10, places));
    QString fraction = QString::number(count % unit).rightJustified(places, '0');
    while (fraction.endsWith('0'))
        fraction.chop(1);
    return QString::number(count / unit) + (fraction.isEmpty() ? QString() : "." + fraction);
}

// The first block's answer, worked in whole tenths.
inline QString remainderAnswer(qint64 tenths, qint64 divisor)
{
    return " " + decimalText(tenths / divisor, 1) + "\u3000あまり " + decimalText(tenths % divisor, 1);
}

// The second block's answer: the quotient in thousandths, cut off, then
// rounded half up to the hundredths.
inline QString roundedAnswer(qint64 hundredths, qint64 divisor)
{
    const qint64 thousandths = hundredths * 10 / divisor;
    return decimalText((thousandths + 5) / 10, 2);
}

// The answer of a row from its captions; "?" when a caption is not a plain
// decimal of the block's places.
inline QString answer(int row, const QString& dividend, const QString& divisor)
{
    const qint64 c = scaledCount(divisor, 0);
    const qint64 d = scaledCount(dividend, row < 5 ? 1 : 2);
    if (c <= 0 || d < 0)
        return "?";
    return row < 5 ? remainderAnswer(d, c) : roundedAnswer(d, c);
}

} // namespace h3checks
