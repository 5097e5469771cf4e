// The c1 window's page: one number a row, in three groups under their
// instruction lines.

#include "sheets/large_numbers/c1_sheet.h"

#include "worksheet/row_page.h"

std::unique_ptr<SheetKind> MakeC1Sheet()
{
    const QString pGothic = QStringLiteral("ＭＳ Ｐゴシック");
    RowPage page;
    page.columns = {
        ProblemColumn(QStringLiteral("Q"), 300, 15, {QStringLiteral("question"), pGothic}),
        // Room for a nine-digit answer between "（" and "）".
        BracketColumn(4500, QStringLiteral("（　　  　　　　　　）"), QStringLiteral("（　　　　　　　　　　　　）")),
        AnswerColumn(QStringLiteral("ans"), 5000, 100, {QStringLiteral("兆億万"), pGothic}),
    };
    // Both place lists are indexed like c1::Rows(). The wider gaps after rows 3 and 6 (4200 to
    // 6000 and 7800 to 9600, on paper 94 to 122 and 158 to 186) hold the second and third
    // instruction lines, which the kind table puts at 5400 and 9000.
    page.tops = {1500, 2400, 3300, 4200, 6000, 6900, 7800, 9600, 10500, 11400};
    page.printYs = {40, 58, 76, 94, 122, 140, 158, 186, 204, 222};
    page.instructions = {QStringLiteral("☆千の位で四捨五入しましょう。"),
                         QStringLiteral("☆四捨五入して、十万の位までのがい数にしましょう。"),
                         QStringLiteral("☆四捨五入して、上から２けたのがい数にしましょう。")};
    page.instructionDesign = LabelDesign{QStringLiteral("☆"), QStringLiteral("ＭＳ 明朝"), 14.25};

    // The answer is worked out from the caption in Q(i) alone, so no drawn number is kept beside
    // the page: 34999 in row 0 gives 30000.
    SheetRules rules = RowByRow([](int i, RowTexts& t) { t.at(i, QStringLiteral("Q")) = c1::DrawNumber(i); },
                                [](int i, const RowTexts& c) { return c1::Answer(i, c(i, QStringLiteral("Q"))); });
    return std::make_unique<RowSheet>(std::move(page), std::move(rules));
}
