/*
 * Fixes the number rules of the worksheets: numbers to text and back, rounding, whole division,
 * text order, kanji numerals and random draws. Tests with a _data slot run once per row of that
 * table. The round trip test joins the writing and reading functions, so a change to either side
 * has to keep both in step. Random tests feed scripted fractions through the service doubles and
 * count the draws. The locale test changes process-wide state and puts it back before it compares.
 */
#include "support/doubles.h"
#include "support/testmain.h"
#include "worksheet/numbers.h"

#include <clocale>
#include <cmath>
#include <limits>
#include <string>

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();
// This is the largest float below 1, so it serves as the top of a random range that excludes 1.
constexpr float kLargestFraction = 1.0f - 1.0f / 16777216.0f;   // 1 - 2^-24

// Reduces a comparison result to -1, 0 or 1, so that only its sign matters.
int sign(int v) { return (v > 0) - (v < 0); }
} // namespace

class NumbersTest : public QObject {
    Q_OBJECT
private slots:
    void wholeForms()
    {
        QCOMPARE(PlainText(qint32(300)), QString("300"));
        QCOMPARE(PlainText(qint32(0)), QString("0"));
        QCOMPARE(PlainText(qint16(-32768)), QString("-32768"));
        QCOMPARE(PlainText(qint32(9000000)), QString("9000000"));
        // SignedText() keeps a place for the sign: zero and positive numbers get a blank where a
        // negative one has its minus.
        QCOMPARE(SignedText(qint16(0)), QString(" 0"));
        QCOMPARE(SignedText(qint16(9)), QString(" 9"));
        QCOMPARE(SignedText(qint32(300)), QString(" 300"));
        QCOMPARE(SignedText(qint16(32767)), QString(" 32767"));
        QCOMPARE(SignedText(qint32(-7)), QString("-7"));
        // The least value has no positive counterpart in 32 bits, so an implementation that
        // negates first would overflow here.
        QCOMPARE(SignedText(std::numeric_limits<qint32>::min()), QString("-2147483648"));
    }

    void singleForm_data()
    {
        QTest::addColumn<float>("value");
        QTest::addColumn<QString>("text");
        // The single sum is about 3.3000002; the single form keeps seven significant digits, which
        // leaves 3.300000, and drops the trailing zeros.
        QTest::newRow("1.1+2.2") << 1.1f + 2.2f << "3.3";
        QTest::newRow("120") << 120.0f << "120";
        QTest::newRow("tenth") << 7.0f / 10.0f << "0.7";
        QTest::newRow("hundredth") << 6.0f / 100.0f << "0.06";
        QTest::newRow("thousandth") << 1234.0f / 1000.0f << "1.234";
        QTest::newRow("nine million") << 9000000.0f << "9000000";
        QTest::newRow("small") << 0.0001f << "0.0001";
        // Small numbers are written out in full, without an exponent.
        QTest::newRow("tiny") << 1e-7f << "0.0000001";
        // Digits beyond the seventh become zeros after rounding: 1234567|89 gives 1234568 and two
        // zeros.
        QTest::newRow("too many digits") << 123456789.0f << "123456800";
        // As a float this literal is already 1, because floats just below 1 lie 2^-24 apart. In
        // the same way 9999999.5f below is already 10000000.
        QTest::newRow("rounds up to 1") << 0.99999999f << "1";
        QTest::newRow("carry") << 9999999.5f << "10000000";
        QTest::newRow("negative") << -2.5f << "-2.5";
        QTest::newRow("negative zero") << -0.0f << "0";
        QTest::newRow("zero") << 0.0f << "0";
    }
    void singleForm()
    {
        QFETCH(float, value);
        QFETCH(QString, text);
        QCOMPARE(PlainText(value), text);
    }

    void doubleForm_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("plain");
        QTest::addColumn<QString>("signed_");
        // The double sum is slightly above 3.3; the double form keeps 15 significant digits, which
        // hides the error in the 16th or later.
        QTest::newRow("1.1+2.2") << 1.1 + 2.2 << "3.3" << " 3.3";
        QTest::newRow("0.1+0.2") << 0.1 + 0.2 << "0.3" << " 0.3";
        QTest::newRow("2.5") << 2.5 << "2.5" << " 2.5";
        QTest::newRow("0.7*10") << 0.7 * 10 << "7" << " 7";
        QTest::newRow("under one") << 0.7 << "0.7" << " 0.7";
        QTest::newRow("remainder") << 0.06 << "0.06" << " 0.06";
        QTest::newRow("four decimals") << 0.0001 << "0.0001" << " 0.0001";
        QTest::newRow("nine million") << 9000000.0 << "9000000" << " 9000000";
        QTest::newRow("third") << 1.0 / 3 << "0.333333333333333" << " 0.333333333333333";
        QTest::newRow("two thirds") << 2.0 / 3 << "0.666666666666667" << " 0.666666666666667";
        QTest::newRow("1e20") << 1e20 << "100000000000000000000" << " 100000000000000000000";
        // Fifteen digits are kept and rounded, 123456789012346, and three zeros hold the place of
        // the rest.
        QTest::newRow("too many digits") << 123456789012345678.0 << "123456789012346000"
                                         << " 123456789012346000";
        // Sixteen nines do not fit into 15 digits, so the rounding carries all the way up to 1.
        QTest::newRow("carry") << 0.9999999999999999 << "1" << " 1";
        QTest::newRow("tiny") << 3e-20 << "0.00000000000000000003" << " 0.00000000000000000003";
        // What the single form exists for: the same single sum through the double form.
        QTest::newRow("widened single") << double(1.1f + 2.2f) << "3.30000019073486"
                                        << " 3.30000019073486";
        QTest::newRow("negative") << -1.5 << "-1.5" << "-1.5";
        QTest::newRow("negative under one") << -0.25 << "-0.25" << "-0.25";
        QTest::newRow("negative zero") << -0.0 << "0" << " 0";
        // Values that are not finite have no digits to show and are written as zero.
        QTest::newRow("NaN") << kNaN << "0" << " 0";
        QTest::newRow("infinity") << kInf << "0" << " 0";
    }
    void doubleForm()
    {
        QFETCH(double, value);
        QFETCH(QString, plain);
        QFETCH(QString, signed_);
        QCOMPARE(PlainText(value), plain);
        QCOMPARE(SignedText(value), signed_);
    }

    void textValue_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        // Reading skips leading blanks, takes one sign, then digits with at most one point, and
        // stops at the first other character. When no digit was found the result is 0.
        QTest::newRow("signed whole") << " 300" << 300.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("blanks only") << "   " << 0.0;
        QTest::newRow("sign only") << "-" << 0.0;
        QTest::newRow("point only") << "." << 0.0;
        QTest::newRow("plus") << "+7" << 7.0;
        QTest::newRow("minus") << "-2.5" << -2.5;
        QTest::newRow("blanks then minus") << "  -0.75" << -0.75;
        QTest::newRow("second point stops") << "12.5.3" << 12.5;
        // Reading stops at the first kana, so a division answer gives its quotient, 8, and the
        // remainder is ignored.
        QTest::newRow("division answer") << " 8あまり 1" << 8.0;
        QTest::newRow("no exponent") << "1E5" << 1.0;
        QTest::newRow("comma stops") << "1,5" << 1.0;
        QTest::newRow("leading point") << ".5" << 0.5;
        QTest::newRow("trailing point") << "5." << 5.0;
        // Blanks are skipped only before the sign; here the blank ends the number before a digit
        // came.
        QTest::newRow("blank after sign") << "- 5" << 0.0;
        QTest::newRow("ideographic space is no blank") << "　5" << 0.0;
        QTest::newRow("full-width digit is no digit") << "５" << 0.0;
        QTest::newRow("long") << "100000000000000000000" << 1e20;
        // A number too large for a double becomes infinity, and one too small becomes zero,
        // without an error.
        QTest::newRow("beyond double") << "1" + QString(400, '0') << kInf;
        QTest::newRow("below double") << "0." + QString(400, '0') + "1" << 0.0;
        QTest::newRow("minus zero") << "-0" << 0.0;
        QTest::newRow("minus zero point") << " -0.00" << 0.0;
        QTest::newRow("minus below double") << "-0." + QString(400, '0') + "1" << 0.0;
    }
    void textValue()
    {
        QFETCH(QString, text);
        QFETCH(double, value);
        const double read = TextValue(text);
        QCOMPARE(read, value);
        // -0.0 == 0.0 is true, so the comparison above cannot see a negative zero; the sign bit
        // can.
        QCOMPARE(std::signbit(read), std::signbit(value));   // no negative zero
    }

    // What the worksheets write reads back as the number written: single
    // quotients of whole numbers by 10, 100 and 1000, doubles with up to four
    // decimals, whole numbers.
    void writtenTextsReadBack()
    {
        // The step shares no factor with 10, so the last digits vary from one k to the next, and
        // about nine thousand values cover the range instead of nine million.
        for (qint32 k = 0; k <= 9000000; k += 997) {
            for (float d : {10.0f, 100.0f, 1000.0f}) {
                // k stays below 2^24 = 16777216, so float(k) is exact and only the division
                // rounds.
                const float v = float(k) / d;
                // The result has to be narrowed: for k/d = 0.7 the text is "0.7", whose double
                // differs from the single 0.7f, but narrowing it gives the same single again.
                QCOMPARE(float(TextValue(PlainText(v))), v);
            }
            // At most four decimals and a value up to 900 stay well within the 15 digits written,
            // so the double returns unchanged without narrowing.
            const double x = k / 10000.0;
            QCOMPARE(TextValue(SignedText(x)), x);
            QCOMPARE(TextValue(PlainText(x)), x);
            QCOMPARE(TextValue(SignedText(k)), double(k));
        }
        QCOMPARE(TextValue(SignedText(qint16(-32768))), -32768.0);
        QCOMPARE(TextValue(PlainText(1e20)), 1e20);
    }

    void commaLocaleChangesNothing()
    {
        // Copied into a string, because a later setlocale() call may overwrite the text the
        // pointer leads to.
        const std::string saved = std::setlocale(LC_ALL, nullptr);
        const QLocale savedQt;
        bool found = false;
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "nl_NL.UTF-8",
                                 "it_IT.UTF-8", "es_ES.UTF-8", "ru_RU.UTF-8"}) {
            // setlocale() returns null for a locale that is not installed. Names differ between
            // systems, hence several spellings, and the decimal point is checked because the name
            // alone proves nothing.
            if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point[0] == ',') {
                found = true;
                break;
            }
        }
        if (!found) {
            // QSKIP leaves the function, so the locale has to be put back first; an earlier name
            // may have been accepted without having a comma.
            std::setlocale(LC_ALL, saved.c_str());
            QSKIP("no locale with a decimal comma installed");
        }
        // Qt's default locale is separate from the C library's, so both are switched.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));

        const QString single = PlainText(1.1f + 2.2f);
        // Long enough to show a grouping mark as well as a decimal comma, if either came in from
        // the locale.
        const QString dbl = SignedText(1234567.25);
        const QString whole = PlainText(qint32(9000000));
        const double read = TextValue(" 2.5");
        const double readComma = TextValue("2,5");

        // Both locales are restored before the first comparison, because a failing QCOMPARE leaves
        // the function and the following tests would run with the comma.
        std::setlocale(LC_ALL, saved.c_str());
        QLocale::setDefault(savedQt);
        QCOMPARE(single, QString("3.3"));
        QCOMPARE(dbl, QString(" 1234567.25"));
        QCOMPARE(whole, QString("9000000"));
        QCOMPARE(read, 2.5);
        // The comma ends the number even where it is the locale's decimal mark, so "2,5" is 2.
        QCOMPARE(readComma, 2.0);
    }

    void rounding_data()
    {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("to16");
        QTest::addColumn<int>("to32");
        // Halves go to the even neighbour on both sides of zero: 2.5 gives 2, 3.5 gives 4, -2.5
        // gives -2 and -3.5 gives -4.
        QTest::newRow("2.5") << 2.5 << 2 << 2;
        QTest::newRow("3.5") << 3.5 << 4 << 4;
        QTest::newRow("10.5") << 10.5 << 10 << 10;
        QTest::newRow("11.5") << 11.5 << 12 << 12;
        QTest::newRow("0.5") << 0.5 << 0 << 0;
        QTest::newRow("-2.5") << -2.5 << -2 << -2;
        QTest::newRow("-3.5") << -3.5 << -4 << -4;
        QTest::newRow("-2.6") << -2.6 << -3 << -3;
        QTest::newRow("0.7*10") << 0.7 * 10 << 7 << 7;
        // Adding 0.5 and cutting off would fail here, because that sum already rounds to 1 as a
        // double.
        QTest::newRow("just below a half") << 0.49999999999999994 << 0 << 0;
        QTest::newRow("just above a half") << 2.5000000000000004 << 3 << 3;
        QTest::newRow("font size") << 17.99 << 18 << 18;
        QTest::newRow("16-bit top") << 32767.4 << 32767 << 32767;
        // The half rounds to 32768, which fits 32 bits but not 16, so the 16-bit result is held at
        // 32767.
        QTest::newRow("16-bit half over top") << 32767.5 << 32767 << 32768;
        // Values out of range are held at the limit; wrapping 40000 to 16 bits would give -25536.
        QTest::newRow("over 16 bits") << 40000.0 << 32767 << 40000;
        QTest::newRow("under 16 bits") << -40000.0 << -32768 << -40000;
        QTest::newRow("32-bit half over top") << 2147483647.5 << 32767 << 2147483647;
        QTest::newRow("over 32 bits") << 1e10 << 32767 << 2147483647;
        // Written as a subtraction to stay an int: 2147483648 does not fit one, so a plain minus
        // in front would give a wider type that does not match the column.
        QTest::newRow("under 32 bits") << -1e10 << -32768 << -2147483647 - 1;
        QTest::newRow("32-bit bottom half") << -2147483648.5 << -32768 << -2147483647 - 1;
        QTest::newRow("infinity") << kInf << 32767 << 2147483647;
        QTest::newRow("minus infinity") << -kInf << -32768 << -2147483647 - 1;
        // NaN has no nearest whole number and gives 0 in both widths.
        QTest::newRow("NaN") << kNaN << 0 << 0;
    }
    void rounding()
    {
        QFETCH(double, value);
        QFETCH(int, to16);
        QFETCH(int, to32);
        QCOMPARE(int(RoundToInt16(value)), to16);
        QCOMPARE(RoundToInt32(value), to32);
    }

    void wholeDivide_data()
    {
        QTest::addColumn<double>("dividend");
        QTest::addColumn<double>("divisor");
        QTest::addColumn<int>("quotient");
        QTest::addColumn<int>("remainder");
        QTest::newRow("25/3") << 25.0 << 3.0 << 8 << 1;
        QTest::newRow("exact") << 24.0 << 3.0 << 8 << 0;
        QTest::newRow("zero dividend") << 0.0 << 7.0 << 0 << 0;
        // Both operands are rounded before dividing: 25 / 3 is 8 remainder 1, while 24.6 / 3.4
        // directly would give 7.
        QTest::newRow("operands rounded first") << 24.6 << 3.4 << 8 << 1;
        QTest::newRow("half to even first") << 2.5 << 1.0 << 2 << 0;
        QTest::newRow("float error absorbed") << 0.7 * 10 << 2.0 << 3 << 1;
        // A zero divisor, also one that only rounds to zero as in the next row, gives quotient 0
        // and the dividend as remainder.
        QTest::newRow("zero divisor") << 5.0 << 0.0 << 0 << 5;
        QTest::newRow("divisor rounds to zero") << 5.0 << 0.4 << 0 << 5;
        // The quotient is cut toward zero and the remainder takes the dividend's sign: -3 * 2 - 1
        // = -7.
        QTest::newRow("negative dividend") << -7.0 << 2.0 << -3 << -1;
        QTest::newRow("negative divisor") << 7.0 << -2.0 << -3 << 1;
        // The true quotient 2147483648 is one too large for 32 bits, so it is held at the top.
        // This is the one row where quotient times divisor plus remainder does not give the
        // dividend back.
        QTest::newRow("least by -1") << -2147483648.0 << -1.0 << 2147483647 << 0;
        // 1e12 is first held at 2147483647, and 306783378 * 7 + 1 gives exactly that.
        QTest::newRow("saturated dividend") << 1e12 << 7.0 << 306783378 << 1;
    }
    void wholeDivide()
    {
        QFETCH(double, dividend);
        QFETCH(double, divisor);
        QFETCH(int, quotient);
        QFETCH(int, remainder);
        const QuotientRemainder qr = WholeDivide(dividend, divisor);
        QCOMPARE(qr.quotient, quotient);
        QCOMPARE(qr.remainder, remainder);
    }

    void textCompare_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<int>("order");
        // Texts are compared character by character, not as numbers, so "9" is above "10" because
        // '9' is above '1'.
        QTest::newRow("9 > 10") << "9" << "10" << 1;
        QTest::newRow("10 < 12") << "10" << "12" << -1;
        QTest::newRow("equal") << "305" << "305" << 0;
        QTest::newRow("both empty") << "" << "" << 0;
        QTest::newRow("empty first") << "" << "0" << -1;
        QTest::newRow("prefix smaller") << "12" << "123" << -1;
        QTest::newRow("blank below digits") << " 9" << "0" << -1;
        // The leading blanks are equal, so the next characters decide, and '1' is below '9'.
        QTest::newRow("signed texts") << " 10" << " 9" << -1;
        // Capitals have lower codes than small letters; a locale's dictionary order would put "a"
        // first.
        QTest::newRow("by code, not by locale") << "Z" << "a" << -1;
        QTest::newRow("kanji by code") << "九" << "一" << 1;
    }
    void textCompare()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(int, order);
        QCOMPARE(sign(TextCompare(a, b)), order);
        // Swapping the arguments has to turn the sign round, which a sort needs, and equal texts
        // have to stay at 0.
        QCOMPARE(sign(TextCompare(b, a)), -order);
    }

    void kanjiNumerals()
    {
        QCOMPARE(kansuji(1), QString("一"));
        QCOMPARE(kansuji(2), QString("二"));
        QCOMPARE(kansuji(3), QString("三"));
        QCOMPARE(kansuji(4), QString("四"));
        QCOMPARE(kansuji(5), QString("五"));
        QCOMPARE(kansuji(6), QString("六"));
        QCOMPARE(kansuji(7), QString("七"));
        QCOMPARE(kansuji(8), QString("八"));
        QCOMPARE(kansuji(9), QString("九"));
        // Outside 1 to 9 the result is empty, also for -9, so the sign is not dropped.
        for (qint16 n : {qint16(0), qint16(10), qint16(-1), qint16(-9), qint16(32767)})
            QCOMPARE(kansuji(n), QString());
    }

    void randomGoesThroughServices()
    {
        doubles::TestServices services;
        // The script lists the fractions to be handed out, in order.
        services.random.script = {0.25f, 0.0f};
        QCOMPARE(RandomFraction(), 0.25f);
        QCOMPARE(RandomFraction(), 0.0f);
        ReseedRandomFraction();
        ReseedRandomFraction();
        // Each reseed reaches the service, and none of them uses up a draw.
        QCOMPARE(services.random.reseeds, 2);
        QCOMPARE(services.random.draws, 2L);
    }

    void randomWhole_data()
    {
        QTest::addColumn<float>("fraction");
        QTest::addColumn<int>("n");
        QTest::addColumn<int>("m");
        QTest::addColumn<int>("drawn");
        // The result is the whole part of n * R plus m. R = 0 gives m itself, here 1.
        QTest::newRow("least R, n 10") << 0.0f << 10 << 1 << 1;
        QTest::newRow("largest R, n 10") << kLargestFraction << 10 << 0 << 9;
        // As R stays below 1, the top is m + n - 1: the whole part of 8 * R is 7, and 7 + 2 = 9.
        QTest::newRow("largest R, n 8") << kLargestFraction << 8 << 2 << 9;
        QTest::newRow("largest R, n 9") << kLargestFraction << 9 << 1 << 9;
        QTest::newRow("largest R, n 1") << kLargestFraction << 1 << 5 << 5;
        QTest::newRow("largest R, n 900") << kLargestFraction << 900 << 100 << 999;
        // Past 2^24 a 24-bit R cannot reach the top values: n * R is n - 5.36
        // here. The double product keeps its floor; a single product gives
        // 89999992.
        QTest::newRow("largest R, n 9e7") << kLargestFraction << 90000000 << 10000000 << 99999994;
        // n * R is exactly 2^24 - 1, so this is the largest power of two whose top value can still
        // be reached; at 2^29 the gap has grown to 2^29 / 2^24 = 32.
        QTest::newRow("largest R, n 2^24") << kLargestFraction << (1 << 24) << 0 << (1 << 24) - 1;
        QTest::newRow("largest R, n 2^29") << kLargestFraction << (1 << 29) << 0 << (1 << 29) - 32;
        QTest::newRow("half") << 0.5f << 10 << 0 << 5;
        // 2.9999998 is cut to 2; rounding to the nearest would give 3.
        QTest::newRow("just below a step") << 0.29999998f << 10 << 0 << 2;
        // The whole part of 5.5 is 5, and 5 - 5 = 0.
        QTest::newRow("negative offset") << 0.55f << 10 << -5 << 0;
    }
    void randomWhole()
    {
        QFETCH(float, fraction);
        QFETCH(int, n);
        QFETCH(int, m);
        QFETCH(int, drawn);
        doubles::TestServices services;
        services.random.script = {fraction};
        QCOMPARE(RandomWhole(n, m), drawn);
        // One call takes exactly one draw; a second would shift the sequence for the calls that
        // follow.
        QCOMPARE(services.random.draws, 1L);
    }
};

VORNIKEL_TEST_MAIN(NumbersTest)
#include "numbers_test.moc"
