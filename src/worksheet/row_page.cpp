/*
 * Runs the ten rows of a worksheet from a table of columns and a set of rules. The column makers
 * fill the table, and RowSheet::build creates the labels that the later steps place, style, fill,
 * print and scroll. Those steps share cells_, indexed by column and then row, where a null marks a
 * row without a label, so build must come first. Draws and answers travel as RowTexts keyed by
 * column name; answers are worked out from the captions on the labels, not from a stored problem.
 */
#include "worksheet/row_page.h"

#include "page/print_page.h"
#include "worksheet/numbers.h"
#include "worksheet/worksheet_form.h"

#include <algorithm>

// The base of the other makers here: it sets name, places and design, and leaves the remaining
// settings at RowColumn's defaults.
RowColumn ProblemColumn(QString name, PerRow<int> left, PerRow<PaperX> paperX, LabelDesign design)
{
    RowColumn c;
    c.labels.name = std::move(name);
    c.screen.left = left;
    c.paper.x = paperX;
    c.design.all = std::move(design);
    return c;
}

RowColumn SignColumn(QString name, PerRow<int> left, PerRow<PaperX> paperX, LabelDesign design)
{
    RowColumn c = ProblemColumn(std::move(name), left, paperX, std::move(design));
    c.screen.anchor = PageLabel::Anchor::Centre;
    return c;
}

RowColumn AnswerColumn(QString name, PerRow<int> left, PerRow<PaperX> paperX, LabelDesign design)
{
    RowColumn c = ProblemColumn(std::move(name), left, paperX, std::move(design));
    // Moves the column to the second pass of printRows, which runs when answers are asked for.
    c.paper.withAnswers = true;
    return c;
}

RowColumn BracketColumn(PerRow<int> left, const QString& bracket, const QString& otherDesign)
{
    // On paper the brackets are two separate texts, the opening one at 90 mm and the closing one
    // at 150, whatever the caption holds.
    RowColumn c = ProblemColumn(QStringLiteral("kakko"), left, 90,
                                LabelDesign{otherDesign, QStringLiteral("ＭＳ Ｐゴシック"), 14.25});
    // Row 0 has a design of its own; build uses the other one for rows 1 to 9.
    c.design.first = LabelDesign{bracket, QStringLiteral("ＭＳ ゴシック"), 18};
    // Kept makes writeStartTexts leave the caption alone, and the empty rowFontSize below makes
    // setRowFonts pass the column by.
    c.load.text = RowColumn::Load::Text::Kept;
    c.load.rowFontSize = std::nullopt;
    c.paper.bracketCloseX = 150;
    c.fontButton.restyle = Restyle::None;
    return c;
}

QString UsualBracket()
{
    return QStringLiteral("（\u3000\u3000    \u3000\u3000\u3000\u3000\u3000）");
}

QString InstructionName(size_t k)
{
    // k counts from 0, so k = 0 gives mondai1.
    return QStringLiteral("mondai%1").arg(k + 1);
}

QString& RowTexts::at(int row, const QString& column)
{
    // A row outside the range throws std::out_of_range. A column not yet present is added with an
    // empty text, so the caller can assign through the reference.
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
    // Unlike at(), reading a missing column adds nothing and gives an empty text.
    return {};
}

SheetRules WithEveryRow(SheetRules rules, const QString& column, const QString& text)
{
    // The old draw is moved into the lambda before the new one replaces it. The fixed text is
    // written after the draw and so overrides what the draw gave that column. The rules must
    // already have a draw, since the wrapper calls it untested.
    rules.draw = [draw = std::move(rules.draw), column, text] {
        RowTexts t = draw();
        for (int i = 0; i < kSheetRows; ++i)
            t.at(i, column) = text;
        return t;
    };
    return rules;
}

RowSheet::RowSheet(const RowPage& page, const SheetRules& rules) : page_(page), rules_(rules) {}

std::optional<size_t> RowSheet::indexOf(const QString& name) const
{
    for (size_t k = 0; k < page_.columns.size(); ++k)
        if (page_.columns[k].name() == name)
            return k;
    return std::nullopt;
}

int RowSheet::columnIndex(const QString& name) const
{
    if (const std::optional<size_t> k = indexOf(name))
        return int(*k);
    throw std::logic_error("no row column " + name.toStdString());
}

PageLabel* RowSheet::cell(const QString& column, int row) const
{
    // Both a wrong column name and a row without a label throw here; find() answers null for these
    // instead.
    PageLabel* l = cells_.at(size_t(columnIndex(column))).at(size_t(row));
    if (!l)
        throw std::logic_error("no label " + column.toStdString() + " on row " + std::to_string(row));
    return l;
}

PageLabel* RowSheet::find(const QString& column, int row) const
{
    const std::optional<size_t> k = indexOf(column);
    return k ? cells_[*k].at(size_t(row)) : nullptr;
}

void RowSheet::build(WorksheetForm& form)
{
    // A name that matches no column is an error here, not at the first scroll or answer.
    for (const QString& name : page_.scrollOrder)
        columnIndex(name);
    for (const QString& name : rules_.reads)
        columnIndex(name);
    // Starts with null in each cell; a single-row column fills just its own row, and the loops
    // below skip or test the rest.
    cells_.assign(page_.columns.size(), {});
    for (size_t k = 0; k < page_.columns.size(); ++k) {
        const RowColumn& c = page_.columns[k];
        // The column name is the key in texts and scroll orders, while the array name goes to the
        // form, so two columns can share one label array under different keys.
        const QString& array = c.labels.array.isEmpty() ? c.name() : c.labels.array;
        for (int i = 0; i < kSheetRows; ++i) {
            if (c.labels.singleRow && i != *c.labels.singleRow)
                continue;
            // An index of -1 goes with a label that stands alone. Otherwise the index is shifted
            // by firstIndex: with 10, row 3 gets index 13.
            PageLabel* l = form.addLabel(array, c.labels.singleRow ? -1 : c.labels.firstIndex + i);
            const LabelDesign& d = (i == 0 && c.design.first) ? *c.design.first : c.design.all;
            l->setDesign(d.caption, d.font, d.size);
            l->setAnchor(c.screen.anchor);
            cells_[k][size_t(i)] = l;
        }
    }
}

void RowSheet::writeStartTexts()
{
    // The rules' own state is cleared before any caption is reset.
    if (rules_.clear)
        rules_.clear();
    for (int pass = 0; pass < 2; ++pass) {   // arrays row by row, then the single labels
        for (int i = 0; i < kSheetRows; ++i)
            for (size_t k = 0; k < page_.columns.size(); ++k) {
                const RowColumn& c = page_.columns[k];
                PageLabel* l = cells_[k][size_t(i)];
                // Pass 0 skips the single labels and pass 1 skips the arrays.
                if (!l || c.labels.singleRow.has_value() != (pass == 1))
                    continue;
                switch (c.load.text) {
                case RowColumn::Load::Text::Emptied:
                    l->setCaption(QString());
                    break;
                case RowColumn::Load::Text::Given:
                    l->setCaption(c.load.given[i]);
                    break;
                case RowColumn::Load::Text::Kept:
                    break;
                }
            }
    }
}

void RowSheet::placeRows()
{
    for (size_t k = 0; k < page_.columns.size(); ++k) {
        const RowColumn& c = page_.columns[k];
        for (int i = 0; i < kSheetRows; ++i)
            if (PageLabel* l = cells_[k][size_t(i)])
                l->moveTwips(c.screen.left[i], page_.tops[i] + c.screen.topOffset);
    }
}

void RowSheet::setRowFonts(const QString& rowFont)
{
    for (int i = 0; i < kSheetRows; ++i)
        for (size_t k = 0; k < page_.columns.size(); ++k) {
            const RowColumn& c = page_.columns[k];
            PageLabel* l = cells_[k][size_t(i)];
            // A column without a rowFontSize keeps both the font name and the size it has.
            if (!l || !c.load.rowFontSize)
                continue;
            l->setFontName(rowFont);
            l->setFontSize(WorksheetForm::size(*c.load.rowFontSize));
        }
}

void RowSheet::writeTexts(const RowTexts& texts)
{
    // cell() throws for a text without a label, so a rule that names a wrong column fails loudly;
    // texts written before that point stay.
    for (int i = 0; i < kSheetRows; ++i)
        for (const auto& [column, text] : texts.row(i))
            cell(column, i)->setCaption(text);
}

void RowSheet::drawProblems()
{
    if (rules_.draw)
        writeTexts(rules_.draw());
}

RowTexts RowSheet::captions() const
{
    RowTexts t;
    for (size_t k = 0; k < page_.columns.size(); ++k)
        for (int i = 0; i < kSheetRows; ++i)
            if (PageLabel* l = cells_[k][size_t(i)])
                t.at(i, page_.columns[k].name()) = l->caption();
    return t;
}

void RowSheet::fillAnswers()
{
    // captions() copies the texts before writeTexts changes any label, so the answer rule works
    // from one consistent state.
    if (rules_.answer)
        writeTexts(rules_.answer(captions()));
}

void RowSheet::printCell(PrintPage& page, const RowColumn& c, int row, const QString& text) const
{
    const RowColumn::Paper& p = c.paper;
    // x is dereferenced untested: printRowTexts passes on just the columns that have a paper place
    // on this row.
    const double x = *p.x[row];
    const double y = page_.printYs[row] + p.dy;
    if (p.line) {
        // An empty caption drops the line where whenCaptioned is set; otherwise the line is drawn
        // regardless of the text.
        if (p.line->whenCaptioned && text.isEmpty())
            return;
        page.setPenWidth(p.line->penWidth);
        page.line(x, y, p.line->endX, y);
        return;
    }
    page.setFontSize(WorksheetForm::size(p.sizeOffset[row]));
    if (p.bracketCloseX) {
        page.text(x, y, QStringLiteral("（"));
        page.text(*p.bracketCloseX, y, QStringLiteral("）"));
        return;
    }
    // Two-digit values can start at a different place: "12" prints at wideX, "9" at x. The test is
    // on the value, so an empty text reads as 0 and a negative number also stays at x.
    const bool wide = p.wideX && TextValue(text) >= 10;
    page.text(wide ? *p.wideX : x, y, text);
}

void RowSheet::printRowTexts(PrintPage& page, int row, bool answers) const
{
    std::vector<size_t> printed;
    for (size_t k = 0; k < page_.columns.size(); ++k) {
        const RowColumn& c = page_.columns[k];
        if (cells_[k][size_t(row)] && c.paper.withAnswers == answers && c.paper.x[row])
            printed.push_back(k);
    }
    // The sort is stable, so columns with equal x keep their table order. The filter above has
    // already removed the columns whose x is unset, which the comparison dereferences.
    if (page_.printLeftToRight)
        std::stable_sort(printed.begin(), printed.end(), [&](size_t a, size_t b) {
            return *page_.columns[a].paper.x[row] < *page_.columns[b].paper.x[row];
        });
    for (size_t k : printed)
        printCell(page, page_.columns[k], row, cells_[k][size_t(row)]->caption());
}

void RowSheet::printRows(PrintPage& page, bool answers, const std::vector<PrintedLine>& furtherLines) const
{
    for (int i = 0; i < kSheetRows; ++i) {
        // A line prints just before the row it names; one whose beforeRow is outside 0 to 9 is not
        // printed here. Its font size does not carry into the row's texts, as printCell sets the
        // size again before each text.
        for (const PrintedLine& line : furtherLines)
            if (line.beforeRow == i) {
                page.setFontSize(WorksheetForm::size(line.sizeOffset));
                page.text(line.x, line.y, line.text);
            }
        printRowTexts(page, i, false);
    }
    if (!answers)
        return;
    // Answers follow after the problems of all ten rows, not row by row.
    for (int i = 0; i < kSheetRows; ++i)
        printRowTexts(page, i, true);
}

void RowSheet::restyleRows(const QString& fontName, int size)
{
    for (int i = 0; i < kSheetRows; ++i)
        for (size_t k = 0; k < page_.columns.size(); ++k) {
            const RowColumn& c = page_.columns[k];
            PageLabel* l = cells_[k][size_t(i)];
            if (!l)
                continue;
            // NameAndSize takes the size as passed in, while SizeOnly ignores it and works out its
            // own from the column's offset, leaving the font name as it was.
            switch (c.fontButton.restyle) {
            case Restyle::NameAndSize:
                l->setFontName(fontName);
                l->setFontSize(size);
                break;
            case Restyle::SizeOnly:
                l->setFontSize(WorksheetForm::size(c.fontButton.sizeOffset));
                break;
            case Restyle::None:
                break;
            }
        }
}

std::vector<QWidget*> RowSheet::scrollOrder() const
{
    std::vector<int> columns;
    for (const QString& name : page_.scrollOrder)
        columns.push_back(columnIndex(name));
    // No scroll order means table order. A given order is taken as it stands: a column it leaves
    // out is missing from the result, and one named twice appears twice.
    if (columns.empty())
        for (size_t k = 0; k < cells_.size(); ++k)
            columns.push_back(int(k));
    std::vector<QWidget*> order;
    // Labels come column by column, each from row 0 downwards, with the empty cells left out.
    for (int k : columns)
        for (PageLabel* l : cells_[size_t(k)])
            if (l)
                order.push_back(l);
    return order;
}
