#pragma once
// Worksheet a2: amounts in 億 and 兆 times 10 or 100, or divided by 10 or 100.
// Each row has its own unit, sign and factor; only the amount is drawn.

#include "worksheet/kind.h"
#include <QString>
#include <array>

namespace a2 {

enum class AnswerForm {
    Product,      // amount × factor, in the row's unit
    Quotient,     // amount ÷ factor, in the row's unit
    InMan,        // 億 ÷ 10 written in 万: amount × 1000
    ChoOfOku,     // 億 × 100, split into 兆 and 億 from the product's digits
    ChoOfTenth,   // 兆 ÷ 10, split into 兆 and 億 from the amount's digits
};

struct Row {
    qint32 n, m;         // amount = (floor(n·R) + m) · times
    qint32 times;
    QString kurai;       // unit
    QString batu;        // sign
    QString rq;          // factor or divisor
    AnswerForm answer;
};

const std::array<Row, 10>& Rows();

struct Problem {
    QString lq, kurai, batu, rq;
};

// Row's problem from one fresh RandomFraction.
Problem DrawRow(int row);

// The answer text of a row, from the problem's captions.
QString Answer(int row, const QString& lq, const QString& kurai, const QString& rq);

} // namespace a2

KindEntry A2Kind();
