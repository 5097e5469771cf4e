#include "sheets/large_numbers/a1_sheet.h"

#include "settings/shared_settings.h"
#include "sheets/large_numbers/a1_rules.h"
#include "worksheet/print_page.h"
#include "worksheet/worksheet_form.h"

namespace {

const QString kQ = QStringLiteral("Q");
const QString kKakko = QStringLiteral("kakko");
const QString kAns = QStringLiteral("ans");

// "（", 2 ideographic spaces, 55 blanks, 3 ideographic spaces, 5 blanks,
// 7 ideographic spaces, "）": 74 characters wide enough for a sixteen-digit answer.
QString bracketText()
{
    const QChar wide(0x3000);
    return QStringLiteral("（") + QString(2, wide) + QString(55, ' ') + QString(3, wide)
        + QString(5, ' ') + QString(7, wide) + QStringLiteral("）");
}

// Rows 0 to 4 stand under mondai1, rows 5 to 9 under mondai2.
int rowTop(int row)
{
    return row < 5 ? 1500 + 1000 * row : 7300 + 1000 * (row - 5);
}

} // namespace

void A1Sheet::build(WorksheetForm& form)
{
    // Creation order is the scroll order: Q, then kakko, then ans.
    for (int i = 0; i < a1::kRows; ++i) {
        PageLabel* q = form.addLabel(kQ, i);
        q->setDesign(QStringLiteral("question"), QStringLiteral("ＭＳ Ｐゴシック"), 9.75);
    }
    // Only kakko(0) carries the design text; the load copies it to the others.
    // All ten keep this design font, which the load does not copy on a1.
    for (int i = 0; i < a1::kRows; ++i) {
        PageLabel* k = form.addLabel(kKakko, i);
        k->setDesign(i == 0 ? bracketText() : QString(), QStringLiteral("ＭＳ Ｐゴシック"), 14.25);
    }
    for (int i = 0; i < a1::kRows; ++i) {
        PageLabel* a = form.addLabel(kAns, i);
        a->setDesign(QStringLiteral("兆億万"), QStringLiteral("ＤＦＧ教科書体W4"), 9.75);
    }
}

void A1Sheet::clearTexts(WorksheetForm& form)
{
    a1::keta().clear();
    SheetKind::clearTexts(form);
}

void A1Sheet::placeRows(WorksheetForm& form)
{
    for (int i = 0; i < a1::kRows; ++i) {
        form.at(kKakko, i)->setLeft(300);
        form.at(kQ, i)->setLeft(300);
        form.at(kAns, i)->setLeft(450);
    }
    for (int i = 0; i < a1::kRows; ++i) {
        form.at(kQ, i)->setTop(rowTop(i));
        form.at(kKakko, i)->setTop(rowTop(i) + 400);
        form.at(kAns, i)->setTop(rowTop(i) + 450);
    }
}

void A1Sheet::setFontsAndTexts(WorksheetForm& form, const QString& rowFont)
{
    for (int i = 0; i < a1::kRows; ++i) {
        for (const QString& name : {kQ, kAns}) {
            PageLabel* l = form.at(name, i);
            l->setFontName(rowFont);
            l->setFontSize(WorksheetForm::size(-6));
        }
    }
    form.at(QStringLiteral("mondai1"))->setCaption(QStringLiteral("☆次の数を読みましょう。"));
    form.at(QStringLiteral("mondai2"))->setCaption(QStringLiteral("☆数字で書きましょう。"));
}

void A1Sheet::drawProblems(WorksheetForm& form)
{
    for (int r = 0; r < a1::kRows; ++r)
        form.at(kQ, r)->setCaption(a1::DrawRow(a1::keta(), r));
}

void A1Sheet::fillAnswers(WorksheetForm& form)
{
    for (int r = 0; r < a1::kRows; ++r)
        form.at(kAns, r)->setCaption(a1::AnswerText(a1::keta(), r));
}

void A1Sheet::printRows(WorksheetForm& form, PrintPage& page)
{
    // The reading rows print at S, the longer kanji problems at S - 5.
    auto printRow = [&](int r, double top, double bracketTop) {
        page.text(15, top, form.at(kQ, r)->caption());
        page.text(15, bracketTop, QStringLiteral("（"));
        page.text(150, bracketTop, QStringLiteral("）"));
    };
    page.setFontSize(WorksheetForm::size(0));
    for (int r = 0; r < 5; ++r)
        printRow(r, 40 + 18 * r, 49 + 18 * r);
    form.printInstruction(page, QStringLiteral("mondai2"));
    page.setFontSize(WorksheetForm::size(-5));
    for (int r = 5; r < a1::kRows; ++r)
        printRow(r, 145 + 18 * (r - 5), 154 + 18 * (r - 5));

    if (SharedSettings().AnswerFlag != 1)
        return;
    page.setFontSize(WorksheetForm::size(-5));
    for (int r = 0; r < 5; ++r)
        page.text(25, 49 + 18 * r, form.at(kAns, r)->caption());
    for (int r = 5; r < a1::kRows; ++r)
        page.text(20, 154 + 18 * (r - 5), form.at(kAns, r)->caption());
}
