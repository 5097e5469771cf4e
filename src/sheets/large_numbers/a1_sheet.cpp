#include "sheets/large_numbers/a1_sheet.h"

#include "settings/shared_settings.h"
#include "sheets/large_numbers/a1_rules.h"
#include "page/print_page.h"
#include "worksheet/row_page.h"
#include "worksheet/worksheet_form.h"

namespace {

const QString kQ = QStringLiteral("Q");
const QString kAns = QStringLiteral("ans");
const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");

// "（", 2 ideographic spaces, 55 blanks, 3 ideographic spaces, 5 blanks,
// 7 ideographic spaces, "）": 74 characters wide enough for a sixteen-digit answer.
QString bracketText()
{
    const QChar wide(0x3000);
    return QStringLiteral("（") + QString(2, wide) + QString(55, ' ') + QString(3, wide)
        + QString(5, ' ') + QString(7, wide) + QStringLiteral("）");
}

RowPage a1Page()
{
    RowPage p;
    RowColumn q = ProblemColumn(kQ, 300, 15, {QStringLiteral("question"), kPGothic});
    q.size = -6;
    // The bracket stands under its problem; all ten keep this design font,
    // which the load does not copy on a1.
    RowColumn kakko = BracketColumn(300, bracketText(), QString());
    kakko.topOffset = 400;
    kakko.firstDesign->font = kPGothic;
    kakko.firstDesign->size = 14.25;
    RowColumn ans = AnswerColumn(kAns, 450, kNotPrinted, {QStringLiteral("兆億万"), QStringLiteral("ＤＦＧ教科書体W4")});
    ans.topOffset = 450;
    ans.size = -6;
    ans.restyle = Restyle::None;   // the answers keep the load's font
    p.columns = {q, kakko, ans};
    // Rows 0 to 4 stand under mondai1, rows 5 to 9 under mondai2.
    p.tops = {1500, 2500, 3500, 4500, 5500, 7300, 8300, 9300, 10300, 11300};
    p.instructions = {QStringLiteral("☆次の数を読みましょう。"), QStringLiteral("☆数字で書きましょう。")};
    return p;
}

SheetRules a1Rules()
{
    SheetRules r;
    r.draw = [] {
        RowTexts t;
        for (int i = 0; i < a1::kRows; ++i)
            t.at(i, kQ) = a1::DrawRow(a1::keta(), i);
        return t;
    };
    // The answers come from the digit table, not from the captions.
    r.answer = [](const RowTexts&) {
        RowTexts t;
        for (int i = 0; i < a1::kRows; ++i)
            t.at(i, kAns) = a1::AnswerText(a1::keta(), i);
        return t;
    };
    return r;
}

// a1's own: the digit table is emptied with the labels, and its paper rows
// put each bracket under its problem, the kanji problems at a smaller size.
class A1Sheet : public RowSheet {
public:
    A1Sheet() : RowSheet(a1Page(), a1Rules()) {}

    void clearTexts(WorksheetForm& form) override
    {
        a1::keta().clear();
        RowSheet::clearTexts(form);
    }

    void printRows(WorksheetForm& form, PrintPage& page) override
    {
        // The reading rows print at S, the longer kanji problems at S - 5.
        auto printRow = [&](int r, double top, double bracketTop) {
            page.text(15, top, cell(kQ, r)->caption());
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
            page.text(25, 49 + 18 * r, cell(kAns, r)->caption());
        for (int r = 5; r < a1::kRows; ++r)
            page.text(20, 154 + 18 * (r - 5), cell(kAns, r)->caption());
    }
};

} // namespace

std::unique_ptr<SheetKind> MakeA1Sheet()
{
    return std::make_unique<A1Sheet>();
}
