#pragma once
// The rules of h3, decimal division in two blocks: rows 0-4 ask for the
// quotient to the tenths with its remainder, rows 5-9 for the quotient
// rounded to the hundredths. The problems live only as captions, so the
// answers read the captions back; nothing here touches a widget.

#include <QString>

struct H3Problem {
    QString dividend;   // caption of LQ
    QString divisor;    // caption of RQ
};

// Rows 0-4 form the first block, rows 5-9 the second.
bool IsH3FirstBlock(int row);

// Whether a try of the drawn whole numbers is accepted on the row's block: b
// counts the dividend in tenths (first block) or hundredths (second), c is
// the divisor. The tests run in their fixed order.
bool H3TryAccepted(int row, qint32 b, qint32 c);
// The dividend caption of a drawn b: its single-precision quotient by 10 or
// 100 as PlainText writes it ("12.3", "12.34", "12").
QString H3DividendCaption(int row, qint32 b);

// Draws one row: b, then c, again and again until the try is accepted; no
// limit on the tries. The sheet draws rows 0 to 9 in order.
H3Problem DrawH3Row(int row);

// The answer of row `row` from the captions as the labels hold them.
// First block: " 7.9　あまり 1.1"; second block: "0.22".
QString H3Answer(int row, const QString& dividend, const QString& divisor);
