// The d1 window's page: nine label arrays a row, the expression's brackets
// among them, in two layouts.

#include "sheets/expressions/d1_sheet.h"

#include "sheets/expressions/d1_rules.h"
#include "worksheet/row_page.h"

namespace {

// One value for the rows of a op (b op c), another for those of (a op b) op c.
template <typename T>
PerRow<T> layouts(T first, T second)
{
    PerRow<T> r;
    for (int i = 0; i < kSheetRows; ++i)
        r[i] = d1::SecondLayout(i) ? second : first;
    return r;
}

RowColumn rowLabel(const char* name, const char* design, int left1, int left2, double x1, double x2)
{
    // Every row label is left-aligned: its Left is where its text begins.
    return ProblemColumn(QString::fromLatin1(name), layouts(left1, left2), layouts(x1, x2),
                         LabelDesign{QString::fromUtf8(design), QStringLiteral("ＭＳ Ｐゴシック")});
}

RowPage page()
{
    RowPage p;
    RowColumn open = rowLabel("Lkakko", "(", 1700, 500, 39, 20);
    open.startText = QStringLiteral("(");   // written once, before any problem
    RowColumn close = rowLabel("Rkakko", ")", 4100, 2900, 77, 58);
    close.startText = QStringLiteral(")");
    p.columns = {
        rowLabel("LQ", "question", 500, 900, 20, 25),
        rowLabel("enzan1", "＋", 1200, 1500, 32, 39),
        open,
        rowLabel("CQ", "question", 2100, 2100, 46, 46),
        rowLabel("enzan2", "－", 2900, 3200, 58, 63),
        rowLabel("RQ", "question", 3400, 3600, 65, 72),
        close,
        // "（", two ideographic spaces, four blanks, five ideographic spaces, "）".
        BracketColumn(4500, QStringLiteral("（\u3000\u3000    \u3000\u3000\u3000\u3000\u3000）"),
                      QStringLiteral("（\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000）")),
        AnswerColumn(QStringLiteral("ans"), 5000, 100,
                     LabelDesign{QStringLiteral("兆億万"), QStringLiteral("ＭＳ Ｐゴシック")}),
    };
    for (RowColumn& c : p.columns)
        if (c.role != ColumnRole::Bracket)
            c.size = -2;   // S - 2 on screen; S on paper and after the Font button
    p.tops = {1700, 2700, 3700, 4700, 5700, 7500, 8500, 9500, 10500, 11500};
    p.printYs = {45, 63, 81, 99, 117, 150, 168, 186, 204, 222};
    const QString next = QStringLiteral("☆次の計算をしましょう。");
    p.instructions = {next, next};
    p.instructionDesign = LabelDesign{QStringLiteral("☆"), QStringLiteral("ＭＳ 明朝"), 14.25};
    return p;
}

} // namespace

std::unique_ptr<SheetKind> MakeD1Sheet()
{
    SheetRules rules = RowByRow(
        [](int i, RowTexts& t) {
            const d1::Problem p = d1::DrawProblem(i);
            t.at(i, QStringLiteral("LQ")) = p.a;
            t.at(i, QStringLiteral("CQ")) = p.b;
            t.at(i, QStringLiteral("RQ")) = p.c;
            t.at(i, QStringLiteral("enzan1")) = p.op1;
            t.at(i, QStringLiteral("enzan2")) = p.op2;
        },
        [](int i, const RowTexts& c) {
            return d1::Answer(i, c(i, QStringLiteral("LQ")), c(i, QStringLiteral("CQ")), c(i, QStringLiteral("RQ")));
        });
    return std::make_unique<RowSheet>(page(), std::move(rules));
}
