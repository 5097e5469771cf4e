#pragma once
// The rules of the six two-operand decimal sheets e1, e2, e3, h1, h2 and h4:
// how each row's two numbers are drawn, tested and written, and how the
// answer is worked from the captions. The problems live only as captions, so
// the answers read the captions back; nothing here touches a widget.

#include <QString>
#include <array>

struct DecimalProblem {
    QString left;    // caption of LQ
    QString sign;    // caption of batu
    QString right;   // caption of RQ
};
using DecimalRows = std::array<DecimalProblem, 10>;

// One number of a try: floor(n * R) + m, which must be greater than `above`;
// shown as the whole number itself (scale 1) or as its single-precision
// quotient by 10, 100 or 1000.
struct DecimalDraw {
    qint32 n = 1;
    qint32 m = 0;
    qint32 above = 0;
    qint32 scale = 1;
};

// What a try must pass besides the two bounds, on the whole numbers drawn.
enum class PairTest {
    None,
    LeftGreater,           // a > b
    LeftQuotientGreater,   // a / scale > b / scale, as single-precision quotients
    NoTrailingZero,        // the left number's last digit is not 0
    ExactNoTrailingZero,   // that, and the right number divides the left
    ThousandfoldExact,     // right not 10, and it divides left * 1000
};

enum class AnswerRule {
    SignedSum,          // " 2.03"
    PlainSum,           // "15.75"
    SingleDifference,   // worked in double, written from single precision: "0.06"
    SignedProduct,      // " 2.2"
    PlainQuotient,      // "0.6", "3"
};

struct DecimalRecipe {
    DecimalDraw left;
    DecimalDraw right;
    PairTest test = PairTest::None;
    QString sign;
    AnswerRule answer = AnswerRule::SignedSum;
    // A row whose divisor caption must differ from this row's: while it is
    // the same text, this row is drawn anew (h2's rows 1 and 6).
    int differsFrom = -1;
};

using DecimalRecipes = std::array<DecimalRecipe, 10>;

// The caption of one number: the whole number itself, or its quotient by the
// scale in single precision.
QString DecimalCaption(qint32 value, qint32 scale);
// Whether a try of two drawn whole numbers is accepted, tests in the order
// the row gives them.
bool DecimalTryAccepted(const DecimalRecipe& recipe, qint32 a, qint32 b);

// The ten rows in row order, each drawn until it is accepted (left number
// first, then the right one); no limit on the tries.
DecimalRows DrawDecimalRows(const DecimalRecipes& recipes);

// The answer text of a row by its recipe's rule, from the captions as the
// labels hold them, read back with TextValue in double precision.
QString DecimalAnswer(const DecimalRecipe& recipe, const QString& left, const QString& right);
