#pragma once
// d2's rules without widgets: ten expressions of four whole numbers that mix
// multiplication and division with addition and subtraction, each row with
// its fixed operators, draws and test. The problems live only as captions;
// a try is tested on the drawn whole numbers, which read back from their
// captions unchanged, so a rejected try never builds a text.

#include <QString>
#include <array>

namespace d2 {

// The numbers of one try: LQ, CQ, RQ, OQ.
struct Numbers {
    qint32 a = 0, b = 0, c = 0, d = 0;
};

struct Row {
    QString op1, op2, op3;              // enzan1, enzan2, enzan3
    std::array<bool, 4> small{};        // a, b, c, d: 2 to 11 instead of 2 to 101
    bool (*accepted)(const Numbers&);   // nullptr: the first try stands (row 0)
};

// Captions of one row: the four numbers and the three operators.
struct Problem {
    QString a, b, c, d;
    QString op1, op2, op3;
};
using Problems = std::array<Problem, 10>;

const std::array<Row, 10>& Rows();

// One number: floor(100 R) + 2, or floor(10 R) + 2 when small.
qint32 DrawNumber(bool small);
// The row's test; a test that guards a division is checked first, so
// nothing divides by zero and no inexact quotient is compared.
bool Accepted(int row, const Numbers& n);
// Draws a, b, c, d until the test holds, then writes the captions and the
// operators.
Problem DrawProblem(int row);
Problems DrawProblems();

// SignedText of the row's value under the order of operations, from the
// number captions read back; the operators come from the row.
QString Answer(int row, const QString& a, const QString& b, const QString& c, const QString& d);

} // namespace d2
