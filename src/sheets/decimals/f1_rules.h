#pragma once
// The rules of f1, conversion between the five area units: each row has a
// fixed pair of units and a factor; only the quantity is drawn. The problems
// live only as captions; nothing here touches a widget.

#include <QString>

// The unit texts, the same in Unit, ChgUnit and the answers.
namespace f1units {
inline const QString kSquareMetre = QStringLiteral("\u33A1");          // ㎡
inline const QString kSquareCentimetre = QStringLiteral("c\u33A1");   // c㎡
inline const QString kAre = QStringLiteral("\uFF41");                  // ａ
inline const QString kHectare = QStringLiteral("ha");
inline const QString kSquareKilometre = QStringLiteral("k\u33A1");    // k㎡
}

// Row i's conversion: the quantity is k times quantityFactor; the answer is
// the quantity times or divided by factor, in the target unit.
struct F1Conversion {
    qint32 quantityFactor;
    QString unit;       // Unit(i)
    QString target;     // ChgUnit(i) and the answer's unit
    qint32 factor;
    bool multiply;
};
const F1Conversion& F1ConversionOf(int row);

struct F1Problem {
    QString quantity;   // Q(i)
    QString unit;       // Unit(i)
    QString target;     // ChgUnit(i)
};

// k from 2 to 9: floor(10 * R), drawn again while it is 0 or 1.
qint32 DrawF1Multiplier();
// Row `row` with a k of its own; the sheet draws rows 0 to 9 in order.
F1Problem DrawF1Row(int row);

// The answer of row `row` from the quantity caption: " 30000c㎡".
QString F1Answer(int row, const QString& quantity);
