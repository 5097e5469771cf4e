#pragma once
// Reads a kanji number back to its digits, written apart from the worksheet's
// own code so that the tests check the reading against an independent rule.
// Only the worksheet's notation is accepted: units 十 百 千 falling inside a
// group, a bare unit for the digit 1 (a written "一十", "一百" or "一千" is
// refused), markers 万 億 兆 falling, and no marker after an empty group.

#include <QString>
#include <optional>

namespace testsupport {

inline std::optional<QString> ParseKanjiReading(const QString& reading)
{
    const QString numerals = QStringLiteral("一二三四五六七八九");
    const QString units = QStringLiteral("十百千");    // places 1, 2, 3 of a group
    const QString markers = QStringLiteral("万億兆");  // groups 1, 2, 3

    int groups[4][4] = {};
    int current[4] = {};
    bool currentAny = false;
    int lastUnit = 4;
    int lastMarker = 4;
    int pending = 0;

    for (const QChar ch : reading) {
        if (int n = numerals.indexOf(ch); n >= 0) {
            if (pending)
                return std::nullopt;
            pending = n + 1;
            continue;
        }
        if (int u = units.indexOf(ch); u >= 0) {
            const int place = u + 1;
            if (pending == 1 || place >= lastUnit)
                return std::nullopt;
            current[place] = pending ? pending : 1;
            pending = 0;
            lastUnit = place;
            currentAny = true;
            continue;
        }
        if (int m = markers.indexOf(ch); m >= 0) {
            const int group = m + 1;
            if (pending) {
                current[0] = pending;
                pending = 0;
                currentAny = true;
            }
            if (!currentAny || group >= lastMarker)
                return std::nullopt;
            for (int p = 0; p < 4; ++p) {
                groups[group][p] = current[p];
                current[p] = 0;
            }
            currentAny = false;
            lastUnit = 4;
            lastMarker = group;
            continue;
        }
        return std::nullopt;
    }
    if (pending)
        current[0] = pending;
    for (int p = 0; p < 4; ++p)
        groups[0][p] = current[p];

    QString digits;
    for (int g = 3; g >= 0; --g)
        for (int p = 3; p >= 0; --p)
            if (!digits.isEmpty() || groups[g][p] != 0)
                digits += QChar('0' + groups[g][p]);
    if (digits.isEmpty())
        return std::nullopt;
    return digits;
}

} // namespace testsupport
