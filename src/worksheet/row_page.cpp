/*
 * Turns a page's table of columns into ten rows of labels and carries out each later step by
 * walking that table. build has to run first: it fills cells_, a grid of label pointers by column
 * and row, and the other hooks skip the places it left null. The captions themselves hold the
 * sheet's content. Drawing writes them by column name, answering reads them back and writes the
 * results the same way, and printing takes whatever they show at that moment.
 */
#include "worksheet/row_page.h"

#include "settings/shared_settings.h"
#include "page/print_page.h"
#include "worksheet/numbers.h"
#include "worksheet/worksheet_form.h"

#include <algorithm>

namespace {

// The order of the tests is the rule: keepsText beats startText, and startText beats the role. No
// value means "leave the caption alone", while an empty string erases it. A bracket column without
// startText gets no value, so kakko(0) still holds its design text when the form copies it to the
// others.
std::optional<QString> startTextOf(const RowColumn& c)
{
    if (c.keepsText)
        return std::nullopt;
    if (c.startText)
        return c.startText;
    if (c.role == ColumnRole::Problem || c.role == ColumnRole::Answer)
        return QString();
    return std::nullopt;
}

// The role is tested as well as the flag, so a bracket column never takes the row font, even with
// rowFont left at its default of true.
bool takesRowFont(const RowColumn& c)
{
    return c.rowFont && c.role != ColumnRole::Bracket;
}

// k counts from 0 and the labels from 1: k = 0 gives "mondai1". The form's constructor builds the
// same names, and the two must stay alike.
QString instructionName(size_t k)
{
    return QStringLiteral("mondai%1").arg(k + 1);
}

} // namespace

RowColumn ProblemColumn(QString name, PerRow<int> left, PerRow<double> printX, LabelDesign design)
{
    RowColumn c;
    c.name = std::move(name);
    c.left = left;
    c.printX = printX;
    c.design = std::move(design);
    return c;
}

RowColumn SignColumn(QString name, PerRow<int> left, PerRow<double> printX, LabelDesign design)
{
    RowColumn c = ProblemColumn(std::move(name), left, printX, std::move(design));
    c.anchor = PageLabel::Anchor::Centre;
    return c;
}

// The role alone makes the difference: it moves the column from the first printing pass to the one
// that runs only after answering.
RowColumn AnswerColumn(QString name, PerRow<int> left, PerRow<double> printX, LabelDesign design)
{
    RowColumn c = ProblemColumn(std::move(name), left, printX, std::move(design));
    c.role = ColumnRole::Answer;
    return c;
}

// printX is not set and stays at kNotPrinted; the paper brackets come from the page's bracketOpenX
// and bracketCloseX. With rowFont off and Restyle::None, neither the row font nor the Font button
// touches these labels.
RowColumn BracketColumn(PerRow<int> left, const QString& bracket, const QString& otherDesign)
{
    RowColumn c;
    c.name = QStringLiteral("kakko");
    c.role = ColumnRole::Bracket;
    c.left = left;
    c.firstDesign = LabelDesign{bracket, QStringLiteral("ＭＳ ゴシック"), 18};
    c.design = LabelDesign{otherDesign, QStringLiteral("ＭＳ Ｐゴシック"), 14.25};
    c.rowFont = false;
    c.restyle = Restyle::None;
    return c;
}

QString UsualBracket()
{
    return QStringLiteral("（\u3000\u3000    \u3000\u3000\u3000\u3000\u3000）");
}

// A column not yet set on the row is added with an empty text, so even a mere look through this
// method later makes writeTexts blank that caption. The reference points into a vector: adding
// another column to the same row can invalidate it. A row outside 0 to 9 throws std::out_of_range.
QString& RowTexts::at(int row, const QString& column)
{
    auto& r = rows_.at(size_t(row));
    for (auto& [name, text] : r)
        if (name == column)
            return text;
    r.emplace_back(column, QString());
    return r.back().second;
}

QString RowTexts::operator()(int row, const QString& column) const
{
    for (const auto& [name, text] : rows_.at(size_t(row)))
        if (name == column)
            return text;
    return {};
}

// All ten draws share one RowTexts, so row 4 can look at what rows 0 to 3 received, for example to
// avoid a repeat. The answers go to a column called "ans"; a page without one makes writeTexts
// throw.
SheetRules RowByRow(RowDraw draw, RowAnswer answer)
{
    SheetRules r;
    r.draw = [draw = std::move(draw)] {
        RowTexts t;
        for (int i = 0; i < kSheetRows; ++i)
            draw(i, t);
        return t;
    };
    r.answer = [answer = std::move(answer)](const RowTexts& captions) {
        RowTexts t;
        for (int i = 0; i < kSheetRows; ++i)
            t.at(i, QStringLiteral("ans")) = answer(i, captions);
        return t;
    };
    return r;
}

RowSheet::RowSheet(RowPage page, SheetRules rules) : page_(std::move(page)), rules_(std::move(rules)) {}

int RowSheet::columnIndex(const QString& name) const
{
    for (size_t k = 0; k < page_.columns.size(); ++k)
        if (page_.columns[k].name == name)
            return int(k);
    throw std::logic_error("no row column " + name.toStdString());
}

// Fails loudly instead of returning null: an unknown column, a row outside 0 to 9 and a row on
// which a single column has no label each throw.
PageLabel* RowSheet::cell(const QString& column, int row) const
{
    PageLabel* l = cells_.at(size_t(columnIndex(column))).at(size_t(row));
    if (!l)
        throw std::logic_error("no label " + column.toStdString() + " on row " + std::to_string(row));
    return l;
}

// Runs inside the form's constructor, after the instruction labels exist and before the form looks
// up its brackets. It may therefore use form.at for the mondai lines.
void RowSheet::build(WorksheetForm& form)
{
    form_ = &form;
    const size_t lines = form.kindDefinition().instructionTops.size();
    if (page_.instructions.size() != lines)
        throw std::logic_error("the page's instruction texts do not match its instruction lines");
    if (page_.instructionDesign)
        for (size_t k = 0; k < lines; ++k) {
            const LabelDesign& d = *page_.instructionDesign;
            form.at(instructionName(k))->setDesign(d.caption, d.font, d.size);
        }
    for (const QString& name : page_.scrollOrder)
        columnIndex(name);   // a name that matches no column is an error here, not at the first scroll
    // The empty braces make every pointer null. A column with single set then fills one place and
    // leaves nine null.
    cells_.assign(page_.columns.size(), {});
    for (size_t k = 0; k < page_.columns.size(); ++k) {
        const RowColumn& c = page_.columns[k];
        for (int i = 0; i < kSheetRows; ++i) {
            if (c.single && i != c.singleRow)
                continue;
            // Index -1 gives the bare name. Otherwise firstIndex shifts the element: array "bar"
            // with firstIndex 10 makes bar(13) on row 3.
            PageLabel* l = form.addLabel(c.array.isEmpty() ? c.name : c.array, c.single ? -1 : c.firstIndex + i);
            // firstDesign goes by row, not by element number: with firstIndex 10 it styles element
            // 10.
            const LabelDesign& d = (i == 0 && c.firstDesign) ? *c.firstDesign : c.design;
            l->setDesign(d.caption, d.font, d.size);
            l->setAnchor(c.anchor);
            cells_[k][size_t(i)] = l;
        }
    }
}

void RowSheet::clearTexts(WorksheetForm&)
{
    for (int pass = 0; pass < 2; ++pass) {   // arrays row by row, then the single labels
        for (int i = 0; i < kSheetRows; ++i)
            for (size_t k = 0; k < page_.columns.size(); ++k) {
                const RowColumn& c = page_.columns[k];
                // Pass 0 lets through the columns without single, pass 1 those with it.
                if (c.single != (pass == 1))
                    continue;
                if (const auto text = startTextOf(c))
                    if (PageLabel* l = cells_[k][size_t(i)])
                        l->setCaption(*text);
            }
    }
}

// The Tops set here are the ones the form records after the load as the base for scrolling. A row
// top of 900 with topOffset 45 puts the label at 945.
void RowSheet::placeRows(WorksheetForm&)
{
    for (size_t k = 0; k < page_.columns.size(); ++k) {
        const RowColumn& c = page_.columns[k];
        for (int i = 0; i < kSheetRows; ++i)
            if (PageLabel* l = cells_[k][size_t(i)])
                l->moveTwips(c.left[i], page_.tops[i] + c.topOffset);
    }
}

void RowSheet::setFontsAndTexts(WorksheetForm& form, const QString& rowFont)
{
    for (int i = 0; i < kSheetRows; ++i)
        for (size_t k = 0; k < page_.columns.size(); ++k) {
            const RowColumn& c = page_.columns[k];
            PageLabel* l = cells_[k][size_t(i)];
            if (!l || !takesRowFont(c))
                continue;
            l->setFontName(rowFont);
            l->setFontSize(WorksheetForm::size(c.size));
        }
    for (size_t k = 0; k < page_.instructions.size(); ++k)
        form.at(instructionName(k))->setCaption(page_.instructions[k]);
}

// Touches only the columns set on a row; the rest keep their captions. If a name fails, the texts
// written before it stay.
void RowSheet::writeTexts(const RowTexts& texts)
{
    for (int i = 0; i < kSheetRows; ++i)
        for (const auto& [column, text] : texts.row(i))
            cell(column, i)->setCaption(text);
}

void RowSheet::drawProblems(WorksheetForm&)
{
    if (rules_.draw)
        writeTexts(rules_.draw());
}

// Takes in every column, answers and brackets included, so after a first answer the "ans" texts
// are part of the result too.
RowTexts RowSheet::captions() const
{
    RowTexts t;
    for (size_t k = 0; k < page_.columns.size(); ++k)
        for (int i = 0; i < kSheetRows; ++i)
            if (PageLabel* l = cells_[k][size_t(i)])
                t.at(i, page_.columns[k].name) = l->caption();
    return t;
}

void RowSheet::fillAnswers(WorksheetForm&)
{
    if (rules_.answer)
        writeTexts(rules_.answer(captions()));
}

// A column with printLine never prints its text; the caption then decides at most whether the line
// is drawn.
void RowSheet::printCell(PrintPage& page, const RowColumn& c, int row, const QString& text)
{
    const double y = page_.printYs[row] + c.printDy;
    if (c.printLine) {
        if (c.printLine->whenCaptioned && text.isEmpty())
            return;
        page.setPenWidth(c.printLine->penWidth);
        page.line(c.printX[row], y, c.printLine->endX, y);
        return;
    }
    // "12" has the value 12 and starts at printWideX, "9" starts at the row's own printX, and so
    // does "-12", as the sign counts in the comparison.
    const bool wide = c.printWideX != kNotPrinted && TextValue(text) >= 10;
    page.text(wide ? c.printWideX : c.printX[row], y, text);
}

void RowSheet::printRowTexts(PrintPage& page, int row, bool answers)
{
    std::vector<size_t> printed;
    for (size_t k = 0; k < page_.columns.size(); ++k) {
        const RowColumn& c = page_.columns[k];
        PageLabel* l = cells_[k][size_t(row)];
        // Answer columns pass only in the answer run, problem columns only in the other, brackets
        // in neither.
        if (!l || (c.role == ColumnRole::Answer) != answers || c.role == ColumnRole::Bracket)
            continue;
        if (c.printX[row] == kNotPrinted)
            continue;
        printed.push_back(k);
    }
    // Sorted by printX even where a wide text will start at printWideX. The stable sort keeps
    // columns with the same x in table order.
    if (page_.printLeftToRight)
        std::stable_sort(printed.begin(), printed.end(), [&](size_t a, size_t b) {
            return page_.columns[a].printX[row] < page_.columns[b].printX[row];
        });
    for (size_t k : printed)
        printCell(page, page_.columns[k], row, cells_[k][size_t(row)]->caption());
    // Tied to the problem run, so an answered sheet does not get its brackets twice.
    if (!answers && page_.bracketOpenX >= 0) {
        page.text(page_.bracketOpenX, page_.printYs[row], QStringLiteral("（"));
        page.text(page_.bracketCloseX, page_.printYs[row], QStringLiteral("）"));
    }
}

void RowSheet::printRows(WorksheetForm& form, PrintPage& page)
{
    // Rows and answers print at S in UserFontName, as mondai1 left the page.
    const int size = WorksheetForm::size(0);
    page.setFontSize(size);
    const auto& further = form.kindDefinition().printFurtherLines;
    for (int i = 0; i < kSheetRows; ++i) {
        // A line with beforeRow 5 goes out between rows 4 and 5. printInstruction leaves its own
        // font size on the page, hence the return to the row size afterwards.
        for (const PrintInstruction& p : further)
            if (p.beforeRow == i) {
                form.printInstruction(page, p.name);
                page.setFontSize(size);
            }
        printRowTexts(page, i, false);
    }
    if (SharedSettings().AnswerFlag != 1)
        return;
    page.setFontSize(size);
    for (int i = 0; i < kSheetRows; ++i)
        printRowTexts(page, i, true);
}

void RowSheet::restyleRows(WorksheetForm&, const QString& fontName, int size)
{
    for (int i = 0; i < kSheetRows; ++i)
        for (size_t k = 0; k < page_.columns.size(); ++k) {
            const RowColumn& c = page_.columns[k];
            PageLabel* l = cells_[k][size_t(i)];
            if (!l)
                continue;
            // NameAndSize takes the size passed in and ignores restyleOffset; SizeOnly does the
            // reverse and works its size out from the offset.
            switch (c.restyle) {
            case Restyle::NameAndSize:
                l->setFontName(fontName);
                l->setFontSize(size);
                break;
            case Restyle::SizeOnly:
                l->setFontSize(WorksheetForm::size(c.restyleOffset));
                break;
            case Restyle::None:
                break;
            }
        }
}

std::vector<QWidget*> RowSheet::scrollOrder(WorksheetForm&)
{
    std::vector<int> columns;
    for (const QString& name : page_.scrollOrder)
        columns.push_back(columnIndex(name));
    // Without a list every column scrolls. With one, a column it does not name stays where it is
    // while the others move.
    if (columns.empty())
        for (size_t k = 0; k < cells_.size(); ++k)
            columns.push_back(int(k));
    std::vector<QWidget*> order;
    for (int k : columns)
        for (PageLabel* l : cells_[size_t(k)])
            if (l)
                order.push_back(l);
    return order;
}
