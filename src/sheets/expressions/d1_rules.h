#pragma once
// d1's rules without widgets: ten expressions of three whole numbers with one
// pair of brackets, each row with its fixed operators, draws and test. The
// problems live only as captions, so everything here works on caption texts.

#include <QString>
#include <array>

namespace d1 {

// floor(n * R) + m.
struct Draw {
    qint32 n = 1;
    qint32 m = 0;
};

struct Row {
    QString op1;          // enzan1
    QString op2;          // enzan2
    Draw a, b, c;         // LQ, CQ, RQ, drawn in this order
    bool leftBracket;     // (a op1 b) op2 c; otherwise a op1 (b op2 c)
};

// Captions of one row: the three numbers and the two operators.
struct Problem {
    QString a, b, c;
    QString op1, op2;
};

const std::array<Row, 10>& Rows();
// Rows 8 and 9 move to the second layout just before they are drawn.
bool SecondLayout(int row);

// One number as PlainText of a single-precision whole number.
QString DrawCaption(const Draw& draw);
// The row's test on the three captions read back; a test that guards a
// division is checked first, so nothing divides by zero.
bool Accepted(int row, const QString& a, const QString& b, const QString& c);
// Draws a, b, c until the test holds, then writes the operators; the rows
// are drawn in row order.
Problem DrawProblem(int row);

// SignedText of the row's exact value, from the numbers read back; the
// operators come from the row, never from the captions.
QString Answer(int row, const QString& a, const QString& b, const QString& c);

} // namespace d1
