/*
 * Puts together the six division entries from two halves: a DivisionSheet, which says how rows are
 * drawn, tested and answered, and a TwoOperandLayout, which says where they stand. One shared
 * builder joins the halves, so the entries differ in their data alone. The sheets are
 * function-local statics, built on first use and then kept, and the rules hold on to them by
 * reference.
 */
#include "sheets/division/division_kinds.h"

#include "sheets/kind_parts.h"
#include "sheets/signs.h"
#include "sheets/two_operand_page.h"

namespace division {

const DivisionSheet& B1()
{
    // Four blocks: A rows 0-1, B rows 2-4, C rows 5-6, D rows 7-9; the first
    // five rows divide exactly and show the quotient alone.
    static const DivisionSheet s = [] {
        // Both numbers are multiples of ten, 10 to 90 over 20 to 90, so 80 ÷ 20 passes, while 30 ÷
        // 30 fails because the dividend must be greater.
        const RowRecipe a{kTens, kTenDivisor, greaterExact};
        // No size test here: a dividend of 100 or more exceeds every divisor up to 90 anyway, and
        // the text comparison would wrongly turn down 180 ÷ 90.
        const RowRecipe b{kHundredsOfTens, kTenDivisor, exactOnly};
        const RowRecipe c{kTens, kTenDivisor, greaterInexact};
        const RowRecipe d{kHundredsOfTens, kTenDivisor, inexact};
        // With the blocks kept apart, drawing reads only the recipes at rows 0, 2, 5 and 7, so all
        // entries of a block must stay the same.
        return DivisionSheet{{a, a, b, b, b, c, c, d, d, d}, true, PerRow<bool>::blocks(true, false)};
    }();
    return s;
}

const DivisionSheet& B2()
{
    // The second block takes dividends of 71 to 99 and divisors of 10 to 39, for example 85 ÷ 12 =
    // 7 remainder 1. Exact divisions may turn up in both blocks.
    static const DivisionSheet s{TwoBlocks({kTwoDigits, kTwoDigits, greater},
                                           {kTwoDigits, kTwoDigits, greaterLargeBySmall})};
    return s;
}

const DivisionSheet& B3()
{
    static const DivisionSheet s{TwoBlocks({kThreeDigits, kTwoDigits, quotientBelow10},
                                           {kThreeDigits, kTwoDigits, quotientAbove10})};
    return s;
}

const DivisionSheet& B4()
{
    // A four-digit number over a two-digit one gives at least 1000 / 99, cut to 10, so the second
    // block's quotients run from 10 to 99. A quotient of exactly 100 fits neither block.
    static const DivisionSheet s{TwoBlocks({kFourDigits, kTwoDigits, quotientAbove100},
                                           {kFourDigits, kTwoDigits, quotientBelow100})};
    return s;
}

const DivisionSheet& B5()
{
    static const DivisionSheet s{TwoBlocks({kFourDigits, kThreeDigits, quotientTwoDigits},
                                           {kFourDigits, kThreeDigits, quotientBelow10})};
    return s;
}

// The first row compares its captions as texts: 800 ÷ 40 passes, but 180 ÷ 90 is drawn again
// although it divides exactly, since "1" sorts before "9". The quotientOnly flags must follow the
// recipe order, or an inexact row would lose its remainder.
const DivisionSheet& B6()
{
    // One row of each kind of the other sheets; the first divides exactly.
    static const DivisionSheet s{{{
                                     {kHundredsOfTens, kTenDivisor, greaterExact},
                                     {kHundredsOfTens, kTenDivisor, inexact},
                                     {kTwoDigits, kTwoDigits, greater},
                                     {kTwoDigits, kTwoDigits, greaterLargeBySmall},
                                     {kThreeDigits, kTwoDigits, quotientBelow10},
                                     {kThreeDigits, kTwoDigits, quotientAbove10},
                                     {kFourDigits, kTwoDigits, quotientAbove100},
                                     {kFourDigits, kTwoDigits, quotientBelow100},
                                     {kFourDigits, kThreeDigits, quotientTwoDigits},
                                     {kFourDigits, kThreeDigits, quotientBelow10},
                                 }},
                                 false,
                                 {true, false, false, false, false, false, false, false, false, false}};
    return s;
}

} // namespace division

namespace {

const QString kNext = QStringLiteral("☆次のわり算をしましょう。");

// The common starting layout; only the places of the sign and the right operand vary, on screen
// and on paper. It also serves b5 with its three-digit divisors.
TwoOperandLayout twoDigitDivisor(int signLeft, int rqLeft, double signX, double rqX)
{
    TwoOperandLayout l;
    l.signLeft = signLeft;
    l.rqLeft = rqLeft;
    l.signX = signX;
    l.rqX = rqX;
    l.otherBracket = l.bracket + QStringLiteral("\u3000\u3000");
    l.scrollOrder = OperandsThenSign(l.sign);
    return l;
}

const RowFields<DivisionProblem> kFields{{kLeftOperand, &DivisionProblem::dividend},
                                         {kRightOperand, &DivisionProblem::divisor}};

// The sheet is captured by reference and read whenever rows are drawn or answered, so it must
// outlive the returned entry; a temporary must not be passed. The page and the sign's rule both
// take the column name from the layout, so a renamed sign has to be set before this call.
KindEntry entry(KindWindow window, std::vector<InstructionLine> lines, const TwoOperandLayout& layout,
                const DivisionSheet& sheet)
{
    SheetRules rules = FieldRules<DivisionProblem>(
        kFields, [&sheet] { return DrawDivisionRows(sheet); },
        [&sheet](int row, const DivisionProblem& p) { return DivisionAnswer(sheet, row, p); });
    return {std::move(window), std::move(lines), StarDesign(), TwoOperandPage(layout),
            WithEveryRow(std::move(rules), layout.sign, signs::kDivide)};
}

KindEntry b1()
{
    TwoOperandLayout l = twoDigitDivisor(2000, 2500, 40, 50);
    l.sign = QStringLiteral("waru");
    l.signCentred = false;
    l.operandDesign.font = l.signDesign.font = QStringLiteral("ＭＳ Ｐゴシック");
    l.signDesign.caption = signs::kDivide;
    // The order was filled in with the former sign name, so its third place has to follow the
    // renaming above.
    l.scrollOrder[2] = l.sign;
    // Each block stands under its instruction line.
    l.tops = {1700, 2700, 3700, 4700, 5700, 7500, 8500, 9500, 10500, 11500};
    l.lqX = 25;
    l.printYs = {45, 63, 81, 99, 117, 150, 168, 186, 204, 222};
    const InstructionLine first = FirstLine(QStringLiteral("☆暗算でしましょう。"), 2, 2);
    return entry(Window("b1", "何十でわるわり算", "わり算（１）"),
                 {first, FurtherLine(QStringLiteral("☆暗算で商とあまりをもとめましょう。"), 6800, first, 135, 5)}, l,
                 division::B1());
}

} // namespace

std::vector<KindEntry> DivisionKinds()
{
    const InstructionLine next = FirstLine(kNext, 2, 2);
    // b6 stands like b4 and b5, one kind of division per row.
    const TwoOperandLayout wide = twoDigitDivisor(2300, 2800, 50, 60);
    return {
        b1(),
        entry(Window("b2", "２位数÷２位数", "わり算（２）"), {next}, twoDigitDivisor(2000, 2500, 40, 50), division::B2()),
        entry(Window("b3", "３位数÷２位数", "わり算（３）"), {next}, twoDigitDivisor(2000, 2500, 45, 55), division::B3()),
        entry(Window("b4", "４位数÷２位数", "わり算（４）"), {next}, wide, division::B4()),
        entry(Window("b5", "４位数÷３位数", "わり算（５）"), {next}, wide, division::B5()),
        entry(Window("b6", "混合問題", "わり算（６）"), {next}, wide, division::B6()),
    };
}
