#include "sheets/decimals/h3_rules.h"

#include "worksheet/numbers.h"

namespace {

// One draw of a block: floor(n * R) + m.
struct Draw {
    qint32 n;
    qint32 m;
};

struct Block {
    Draw b;
    Draw c;
    qint32 scale;   // b counts tenths (10) or hundredths (100)
};

constexpr Block kFirst{{1000, 0}, {14, 1}, 10};
constexpr Block kSecond{{10000, 0}, {120, 10}, 100};

const Block& blockOf(int row) { return IsH3FirstBlock(row) ? kFirst : kSecond; }

// The caption's value counted in 1/scale, rounded rather than cut off: a
// caption such as "2.03" reads back a hair below 2.03.
qint32 scaledWhole(const QString& caption, double scale)
{
    return RoundToInt32(TextValue(caption) * scale);
}

QString remainderAnswer(const QString& dividend, const QString& divisor)
{
    const qint32 tenths = scaledWhole(dividend, 10);
    const qint32 r = scaledWhole(divisor, 1);
    const qint32 q = tenths / r;
    const qint32 m = tenths % r;
    return SignedText(q / 10.0) + QStringLiteral("\u3000あまり") + SignedText(m / 10.0);
}

QString roundedAnswer(const QString& dividend, const QString& divisor)
{
    const qint32 thousandths = scaledWhole(dividend, 1000);
    const qint32 r = scaledWhole(divisor, 1);
    // The quotient cut off below the thousandths, then rounded half up from
    // that digit; it is never negative, so the whole-number division floors.
    const qint32 q = thousandths / r;
    const qint32 hundredths = (q + 5) / 10;
    return PlainText(hundredths / 100.0);
}

} // namespace

bool IsH3FirstBlock(int row) { return row < 5; }

bool H3TryAccepted(int row, qint32 b, qint32 c)
{
    if (IsH3FirstBlock(row))
        return b > 10 && c > 2 && b % 10 != 0 && b % c != 0;
    return b > 100 && c > 10 && b % c != 0;
}

QString H3DividendCaption(int row, qint32 b)
{
    return PlainText(static_cast<float>(b) / static_cast<float>(blockOf(row).scale));
}

H3Problem DrawH3Row(int row)
{
    const Block& block = blockOf(row);
    for (;;) {
        const qint32 b = RandomWhole(block.b.n, block.b.m);
        const qint32 c = RandomWhole(block.c.n, block.c.m);
        if (H3TryAccepted(row, b, c))
            return {H3DividendCaption(row, b), PlainText(c)};
    }
}

QString H3Answer(int row, const QString& dividend, const QString& divisor)
{
    // Only captions the load wrote come back here; a divisor of 0 is not
    // among them, but a caption read as 0 still gives no answer rather than
    // a fault.
    if (scaledWhole(divisor, 1) == 0)
        return QString();
    return IsH3FirstBlock(row) ? remainderAnswer(dividend, divisor) : roundedAnswer(dividend, divisor);
}
