/*
 * Builds the f1 entry from a window, one instruction line, a row page and row rules. The page and
 * the rules meet only through the column names: each field of a drawn F1Problem belongs to the
 * column of the same name, and the answer is worked from the quantity it holds.
 */
#include "sheets/decimals/f1_sheet.h"

#include "sheets/decimals/f1_rules.h"
#include "sheets/kind_parts.h"

namespace {

// Each of these names is used twice, for a column in page() and for a field in F1Kind(), so the
// two must stay in step.
const QString kQ = QStringLiteral("Q");
const QString kUnit = QStringLiteral("Unit");
const QString kChgUnit = QStringLiteral("ChgUnit");

RowPage page()
{
    // Q and ChgUnit are right-aligned: placed while empty, they end on their
    // Left whatever their texts. The unit brackets keep their design texts.
    RowColumn q = ProblemColumn(kQ, 1800, 26, {QStringLiteral("3000000")});
    q.screen.anchor = PageLabel::Anchor::Right;
    RowColumn target = ProblemColumn(kChgUnit, 3500, 68, {f1units::kSquareCentimetre});
    target.screen.anchor = PageLabel::Anchor::Right;
    RowColumn open = ProblemColumn(QStringLiteral("Lkakko"), 2500, 60, {QStringLiteral("（")});
    RowColumn close = ProblemColumn(QStringLiteral("Rkakko"), 3700, 78, {QStringLiteral("）")});
    open.load.text = close.load.text = RowColumn::Load::Text::Kept;

    RowPage p;
    p.columns = {
        q,
        ProblemColumn(kUnit, 2000, 50, {f1units::kSquareMetre}),
        open,
        target,
        close,
        BracketColumn(4500, UsualBracket(), UsualBracket()),
        AnswerColumn(kAnswerColumn, 5000, 100, {QStringLiteral("兆億万"), QStringLiteral("ＤＦＧ教科書体W4")}),
    };
    p.tops = PerRow<int>::even(2000, 1000);
    p.printYs = PerRow<double>::even(45, 20);
    return p;
}

} // namespace

KindEntry F1Kind()
{
    KindWindow w = Window("f1", "単位の変換", "面積の単位", 720);
    w.printHeadingX = 17;
    // The answer needs the row number besides the quantity, because factor and direction are fixed
    // per row; the two unit captions are not read for it.
    return {w,
            {FirstLine(QStringLiteral("☆次の面積を（\u3000）の中の単位で表しましょう。"), 0, 0)},
            std::nullopt,
            page(),
            FieldRowRules<F1Problem>({{kQ, &F1Problem::quantity}, {kUnit, &F1Problem::unit}, {kChgUnit, &F1Problem::target}},
                                     DrawF1Row, [](int i, const F1Problem& p) { return F1Answer(i, p.quantity); })};
}
