/*
 * Draws and answers decimal problems from a table of ten recipes for each sheet code. Operands are
 * drawn as whole numbers and tested in pairs, and only accepted pairs are divided by their scale
 * to make captions. DrawDecimalRows fills the rows from top to bottom, which a row that must
 * differ from an earlier one relies on. DecimalAnswer finds the recipe again by code and row and
 * calculates from the captions alone, so it must be given the code and row they were drawn for.
 */
#include "sheets/decimals/decimal_rules.h"

#include "worksheet/numbers.h"

#include <map>

namespace {

using Recipes = std::array<DecimalRecipe, 10>;
using Five = std::array<DecimalRecipe, 5>;

// A draw floor(R * n) that must exceed `above`, shown divided by scale.
constexpr DecimalDraw draw(qint32 n, qint32 above, qint32 scale) { return {n, 0, above, scale}; }
// A whole divisor floor(R * n) + m; `above` below m is no bound at all.
constexpr DecimalDraw divisor(qint32 n, qint32 m, qint32 above) { return {n, m, above, 1}; }

// Here floor(R * 1000) runs from 0 to 999 and must exceed 100, so 101 is the least that passes; a
// draw of 457 is shown as 4.57.
constexpr DecimalDraw kHundredths = draw(1000, 100, 100);        // 1.01 to 9.99
constexpr DecimalDraw kThousandths = draw(10000, 1000, 1000);    // 1.001 to 9.999
constexpr DecimalDraw kTensTenths = draw(1000, 100, 10);         // 10.1 to 99.9
constexpr DecimalDraw kTenths = draw(100, 10, 10);               // 1.1 to 9.9
constexpr DecimalDraw kTensHundredths = draw(10000, 1000, 100);  // 10.01 to 99.99
constexpr DecimalDraw kUnderOne = draw(1000, 100, 1000);         // 0.101 to 0.999
constexpr DecimalDraw kDigit = draw(10, 1, 1);                   // 2 to 9
constexpr DecimalDraw kTwoDigits = draw(100, 10, 1);             // 11 to 99
constexpr DecimalDraw kThreeDigits = draw(1000, 100, 1);         // 101 to 999
constexpr DecimalDraw kOneOrTwoDigits = draw(100, 1, 1);         // 2 to 99
constexpr DecimalDraw kSmallDivisor = divisor(8, 2, 1);          // 2 to 9
// floor(R * 90) + 10 can give 10, which the bound then turns away; kSmallDivisor starts at 2, so
// its bound of 1 refuses nothing.
constexpr DecimalDraw kLargeDivisor = divisor(90, 10, 10);       // 11 to 99
constexpr DecimalDraw kAnyDivisor = divisor(99, 1, 1);           // 2 to 99

constexpr const char16_t* kPlus = u"＋";
constexpr const char16_t* kMinus = u"－";
constexpr const char16_t* kTimes = u"×";
constexpr const char16_t* kDivide = u"÷";

// The five rows of differing units that e1 and e3 share, and e2 and e3.
Five mixedSums(AnswerRule answer)
{
    return {{{kTensTenths, kHundredths, PairTest::None, kPlus, answer},
             {kTenths, kTensHundredths, PairTest::None, kPlus, answer},
             {kThousandths, kHundredths, PairTest::None, kPlus, answer},
             {kTensHundredths, kThousandths, PairTest::None, kPlus, answer},
             {kTenths, kUnderOne, PairTest::None, kPlus, answer}}};
}

// Only the third row needs a pair test. In the others the left range lies wholly above the right
// one, as 10.1 lies above 9.99 and 2 above 0.999. In the third the ranges overlap and the scales
// differ, so the quotients must be compared: 1234 exceeds 567, yet 1.234 is less than 5.67.
Five mixedDifferences()
{
    const AnswerRule a = AnswerRule::SingleDifference;
    return {{{kTensTenths, kHundredths, PairTest::None, kMinus, a},
             {kTensHundredths, kTenths, PairTest::None, kMinus, a},
             {kThousandths, kHundredths, PairTest::LeftQuotientGreater, kMinus, a},
             {kTensHundredths, kThousandths, PairTest::None, kMinus, a},
             {kDigit, kUnderOne, PairTest::None, kMinus, a}}};
}

// `count` rows of the first recipe, then rows of the second.
Five block(const DecimalRecipe& first, int count, const DecimalRecipe& second)
{
    Five r;
    for (int i = 0; i < 5; ++i)
        r[static_cast<size_t>(i)] = i < count ? first : second;
    return r;
}

Recipes join(const Five& upper, const Five& lower)
{
    Recipes r;
    for (size_t i = 0; i < 5; ++i) {
        r[i] = upper[i];
        r[5 + i] = lower[i];
    }
    return r;
}

std::map<QString, Recipes> makeRecipes()
{
    std::map<QString, Recipes> all;

    const AnswerRule sum = AnswerRule::SignedSum;
    all["e1"] = join(block({kHundredths, kHundredths, PairTest::None, kPlus, sum}, 2,
                           {kThousandths, kThousandths, PairTest::None, kPlus, sum}),
                     mixedSums(sum));

    const AnswerRule diff = AnswerRule::SingleDifference;
    all["e2"] = join(block({kHundredths, kHundredths, PairTest::LeftGreater, kMinus, diff}, 2,
                           {kThousandths, kThousandths, PairTest::LeftGreater, kMinus, diff}),
                     mixedDifferences());
    all["e3"] = join(mixedSums(AnswerRule::PlainSum), mixedDifferences());

    auto h1 = [](DecimalDraw n, DecimalDraw m) {
        return DecimalRecipe{n, m, PairTest::NoTrailingZero, kTimes, AnswerRule::SignedProduct};
    };
    all["h1"] = {h1(kTenths, kDigit), h1(kTenths, kDigit),
                 h1(kTenths, kTwoDigits), h1(kTenths, kTwoDigits),
                 h1(kHundredths, kDigit), h1(kHundredths, kDigit),
                 h1(kHundredths, kThreeDigits), h1(kHundredths, kThreeDigits),
                 h1(kThousandths, kOneOrTwoDigits), h1(kThousandths, kOneOrTwoDigits)};

    auto h2 = [](DecimalDraw n, DecimalDraw d, int differsFrom = -1) {
        return DecimalRecipe{n, d, PairTest::ExactNoTrailingZero, kDivide, AnswerRule::PlainQuotient,
                             differsFrom};
    };
    // The last argument is a row index within this sheet: row 1 must differ in its divisor from
    // row 0, and row 6 from row 5. It has to name an earlier row, since DrawDecimalRows compares
    // with what is already drawn.
    all["h2"] = {h2(kTenths, kSmallDivisor), h2(kTenths, kSmallDivisor, 0),
                 h2(kTensTenths, kLargeDivisor), h2(kTensTenths, kLargeDivisor),
                 h2(kTensTenths, kLargeDivisor),
                 h2(kHundredths, kSmallDivisor), h2(kHundredths, kSmallDivisor, 5),
                 h2(kTensHundredths, kLargeDivisor), h2(kTensHundredths, kLargeDivisor),
                 h2(kThousandths, kLargeDivisor)};

    const DecimalRecipe whole{kTwoDigits, kAnyDivisor, PairTest::ThousandfoldExact, kDivide,
                              AnswerRule::PlainQuotient};
    const DecimalRecipe tenths{draw(1000, 10, 10), kAnyDivisor, PairTest::ThousandfoldExact, kDivide,
                               AnswerRule::PlainQuotient};
    all["h4"] = {whole, whole, whole, whole, whole, tenths, tenths, tenths, tenths, tenths};
    return all;
}

const Recipes* recipesOf(const QString& code)
{
    // Built once, on the first call, and not changed afterwards, so the recipe pointers handed out
    // by FindDecimalRecipe stay valid.
    static const std::map<QString, Recipes> all = makeRecipes();
    auto it = all.find(code);
    return it == all.end() ? nullptr : &it->second;
}

qint32 drawWhole(const DecimalDraw& d) { return RandomWhole(d.n, d.m); }

float quotient(qint32 value, qint32 scale)
{
    // The draws are whole numbers held in single precision (or 16 bits); a
    // quotient of two of them is a single-precision division.
    return static_cast<float>(value) / static_cast<float>(scale);
}

} // namespace

const DecimalRecipe* FindDecimalRecipe(const QString& code, int row)
{
    const Recipes* r = recipesOf(code);
    if (!r || row < 0 || row >= 10)
        return nullptr;
    return &(*r)[static_cast<size_t>(row)];
}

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

DecimalRows DrawDecimalRows(const QString& code)
{
    DecimalRows rows;
    const Recipes* recipes = recipesOf(code);
    if (!recipes)
        return rows;
    for (size_t i = 0; i < rows.size(); ++i) {
        const DecimalRecipe& r = (*recipes)[i];
        DecimalProblem& p = rows[i];
        do {
            qint32 a = 0, b = 0;
            // Both operands are drawn again after a refusal. Keeping the dividend could loop for
            // ever: 101 is prime, so no divisor from 11 to 99 would ever pass ExactNoTrailingZero.
            do {
                a = drawWhole(r.left);
                b = drawWhole(r.right);
            } while (!DecimalTryAccepted(r, a, b));
            p.left = DecimalCaption(a, r.left.scale);
            p.right = DecimalCaption(b, r.right.scale);
            // The neighbour's divisor is compared as text, and only this row
            // is drawn anew: the earlier row keeps its problem.
        } while (r.differsFrom >= 0 && p.right == rows[static_cast<size_t>(r.differsFrom)].right);
        p.sign = QString::fromUtf16(r.sign);
    }
    return rows;
}

QString DecimalAnswer(const QString& code, int row, const QString& left, const QString& right)
{
    const DecimalRecipe* r = FindDecimalRecipe(code, row);
    if (!r)
        return QString();
    const double a = TextValue(left);
    const double b = TextValue(right);
    switch (r->answer) {
    case AnswerRule::SignedSum:
        return SignedText(a + b);
    case AnswerRule::PlainSum:
        return PlainText(a + b);
    case AnswerRule::SingleDifference:
        // Subtracting in double can leave a tail: 3.3 - 1.1 gives 2.1999999999999997. Narrowing to
        // float rounds that to the same value as 2.2.
        return PlainText(static_cast<float>(a - b));
    case AnswerRule::SignedProduct:
        return SignedText(a * b);
    case AnswerRule::PlainQuotient:
        return PlainText(a / b);
    }
    return QString();
}
