#pragma once
// Worksheet c1, 四捨五入: ten whole numbers of five to eight digits, rounded
// half up at the place their instruction line names.

#include "worksheet/kind.h"
#include <QString>
#include <array>

namespace c1 {

struct Row {
    int digits;        // k: the number shown has exactly k digits
    int place;         // m: the answer is a multiple of 10^m
};
const std::array<Row, 10>& Rows();

// A row's problem: the caption of Q.
struct Problem {
    QString number;
};

// Draws row i's number, floor(R * 10^k), again until its caption reads back
// above 10^(k - 1); gives the caption (SignedText).
QString DrawNumber(int row);
// The rounded number for the caption of Q(row), as PlainText.
QString Answer(int row, const QString& number);

} // namespace c1

KindEntry C1Kind();
