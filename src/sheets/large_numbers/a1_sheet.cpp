#include "sheets/large_numbers/a1_sheet.h"

#include "sheets/kind_parts.h"
#include "sheets/large_numbers/a1_rules.h"

namespace {

const QString kQ = QStringLiteral("Q");
const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");

// "（", 2 ideographic spaces, 55 blanks, 3 ideographic spaces, 5 blanks,
// 7 ideographic spaces, "）": 74 characters wide enough for a sixteen-digit answer.
QString bracketText()
{
    const QChar wide(0x3000);
    return QStringLiteral("（") + QString(2, wide) + QString(55, ' ') + QString(3, wide)
        + QString(5, ' ') + QString(7, wide) + QStringLiteral("）");
}

RowPage page()
{
    // On paper the reading rows print at S, the longer kanji problems at
    // S - 5; each bracket and answer stands 9 mm under its problem.
    const PerRow<int> rowSizes = PerRow<int>::blocks(0, -5);
    RowPage p;
    RowColumn q = ProblemColumn(kQ, 300, 15, {QStringLiteral("question"), kPGothic});
    q.load.rowFontSize = -6;
    q.paper.sizeOffset = rowSizes;
    // The bracket stands under its problem; all ten keep this design font,
    // which the load does not copy on a1.
    RowColumn kakko = BracketColumn(300, bracketText(), QString());
    kakko.screen.topOffset = 400;
    kakko.design.first->font = kPGothic;
    kakko.design.first->size = 14.25;
    kakko.paper.x = 15;
    kakko.paper.dy = 9;
    kakko.paper.sizeOffset = rowSizes;
    RowColumn ans = AnswerColumn(kAnswerColumn, 450, PerRow<PaperX>::blocks(25, 20),
                                 {QStringLiteral("兆億万"), QStringLiteral("ＤＦＧ教科書体W4")});
    ans.screen.topOffset = 450;
    ans.load.rowFontSize = -6;
    ans.paper.dy = 9;
    ans.paper.sizeOffset = -5;
    ans.fontButton.restyle = Restyle::None;   // the answers keep the load's font
    p.columns = {q, kakko, ans};
    // Rows 0 to 4 stand under mondai1, rows 5 to 9 under mondai2.
    p.tops = {1500, 2500, 3500, 4500, 5500, 7300, 8300, 9300, 10300, 11300};
    p.printYs = {40, 58, 76, 94, 112, 145, 163, 181, 199, 217};
    return p;
}

SheetRules rules()
{
    SheetRules r;
    // The digit table is emptied with the labels.
    r.clear = [] { a1::keta().clear(); };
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
            t.at(i, kAnswerColumn) = a1::AnswerText(a1::keta(), i);
        return t;
    };
    return r;
}

} // namespace

KindEntry A1Kind()
{
    KindWindow w = Window("a1", "大きな数のしくみ", "大きな数（１）");
    w.bracketCopyTakesFont = false;
    const InstructionLine first = FirstLine(QStringLiteral("☆次の数を読みましょう。"), 0, 2);
    return {w,
            {first, FurtherLine(QStringLiteral("☆数字で書きましょう。"), 6800, first, 135, 5)},
            std::nullopt,
            page(),
            rules()};
}
