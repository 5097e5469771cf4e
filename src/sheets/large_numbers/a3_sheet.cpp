/*
 * Draws two factors per row according to a fixed table of factor kinds and multiplies them for the
 * answer. The draw writes both factors as captions, and the answer parses those captions again, so
 * no numbers are kept in between. The page layout starts from ProductLayout, to which the sheet
 * adds its own instruction and scroll order.
 */
#include "sheets/large_numbers/a3_sheet.h"

#include "worksheet/numbers.h"
#include "sheets/two_operand_page.h"
#include "sheets/signs.h"

namespace a3 {

const std::array<Row, 10>& Rows()
{
    using F = Factor;
    // The order is the row order on the sheet. The last row has the largest products, up to 99000
    // × 9900.
    static const std::array<Row, 10> rows = {{
        {F::ThreeDigits, F::ThreeDigits},
        {F::ThreeDigits, F::ThreeDigits},
        {F::ThreeDigits, F::ThreeDigits},
        {F::ThreeDigits, F::ThreeDigits},
        {F::ZeroTens, F::ThreeDigits},
        {F::ZeroTens, F::ZeroTens},
        {F::ThreeDigits, F::Tens10},
        {F::Tens10, F::Tens100},
        {F::Tens1000, F::Tens10},
        {F::Tens1000, F::Tens100},
    }};
    return rows;
}

qint32 DrawFactor(Factor f)
{
    switch (f) {
    case Factor::ThreeDigits:
        return RandomWhole(900, 100);
    case Factor::ZeroTens: {
        // Two separate statements fix the order of the draws; inside one expression C++ could
        // evaluate either first. Hundreds 4 and ones 7 give 407.
        const qint32 hundreds = RandomWhole(9, 1);
        return hundreds * 100 + RandomWhole(9, 1);
    }
    case Factor::Tens10:
        // The two-digit part may itself end in 0, so 10 gives 100 and 99 gives 990.
        return RandomWhole(90, 10) * 10;
    case Factor::Tens100:
        return RandomWhole(90, 10) * 100;
    case Factor::Tens1000:
        return RandomWhole(90, 10) * 1000;
    }
    // Reached just for a value outside the enumeration.
    return 0;
}

Problem DrawRow(int row)
{
    const Row& r = Rows().at(row);
    // Factors reach 99000: past 16 bits, so they are kept as 32-bit wholes.
    const qint32 left = DrawFactor(r.left);
    // Drawn in its own statement so that the left factor takes its random numbers first.
    const qint32 right = DrawFactor(r.right);
    return {PlainText(left), PlainText(right)};
}

// Captions 407 and 250 give 101750 after the leading blank.
QString Answer(const QString& lq, const QString& rq)
{
    // Products reach 980100000, exact in double precision.
    return SignedText(TextValue(lq) * TextValue(rq));
}

} // namespace a3

// A change here moves both sheets that start from this layout. Instructions and scroll order are
// left for the caller to set.
TwoOperandLayout ProductLayout()
{
    TwoOperandLayout l;
    l.signLeft = 2300;
    l.rqLeft = 2800;
    l.signX = 50;
    l.rqX = 60;
    l.printYs = PerRow<double>::even(40, 20);
    l.otherBracket = QStringLiteral("（　　　　　     　　　　　　　）");
    return l;
}

std::unique_ptr<SheetKind> MakeA3Sheet()
{
    TwoOperandLayout l = ProductLayout();
    l.instructions = {QStringLiteral("☆次のかけ算をしましょう。")};
    l.scrollOrder = OperandsThenSign(QStringLiteral("batu"));
    SheetRules rules = RowByRow(
        [](int i, RowTexts& t) {
            // One call supplies both operands; calling DrawRow once per caption would mix two
            // different problems.
            const a3::Problem p = a3::DrawRow(i);
            t.at(i, QStringLiteral("LQ")) = p.lq;
            t.at(i, QStringLiteral("batu")) = signs::kTimes;
            t.at(i, QStringLiteral("RQ")) = p.rq;
        },
        [](int i, const RowTexts& c) { return a3::Answer(c(i, QStringLiteral("LQ")), c(i, QStringLiteral("RQ"))); });
    return std::make_unique<RowSheet>(TwoOperandPage(l), std::move(rules));
}
