/*
 * Builds the f1 sheet from a page layout and a pair of row rules. The page names the columns and
 * sets their places and design texts; the first rule fills three captions of a row from one drawn
 * problem, and the second works the answer from a caption.
 */
#include "sheets/decimals/f1_sheet.h"

#include "sheets/decimals/f1_rules.h"
#include "worksheet/row_page.h"

namespace {

// The columns and the rules meet only through these names, so both must use the same ones.
const QString kQ = QStringLiteral("Q");
const QString kUnit = QStringLiteral("Unit");
const QString kChgUnit = QStringLiteral("ChgUnit");

RowPage page()
{
    // Q and ChgUnit are right-aligned: placed while empty, they end on their
    // Left whatever their texts. The unit brackets keep their design texts.
    RowColumn q = ProblemColumn(kQ, 1800, 26, {QStringLiteral("3000000")});
    q.anchor = PageLabel::Anchor::Right;
    RowColumn target = ProblemColumn(kChgUnit, 3500, 68, {f1units::kSquareCentimetre});
    target.anchor = PageLabel::Anchor::Right;
    RowColumn open = ProblemColumn(QStringLiteral("Lkakko"), 2500, 60, {QStringLiteral("（")});
    RowColumn close = ProblemColumn(QStringLiteral("Rkakko"), 3700, 78, {QStringLiteral("）")});
    open.keepsText = close.keepsText = true;

    RowPage p;
    p.columns = {
        q,
        ProblemColumn(kUnit, 2000, 50, {f1units::kSquareMetre}),
        open,
        target,
        close,
        BracketColumn(4500, UsualBracket(), UsualBracket()),
        AnswerColumn(QStringLiteral("ans"), 5000, 100, {QStringLiteral("兆億万"), QStringLiteral("ＤＦＧ教科書体W4")}),
    };
    p.tops = PerRow<int>::even(2000, 1000);
    p.printYs = PerRow<double>::even(45, 20);
    p.instructions = {QStringLiteral("☆次の面積を（\u3000）の中の単位で表しましょう。")};
    return p;
}

} // namespace

std::unique_ptr<SheetKind> MakeF1Sheet()
{
    // The answer reads Q alone: row i already fixes the units and the factor, so Unit and ChgUnit
    // are written but not read back.
    SheetRules rules = RowByRow(
        [](int i, RowTexts& t) {
            const F1Problem p = DrawF1Row(i);
            t.at(i, kQ) = p.quantity;
            t.at(i, kUnit) = p.unit;
            t.at(i, kChgUnit) = p.target;
        },
        [](int i, const RowTexts& c) { return F1Answer(i, c(i, kQ)); });
    return std::make_unique<RowSheet>(page(), std::move(rules));
}
