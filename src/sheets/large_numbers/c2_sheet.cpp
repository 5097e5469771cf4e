// The c2 window's page: two blocks of sums and differences under their
// instruction lines.

#include "sheets/large_numbers/c2_sheet.h"

#include "sheets/kind_parts.h"
#include "sheets/two_operand_page.h"

// For row 0, 12500 and 13500 become 13000 and 14000, so the answer is 27000; rounding their sum
// would give 26000.
KindEntry C2Kind()
{
    const QString pGothic = QStringLiteral("ＭＳ Ｐゴシック");
    TwoOperandLayout l;
    // The rules below take this name from l.sign, so the column and the drawn sign stay matched if
    // it changes.
    l.sign = QStringLiteral("waru");
    l.signCentred = false;
    // The second group's sign and right number stand 500 twips further right.
    l.signLeft = PerRow<int>::blocks(2000, 2500);
    l.rqLeft = PerRow<int>::blocks(2500, 3000);
    // The step from row 4 to row 5 is 1800 twips instead of 1000, and 33 mm instead of 18 on
    // paper, to hold the second instruction line.
    l.tops = {1700, 2700, 3700, 4700, 5700, 7500, 8500, 9500, 10500, 11500};
    l.lqX = 23;
    l.signX = 50;
    l.rqX = 60;
    l.printYs = {45, 63, 81, 99, 117, 150, 168, 186, 204, 222};
    l.operandDesign = {QStringLiteral("question"), pGothic};
    // A design caption; DrawProblem supplies the plus or minus that the row shows.
    l.signDesign = {QStringLiteral("÷"), pGothic};
    l.answerDesign = {QStringLiteral("兆億万"), pGothic};
    l.otherBracket = QStringLiteral("（　　　　　　　　　　　　）");

    KindWindow w = Window("c2", "がい数のたし算・ひき算", "およその数(2)");
    w.innerTop = 855;
    const InstructionLine first = FirstLine(QStringLiteral("☆千の位までのがい数でもとめましょう。"), 2, 2);
    using c2::Problem;
    return {w,
            {first, FurtherLine(QStringLiteral("☆十万の位までのがい数でもとめましょう。"), 6800, first, 135, 5)},
            StarDesign(),
            TwoOperandPage(l),
            FieldRowRules<Problem>(
                {{kLeftOperand, &Problem::left}, {l.sign, &Problem::sign}, {kRightOperand, &Problem::right}},
                c2::DrawProblem, [](int i, const Problem& p) { return c2::Answer(i, p.left, p.right); })};
}
