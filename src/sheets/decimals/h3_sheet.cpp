#include "sheets/decimals/h3_sheet.h"

#include "sheets/decimals/h3_rules.h"
#include "sheets/two_operand_page.h"
#include "sheets/signs.h"

namespace {

const QString kLQ = QStringLiteral("LQ");
const QString kRQ = QStringLiteral("RQ");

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
    // Both texts exactly as designed: the repeated "まし" of the first, the
    // half-width "､" and "｡" of the second.
    l.instructions = {QStringLiteral("☆商は1/10の位まで求め、あまりもだしましましょう。"),
                      QStringLiteral("☆商は四捨五入して\uFF641/100の位までのがい数で求めましょう\uFF61")};
    l.scrollOrder = OperandsThenSign(l.sign);
    return l;
}

} // namespace

std::unique_ptr<SheetKind> MakeH3Sheet()
{
    const TwoOperandLayout l = layout();
    SheetRules rules = RowByRow(
        [sign = l.sign](int i, RowTexts& t) {
            const H3Problem p = DrawH3Row(i);
            t.at(i, kLQ) = p.dividend;
            t.at(i, kRQ) = p.divisor;
            t.at(i, sign) = signs::kDivide;
        },
        [](int i, const RowTexts& c) { return H3Answer(i, c(i, kLQ), c(i, kRQ)); });
    return std::make_unique<RowSheet>(TwoOperandPage(l), std::move(rules));
}
