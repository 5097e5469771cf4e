// The two-operand fraction page of g3 (addition), g4 (subtraction) and g5
// (mixed): left operand, sign, right operand, and the answer as whole part
// and fraction in the bracket.

#include "sheets/fractions/fraction_kinds.h"
#include "sheets/signs.h"
#include "sheets/fractions/fraction_sum_rules.h"
#include "sheets/fractions/stacked_fraction.h"

namespace {

// Keeps the three fractions in one value, so the columns that pageOf lays out have the same names
// that draw writes and answer reads.
struct Operands {
    StackedFraction left, right, answer;
};

Operands operands(bool leftLineAlways)
{
    // The last argument is the axis in twips. The left operand at 1400 has its bar from 1200 and
    // its whole part ending at 1000; the right one at 2500 has them at 2300 and 2100, which leaves
    // the sign its place at 1800. The answer's whole part ends at 5200, to the right of the
    // bracket's 4500.
    Operands o{ProblemFraction(QStringLiteral("obi"), QStringLiteral("bunsi"), QStringLiteral("bar"),
                               QStringLiteral("bunbo"), 1400),
               ProblemFraction(QStringLiteral("Robi"), QStringLiteral("Rbunsi"), QStringLiteral("Rbar"),
                               QStringLiteral("Rbunbo"), 2500),
               AnswerFraction(true, 5600)};
    o.left.onPaper(20, 28, 25, 35);
    // A whole-number left operand empties its bar; no line then.
    o.left.lineWhenCaptioned = !leftLineAlways;
    o.left.restyleWhole = false;
    o.right.onPaper(43, 51, 48, 58);
    // The Font button leaves each part of the right operand as it is, while the left one still has
    // its numbers and bar restyled.
    o.right.restyleWhole = o.right.restyleNumbers = o.right.restyleBar = false;
    o.answer.onPaper(103, 110, 108, 116).wholeWideX = 100;
    return o;
}

// Names the sign column on the page and is also the key under which draw writes the sign and
// answer reads it, so all three must share it.
const QString kSign = QStringLiteral("tasu");

RowPage pageOf(const Operands& o, const QString& startSign)
{
    RowPage p;
    p.columns = o.left.columns();
    RowColumn sign = SignColumn(kSign, 1800, 38, LabelDesign{signs::kHalfPlus});
    sign.load.text = RowColumn::Load::Text::Given;
    sign.load.given = startSign;
    sign.fontButton.restyle = Restyle::None;
    p.columns.push_back(sign);
    // columns() returns a fresh vector that lives as long as the loop, so its elements can be
    // moved out.
    for (RowColumn& c : o.right.columns())
        p.columns.push_back(std::move(c));
    p.columns.push_back(BracketColumn(4500, UsualBracket(), UsualBracket()));
    for (RowColumn& c : o.answer.columns())
        p.columns.push_back(std::move(c));
    p.tops = FractionRowTops();
    p.printYs = FractionRowYs();
    return p;
}

SheetRules rulesOf(const Operands& o, FractionSumRows (*drawRows)())
{
    SheetRules rules;
    // The lambda holds its own copy of o, because it is called after entryOf's local has gone.
    rules.draw = [o, drawRows] {
        const FractionSumRows rows = drawRows();
        RowTexts t;
        for (int i = 0; i < kSheetRows; ++i) {
            const FractionSumRow& r = rows[size_t(i)];
            o.left.write(t, i, r.left);
            t.at(i, kSign) = r.sign;
            o.right.write(t, i, r.right);
        }
        return t;
    };
    // Works from the captions alone, since the drawn rows are gone once draw returns; draw must
    // therefore write everything the answer needs, the sign included.
    rules.answer = [o](const RowTexts& c) {
        RowTexts t;
        for (int i = 0; i < kSheetRows; ++i)
            o.answer.write(t, i, FractionSumAnswer({o.left.read(c, i), c(i, kSign), o.right.read(c, i)}));
        return t;
    };
    return rules;
}


// The sheet's sign written by the load ("" where each row draws its own),
// whether the left operand's line prints even without a bar, and its rows.
KindEntry entryOf(KindWindow window, const char* instruction, const QString& sign, bool leftLineAlways,
                  FractionSumRows (*drawRows)())
{
    window.regenerateTop = 1815;
    const Operands o = operands(leftLineAlways);
    return {std::move(window), {FractionLine(QString::fromUtf8(instruction))}, std::nullopt, pageOf(o, sign),
            rulesOf(o, drawRows)};
}

} // namespace

std::vector<KindEntry> FractionSumKinds()
{
    KindWindow g3 = FractionWindow("g3", "分数のたし算", "分数（３）");
    // Of the three kinds here only g3 changes these two fields, and it must do so before the
    // window is moved into entryOf.
    g3.answerLeft = 8655;
    g3.answerPrintRegenerateClick = false;
    return {
        entryOf(std::move(g3), "☆次の分数のたし算をしましょう。", signs::kHalfPlus, true, DrawAdditionRows),
        entryOf(FractionWindow("g4", "分数のひき算", "分数（４）"), "☆次の分数のひき算をしましょう。", signs::kHalfMinus,
                false, DrawSubtractionRows),
        entryOf(FractionWindow("g5", "混合問題", "分数（５）"), "☆次の分数のたし算・ひき算をしましょう。", QString(), false,
                DrawMixedSumRows),
    };
}
