#include "sheets/large_numbers/a3_sheet.h"

#include "worksheet/numbers.h"
#include "worksheet/worksheet_form.h"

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
        return RandomWhole(900, 100);
    case Factor::ZeroTens: {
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

A3Sheet::A3Sheet()
    : OperandRowsSheet({
          {
              {"LQ", 1000, 30, false, "question"},
              {"batu", 2300, 50, true, QStringLiteral("×")},
              {"RQ", 2800, 60, false, "question"},
          },
          {"LQ", "RQ", "batu"},
          {"LQ", "RQ", "batu"},
          QStringLiteral("（　　    　　　　　）"),
          QStringLiteral("☆次のかけ算をしましょう。"),
      })
{
}

void A3Sheet::drawProblems(WorksheetForm& form)
{
    for (int i = 0; i < kRows; ++i) {
        const a3::Problem p = a3::DrawRow(i);
        form.at("LQ", i)->setCaption(p.lq);
        form.at("batu", i)->setCaption(QStringLiteral("×"));
        form.at("RQ", i)->setCaption(p.rq);
    }
}

void A3Sheet::fillAnswers(WorksheetForm& form)
{
    for (int i = 0; i < kRows; ++i)
        form.at("ans", i)->setCaption(a3::Answer(form.at("LQ", i)->caption(),
                                                 form.at("RQ", i)->caption()));
}
