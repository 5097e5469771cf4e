#include "sheets/large_numbers/a2_sheet.h"

#include "worksheet/numbers.h"
#include "worksheet/worksheet_form.h"

namespace a2 {

namespace {
const QString kOku = QStringLiteral("億");
const QString kCho = QStringLiteral("兆");
const QString kTimes = QStringLiteral("×");
const QString kDivide = QStringLiteral("÷");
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

A2Sheet::A2Sheet()
    : OperandRowsSheet({
          {
              {"LQ", 800, 22, false, "question"},
              {"kurai", 1800, 40, true, QStringLiteral("億")},
              {"batu", 2300, 50, true, QStringLiteral("×")},
              {"RQ", 2800, 60, false, "question"},
          },
          {"LQ", "RQ", "kurai", "batu"},
          {"LQ", "kurai", "RQ", "batu"},
          QStringLiteral("（　　  　　　　　　）"),
          QStringLiteral("☆次のかけ算・わり算をしましょう。"),
      })
{
}

void A2Sheet::drawProblems(WorksheetForm& form)
{
    for (int i = 0; i < kRows; ++i) {
        const a2::Problem p = a2::DrawRow(i);
        form.at("LQ", i)->setCaption(p.lq);
        form.at("kurai", i)->setCaption(p.kurai);
        form.at("batu", i)->setCaption(p.batu);
        form.at("RQ", i)->setCaption(p.rq);
    }
}

void A2Sheet::fillAnswers(WorksheetForm& form)
{
    for (int i = 0; i < kRows; ++i)
        form.at("ans", i)->setCaption(a2::Answer(i, form.at("LQ", i)->caption(),
                                                 form.at("kurai", i)->caption(),
                                                 form.at("RQ", i)->caption()));
}
