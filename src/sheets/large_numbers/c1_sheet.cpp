// The c1 window's page: one number a row, in three groups under their
// instruction lines.

#include "sheets/large_numbers/c1_sheet.h"

#include "sheets/kind_parts.h"

KindEntry C1Kind()
{
    // Font families are looked up by name, so the full-width letters and the ideographic space
    // inside the string belong to it.
    const QString pGothic = QStringLiteral("ＭＳ Ｐゴシック");
    // The same name keys the page's column and the rules' field; RowSheet throws std::logic_error
    // when a text names a column it does not have.
    const QString q = QStringLiteral("Q");
    RowPage page;
    page.columns = {
        ProblemColumn(q, 300, 15, {QStringLiteral("question"), pGothic}),
        // Room for a nine-digit answer between "（" and "）".
        BracketColumn(4500, QStringLiteral("（　　  　　　　　　）"), QStringLiteral("（　　　　　　　　　　　　）")),
        AnswerColumn(kAnswerColumn, 5000, 100, {QStringLiteral("兆億万"), pGothic}),
    };
    // Rows stand 900 twips apart, but 1800 before rows 4 and 7, which leaves room for the lines at
    // 5400 and 9000. The paper places widen there too, from 18 to 28 mm.
    page.tops = {1500, 2400, 3300, 4200, 6000, 6900, 7800, 9600, 10500, 11400};
    page.printYs = {40, 58, 76, 94, 122, 140, 158, 186, 204, 222};

    KindWindow w = Window("c1", "四捨五入", "およその数(1)");
    w.innerLeft = 60;
    w.innerTop = 855;
    InstructionLine first = FirstLine(QStringLiteral("☆千の位で四捨五入しましょう。"), -4, -1);
    first.restyleOffset = -4;
    return {w,
            {first,
             FurtherLine(QStringLiteral("☆四捨五入して、十万の位までのがい数にしましょう。"), 5400, first, 112, 4),
             FurtherLine(QStringLiteral("☆四捨五入して、上から２けたのがい数にしましょう。"), 9000, first, 176, 7)},
            StarDesign(),
            std::move(page),
            FieldRowRules<c1::Problem>({{q, &c1::Problem::number}},
                                       [](int i) { return c1::Problem{c1::DrawNumber(i)}; },
                                       [](int i, const c1::Problem& p) { return c1::Answer(i, p.number); })};
}
