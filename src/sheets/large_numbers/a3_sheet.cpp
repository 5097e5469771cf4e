/*
 * Draws ten multiplications whose kinds of factor are fixed by row, and works out each product
 * from the two captions. DrawRow looks the row up in the table, draws both factors and turns them
 * into text; Answer takes only those texts, so no drawn number has to be kept between load and
 * answer. The sign is not part of the drawn problem: the same one is put into every row when the
 * kind is assembled.
 */
#include "sheets/large_numbers/a3_sheet.h"

#include "sheets/kind_parts.h"
#include "worksheet/numbers.h"
#include "sheets/two_operand_page.h"
#include "sheets/signs.h"

namespace a3 {

const std::array<Row, 10>& Rows()
{
    using F = Factor;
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
        // RandomWhole(n, m) gives m to m + n - 1, here 100 to 999.
        return RandomWhole(900, 100);
    case Factor::ZeroTens: {
        // Draws of 4 and 7 give 4 × 100 + 7 = 407. The hundreds have a statement of their own
        // because C++ leaves open which side of a + is evaluated first, and the hundreds must be
        // drawn before the ones.
        const qint32 hundreds = RandomWhole(9, 1);
        return hundreds * 100 + RandomWhole(9, 1);
    }
    case Factor::Tens10:
        return RandomWhole(90, 10) * 10;
    case Factor::Tens100:
        return RandomWhole(90, 10) * 100;
    case Factor::Tens1000:
        return RandomWhole(90, 10) * 1000;
    }
    return 0;
}

Problem DrawRow(int row)
{
    const Row& r = Rows().at(row);
    // Factors reach 99000: past 16 bits, so they are kept as 32-bit wholes.
    const qint32 left = DrawFactor(r.left);
    const qint32 right = DrawFactor(r.right);
    return {PlainText(left), PlainText(right)};
}

QString Answer(const QString& lq, const QString& rq)
{
    // Products reach 980100000, exact in double precision.
    return SignedText(TextValue(lq) * TextValue(rq));
}

} // namespace a3

KindEntry A3Kind()
{
    TwoOperandLayout l = ProductLayout();
    l.scrollOrder = OperandsThenSign(l.sign);
    using a3::Problem;
    return {Window("a3", "かけ算", "大きな数（３）"),
            {FirstLine(QStringLiteral("☆次のかけ算をしましょう。"), 2, 2)},
            std::nullopt,
            TwoOperandPage(l),
            WithEveryRow(FieldRowRules<Problem>({{kLeftOperand, &Problem::lq}, {kRightOperand, &Problem::rq}},
                                                a3::DrawRow, [](int, const Problem& p) { return a3::Answer(p.lq, p.rq); }),
                         l.sign, signs::kTimes)};
}
