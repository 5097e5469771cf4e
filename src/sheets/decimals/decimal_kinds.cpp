/*
 * Describes the decimal worksheets as data rather than as code for each sheet. Constants give the
 * range of an operand, a recipe pairs two of them with a sign, a test on the pair and an answer
 * rule, and ten recipes form one sheet's table. DecimalKinds passes each table to entry, which
 * adds a shared page layout and two callbacks, one drawing the problems and one working out a
 * row's answer. Both callbacks read the same table, so a changed recipe affects problem and answer
 * together. H3Kind supplies its entry whole.
 */
#include "sheets/decimals/decimal_kinds.h"

#include "sheets/decimals/h3_sheet.h"
#include "sheets/kind_parts.h"
#include "sheets/signs.h"
#include "sheets/two_operand_page.h"

namespace {

using Recipes = DecimalRecipes;
using Five = std::array<DecimalRecipe, 5>;

// A draw floor(R * n) that must exceed `above`, shown divided by scale.
constexpr DecimalDraw draw(qint32 n, qint32 above, qint32 scale) { return {n, 0, above, scale}; }
// A whole divisor floor(R * n) + m; `above` below m is no bound at all.
constexpr DecimalDraw divisor(qint32 n, qint32 m, qint32 above) { return {n, m, above, 1}; }

// R stays below 1, so floor(R * 1000) is at most 999, and the bound is exclusive, so 101 is the
// least: 1.01 to 9.99 after dividing by 100. The bound alone still admits 200, a plain 2.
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
// floor(R * 90) + 10 gives 10 to 99, and the bound then rejects 10 itself. In kSmallDivisor the
// sum already starts at 2, so its bound of 1 rejects nothing.
constexpr DecimalDraw kLargeDivisor = divisor(90, 10, 10);       // 11 to 99
constexpr DecimalDraw kAnyDivisor = divisor(99, 1, 1);           // 2 to 99

using signs::kDivide;
using signs::kMinus;
using signs::kPlus;
using signs::kTimes;

// The five rows of differing units that e1 and e3 share, and e2 and e3.
Five mixedSums(AnswerRule answer)
{
    return {{{kTensTenths, kHundredths, PairTest::None, kPlus, answer},
             {kTenths, kTensHundredths, PairTest::None, kPlus, answer},
             {kThousandths, kHundredths, PairTest::None, kPlus, answer},
             {kTensHundredths, kThousandths, PairTest::None, kPlus, answer},
             {kTenths, kUnderOne, PairTest::None, kPlus, answer}}};
}

// Four rows need no test because their ranges cannot overlap: the least left operand, such as
// 10.1, exceeds the greatest right one, 9.99. The third row's ranges do overlap, and its scales
// differ, so the raw draws cannot be compared: 1500 is more than 200, yet 1.500 is less than 2.00.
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
    // With a count of 2, rows 0 and 1 take the first recipe and rows 2 to 4 the second.
    for (int i = 0; i < 5; ++i)
        r[static_cast<size_t>(i)] = i < count ? first : second;
    return r;
}

// Upper fills rows 0 to 4 and lower rows 5 to 9; the answer callback looks recipes up by these
// positions.
Recipes join(const Five& upper, const Five& lower)
{
    Recipes r;
    for (size_t i = 0; i < 5; ++i) {
        r[i] = upper[i];
        r[5 + i] = lower[i];
    }
    return r;
}

} // namespace

namespace decimals {

const DecimalRecipes& E1()
{
    const AnswerRule sum = AnswerRule::SignedSum;
    // Static because entry's callbacks keep a reference to the table long after this call returns.
    // The other tables are static for the same reason.
    static const Recipes r = join(block({kHundredths, kHundredths, PairTest::None, kPlus, sum}, 2,
                           {kThousandths, kThousandths, PairTest::None, kPlus, sum}),
                     mixedSums(sum));
    return r;
}

const DecimalRecipes& E2()
{
    const AnswerRule diff = AnswerRule::SingleDifference;
    // Both operands come from the same range here, so without the test the difference could be
    // zero or negative. Equal scales let the raw draws be compared directly.
    static const Recipes r = join(block({kHundredths, kHundredths, PairTest::LeftGreater, kMinus, diff}, 2,
                           {kThousandths, kThousandths, PairTest::LeftGreater, kMinus, diff}),
                     mixedDifferences());
    return r;
}

const DecimalRecipes& E3()
{
    static const Recipes r = join(mixedSums(AnswerRule::PlainSum), mixedDifferences());
    return r;
}

const DecimalRecipes& H1()
{
    auto h1 = [](DecimalDraw n, DecimalDraw m) {
        return DecimalRecipe{n, m, PairTest::NoTrailingZero, kTimes, AnswerRule::SignedProduct};
    };
    static const Recipes r = {h1(kTenths, kDigit), h1(kTenths, kDigit),
                 h1(kTenths, kTwoDigits), h1(kTenths, kTwoDigits),
                 h1(kHundredths, kDigit), h1(kHundredths, kDigit),
                 h1(kHundredths, kThreeDigits), h1(kHundredths, kThreeDigits),
                 h1(kThousandths, kOneOrTwoDigits), h1(kThousandths, kOneOrTwoDigits)};
    return r;
}

const DecimalRecipes& H2()
{
    auto h2 = [](DecimalDraw n, DecimalDraw d, int differsFrom = -1) {
        return DecimalRecipe{n, d, PairTest::ExactNoTrailingZero, kDivide, AnswerRule::PlainQuotient,
                             differsFrom};
    };
    // The last argument is a row index counted from 0: row 1 names row 0 and row 6 names row 5,
    // each the row before it with the same recipe. Moving or inserting rows means renumbering
    // these.
    static const Recipes r = {h2(kTenths, kSmallDivisor), h2(kTenths, kSmallDivisor, 0),
                 h2(kTensTenths, kLargeDivisor), h2(kTensTenths, kLargeDivisor),
                 h2(kTensTenths, kLargeDivisor),
                 h2(kHundredths, kSmallDivisor), h2(kHundredths, kSmallDivisor, 5),
                 h2(kTensHundredths, kLargeDivisor), h2(kTensHundredths, kLargeDivisor),
                 h2(kThousandths, kLargeDivisor)};
    return r;
}

const DecimalRecipes& H4()
{
    const DecimalRecipe whole{kTwoDigits, kAnyDivisor, PairTest::ThousandfoldExact, kDivide,
                              AnswerRule::PlainQuotient};
    // Draws 11 to 999, shown as 1.1 to 99.9, so one range covers dividends with one or two digits
    // before the point.
    const DecimalRecipe tenths{draw(1000, 10, 10), kAnyDivisor, PairTest::ThousandfoldExact, kDivide,
                               AnswerRule::PlainQuotient};
    static const Recipes r = {whole, whole, whole, whole, whole, tenths, tenths, tenths, tenths, tenths};
    return r;
}

} // namespace decimals

namespace {

const RowFields<DecimalProblem> kFields{{kLeftOperand, &DecimalProblem::left},
                                        {QStringLiteral("batu"), &DecimalProblem::sign},
                                        {kRightOperand, &DecimalProblem::right}};

// The page that the six sheets share; lqX is where the left operand stands
// on paper.
KindEntry entry(const char* code, const char* caption, const char* heading, const char* instruction,
                const DecimalRecipes& recipes, double lqX = 20)
{
    TwoOperandLayout l;
    l.lqLeft = 800;
    l.lqX = lqX;
    // This and the scroll order below are derived from the layout's own bracket and sign, so any
    // change to those two must come before these lines.
    l.otherBracket = l.bracket + QStringLiteral("\u3000\u3000");
    l.scrollOrder = OperandsThenSign(l.sign);
    // The callbacks capture recipes by reference, so a caller must pass a table that outlives the
    // entry, never a temporary. The row given to the answer callback must be 0 to 9, as the index
    // is unchecked.
    return {Window(code, caption, heading, 720),
            {FirstLine(QString::fromUtf8(instruction), 2, 2)},
            std::nullopt,
            TwoOperandPage(l),
            FieldRules<DecimalProblem>(
                kFields, [&recipes] { return DrawDecimalRows(recipes); },
                [&recipes](int row, const DecimalProblem& p) { return DecimalAnswer(recipes[size_t(row)], p.left, p.right); })};
}

} // namespace

std::vector<KindEntry> DecimalKinds()
{
    using namespace decimals;
    // The list follows the numbers in the headings, with H3Kind in sixth place. Returning a braced
    // list copies each entry, which is harmless to the callbacks because the copies refer to the
    // same static tables.
    return {
        entry("e1", "小数のたし算", "小数（１）", "☆次のたし算をしましょう。", E1()),
        entry("e2", "小数のひき算", "小数（２）", "☆次のひき算をしましょう。", E2()),
        entry("e3", "混合問題", "小数（３）", "☆次の計算をしましょう。", E3()),
        entry("h1", "小数のかけ算", "小数（４）", "☆次のかけ算をしましょう。", H1()),
        entry("h2", "小数のわり算（あまりなし）", "小数（５）", "☆次のわり算をしましょう。", H2()),
        H3Kind(),
        // Its dividends start 2 mm further right; nothing else of its page differs.
        entry("h4", "小数のわり算（わりきる）", "小数（７）", "☆次のわり算をわりきれるまでしましょう。", H4(), 22),
    };
}
