/*
 * Turns the description of one fraction into the screen and paper columns of a row page, and
 * carries its captions to and from the page's texts. The two factory functions set the names and
 * the problem or answer defaults, the caller then adjusts paper places and flags, and columns()
 * builds from the result, so a change made after that call does not reach the page. Reading,
 * writing and building use the same column names, and all three skip the whole part when its name
 * is empty.
 */
#include "sheets/fractions/stacked_fraction.h"

namespace {

// Below the baseline: numerator above, bar just above, denominator below.
constexpr int kNumeratorTop = -200;
constexpr int kBarTop = -50;
constexpr int kDenominatorTop = 200;
constexpr int kBarLeft = -200;
constexpr int kWholeRight = -400;
// Paper, from the whole part's y.
constexpr double kNumeratorDy = -5;
constexpr double kLineDy = 3;
constexpr double kDenominatorDy = 4;
constexpr int kBarSize = 6;   // S + 6, on screen only

const LabelDesign kBarDesign{QStringLiteral("―"), QStringLiteral("ＭＳ 明朝"), 15.75};

// Common start of all four columns. The 0 passed as paper x is only a start value; columns() sets
// paper.x on each column it gets from here.
RowColumn number(const StackedFraction& f, const QString& name, int left, int topOffset,
                 PageLabel::Anchor anchor, const QString& design, bool restyled)
{
    RowColumn c = f.answer ? AnswerColumn(name, left, 0, LabelDesign{design}) : ProblemColumn(name, left, 0, LabelDesign{design});
    c.screen.topOffset = topOffset;
    c.screen.anchor = anchor;
    c.fontButton.restyle = restyled ? Restyle::NameAndSize : Restyle::None;
    return c;
}

} // namespace

StackedFraction& StackedFraction::onPaper(PaperX whole, double numerator, double from, double to)
{
    wholeX = whole;
    numeratorX = numerator;
    lineFrom = from;
    lineTo = to;
    return *this;
}

StackedFraction ProblemFraction(const QString& whole, const QString& numerator, const QString& bar,
                                const QString& denominator, int axis)
{
    StackedFraction f;
    f.whole = whole;
    f.numerator = numerator;
    f.bar = bar;
    f.denominator = denominator;
    f.axis = axis;
    return f;
}

StackedFraction AnswerFraction(bool withWhole, int axis)
{
    StackedFraction f = ProblemFraction(withWhole ? QStringLiteral("ans") : QString(), QStringLiteral("ansbunsi"),
                                        QStringLiteral("ansbar"), QStringLiteral("ansbunbo"), axis);
    f.answer = true;
    // The answer bars have their own column name but continue the label array bar: row 0 is
    // bar(10) and row 3 is bar(13), clear of elements 0 to 9.
    f.barArray = QStringLiteral("bar");
    f.barIndex = 10;
    f.lineWhenCaptioned = true;
    return f;
}

std::vector<RowColumn> StackedFraction::columns() const
{
    RowColumn num = number(*this, numerator, axis, kNumeratorTop, PageLabel::Anchor::Centre,
                           answer ? QStringLiteral("2") : QStringLiteral("34"), restyleNumbers);
    num.paper.x = numeratorX;
    num.paper.wideX = numeratorWideX;
    num.paper.dy = kNumeratorDy;

    RowColumn den = number(*this, denominator, axis, kDenominatorTop, PageLabel::Anchor::Centre,
                           QStringLiteral("5"), restyleNumbers);
    den.paper.x = numeratorX;
    den.paper.dy = kDenominatorDy;

    RowColumn line = number(*this, bar, axis + kBarLeft, kBarTop, PageLabel::Anchor::Left, {}, false);
    line.design.all = kBarDesign;
    line.labels.array = barArray;
    line.labels.firstIndex = barIndex;
    // An answer's bar keeps the load setting that AnswerColumn gave it; only a problem's bar gets
    // a fixed text.
    if (!answer) {
        line.load.text = RowColumn::Load::Text::Given;
        line.load.given = FractionBar();
    }
    line.load.rowFontSize = kBarSize;
    // Replaces the Restyle::None that number() set, so it must stay after that call.
    line.fontButton = {restyleBar ? Restyle::SizeOnly : Restyle::None, kBarSize};
    line.paper.x = lineFrom;
    line.paper.dy = kLineDy;
    line.paper.line = RowColumn::Paper::Line{lineTo, 2, lineWhenCaptioned};

    std::vector<RowColumn> cols;
    if (!whole.isEmpty()) {
        RowColumn w = number(*this, whole, axis + kWholeRight, 0, PageLabel::Anchor::Right,
                             QStringLiteral("3"), restyleWhole);
        w.paper.x = wholeX;
        w.paper.wideX = wholeWideX;
        cols.push_back(w);
    }
    // The order becomes whole, numerator, bar, denominator, or numerator, whole, bar, denominator
    // with numeratorFirst. Without a whole part the list is still empty here, so both positions
    // are the same.
    cols.insert(numeratorFirst ? cols.begin() : cols.end(), num);
    cols.push_back(line);
    cols.push_back(den);
    return cols;
}

FractionCaptions StackedFraction::read(const RowTexts& texts, int row) const
{
    // Filled by position, so the order must match the members of FractionCaptions.
    return {whole.isEmpty() ? QString() : texts(row, whole), texts(row, numerator), texts(row, bar),
            texts(row, denominator)};
}

void StackedFraction::write(RowTexts& texts, int row, const FractionCaptions& c) const
{
    if (!whole.isEmpty())
        texts.at(row, whole) = c.whole;
    texts.at(row, numerator) = c.numerator;
    texts.at(row, bar) = c.bar;
    texts.at(row, denominator) = c.denominator;
}

PerRow<int> FractionRowTops()
{
    return PerRow<int>::even(2000, 1000);
}

PerRow<double> FractionRowYs()
{
    // Row 3 has its whole part at 45 + 3 × 20 = 105 mm, which puts its numerator at 100, its line
    // at 108 and its denominator at 109.
    return PerRow<double>::even(45, 20);
}
