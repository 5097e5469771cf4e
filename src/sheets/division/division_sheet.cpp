/*
 * Builds a division sheet from a layout and a set of rules chosen by the code. The draw rule takes
 * all ten problems at once from DrawDivisionRows and writes them under the column names; the
 * answer rule reads LQ and RQ back row by row. The sign column's name comes from the layout, so
 * draw and page agree on it.
 */
#include "sheets/division/division_sheet.h"
#include "sheets/signs.h"

#include "sheets/division/division_rules.h"
#include "sheets/two_operand_page.h"

namespace {

using signs::kDivide;

const LabelDesign kStar{QStringLiteral("☆"), QStringLiteral("ＭＳ 明朝"), 14.25};

TwoOperandLayout twoDigitDivisor(int signLeft, int rqLeft, double signX, double rqX)
{
    TwoOperandLayout l;
    l.signLeft = signLeft;
    l.rqLeft = rqLeft;
    l.signX = signX;
    l.rqX = rqX;
    l.otherBracket = l.bracket + QStringLiteral("\u3000\u3000");
    l.instructions = {QStringLiteral("☆次のわり算をしましょう。")};
    l.instructionDesign = kStar;
    l.scrollOrder = OperandsThenSign(l.sign);
    return l;
}

TwoOperandLayout layoutOf(const QString& code)
{
    if (code == QLatin1String("b1")) {
        TwoOperandLayout l = twoDigitDivisor(2000, 2500, 40, 50);
        l.sign = QStringLiteral("waru");
        l.signCentred = false;
        l.operandDesign.font = l.signDesign.font = QStringLiteral("ＭＳ Ｐゴシック");
        l.signDesign.caption = kDivide;
        // twoDigitDivisor built the scroll order from the earlier sign name, so the entry is
        // replaced after the renaming above.
        l.scrollOrder[2] = l.sign;
        l.tops = {1700, 2700, 3700, 4700, 5700, 7500, 8500, 9500, 10500, 11500};
        l.lqX = 25;
        l.printYs = {45, 63, 81, 99, 117, 150, 168, 186, 204, 222};
        l.instructions = {QStringLiteral("☆暗算でしましょう。"), QStringLiteral("☆暗算で商とあまりをもとめましょう。")};
        return l;
    }
    if (code == QLatin1String("b2"))
        return twoDigitDivisor(2000, 2500, 40, 50);
    if (code == QLatin1String("b3"))
        return twoDigitDivisor(2000, 2500, 45, 55);
    // b6 stands like b4 and b5, one kind of division per row.
    return twoDigitDivisor(2300, 2800, 50, 60);
}

} // namespace

std::unique_ptr<SheetKind> MakeDivisionSheet(const QString& code)
{
    // Must come before layoutOf, which gives any code it does not know the layout of b4 to b6.
    if (!DivisionRecipe(code, 0))
        return nullptr;
    const TwoOperandLayout layout = layoutOf(code);
    const QString sign = layout.sign;
    // b1 keeps its rows apart, so the sheet is drawn as a whole.
    SheetRules rules = RowByRow({}, [code](int i, const RowTexts& c) {
        return DivisionAnswer(code, i, {c(i, QStringLiteral("LQ")), c(i, QStringLiteral("RQ"))});
    });
    // Fills the draw rule left empty in the RowByRow call, and has to do so before the rules are
    // moved into the sheet.
    rules.draw = [code, sign] {
        const DivisionRows rows = DrawDivisionRows(code);
        RowTexts t;
        for (int i = 0; i < kSheetRows; ++i) {
            const DivisionProblem& p = rows[size_t(i)];
            t.at(i, QStringLiteral("LQ")) = p.dividend;
            t.at(i, QStringLiteral("RQ")) = p.divisor;
            t.at(i, sign) = kDivide;
        }
        return t;
    };
    return std::make_unique<RowSheet>(TwoOperandPage(layout), std::move(rules));
}
