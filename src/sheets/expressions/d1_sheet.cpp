// The d1 window's page: nine label arrays a row, the expression's brackets
// among them, in two layouts.

#include "sheets/expressions/d1_sheet.h"

#include "sheets/expressions/d1_rules.h"
#include "sheets/kind_parts.h"
#include "sheets/signs.h"
#include "sheets/two_operand_page.h"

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

RowColumn rowLabel(const QString& name, const QString& design, int left1, int left2, double x1, double x2)
{
    // Every row label is left-aligned: its Left is where its text begins, at
    // S - 2 on the screen; S on paper and after the Font button.
    RowColumn c = ProblemColumn(name, layouts(left1, left2), layouts<PaperX>(x1, x2),
                                LabelDesign{design, QStringLiteral("ＭＳ Ｐゴシック")});
    c.load.rowFontSize = -2;
    return c;
}

// The expression brackets, written once by the load, before any problem.
RowColumn bracket(const QString& name, const QString& text, int left1, int left2, double x1, double x2)
{
    RowColumn c = rowLabel(name, text, left1, left2, x1, x2);
    c.load.text = RowColumn::Load::Text::Given;
    c.load.given = text;
    return c;
}

const QString kQuestion = QStringLiteral("question");

using d1::Problem;
const RowFields<Problem> kFields{{kLeftOperand, &Problem::a},   {QStringLiteral("CQ"), &Problem::b},
                                 {kRightOperand, &Problem::c},  {QStringLiteral("enzan1"), &Problem::op1},
                                 {QStringLiteral("enzan2"), &Problem::op2}};

RowPage page()
{
    RowPage p;
    RowColumn ans = AnswerColumn(kAnswerColumn, 5000, 100,
                                 LabelDesign{QStringLiteral("兆億万"), QStringLiteral("ＭＳ Ｐゴシック")});
    ans.load.rowFontSize = -2;
    p.columns = {
        rowLabel(kLeftOperand, kQuestion, 500, 900, 20, 25),
        rowLabel(QStringLiteral("enzan1"), signs::kPlus, 1200, 1500, 32, 39),
        bracket(QStringLiteral("Lkakko"), QStringLiteral("("), 1700, 500, 39, 20),
        rowLabel(QStringLiteral("CQ"), kQuestion, 2100, 2100, 46, 46),
        rowLabel(QStringLiteral("enzan2"), signs::kMinus, 2900, 3200, 58, 63),
        rowLabel(kRightOperand, kQuestion, 3400, 3600, 65, 72),
        bracket(QStringLiteral("Rkakko"), QStringLiteral(")"), 4100, 2900, 77, 58),
        BracketColumn(4500, UsualBracket(),
                      QStringLiteral("（\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000\u3000）")),
        ans,
    };
    p.tops = {1700, 2700, 3700, 4700, 5700, 7500, 8500, 9500, 10500, 11500};
    p.printYs = {45, 63, 81, 99, 117, 150, 168, 186, 204, 222};
    return p;
}

} // namespace

KindEntry D1Kind()
{
    KindWindow w = Window("d1", "かっこを使った式", "式と計算（１）");
    w.innerLeft = 60;
    w.innerTop = 855;
    const QString next = QStringLiteral("☆次の計算をしましょう。");
    const InstructionLine first = FirstLine(next, 0, 2);
    return {w,
            {first, FurtherLine(next, 6800, first, 135, 5)},
            StarDesign(),
            page(),
            FieldRowRules<Problem>(kFields, d1::DrawProblem,
                                   [](int i, const Problem& p) { return d1::Answer(i, p.a, p.b, p.c); })};
}
