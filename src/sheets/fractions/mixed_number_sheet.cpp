// g1 (improper fraction to mixed or whole number) and g2 (mixed number to
// improper fraction): one fraction a row and its answer in the bracket.

#include "sheets/fractions/fraction_sheets.h"
#include "sheets/fractions/mixed_number_rules.h"
#include "sheets/fractions/stacked_fraction.h"

namespace {

const QString kNumerator = QStringLiteral("bunsi");
const QString kBar = QStringLiteral("bar");
const QString kDenominator = QStringLiteral("bunbo");

// The list runs problem, bracket, answer, and each fraction keeps the order its own columns()
// chose.
RowPage pageOf(const StackedFraction& problem, const StackedFraction& answer, const QString& instruction)
{
    RowPage p;
    p.columns = problem.columns();
    p.columns.push_back(BracketColumn(4500, FractionBracket(), FractionBracket()));
    // The loop keeps the returned temporary vector alive until it ends, so its elements can be
    // moved out.
    for (RowColumn& c : answer.columns())
        p.columns.push_back(std::move(c));
    p.tops = FractionRowTops();
    p.printYs = FractionRowYs();
    p.instructions = {instruction};
    return p;
}

// Joins one pair of rule functions to one pair of column sets. The problem and the answer need
// different column names, since both are addressed by name on the same row.
std::unique_ptr<SheetKind> sheetOf(const StackedFraction& problem, const StackedFraction& answer,
                                   const QString& instruction, FractionRows (*draw)(),
                                   FractionCaptions (*answerOf)(const FractionCaptions&))
{
    SheetRules rules;
    // The fractions are captured by value because the caller's are locals that are gone once the
    // sheet has been returned. A reference capture would dangle at the first draw.
    rules.draw = [problem, draw] {
        const FractionRows rows = draw();
        RowTexts t;
        // The row index also runs through FractionRows, so kSheetRows must not exceed its ten
        // entries.
        for (int i = 0; i < kSheetRows; ++i)
            problem.write(t, i, rows[size_t(i)]);
        return t;
    };
    // Captions are read under the problem's names and the result is written under the answer's, so
    // the returned texts hold answer columns alone.
    rules.answer = [problem, answer, answerOf](const RowTexts& c) {
        RowTexts t;
        for (int i = 0; i < kSheetRows; ++i)
            answer.write(t, i, answerOf(problem.read(c, i)));
        return t;
    };
    return std::make_unique<RowSheet>(pageOf(problem, answer, instruction), std::move(rules));
}

} // namespace

std::unique_ptr<SheetKind> MakeMixedNumberSheet(const QString& code)
{
    if (code == QLatin1String("g1")) {
        StackedFraction problem = ProblemFraction({}, kNumerator, kBar, kDenominator, 1200);
        // A numerator of 10 or more starts 2 mm further left, at 26 instead of 28, to stay over
        // the bar. Denominators on both sheets have one digit and need no second position.
        problem.onPaper(kNotPrinted, 28, 25, 35).numeratorWideX = 26;
        StackedFraction answer = AnswerFraction(true, 5600);
        answer.onPaper(103, 110, 108, 116).wholeWideX = 100;
        answer.numeratorFirst = true;
        return sheetOf(problem, answer, QStringLiteral("☆次の仮分数を帯分数か整数に直しましょう。"),
                       DrawImproperRows, ImproperAnswer);
    }
    if (code == QLatin1String("g2")) {
        StackedFraction problem = ProblemFraction(QStringLiteral("obi"), kNumerator, kBar, kDenominator, 1600);
        problem.onPaper(28, 35, 33, 42).numeratorFirst = true;
        problem.restyleWhole = false;
        // No whole part: the answer is the improper fraction, its bar on
        // every row.
        StackedFraction answer = AnswerFraction(false, 5200);
        answer.onPaper(kNotPrinted, 103, 100, 110).numeratorWideX = 101;
        // AnswerFraction turns this on for answers that may lose their fraction. MixedAnswer
        // writes a bar for each problem, so the line need not depend on the caption.
        answer.lineWhenCaptioned = false;
        return sheetOf(problem, answer, QStringLiteral("☆次の帯分数を仮分数に直しましょう。"),
                       DrawMixedRows, MixedAnswer);
    }
    // An unknown code gives null, which the caller has to expect.
    return nullptr;
}
