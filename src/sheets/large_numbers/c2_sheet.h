#pragma once
// Worksheet c2, がい数のたし算・ひき算: each number of a row is rounded half up
// to the row's place first, then the rounded values are added or subtracted.

#include "worksheet/kind.h"
#include <QString>
#include <array>

namespace c2 {

struct Row {
    bool subtract;     // "－" (the left number stays above the right one) or "＋"
    int digitsLimit;   // each number drawn as floor(R * 10^digitsLimit)
    int above;         // both numbers must be greater than this
    int place;         // m: both numbers rounded to a multiple of 10^m
};
const std::array<Row, 10>& Rows();

struct Problem {
    QString left;    // LQ, PlainText
    QString sign;    // waru
    QString right;   // RQ, PlainText
};
// Draws the left and then the right number until the pair passes the row's
// test; every failed try draws both anew.
Problem DrawProblem(int row);
// Whether two captions pass row i's test.
bool Accepted(int row, const QString& left, const QString& right);
// rounded left +/- rounded right, as SignedText.
QString Answer(int row, const QString& left, const QString& right);

} // namespace c2

KindEntry C2Kind();
