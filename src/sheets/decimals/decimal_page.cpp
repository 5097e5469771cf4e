/*
 * Builds a decimal sheet from a table of page differences and the functions of decimal_rules.h.
 * MakeDecimalSheet looks the code up, then supplies two closures: one draws all ten problems at
 * once and files them as row texts, the other works out an answer from those texts, not from the
 * whole numbers first drawn.
 */
#include "sheets/decimals/decimal_page.h"

#include "sheets/decimals/decimal_rules.h"
#include "sheets/two_operand_page.h"

namespace {

struct DecimalSheet {
    const char* code;
    const char* instruction;   // mondai1
    double lqX;                // the left operand on paper, millimetres
};

constexpr DecimalSheet kSheets[] = {
    {"e1", "☆次のたし算をしましょう。", 20},
    {"e2", "☆次のひき算をしましょう。", 20},
    {"e3", "☆次の計算をしましょう。", 20},
    {"h1", "☆次のかけ算をしましょう。", 20},
    {"h2", "☆次のわり算をしましょう。", 20},
    // Its dividends start 2 mm further right; nothing else of its page differs.
    {"h4", "☆次のわり算をわりきれるまでしましょう。", 22},
};

const DecimalSheet* findSheet(const QString& code)
{
    for (const DecimalSheet& s : kSheets)
        if (code == QLatin1String(s.code))
            return &s;
    return nullptr;
}

TwoOperandLayout layoutOf(const DecimalSheet& sheet)
{
    TwoOperandLayout l;
    l.lqLeft = 800;
    l.lqX = sheet.lqX;
    l.otherBracket = l.bracket + QStringLiteral("\u3000\u3000");
    l.instructions = {QString::fromUtf8(sheet.instruction)};
    l.scrollOrder = OperandsThenSign(l.sign);
    return l;
}

const QString kLQ = QStringLiteral("LQ");
const QString kRQ = QStringLiteral("RQ");
const QString kSign = QStringLiteral("batu");

} // namespace

std::unique_ptr<SheetKind> MakeDecimalSheet(const QString& code)
{
    const DecimalSheet* sheet = findSheet(code);
    // A code needs both a page entry and a recipe. Testing row 0 is enough, as a code's ten
    // recipes are stored together.
    if (!sheet || !FindDecimalRecipe(code, 0))
        return nullptr;
    // h2 keeps the divisors of two rows apart, so the sheet is drawn as a whole.
    SheetRules rules = RowByRow({}, [code](int i, const RowTexts& c) {
        return DecimalAnswer(code, i, c(i, kLQ), c(i, kRQ));
    });
    // Both closures hold their own copy of code, because they move into the returned sheet and run
    // after this call has ended.
    rules.draw = [code] {
        const DecimalRows rows = DrawDecimalRows(code);
        RowTexts t;
        for (int i = 0; i < kSheetRows; ++i) {
            const DecimalProblem& p = rows[size_t(i)];
            t.at(i, kLQ) = p.left;
            t.at(i, kRQ) = p.right;
            t.at(i, kSign) = p.sign;
        }
        return t;
    };
    return std::make_unique<RowSheet>(TwoOperandPage(layoutOf(*sheet)), std::move(rules));
}
