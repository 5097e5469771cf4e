// The c2 window's page: two blocks of sums and differences under their
// instruction lines.

#include "sheets/large_numbers/c2_sheet.h"

#include "sheets/two_operand_page.h"

std::unique_ptr<SheetKind> MakeC2Sheet()
{
    const QString pGothic = QStringLiteral("ＭＳ Ｐゴシック");
    TwoOperandLayout l;
    // The label array is named waru and designed with "÷", but each draw writes "＋" or "－" into
    // it.
    l.sign = QStringLiteral("waru");
    l.signCentred = false;
    // The second group's sign and right number stand 500 twips further right.
    l.signLeft = PerRow<int>::blocks(2000, 2500);
    l.rqLeft = PerRow<int>::blocks(2500, 3000);
    // The wider step after row 4 (5700 to 7500, on paper 117 to 150) leaves room for the second
    // instruction line, at 6800 on screen and 135 on paper.
    l.tops = {1700, 2700, 3700, 4700, 5700, 7500, 8500, 9500, 10500, 11500};
    l.lqX = 23;
    l.signX = 50;
    l.rqX = 60;
    l.printYs = {45, 63, 81, 99, 117, 150, 168, 186, 204, 222};
    l.operandDesign = {QStringLiteral("question"), pGothic};
    l.signDesign = {QStringLiteral("÷"), pGothic};
    l.answerDesign = {QStringLiteral("兆億万"), pGothic};
    l.otherBracket = QStringLiteral("（　　　　　　　　　　　　）");
    l.instructions = {QStringLiteral("☆千の位までのがい数でもとめましょう。"),
                      QStringLiteral("☆十万の位までのがい数でもとめましょう。")};
    l.instructionDesign = LabelDesign{QStringLiteral("☆"), QStringLiteral("ＭＳ 明朝"), 14.25};

    SheetRules rules = RowByRow(
        [](int i, RowTexts& t) {
            // One accepted draw supplies all three captions, so sign and numbers stay matched. In
            // row 3, 45600 and 12400 are answered as 46000 - 12000 = 34000; rounding the exact
            // difference 33200 would give 33000.
            const c2::Problem p = c2::DrawProblem(i);
            t.at(i, QStringLiteral("LQ")) = p.left;
            t.at(i, QStringLiteral("RQ")) = p.right;
            t.at(i, QStringLiteral("waru")) = p.sign;
        },
        [](int i, const RowTexts& c) { return c2::Answer(i, c(i, QStringLiteral("LQ")), c(i, QStringLiteral("RQ"))); });
    return std::make_unique<RowSheet>(TwoOperandPage(l), std::move(rules));
}
