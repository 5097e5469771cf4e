// The two-operand fraction page of g3 (addition), g4 (subtraction) and g5
// (mixed): left operand, sign, right operand, and the answer as whole part
// and fraction in the bracket.

#include "sheets/fractions/fraction_sheets.h"
#include "sheets/fractions/fraction_sum_rules.h"
#include "sheets/fractions/stacked_fraction.h"

namespace {

// The three stacked fractions of a row. The page layout and the rules are built from the same
// values, so the labels that are placed are also the ones written and read.
struct Operands {
    StackedFraction left, right, answer;
};

// leftLineAlways is true for g3 alone: its left operands all have a fraction, while g4 and g5
// include rows whose left operand is a whole number.
Operands operands(bool leftLineAlways)
{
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
    o.right.restyleWhole = o.right.restyleNumbers = o.right.restyleBar = false;
    o.answer.onPaper(103, 110, 108, 116).wholeWideX = 100;
    return o;
}

const QString kSign = QStringLiteral("tasu");

RowPage pageOf(const Operands& o, const QString& startSign, const QString& instruction)
{
    RowPage p;
    // Columns are appended in reading order: left operand, sign, right operand, bracket, answer.
    p.columns = o.left.columns();
    RowColumn sign = SignColumn(kSign, 1800, 38, LabelDesign{QStringLiteral("+")});
    // g5 passes an empty start sign because its rows differ; the draw then fills in each row's
    // own.
    sign.startText = startSign;
    sign.restyle = Restyle::None;
    p.columns.push_back(sign);
    for (RowColumn& c : o.right.columns())
        p.columns.push_back(std::move(c));
    p.columns.push_back(BracketColumn(4500, FractionBracket(), FractionBracket()));
    for (RowColumn& c : o.answer.columns())
        p.columns.push_back(std::move(c));
    p.tops = FractionRowTops();
    p.printYs = FractionRowYs();
    p.instructions = {instruction};
    return p;
}

SheetRules rulesOf(const Operands& o, const QString& code)
{
    SheetRules rules;
    // Both functions capture by value, since they are kept in the sheet after the local Operands
    // and code of the caller are gone.
    rules.draw = [o, code] {
        const FractionSumRows rows = DrawFractionSumRows(code);
        RowTexts t;
        for (int i = 0; i < kSheetRows; ++i) {
            // Each problem is written as captions only; the numbers behind it are not kept.
            const FractionSumRow& r = rows[size_t(i)];
            o.left.write(t, i, r.left);
            t.at(i, kSign) = r.sign;
            o.right.write(t, i, r.right);
        }
        return t;
    };
    rules.answer = [o](const RowTexts& c) {
        RowTexts t;
        // The row is rebuilt from the captions, sign included, so the answer follows what the
        // labels hold and needs nothing remembered from the draw. For example, "5", "-" and 3 2/7
        // give 1 5/7.
        for (int i = 0; i < kSheetRows; ++i)
            o.answer.write(t, i, FractionSumAnswer({o.left.read(c, i), c(i, kSign), o.right.read(c, i)}));
        return t;
    };
    return rules;
}

} // namespace

std::unique_ptr<SheetKind> MakeFractionSumSheet(const QString& code)
{
    QString sign, instruction;
    if (code == QLatin1String("g3")) {
        sign = QStringLiteral("+");
        instruction = QStringLiteral("☆次の分数のたし算をしましょう。");
    } else if (code == QLatin1String("g4")) {
        sign = QStringLiteral("-");
        instruction = QStringLiteral("☆次の分数のひき算をしましょう。");
    } else if (code == QLatin1String("g5")) {
        instruction = QStringLiteral("☆次の分数のたし算・ひき算をしましょう。");
    } else {
        // An unknown code leaves here, before any page is built, so rulesOf() only receives codes
        // that DrawFractionSumRows() can fill.
        return nullptr;
    }
    const Operands o = operands(code == QLatin1String("g3"));
    return std::make_unique<RowSheet>(pageOf(o, sign, instruction), rulesOf(o, code));
}
