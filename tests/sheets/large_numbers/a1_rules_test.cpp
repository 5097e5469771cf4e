/*
 * Checks the digit table, the kanji readings and the blank-spaced numerals of worksheet a1 without
 * opening its window. Pairs worked by hand hold the sheet's reading and the test's own parser to
 * the same digits. After that a scripted random source feeds known digits through DrawRow, and the
 * caption and AnswerText are compared with exact texts. A last bulk run draws thousands of sheets
 * from fixed seeds and turns both texts of a row back into digits, to be measured against the
 * table they came from.
 */
#include "sheets/large_numbers/a1_reading_parser.h"
#include "sheets/large_numbers/a1_scripted_rows.h"
#include "sheets/large_numbers/a1_rules.h"
#include "support/doubles.h"
#include "support/testmain.h"

#include <QRegularExpression>

namespace {

// The row's digits from a digit string, top place first.
a1::RowDigits digitsOf(const QString& s)
{
    // The braces zero every place above the string's top digit. The string must not have more
    // digits than a row has places: "305" fills d[2] = 3, d[1] = 0 and d[0] = 5.
    a1::RowDigits d{};
    for (int i = 0; i < s.size(); ++i)
        d[s.size() - 1 - i] = static_cast<qint16>(s[i].digitValue());
    return d;
}

// The digits of a table row, top place first, as one string.
QString rowString(const a1::Keta& k, int row)
{
    // The loop starts at the row's top place even if that holds 0, so a wrong leading zero stays
    // visible in the comparison instead of being dropped.
    QString s;
    for (int p = a1::TopPlace(row); p >= 0; --p)
        s += QChar('0' + k(p, row));
    return s;
}

// " 3 0 5" -> "305"; empty when the text is not a blank before every digit.
QString numeralDigits(const QString& text)
{
    // A match puts blanks at even and digits at odd indexes, which is what lets the loop below
    // start at 1 and step by two.
    static const QRegularExpression form(QStringLiteral("^( [0-9])+$"));
    if (!form.match(text).hasMatch())
        return {};
    QString s;
    for (int i = 1; i < text.size(); i += 2)
        s += text[i];
    return s;
}

} // namespace

class A1RulesTest : public QObject {
    Q_OBJECT
private slots:
    void readingsWorkedByHand_data()
    {
        QTest::addColumn<QString>("digits");
        QTest::addColumn<QString>("reading");
        QTest::newRow("mixed nine digits") << "305728194" << "三億五百七十二万八千百九十四";
        QTest::newRow("one and eight zeros") << "100000000" << "一億";
        QTest::newRow("empty 万 group") << "2013000005" << "二十億千三百万五";
        QTest::newRow("a 1 atop every group") << "1000100010001000" << "千兆千億千万千";
        QTest::newRow("all nines")
            << "9999999999999999" << "九千九百九十九兆九千九百九十九億九千九百九十九万九千九百九十九";
        QTest::newRow("all ones") << "1111111111111" << "一兆千百十一億千百十一万千百十一";
        QTest::newRow("lone 1 in a lower group") << "100000010000" << "千億一万";
        QTest::newRow("only the ends") << "10000000000001" << "十兆一";
        QTest::newRow("千 before 万") << "210000000" << "二億千万";
        QTest::newRow("alternating") << "1010101010" << "十億千十万千十";
        QTest::newRow("ones places of groups") << "1000100010001" << "一兆一億一万一";
        QTest::newRow("twos") << "222222222" << "二億二千二百二十二万二千二百二十二";
    }
    void readingsWorkedByHand()
    {
        QFETCH(QString, digits);
        QFETCH(QString, reading);
        // Places count from 0 at the ones, so nine digits give top = 8, the lowest place of the 億
        // group.
        const int top = digits.size() - 1;
        QCOMPARE(a1::KanjiReading(digitsOf(digits), top), reading);
        // The test's own parser agrees, so the round trips below can trust it.
        QCOMPARE(testsupport::ParseKanjiReading(reading).value_or("refused"), digits);
    }

    void parserRefusesOtherNotations_data()
    {
        // Each text breaks a rule of the parser. In "一億万" the 億 has already emptied the current
        // group, so 万 finds nothing to mark; the blank in "一億 五" belongs to none of the three
        // character sets.
        QTest::addColumn<QString>("reading");
        QTest::newRow("一十") << "一十";
        QTest::newRow("一百") << "三億一百";
        QTest::newRow("一千") << "一千万";
        QTest::newRow("markers rising") << "一万二億";
        QTest::newRow("units rising") << "十百";
        QTest::newRow("two numerals") << "二三";
        QTest::newRow("marker of an empty group") << "一億万";
        QTest::newRow("blank") << "一億 五";
        QTest::newRow("empty") << "";
    }
    void parserRefusesOtherNotations()
    {
        QFETCH(QString, reading);
        QVERIFY(!testsupport::ParseKanjiReading(reading).has_value());
    }

    void numeralPutsABlankBeforeEveryDigit()
    {
        QCOMPARE(a1::NumeralText(digitsOf("305728194"), 8), QString(" 3 0 5 7 2 8 1 9 4"));
        QCOMPARE(a1::NumeralText(digitsOf("1000000000000000"), 15),
                 QString(" 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0"));
    }

    // Every row scripted: exact captions, answers and table, with top-digit
    // redraws and the largest fraction.
    void scriptedSheet()
    {
        doubles::TestServices services;
        a1test::scriptSheet(services.random);
        a1::Keta table;
        // A running total over the whole sheet. Row 0 scripts eleven digits for a nine-digit
        // number, so its two redrawn zeros must show up in the count.
        long draws = 0;
        for (int i = 0; i < a1::kRows; ++i) {
            const a1test::ScriptedRow& r = a1test::scriptedRows()[i];
            const QString caption = a1::DrawRow(table, i);
            // One draw per digit, and one more for each redrawn top zero.
            draws += r.drawn.size();
            QCOMPARE(services.random.draws, draws);
            QCOMPARE(rowString(table, i), r.number);
            const QString numeral = a1test::spaced(r.number);
            // Rows 0 to 4 show the numeral and answer with the reading; rows 5 to 9 do the
            // reverse.
            QCOMPARE(caption, i < 5 ? numeral : r.reading);
            QCOMPARE(a1::AnswerText(table, i), i < 5 ? r.reading : numeral);
        }
        QVERIFY(services.random.script.empty());
    }

    // Many sheets from the pseudo-random fallback: digit counts, the leading
    // digit rule, and readings and numerals that turn into each other.
    void manySheets()
    {
        const int expectedDigits[a1::kRows] = {9, 12, 15, 13, 16, 11, 16, 10, 14, 16};
        doubles::TestServices services;
        int seen[2][10] = {};   // [top place?][digit]
        for (int sheet = 0; sheet < 3000; ++sheet) {
            // The factor is odd, so each sheet number gives a different nonzero state, and a
            // failing sheet comes back on the next run.
            services.random.state = 0x9E3779B97F4A7C15ULL * (sheet + 1);
            a1::Keta table;
            for (int r = 0; r < a1::kRows; ++r) {
                const int top = a1::TopPlace(r);
                QCOMPARE(top + 1, expectedDigits[r]);
                const QString caption = a1::DrawRow(table, r);
                const QString answer = a1::AnswerText(table, r);
                for (int p = 0; p < a1::kPlaces; ++p) {
                    const qint16 d = table(p, r);
                    if (p > top) {
                        QCOMPARE(d, qint16(0));
                        continue;
                    }
                    QVERIFY2(d >= (p == top ? 1 : 0) && d <= 9, qPrintable(caption));
                    ++seen[p == top][d];
                }
                const QString number = rowString(table, r);
                const QString reading = r < 5 ? answer : caption;
                const QString numeral = r < 5 ? caption : answer;
                QCOMPARE(numeral.size(), 2 * (top + 1));
                QCOMPARE(numeralDigits(numeral), number);
                QCOMPARE(testsupport::ParseKanjiReading(reading).value_or("refused"), number);
                // 兆 begins at place 12, so only rows of thirteen digits or more may show it, and
                // they must, because their leading digit is not 0.
                QCOMPARE(reading.contains(QStringLiteral("兆")), top >= 12);
                // The top group always carries its marker.
                if (top < 12)
                    QVERIFY(reading.contains(QStringLiteral("億")));
            }
        }
        for (int d = 0; d <= 9; ++d) {
            QVERIFY(seen[0][d] > 0);
            // Both sides are truth values: 1 to 9 must each have led some number, and 0 must never
            // have done so.
            QCOMPARE(seen[1][d] > 0, d > 0);
        }
    }
};

VORNIKEL_TEST_MAIN(A1RulesTest)
#include "a1_rules_test.moc"
