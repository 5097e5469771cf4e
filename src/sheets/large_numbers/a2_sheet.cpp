#include "sheets/large_numbers/a2_sheet.h"

#include "sheets/kind_parts.h"
#include "sheets/signs.h"
#include "sheets/two_operand_page.h"
#include "worksheet/numbers.h"

namespace a2 {

namespace {

using signs::kTimes;
using signs::kDivide;

const QString kOku = QStringLiteral("億");
const QString kCho = QStringLiteral("兆");
} // namespace

const std::array<Row, 10>& Rows()
{
    static const std::array<Row, 10> rows = {{
        {1000, 1, 1, kOku, kTimes, "10", AnswerForm::Product},
        {100, 1, 1, kCho, kTimes, "100", AnswerForm::Product},
        {1000, 1, 1, kOku, kTimes, "100", AnswerForm::ChoOfOku},
        {9, 1, 1, kCho, kTimes, "10", AnswerForm::Product},
        {9, 1, 1, kOku, kTimes, "100", AnswerForm::Product},
        {1000, 1, 1, kCho, kTimes, "10", AnswerForm::Product},
        {9, 1, 100, kOku, kDivide, "10", AnswerForm::Quotient},
        {9, 1, 1000, kCho, kDivide, "100", AnswerForm::Quotient},
        {9, 1, 1, kOku, kDivide, "10", AnswerForm::InMan},
        {100, 1, 1, kCho, kDivide, "10", AnswerForm::ChoOfTenth},
    }};
    return rows;
}

Problem DrawRow(int row)
{
    const Row& r = Rows().at(row);
    // Every amount is whole and at most 9000, so its text is exact.
    const qint32 amount = RandomWhole(r.n, r.m) * r.times;
    return {PlainText(amount), r.kurai, r.batu, r.rq};
}

namespace {

// s is " " followed by the digits of the product; five digits make it 1兆 or
// more. Only the first nonzero one of the second and third digits decides
// whether an 億 part follows; the six-digit product of 1000 stays in 億.
QString choOfOku(const QString& s)
{
    if (s.size() != 6)
        return s + kOku;
    QString text = s.mid(1, 1) + kCho;
    if (s[2] != u'0')
        text += s.mid(2) + kOku;
    else if (s[3] != u'0')
        text += s.mid(3) + kOku;
    return text;
}

// c is the amount's digits, no blank: a two-digit amount of 兆 ÷ 10 makes
// its first digit 兆 and its second digit thousands of 億.
QString choOfTenth(const QString& c)
{
    if (c.size() != 2)
        return c + QStringLiteral("000") + kOku;
    QString text = c.left(1) + kCho;
    if (c[1] != u'0')
        text += c.mid(1, 1) + QStringLiteral("000") + kOku;
    return text;
}

} // namespace

QString Answer(int row, const QString& lq, const QString& kurai, const QString& rq)
{
    const double a = TextValue(lq);
    const double f = TextValue(rq);
    switch (Rows().at(row).answer) {
    case AnswerForm::Product:
        return SignedText(a * f) + kurai;
    case AnswerForm::Quotient:
        return SignedText(a / f) + kurai;
    case AnswerForm::InMan:
        return SignedText(a * 1000) + QStringLiteral("万");
    case AnswerForm::ChoOfOku:
        return choOfOku(SignedText(a * f));
    case AnswerForm::ChoOfTenth:
        return choOfTenth(lq);
    }
    return {};
}

} // namespace a2

KindEntry A2Kind()
{
    TwoOperandLayout l = ProductLayout();
    l.lqLeft = 800;
    l.lqX = 22;
    l.bracket = QStringLiteral("（　　  　　　　　　）");
    const QString kurai = QStringLiteral("kurai");
    l.scrollOrder = {kLeftOperand, kurai, kRightOperand, l.sign, QStringLiteral("kakko"), kAnswerColumn};
    RowPage page = TwoOperandPage(l);
    // The unit stands between the amount and the sign.
    page.columns.insert(page.columns.begin() + 1, SignColumn(kurai, 1800, 40, {QStringLiteral("億")}));
    using a2::Problem;
    return {Window("a2", "10倍、100倍、1/10の数", "大きな数（２）"),
            {FirstLine(QStringLiteral("☆次のかけ算・わり算をしましょう。"), 2, 2)},
            std::nullopt,
            std::move(page),
            FieldRowRules<Problem>(
                {{kLeftOperand, &Problem::lq}, {kurai, &Problem::kurai}, {l.sign, &Problem::batu}, {kRightOperand, &Problem::rq}},
                a2::DrawRow, [](int i, const Problem& p) { return a2::Answer(i, p.lq, p.kurai, p.rq); })};
}
