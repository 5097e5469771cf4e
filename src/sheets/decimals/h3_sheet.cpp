#include "sheets/decimals/h3_sheet.h"

#include "sheets/decimals/h3_rules.h"
#include "sheets/kind_parts.h"
#include "sheets/two_operand_page.h"
#include "sheets/signs.h"

namespace {

TwoOperandLayout layout()
{
    TwoOperandLayout l;
    // Lefts as the page gives them: LQ 1000, batu 2000, RQ 2500, kakko 4500,
    // ans 5000. Each block stands under its instruction line.
    l.tops = {1500, 2500, 3500, 4500, 5500, 7300, 8300, 9300, 10300, 11300};
    l.lqX = 20;
    // The first block's answers stand 3 mm further left on paper.
    l.ansX = PerRow<double>::blocks(97, 100);
    l.printYs = {45, 63, 81, 99, 117, 150, 168, 186, 204, 222};
    l.otherBracket = l.bracket;
    l.scrollOrder = OperandsThenSign(l.sign);
    return l;
}

} // namespace

KindEntry H3Kind()
{
    const TwoOperandLayout l = layout();
    // Both texts exactly as designed: the repeated "まし" of the first, the
    // half-width "､" and "｡" of the second. The second keeps the load's font
    // through the Font button.
    const InstructionLine first = FirstLine(QStringLiteral("☆商は1/10の位まで求め、あまりもだしましましょう。"), -3, -2, 900);
    InstructionLine second = FurtherLine(
        QStringLiteral("☆商は四捨五入して\uFF641/100の位までのがい数で求めましょう\uFF61"), 6600, first, 135, 5);
    second.restyleOffset = std::nullopt;
    return {Window("h3", "小数のわり算（あまりあり）", "小数（６）", 840),
            {first, second},
            std::nullopt,
            TwoOperandPage(l),
            WithEveryRow(FieldRowRules<H3Problem>(
                             {{kLeftOperand, &H3Problem::dividend}, {kRightOperand, &H3Problem::divisor}}, DrawH3Row,
                             [](int i, const H3Problem& p) { return H3Answer(i, p.dividend, p.divisor); }),
                         l.sign, signs::kDivide)};
}
