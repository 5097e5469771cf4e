/*
 * Turns the description of one fraction into row-page columns and moves its captions in and out of
 * a row's texts. A factory fills in names, role and axis, onPaper adds the paper positions, and
 * columns() then combines both into screen and print settings. Changes to the struct after
 * columns() has run do not reach the columns already built. read() and write() use the same names,
 * so a fraction written to a row can be read back from it.
 */
#include "sheets/fractions/stacked_fraction.h"

namespace {

// Below the baseline: numerator above, bar just above, denominator below.
constexpr int kNumeratorTop = -200;
// With a row top of 2000, the numerator stands at 1800, the bar at 1950 and the denominator at
// 2200.
constexpr int kBarTop = -50;
constexpr int kDenominatorTop = 200;
constexpr int kBarLeft = -200;
constexpr int kWholeRight = -400;
// Paper, from the whole part's y.
constexpr double kNumeratorDy = -5;
// On the first paper row, at 45 mm, the numerator is at 40, the line at 48 and the denominator at
// 49.
constexpr double kLineDy = 3;
constexpr double kDenominatorDy = 4;
constexpr int kBarSize = 6;   // S + 6, on screen only

const LabelDesign kBarDesign{QStringLiteral("―"), QStringLiteral("ＭＳ 明朝"), 15.75};

// Fills the screen side that the parts share; paper positions are added by columns(). What left
// means depends on the anchor: a left edge, a centre or a right edge. The bar starts from here
// too, but has its design and restyling replaced.
RowColumn number(const StackedFraction& f, const QString& name, int left, int topOffset,
                 PageLabel::Anchor anchor, const QString& design, bool restyled)
{
    RowColumn c;
    c.name = name;
    c.role = f.role;
    c.left = left;
    c.topOffset = topOffset;
    c.anchor = anchor;
    c.design = LabelDesign{design};
    c.restyle = restyled ? Restyle::NameAndSize : Restyle::None;
    return c;
}

} // namespace

// Returns the object itself so that further settings can be chained. The wide positions are not
// touched and keep their defaults unless set separately.
StackedFraction& StackedFraction::onPaper(double whole, double numerator, double from, double to)
{
    wholeX = whole;
    numeratorX = numerator;
    lineFrom = from;
    lineTo = to;
    return *this;
}

// Leaves the role and paper fields at their defaults, so onPaper has to follow before the columns
// are built.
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
    f.role = ColumnRole::Answer;
    f.barArray = QStringLiteral("bar");
    // The problem's bars take elements 0 to 9 of the same label array, so the answer bar of row 3
    // is bar(13). A lower start would make the two overlap.
    f.barIndex = 10;
    f.lineWhenCaptioned = true;
    return f;
}

std::vector<RowColumn> StackedFraction::columns() const
{
    const bool answer = role == ColumnRole::Answer;
    RowColumn num = number(*this, numerator, axis, kNumeratorTop, PageLabel::Anchor::Centre,
                           answer ? QStringLiteral("2") : QStringLiteral("34"), restyleNumbers);
    num.printX = numeratorX;
    num.printWideX = numeratorWideX;
    num.printDy = kNumeratorDy;

    RowColumn den = number(*this, denominator, axis, kDenominatorTop, PageLabel::Anchor::Centre,
                           QStringLiteral("5"), restyleNumbers);
    den.printX = numeratorX;
    den.printDy = kDenominatorDy;

    RowColumn line = number(*this, bar, axis + kBarLeft, kBarTop, PageLabel::Anchor::Left, {}, false);
    line.design = kBarDesign;
    line.array = barArray;
    line.firstIndex = barIndex;
    // A problem's bar is visible from the start; an answer's stays blank until the answer is
    // written.
    line.startText = answer ? QString() : FractionBar();
    line.size = kBarSize;
    // Size alone is restyled, so the bar keeps the font of kBarDesign.
    line.restyle = restyleBar ? Restyle::SizeOnly : Restyle::None;
    line.restyleOffset = kBarSize;
    line.printX = lineFrom;
    line.printDy = kLineDy;
    line.printLine = RowColumn::Line{lineTo, 2, lineWhenCaptioned};

    std::vector<RowColumn> cols;
    if (!whole.isEmpty()) {
        RowColumn w = number(*this, whole, axis + kWholeRight, 0, PageLabel::Anchor::Right,
                             QStringLiteral("3"), restyleWhole);
        w.printX = wholeX;
        w.printWideX = wholeWideX;
        cols.push_back(w);
    }
    // At this point the list holds the whole part or nothing, so the numerator lands before or
    // after it; without a whole part both choices agree. This must come before the bar and
    // denominator are added, or end() would place the numerator behind them.
    cols.insert(numeratorFirst ? cols.begin() : cols.end(), num);
    cols.push_back(line);
    cols.push_back(den);
    return cols;
}

FractionCaptions StackedFraction::read(const RowTexts& texts, int row) const
{
    // The values follow the field order of FractionCaptions: whole, numerator, bar, denominator.
    // All are strings, so a swap would compile unnoticed.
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
    // The last of the ten rows is at 2000 + 9 × 1000 = 11000.
    return PerRow<int>::even(2000, 1000);
}

PerRow<double> FractionRowYs()
{
    return PerRow<double>::even(45, 20);
}

QString FractionBracket()
{
    // "（", two ideographic spaces, four blanks, five ideographic spaces, "）".
    return QStringLiteral("（\u3000\u3000    \u3000\u3000\u3000\u3000\u3000）");
}
