/*
 * Draws large numbers digit by digit into a shared table and turns its rows into numerals or kanji
 * readings. DrawRow must fill a row before AnswerText is asked for it, because the answer is built
 * from the stored digits and not from the caption. Both consult ShowsNumeral, which keeps problem
 * and answer in opposite notations.
 */
#include "sheets/large_numbers/a1_rules.h"

#include "worksheet/numbers.h"

#include <algorithm>

namespace a1 {

namespace {

// These are place indexes, one less than the digit count: 8 means nine digits. None may exceed
// kPlaces - 1, which is 15.
constexpr std::array<int, kRows> kTopPlace = {8, 11, 14, 12, 15, 10, 15, 9, 13, 15};

QString placeUnit(int place)
{
    switch (place % 4) {
    case 1: return QStringLiteral("十");
    case 2: return QStringLiteral("百");
    case 3: return QStringLiteral("千");
    default: return {};
    }
}

QString groupMarker(int place)
{
    switch (place) {
    case 4: return QStringLiteral("万");
    case 8: return QStringLiteral("億");
    case 12: return QStringLiteral("兆");
    default: return {};
    }
}

qint16 drawDigit()
{
    return RoundToInt16(RandomWhole(10, 0));
}

} // namespace

void Keta::clear()
{
    for (RowDigits& r : rows_)
        r.fill(0);
}

// The table is created zeroed on the first call, and later calls return the same object.
Keta& keta()
{
    static Keta table;
    return table;
}

int TopPlace(int row)
{
    return kTopPlace.at(row);
}

bool ShowsNumeral(int row)
{
    return row < 5;
}

// For 103050002 with top 8, the steps give 一億, 三百, 五万 and 二, joined as 一億三百五万二. A digit 1 is
// spelled out just at a group's ones place.
QString KanjiReading(const RowDigits& digits, int top)
{
    QString text;
    for (int p = top; p >= 0; --p) {
        const qint16 d = digits[p];
        if (p % 4 != 0) {
            if (d >= 2)
                text += kansuji(d);
            if (d >= 1)
                text += placeUnit(p);
            continue;
        }
        if (d >= 1)
            text += kansuji(d);
        const QString marker = groupMarker(p);
        if (marker.isEmpty())
            continue;
        // Looks back over the group's four places, stopping at top. In 500000123 the 万 group is
        // all zeros, so its marker is dropped and the reading is 五億百二十三.
        bool groupHasDigit = false;
        for (int q = p; q <= std::min(p + 3, top); ++q)
            groupHasDigit = groupHasDigit || digits[q] != 0;
        if (groupHasDigit)
            text += marker;
    }
    return text;
}

QString NumeralText(const RowDigits& digits, int top)
{
    QString text;
    for (int p = top; p >= 0; --p)
        text += SignedText(digits[p]);
    return text;
}

QString DrawRow(Keta& table, int row)
{
    const int top = TopPlace(row);
    QString caption;
    for (int p = top; p >= 0; --p) {
        qint16 d = drawDigit();
        // A leading 0 would shorten the number below the row's fixed digit count.
        while (p == top && d == 0)
            d = drawDigit();
        table(p, row) = d;
        if (ShowsNumeral(row))
            caption += SignedText(d);
    }
    // The reading has to wait until the whole row is stored, since a group marker depends on
    // several digits.
    if (!ShowsNumeral(row))
        caption = KanjiReading(table.row(row), top);
    return caption;
}

// After clear() and before a new draw, a reading comes out empty and a numeral as all zeros.
QString AnswerText(const Keta& table, int row)
{
    const int top = TopPlace(row);
    return ShowsNumeral(row) ? KanjiReading(table.row(row), top)
                             : NumeralText(table.row(row), top);
}

} // namespace a1
