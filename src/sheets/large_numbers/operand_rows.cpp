/*
 * Builds, places, styles and prints ten rows of labels from one layout table. The labels belong to
 * the form: build creates them under a name and row index, and the later steps fetch them again by
 * that pair, so build has to come first. The column list drives fonts and printing, while two
 * separate name lists fix the order of creation and of setting the Tops. Every operand name
 * therefore has to appear both in the columns and in the scroll order.
 */
#include "sheets/large_numbers/operand_rows.h"
#include "sheets/design_labels.h"

#include "settings/shared_settings.h"
#include "worksheet/print_page.h"
#include "worksheet/worksheet_form.h"

#include <stdexcept>

namespace {

// What the window's design gives the labels before the load replaces it;
// none of it is ever seen.
const QString kDesignFont = QStringLiteral("ＭＳ 明朝");
const QString kDesignAnswerFont = QStringLiteral("ＤＦＧ教科書体W4");
constexpr double kDesignSize = 9.75;
const QString kDesignOtherBrackets = QStringLiteral("（　　　　　     　　　　　　　）");

} // namespace

void OperandRowsSheet::build(WorksheetForm& form)
{
    // The frame scrolls the page elements in the order they are made, so the
    // arrays are made one after the other in their scroll order.
    for (const QString& name : layout_.scrollOrder) {
        // A name in scrollOrder without a column throws here, while the page is still being built.
        const OperandColumn& c = column(name);
        for (int i = 0; i < kRows; ++i) {
            PageLabel* l = form.addLabel(c.name, i);
            l->setDesign(c.designCaption, kDesignFont, kDesignSize);
            if (c.centred)
                l->setAnchor(PageLabel::Anchor::Centre);
        }
    }
    // Brackets and answers are made after the operands, so they also scroll after them.
    AddDesignBrackets(form, layout_.bracketCaption, kDesignOtherBrackets);
    AddDesignAnswers(form, kDesignAnswerFont);
}

const OperandColumn& OperandRowsSheet::column(const QString& name) const
{
    for (const OperandColumn& c : layout_.columns)
        if (c.name == name)
            return c;
    // Names come from the layout table and not from the user, so a miss is a programming error and
    // not an empty result.
    throw std::logic_error("no row column " + name.toStdString());
}

// Lefts are set row by row, Tops array by array in the layout's order. rowTop runs from 2000 for
// row 0 to 11000 for row 9.
void OperandRowsSheet::placeRows(WorksheetForm& form)
{
    for (int i = 0; i < kRows; ++i) {
        for (const OperandColumn& c : layout_.columns)
            form.at(c.name, i)->setLeft(c.left);
        form.at("kakko", i)->setLeft(kBracketLeft);
        form.at("ans", i)->setLeft(kAnswerLeft);
    }
    // A copy, so that adding kakko and ans leaves the stored layout unchanged if the rows are
    // placed again.
    std::vector<QString> order = layout_.topOrder;
    order.push_back("kakko");
    order.push_back("ans");
    for (const QString& name : order)
        for (int i = 0; i < kRows; ++i)
            form.at(name, i)->setTop(rowTop(i));
}

// Only the operand and answer labels take the row font; the brackets are not touched here, and
// mondai1 gets just its caption.
void OperandRowsSheet::setFontsAndTexts(WorksheetForm& form, const QString& rowFont)
{
    for (int i = 0; i < kRows; ++i) {
        auto style = [&](const QString& name) {
            PageLabel* l = form.at(name, i);
            l->setFontName(rowFont);
            l->setFontSize(WorksheetForm::size(0));
        };
        for (const OperandColumn& c : layout_.columns)
            style(c.name);
        style("ans");
    }
    form.at("mondai1")->setCaption(layout_.instruction);
}

void OperandRowsSheet::printRows(WorksheetForm& form, PrintPage& page)
{
    page.setFontSize(WorksheetForm::size(0));
    for (int i = 0; i < kRows; ++i) {
        for (const OperandColumn& c : layout_.columns)
            page.text(c.printX, printY(i), form.at(c.name, i)->caption());
        // The brackets are drawn as two fixed characters, not from kakko's caption, so the space
        // between 90 and 150 stays free for the answer at 100.
        page.text(90, printY(i), QStringLiteral("（"));
        page.text(150, printY(i), QStringLiteral("）"));
    }
    // The flag is read at print time, and the answers are drawn in a second pass after all ten
    // rows.
    if (SharedSettings().AnswerFlag == 1) {
        for (int i = 0; i < kRows; ++i)
            page.text(100, printY(i), form.at("ans", i)->caption());
    }
}
