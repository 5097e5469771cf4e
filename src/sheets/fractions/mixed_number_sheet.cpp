// g1 (improper fraction to mixed or whole number) and g2 (mixed number to
// improper fraction): one fraction a row and its answer in the bracket.

#include "sheets/fractions/fraction_kinds.h"
#include "sheets/kind_parts.h"
#include "sheets/fractions/mixed_number_rules.h"
#include "sheets/fractions/stacked_fraction.h"

namespace {

const QString kNumerator = QStringLiteral("bunsi");
const QString kBar = QStringLiteral("bar");
const QString kDenominator = QStringLiteral("bunbo");

// Problem and answer go into one column list and their texts are found by row and name, so the two
// fractions must not share a column name.
RowPage pageOf(const StackedFraction& problem, const StackedFraction& answer)
{
    RowPage p;
    p.columns = problem.columns();
    p.columns.push_back(BracketColumn(4500, UsualBracket(), UsualBracket()));
    for (RowColumn& c : answer.columns())
        p.columns.push_back(std::move(c));
    p.tops = FractionRowTops();
    p.printYs = FractionRowYs();
    return p;
}

// Builds both kinds on one pattern: draw supplies the rows of captions, problem writes them, and
// the answer step reads them back and passes each row through answerOf. g1 and g2 differ only in
// the arguments.
KindEntry entryOf(KindWindow window, const QString& instruction, const StackedFraction& problem,
                  const StackedFraction& answer, FractionRows (*draw)(),
                  FractionCaptions (*answerOf)(const FractionCaptions&))
{
    SheetRules rules;
    rules.draw = [problem, draw] {
        const FractionRows rows = draw();
        RowTexts t;
        for (int i = 0; i < kSheetRows; ++i)
            problem.write(t, i, rows[size_t(i)]);
        return t;
    };
    // For g1 the whole part is read as empty, as its problem has no whole column; 11 over 4 then
    // becomes the whole part 2 and the fraction 3 over 4.
    rules.answer = [problem, answer, answerOf](const RowTexts& c) {
        RowTexts t;
        for (int i = 0; i < kSheetRows; ++i)
            answer.write(t, i, answerOf(problem.read(c, i)));
        return t;
    };
    return {std::move(window), {FractionLine(instruction)}, std::nullopt, pageOf(problem, answer), std::move(rules)};
}

} // namespace

// Holds the window settings that g1 to g5 share. The caller gets its own value and may still
// change it, as g2 and g3 do with answerLeft.
KindWindow FractionWindow(const char* code, const char* caption, const char* heading)
{
    KindWindow w = Window(code, caption, heading, 720);
    w.scrollLeft = 8415;
    w.answerTop = 1215;
    w.printHeadingX = 17;
    return w;
}

InstructionLine FractionLine(const QString& text)
{
    return FirstLine(text, 0, 0);
}

KindEntry G1Kind()
{
    StackedFraction problem = ProblemFraction({}, kNumerator, kBar, kDenominator, 1200);
    // A numerator of 10 or more moves from 28 to 26 mm, while the denominator stays at 28 because
    // columns() gives it no wide x. The whole part's x goes unused, as there is no whole column.
    problem.onPaper(kNotPrinted, 28, 25, 35).numeratorWideX = 26;
    StackedFraction answer = AnswerFraction(true, 5600);
    answer.onPaper(103, 110, 108, 116).wholeWideX = 100;
    // Puts ansbunsi ahead of ans in the column list, and so in the print order.
    answer.numeratorFirst = true;
    return entryOf(FractionWindow("g1", "仮分数→帯分数", "分数（１）"),
                   QStringLiteral("☆次の仮分数を帯分数か整数に直しましょう。"), problem, answer, DrawImproperRows,
                   ImproperAnswer);
}

KindEntry G2Kind()
{
    StackedFraction problem = ProblemFraction(QStringLiteral("obi"), kNumerator, kBar, kDenominator, 1600);
    problem.onPaper(28, 35, 33, 42).numeratorFirst = true;
    problem.restyleWhole = false;
    // No whole part: the answer is the improper fraction, its bar on
    // every row.
    StackedFraction answer = AnswerFraction(false, 5200);
    answer.onPaper(kNotPrinted, 103, 100, 110).numeratorWideX = 101;
    // Has to come after AnswerFraction, which switches this on.
    answer.lineWhenCaptioned = false;
    KindWindow w = FractionWindow("g2", "帯分数→仮分数", "分数（２）");
    w.answerLeft = 8655;
    return entryOf(std::move(w), QStringLiteral("☆次の帯分数を仮分数に直しましょう。"), problem, answer,
                   DrawMixedRows, MixedAnswer);
}
