#pragma once
// The stacked fraction as row-page columns: the numerator above a bar and
// the denominator below it, centred on one axis, and the whole part (when
// the fraction has one) ending left of the bar. On paper the numerator and
// denominator are texts and the bar a line. Every fraction of the g sheets,
// problem or answer, is built, read and written here.

#include "sheets/fractions/fraction.h"
#include "worksheet/row_page.h"

struct StackedFraction {
    bool answer = false;   // emptied by the load, printed with the answers
    // Column names; the bar's label array is "bar" unless barArray says
    // otherwise, from element barIndex on row 0. No whole column when empty.
    QString whole;
    QString numerator;
    QString bar;
    QString denominator;
    QString barArray;
    int barIndex = 0;   // the load writes "―" into a problem's bar and empties an answer's

    // Screen: the numerator and the denominator are centred on axis; the bar
    // starts 200 twips left of it and the whole part ends 400 twips left.
    int axis = 0;

    // Paper, in millimetres: the numerator and the denominator at one x,
    // the line below the numerator; the wide x take over for a value of 10
    // or more.
    PaperX wholeX;
    PaperX wholeWideX;
    double numeratorX = 0;
    PaperX numeratorWideX;
    double lineFrom = 0;
    double lineTo = 0;
    bool lineWhenCaptioned = false;   // no line while the bar is empty
    bool numeratorFirst = false;      // the numerator printed before the whole part

    // What the Font button restyles: the whole part, the numerator and
    // denominator (name and size), the bar (size only).
    bool restyleWhole = true;
    bool restyleNumbers = true;
    bool restyleBar = true;

    StackedFraction& onPaper(PaperX wholeX, double numeratorX, double lineFrom, double lineTo);

    // The columns in print order, to be put into a page's column list.
    std::vector<RowColumn> columns() const;

    // The fraction's captions on one row, and the texts that write them.
    // Without a whole column the whole part is neither read nor written.
    FractionCaptions read(const RowTexts& texts, int row) const;
    void write(RowTexts& texts, int row, const FractionCaptions& captions) const;
};

// A problem's fraction (no whole part when whole is empty), and an answer's:
// ans, ansbunsi, ansbunbo and the answer bars bar(10) to bar(19), with no
// line on paper while a bar is empty.
StackedFraction ProblemFraction(const QString& whole, const QString& numerator, const QString& bar,
                                const QString& denominator, int axis);
StackedFraction AnswerFraction(bool withWhole, int axis);

// Row Tops of the fraction pages: baselines 2000 + 1000 i twips; paper
// rows at 45 + 20 i millimetres, the whole parts' y.
PerRow<int> FractionRowTops();
PerRow<double> FractionRowYs();
