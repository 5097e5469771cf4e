// g1 (improper fraction to mixed or whole number) and g2 (mixed number to
// improper fraction): one fraction a row and its answer in the bracket.

#include "sheets/fractions/fraction_sheets.h"
#include "sheets/fractions/mixed_number_rules.h"
#include "sheets/fractions/stacked_fraction.h"

namespace {

StackedFraction improperProblem()
{
    StackedFraction f;
    f.numerator = QStringLiteral("bunsi");
    f.bar = QStringLiteral("bar");
    f.denominator = QStringLiteral("bunbo");
    f.axis = 1200;
    f.numeratorX = 28;
    f.numeratorWideX = 26;
    f.denominatorX = 28;
    f.lineFrom = 25;
    f.lineTo = 35;
    return f;
}

StackedFraction improperAnswer()
{
    StackedFraction f;
    f.role = ColumnRole::Answer;
    f.whole = QStringLiteral("ans");
    f.numerator = QStringLiteral("ansbunsi");
    f.bar = QStringLiteral("ansbar");
    f.barArray = QStringLiteral("bar");
    f.barIndex = 10;
    f.denominator = QStringLiteral("ansbunbo");
    f.axis = 5600;
    f.wholeX = 103;
    f.wholeWideX = 100;
    f.numeratorX = 110;
    f.denominatorX = 110;
    f.lineFrom = 108;
    f.lineTo = 116;
    f.lineWhenCaptioned = true;
    f.numeratorFirst = true;
    return f;
}

StackedFraction mixedProblem()
{
    StackedFraction f = improperProblem();
    f.whole = QStringLiteral("obi");
    f.restyleWhole = false;
    f.axis = 1600;
    f.wholeX = 28;
    f.numeratorX = 35;
    f.numeratorWideX = kNotPrinted;
    f.denominatorX = 35;
    f.lineFrom = 33;
    f.lineTo = 42;
    f.numeratorFirst = true;
    return f;
}

// No whole part: the answer is the improper fraction, its bar on every row.
StackedFraction mixedAnswer()
{
    StackedFraction f = improperAnswer();
    f.whole.clear();
    f.wholeX = f.wholeWideX = kNotPrinted;
    f.axis = 5200;
    f.numeratorX = 103;
    f.numeratorWideX = 101;
    f.denominatorX = 103;
    f.lineFrom = 100;
    f.lineTo = 110;
    f.lineWhenCaptioned = false;
    return f;
}

RowPage pageOf(const StackedFraction& problem, const StackedFraction& answer, const QString& instruction)
{
    RowPage p;
    p.columns = problem.columns();
    p.columns.push_back(BracketColumn(4500, FractionBracket(), FractionBracket()));
    for (RowColumn& c : answer.columns())
        p.columns.push_back(std::move(c));
    p.tops = FractionRowTops();
    p.printYs = FractionRowYs();
    p.instructions = {instruction};
    return p;
}

SheetRules rulesOf(const StackedFraction& problem, const StackedFraction& answer,
                   FractionRows (*draw)(), FractionCaptions (*answerOf)(const FractionCaptions&))
{
    SheetRules rules;
    rules.draw = [problem, draw] {
        const FractionRows rows = draw();
        RowTexts t;
        for (int i = 0; i < kSheetRows; ++i)
            problem.write(t, i, rows[size_t(i)]);
        return t;
    };
    rules.answer = [problem, answer, answerOf](const RowTexts& c) {
        RowTexts t;
        for (int i = 0; i < kSheetRows; ++i)
            answer.write(t, i, answerOf(problem.read(c, i)));
        return t;
    };
    return rules;
}

} // namespace

std::unique_ptr<SheetKind> MakeMixedNumberSheet(const QString& code)
{
    if (code == QLatin1String("g1")) {
        const StackedFraction problem = improperProblem(), answer = improperAnswer();
        return std::make_unique<RowSheet>(pageOf(problem, answer, QStringLiteral("☆次の仮分数を帯分数か整数に直しましょう。")),
                                          rulesOf(problem, answer, DrawImproperRows, ImproperAnswer));
    }
    if (code == QLatin1String("g2")) {
        const StackedFraction problem = mixedProblem(), answer = mixedAnswer();
        return std::make_unique<RowSheet>(pageOf(problem, answer, QStringLiteral("☆次の帯分数を仮分数に直しましょう。")),
                                          rulesOf(problem, answer, DrawMixedRows, MixedAnswer));
    }
    return nullptr;
}
