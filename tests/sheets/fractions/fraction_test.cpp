/*
 * Checks the arithmetic of the Fraction value type and its conversion to and from captions. Values
 * are written as whole part, numerator and denominator, and the data-driven tests pair each _data
 * function, which fills the columns, with the slot of the same name that fetches and compares
 * them. Results keep their denominator unreduced, and a denominator of 0 marks a value that has
 * none.
 */
#include "support/testmain.h"
#include "sheets/fractions/fraction_captions.h"

namespace {

FractionCaptions caps(const char* whole, const char* numerator, const char* denominator)
{
    return fractiontest::caps(whole, numerator, denominator);
}

} // namespace

class FractionTest : public QObject {
    Q_OBJECT
private slots:
    // Sums and differences over one denominator, with the carry into and the
    // borrow from the whole part; a whole number takes the other operand's
    // denominator; nothing is reduced.
    void likeDenominatorArithmetic_data()
    {
        QTest::addColumn<Fraction>("left");
        QTest::addColumn<QChar>("op");
        QTest::addColumn<Fraction>("right");
        QTest::addColumn<Fraction>("result");
        // Taking Fraction parameters lets the rows below use plain braces, which the stream
        // operator couldn't accept. The sign is turned into a QChar because the data must match
        // the column's type.
        auto add = [](const char* name, Fraction l, char op, Fraction r, Fraction res) {
            QTest::newRow(name) << l << QChar(op) << r << res;
        };
        add("below one", {0, 2, 7}, '+', {0, 3, 7}, {0, 5, 7});
        add("carry", {0, 4, 7}, '+', {0, 5, 7}, {1, 2, 7});
        // 7/3 + 2/3 is 9/3: the numerator becomes 0 but the denominator stays in the result.
        add("exactly whole", {2, 1, 3}, '+', {0, 2, 3}, {3, 0, 3});
        add("not reduced", {0, 1, 6}, '+', {0, 3, 6}, {0, 4, 6});
        // 89 + 89 = 178 ninths, which is 19 whole and 7 over.
        add("largest sum", {9, 8, 9}, '+', {9, 8, 9}, {19, 7, 9});
        // 2 is less than 6, so one whole is turned into sevenths: 23 - 6 = 17, which is 2 3/7.
        add("borrow", {3, 2, 7}, '-', {0, 6, 7}, {2, 3, 7});
        add("borrow to nothing whole", {1, 2, 7}, '-', {0, 6, 7}, {0, 3, 7});
        add("mixed minus mixed", {5, 2, 9}, '-', {3, 7, 9}, {1, 4, 9});
        // The missing denominator is taken from the right side, making 15 - 2 = 13 fifths.
        add("whole minus fraction", {3, 0, 0}, '-', {0, 2, 5}, {2, 3, 5});
        add("whole minus mixed", {4, 0, 0}, '-', {3, 5, 6}, {0, 1, 6});
        add("fraction plus whole", {0, 1, 4}, '+', {2, 0, 0}, {2, 1, 4});
        // Nothing to divide by: whole parts alone, never a division by zero.
        add("no denominator", {7, 0, 0}, '-', {3, 0, 0}, {4, 0, 0});
    }
    void likeDenominatorArithmetic()
    {
        QFETCH(Fraction, left);
        QFETCH(QChar, op);
        QFETCH(Fraction, right);
        QFETCH(Fraction, result);
        QCOMPARE(op == '+' ? left.plus(right) : left.minus(right), result);
    }

    void mixedAndImproper()
    {
        // The extra parentheses keep the commas inside the braces from splitting the macro's
        // arguments.
        QCOMPARE((Fraction{0, 99, 2}.mixed()), (Fraction{49, 1, 2}));
        QCOMPARE((Fraction{0, 4, 4}.mixed()), (Fraction{1, 0, 4}));
        // 12/5 gives 2 whole and 2 over, and the 2 is added to the whole part already there.
        QCOMPARE((Fraction{1, 12, 5}.mixed()), (Fraction{3, 2, 5}));
        QCOMPARE((Fraction{0, 5, 0}.mixed()), (Fraction{0, 5, 0}));   // left alone, no division
        // 2 * 4 + 2 = 10, the whole part counted in quarters.
        QCOMPARE((Fraction{2, 2, 4}.improperNumerator()), 10);
        QCOMPARE((Fraction{9, 8, 9}.improperNumerator()), 89);
    }

    // A whole part or numerator of 0 is an empty caption; without a numerator
    // the bar and the denominator are empty too.
    void captionsAndText_data()
    {
        QTest::addColumn<Fraction>("value");
        QTest::addColumn<FractionCaptions>("captions");
        QTest::addColumn<QString>("text");
        QTest::newRow("mixed") << Fraction{12, 3, 7} << caps("12", "3", "7") << "12 3/7";
        QTest::newRow("proper") << Fraction{0, 5, 8} << caps("", "5", "8") << "5/8";
        QTest::newRow("whole") << Fraction{3, 0, 4} << caps("3", "", "") << "3";
        // Zero is where the two forms part: all captions are blank, but the text is "0".
        QTest::newRow("nothing") << Fraction{0, 0, 4} << caps("", "", "") << "0";
    }
    void captionsAndText()
    {
        QFETCH(Fraction, value);
        QFETCH(FractionCaptions, captions);
        QFETCH(QString, text);
        QCOMPARE(value.captions(), captions);
        QCOMPARE(value.text(), text);
    }

    void readBackFromCaptions()
    {
        // Empty captions read as 0, the denominator included.
        QCOMPARE(Fraction::fromCaptions(caps("", "", "")), (Fraction{0, 0, 0}));
        QCOMPARE(Fraction::fromCaptions(caps("19", "7", "9")), (Fraction{19, 7, 9}));
        // The initializer runs whole, numerator, bar, denominator. A leading space is accepted,
        // and an empty bar doesn't keep the fraction from being read.
        QCOMPARE(Fraction::fromCaptions({" 3", "2", "", "5"}), (Fraction{3, 2, 5}));
        QCOMPARE(FractionBar(), QString(QChar(0x2015)));
    }
};

VORNIKEL_TEST_MAIN(FractionTest)
#include "fraction_test.moc"
