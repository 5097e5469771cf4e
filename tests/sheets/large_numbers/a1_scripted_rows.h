#pragma once
// A scripted a1 sheet shared by the rule and window tests: per row the digits
// as drawn (top zeros that get redrawn included), the row's number and its
// reading, worked by hand.

#include "support/doubles.h"

#include <QString>
#include <vector>

namespace a1test {

struct ScriptedRow {
    QString drawn;
    QString number;
    QString reading;
};

inline const std::vector<ScriptedRow>& scriptedRows()
{
    static const std::vector<ScriptedRow> rows = {
        {"00305728194", "305728194", "三億五百七十二万八千百九十四"},
        {"100000000001", "100000000001", "千億一"},
        {"0111111111111111", "111111111111111", "百十一兆千百十一億千百十一万千百十一"},
        {"2000000010000", "2000000010000", "二兆一万"},
        {"9999999999999999", "9999999999999999",
         "九千九百九十九兆九千九百九十九億九千九百九十九万九千九百九十九"},
        {"50000000000", "50000000000", "五百億"},
        {"0001000100010001000", "1000100010001000", "千兆千億千万千"},
        {"2013000005", "2013000005", "二十億千三百万五"},
        {"10000000000000", "10000000000000", "十兆"},
        {"7060504030201090", "7060504030201090", "七千六十兆五千四十億三千二十万千九十"},
    };
    return rows;
}

// " 3 0 5" for "305": a blank before every digit.
inline QString spaced(const QString& digits)
{
    QString s;
    for (QChar c : digits)
        s += QStringLiteral(" ") + c;
    return s;
}

// Queues the fractions of all ten rows; row 4's first digit comes from the
// largest fraction below 1, which must still give 9.
inline void scriptSheet(doubles::ScriptedRandom& random)
{
    int index = 0;
    int row4Start = -1;
    for (size_t r = 0; r < scriptedRows().size(); ++r) {
        if (r == 4)
            row4Start = index;
        for (QChar c : scriptedRows()[r].drawn) {
            random.script.push_back((c.digitValue() + 0.5f) / 10.0f);
            ++index;
        }
    }
    random.script[row4Start] = std::nextafter(1.0f, 0.0f);
}

} // namespace a1test
