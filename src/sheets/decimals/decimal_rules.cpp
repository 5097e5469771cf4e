#include "sheets/decimals/decimal_rules.h"

#include "worksheet/numbers.h"


namespace {

qint32 drawWhole(const DecimalDraw& d) { return RandomWhole(d.n, d.m); }

float quotient(qint32 value, qint32 scale)
{
    // The draws are whole numbers held in single precision (or 16 bits); a
    // quotient of two of them is a single-precision division.
    return static_cast<float>(value) / static_cast<float>(scale);
}

} // namespace

QString DecimalCaption(qint32 value, qint32 scale)
{
    return scale == 1 ? PlainText(value) : PlainText(quotient(value, scale));
}

bool DecimalTryAccepted(const DecimalRecipe& recipe, qint32 a, qint32 b)
{
    if (a <= recipe.left.above || b <= recipe.right.above)
        return false;
    switch (recipe.test) {
    case PairTest::None:
        return true;
    case PairTest::LeftGreater:
        return a > b;
    case PairTest::LeftQuotientGreater:
        return quotient(a, recipe.left.scale) > quotient(b, recipe.right.scale);
    case PairTest::NoTrailingZero:
        // A last digit of 0 would vanish from the caption: 450 in hundredths is 4.5, one decimal
        // place short of what the row is for.
        return a % 10 != 0;
    // The quotient then has no more decimal places than the dividend: 84 in tenths by 7 passes, as
    // 84 % 7 is 0, and 8.4 ÷ 7 is 1.2. The table's bounds keep b at 2 or more, so the remainder is
    // always defined for its recipes.
    case PairTest::ExactNoTrailingZero:
        return a % 10 != 0 && a % b == 0;
    // Accepts divisions that come to an end: 17 by 8 passes, as 17000 % 8 is 0 (2.125), while 11
    // by 3 leaves 2 and is refused. For a whole dividend this means at most three decimal places,
    // for one in tenths at most four.
    case PairTest::ThousandfoldExact:
        // Up to 999 * 1000: 32 bits hold it, 16 would not.
        return b != 10 && (a * 1000) % b == 0;
    }
    return false;
}

DecimalRows DrawDecimalRows(const DecimalRecipes& recipes)
{
    DecimalRows rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DecimalRecipe& r = recipes[i];
        DecimalProblem& p = rows[i];
        do {
            qint32 a = 0, b = 0;
            do {
                a = drawWhole(r.left);
                b = drawWhole(r.right);
            } while (!DecimalTryAccepted(r, a, b));
            p.left = DecimalCaption(a, r.left.scale);
            p.right = DecimalCaption(b, r.right.scale);
            // The neighbour's divisor is compared as text, and only this row
            // is drawn anew: the earlier row keeps its problem.
        } while (r.differsFrom >= 0 && p.right == rows[static_cast<size_t>(r.differsFrom)].right);
        p.sign = r.sign;
    }
    return rows;
}

QString DecimalAnswer(const DecimalRecipe& r, const QString& left, const QString& right)
{
    const double a = TextValue(left);
    const double b = TextValue(right);
    switch (r.answer) {
    case AnswerRule::SignedSum:
        return SignedText(a + b);
    case AnswerRule::PlainSum:
        return PlainText(a + b);
    case AnswerRule::SingleDifference:
        return PlainText(static_cast<float>(a - b));
    case AnswerRule::SignedProduct:
        return SignedText(a * b);
    case AnswerRule::PlainQuotient:
        return PlainText(a / b);
    }
    return QString();
}
