#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"
#include "sheets/large_numbers/c1_sheet.h"
#include "sheets/large_numbers/rounding.h"
#include "platform/random_source.h"
#include "settings/shared_settings.h"
#include "sheets/registry.h"
#include "worksheet/worksheet_form.h"

#include <QSet>
#include <memory>

namespace {

// 四捨五入 as a pupil does it, on the digits: keep all but the last m digits,
// add one when the first dropped digit is 5 or more, fill with zeros.
QString roundOnDigits(const QString& digits, int m)
{
    // m must be at least 1 and at most the number of digits, because the digit at position size -
    // m is read next. "3046875" with m = 4 splits into "304" and "6875".
    QString kept = digits.left(digits.size() - m);
    const bool up = digits.at(digits.size() - m) >= QChar('5');
    if (up) {
        // Carries by hand: trailing nines become 0 and the digit before them goes up by one. "304"
        // becomes "305", while "999" becomes "000" and leaves i at -1.
        int i = kept.size() - 1;
        while (i >= 0 && kept[i] == QChar('9'))
            kept[i--] = QChar('0');
        // No digit was left to take the carry, so the number grows by one place: "99951171" with m
        // = 5 ends as "1000" plus five zeros, 100000000.
        if (i < 0)
            kept.prepend(QChar('1'));
        else
            kept[i] = QChar(kept[i].unicode() + 1);
    }
    return kept + QString(m, QChar('0'));
}

// Scripted fractions for a whole load: row 0 first refuses 10000, then every
// row gets a number whose rounding is known.
const std::deque<float> kLoadScript = {0.1f, 0.25f, 0.140625f, 0.9999847412109375f, 0.3046875f, 0.25f,
                                       0.99951171875f, 0.6484375f, 0.125f, 0.1484375f, 0.99609375f};
// Each number is its fraction times a power of ten, cut to a whole number: 0.99951171875 ×
// 100000000 = 99951171.875 gives 99951171. Because of the refused first fraction, row i belongs to
// script entry i + 1.
const QStringList kLoadNumbers = {" 25000",   " 140625",  " 999984",   " 3046875", " 250000",
                                  " 99951171", " 6484375", " 12500",    " 1484375", " 99609375"};
// Rows 0 to 3 are rounded to a multiple of 10^4 and rows 4 to 6 to one of 10^5. Rows 7 to 9 keep
// two leading digits, which means 10^3, 10^5 and 10^6 for their five, seven and eight digits.
// Unlike the numbers, answers have no leading blank.
const QStringList kLoadAnswers = {"30000",    "140000",  "1000000", "3050000", "300000",
                                  "100000000", "6500000", "13000",   "1500000", "100000000"};
// Rows are 900 apart inside a block. The steps of 1800 before rows 4 and 7 leave room for the
// instruction lines at 5400 and 9000.
const int kRowTops[10] = {1500, 2400, 3300, 4200, 6000, 6900, 7800, 9600, 10500, 11400};

// Each row's digit count and the place it is rounded at (the answer is a
// multiple of 10^place).
struct RowRule {
    int digits, place;
};
const RowRule kRules[10] = {{5, 4}, {6, 4}, {6, 4}, {7, 4}, {6, 5}, {8, 5}, {7, 5}, {5, 3}, {7, 5}, {8, 6}};

qint64 tenTo(int n)
{
    qint64 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

} // namespace

class C1Test : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // Two tests change UserFontSize; without the reset, the sizes 18 and 14 expected after a
        // plain load would depend on the order of the tests.
        testsupport::resetSettings();
    }

    void halfUpRounding_data()
    {
        QTest::addColumn<qint64>("x");
        QTest::addColumn<int>("m");
        QTest::addColumn<qint64>("rounded");
        // Rounding halves to the even neighbour would give 20000 here, so this row tells the two
        // rules apart.
        QTest::newRow("half at thousands goes up") << qint64(25000) << 4 << qint64(30000);
        QTest::newRow("half of an even ten goes up") << qint64(15000) << 4 << qint64(20000);
        QTest::newRow("below half goes down") << qint64(14999) << 4 << qint64(10000);
        QTest::newRow("new digit") << qint64(95000) << 4 << qint64(100000);
        QTest::newRow("half at hundreds") << qint64(12500) << 3 << qint64(13000);
        QTest::newRow("hundred-thousands") << qint64(250000) << 5 << qint64(300000);
        // 999.5 hundred-thousands go up to 1000 and the number gains a digit; one less, in the
        // next row, is 999.49999 and stays at 999.
        QTest::newRow("eight digits up") << qint64(99950000) << 5 << qint64(100000000);
        QTest::newRow("eight digits just below") << qint64(99949999) << 5 << qint64(99900000);
        QTest::newRow("two leading digits") << qint64(99500000) << 6 << qint64(100000000);
        QTest::newRow("place zero keeps the number") << qint64(12345) << 0 << qint64(12345);
        // Halves go towards the larger number, not away from zero: -2.5 thousands become -2, while
        // -2.501 become -3.
        QTest::newRow("negative half goes up too") << qint64(-2500) << 3 << qint64(-2000);
        QTest::newRow("negative below half") << qint64(-2501) << 3 << qint64(-3000);
    }
    void halfUpRounding()
    {
        QFETCH(qint64, x);
        QFETCH(int, m);
        QFETCH(qint64, rounded);
        QCOMPARE(RoundHalfUp(x, m), rounded);
    }

    // Each row's number and its answer from a chosen fraction: dyadic
    // fractions, so R * 10^k is exact and the caption is known.
    void scriptedRows_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<float>("fraction");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("answer");
        QTest::newRow("row 0 half way") << 0 << 0.25f << " 25000" << "30000";
        // 0.953125 × 100000 = 95312.5 is cut to 95312 when drawn. Rounding comes only with the
        // answer, where 9.5312 ten-thousands become 10.
        QTest::newRow("row 0 up into six digits") << 0 << 0.953125f << " 95312" << "100000";
        QTest::newRow("row 0 down") << 0 << 0.14990234375f << " 14990" << "10000";
        QTest::newRow("row 1") << 1 << 0.140625f << " 140625" << "140000";
        QTest::newRow("row 2 up into seven digits") << 2 << 0.9999847412109375f << " 999984" << "1000000";
        QTest::newRow("row 3") << 3 << 0.3046875f << " 3046875" << "3050000";
        QTest::newRow("row 4 half way") << 4 << 0.25f << " 250000" << "300000";
        QTest::newRow("row 5 up into nine digits") << 5 << 0.99951171875f << " 99951171" << "100000000";
        QTest::newRow("row 6") << 6 << 0.6484375f << " 6484375" << "6500000";
        QTest::newRow("row 7 half way") << 7 << 0.125f << " 12500" << "13000";
        QTest::newRow("row 8") << 8 << 0.1484375f << " 1484375" << "1500000";
        QTest::newRow("row 9 up into nine digits") << 9 << 0.99609375f << " 99609375" << "100000000";
        // Two of the eight digits are kept, and the first dropped one is 4, so 30468750 goes down
        // to 30000000.
        QTest::newRow("row 9 two leading digits") << 9 << 0.3046875f << " 30468750" << "30000000";
    }
    void scriptedRows()
    {
        QFETCH(int, row);
        QFETCH(float, fraction);
        QFETCH(QString, caption);
        QFETCH(QString, answer);
        doubles::TestServices services;
        services.random.script = {fraction};
        QCOMPARE(c1::DrawNumber(row), caption);
        // A single draw shows that the fraction was accepted at once; a refused number would have
        // taken a second one.
        QCOMPARE(services.random.draws, 1L);
        QCOMPARE(c1::Answer(row, caption), answer);
    }

    // The threshold itself and anything shorter are drawn again, each try
    // with a fresh fraction.
    void redrawsAtAndBelowTheThreshold()
    {
        doubles::TestServices services;
        // 0.1f lies slightly above 0.1, so the product is just over 10000 and is cut to exactly
        // 10000. That equals the threshold and is refused, as a number has to be greater.
        services.random.script = {0.1f, 0.0f, 0.09f, 0.25f};   // 10000, 0, 9000, 25000
        QCOMPARE(c1::DrawNumber(0), QString(" 25000"));
        QCOMPARE(services.random.draws, 4L);

        // Row 5 has eight digits, so its threshold is 10000000. The draw counter runs on from the
        // four draws above and ends at 6.
        services.random.script = {0.1f, 0.5f};   // 10000000, then 50000000
        QCOMPARE(c1::DrawNumber(5), QString(" 50000000"));
        QCOMPARE(services.random.draws, 6L);
    }

    // Many draws: every row keeps its digit count and its test, and the
    // answer is the rounding done on the digits.
    void manyDrawsKeepEveryRule()
    {
        doubles::TestServices services;
        for (int pass = 0; pass < 400; ++pass) {
            for (int row = 0; row < 10; ++row) {
                const RowRule& r = kRules[row];
                const QString caption = c1::DrawNumber(row);
                QVERIFY2(caption.startsWith(' '), qPrintable(caption));
                const QString digits = caption.mid(1);
                QCOMPARE(digits.size(), r.digits);
                QVERIFY(digits.toLongLong() > tenTo(r.digits - 1));
                QCOMPARE(c1::Answer(row, caption), roundOnDigits(digits, r.place));
            }
        }
    }

    // The eight-digit rows reach numbers of every last digit also near the
    // top of the range, where a single-precision product would only give
    // multiples of eight.
    void eightDigitRowsHaveNoGaps()
    {
        doubles::TestServices services;
        QSet<int> lastDigits;
        for (int i = 0; i < 3000; ++i) {
            const qint64 n = c1::DrawNumber(5).mid(1).toLongLong();
            // A float has 24 significant bits, so between 2^26 and 2^27 its values lie 8 apart and
            // could end only in 0, 2, 4, 6 or 8. Smaller numbers are left out, since below 2^24 a
            // float reaches odd ones too.
            if (n > (qint64(1) << 26))
                lastDigits.insert(int(n % 10));
        }
        QCOMPARE(lastDigits.size(), 10);
    }

    // A load from scripted fractions: the window, its texts, places and
    // fonts; then the answers, twice the same.
    void loadAndAnswer()
    {
        doubles::TestServices services;
        services.random.script = kLoadScript;
        auto form = testsupport::openWorksheet("c1");
        QVERIFY(form);
        QCOMPARE(form->objectName(), QString("Fourth_c1_sheet"));
        QCOMPARE(form->windowTitle(), QString("四捨五入"));
        QCOMPARE(form->at("midasi")->caption(), QString("およその数(1)"));
        QCOMPARE(form->geometry().topLeft(), QPoint(4, 57));   // 60, 855 twips
        // One draw for each of the ten rows, plus one for the refused 10000.
        QCOMPARE(services.random.draws, 11L);
        QCOMPARE(form->at("mondai1")->caption(), QString("☆千の位で四捨五入しましょう。"));
        QCOMPARE(form->at("mondai2")->caption(), QString("☆四捨五入して、十万の位までのがい数にしましょう。"));
        QCOMPARE(form->at("mondai3")->caption(), QString("☆四捨五入して、上から２けたのがい数にしましょう。"));
        const int mondaiTops[3] = {1000, 5400, 9000};
        for (int k = 0; k < 3; ++k) {
            PageLabel* m = form->at(QString("mondai%1").arg(k + 1));
            QCOMPARE(m->left(), 120.0);
            QCOMPARE(m->top(), double(mondaiTops[k]));
            QCOMPARE(m->fontSize(), 14.0);   // S - 4
        }
        // Numbers and answers are compared with the instruction line's font, whatever its name,
        // while the brackets have a fixed font of their own.
        const QString rowFont = form->at("mondai1")->fontName();
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(form->at("Q", i)->caption(), kLoadNumbers[i]);
            QCOMPARE(form->at("ans", i)->caption(), QString());
            QCOMPARE(form->at("kakko", i)->caption(), QString("（　　  　　　　　　）"));
            QCOMPARE(form->at("kakko", i)->fontSize(), 18.0);
            QCOMPARE(form->at("kakko", i)->font().family(), QString("ＭＳ ゴシック"));
            QCOMPARE(form->at("Q", i)->left(), 300.0);
            QCOMPARE(form->at("kakko", i)->left(), 4500.0);
            QCOMPARE(form->at("ans", i)->left(), 5000.0);
            for (const char* name : {"Q", "kakko", "ans"})
                QCOMPARE(form->at(name, i)->top(), double(kRowTops[i]));
            for (const char* name : {"Q", "ans"}) {
                QCOMPARE(form->at(name, i)->fontName(), rowFont);
                QCOMPARE(form->at(name, i)->fontSize(), 18.0);
            }
        }

        form->answer();
        QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
        QCOMPARE(services.sound.played, QStringList{"click.wav"});
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form->at("ans", i)->caption(), kLoadAnswers[i]);
        // A second answer starts from the same number captions, so the results must repeat and the
        // numbers must stay as they were.
        form->answer();
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form->at("ans", i)->caption(), kLoadAnswers[i]);
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form->at("Q", i)->caption(), kLoadNumbers[i]);
    }

    // Many real loads: every row of every page keeps its rules, and the
    // Answer button rounds each exactly.
    void manyLoads()
    {
        doubles::TestServices services;
        platform::ClockRandomSource clock;   // the program's own source, reseeded by every load
        platform::services().random = &clock;
        for (int load = 0; load < 60; ++load) {
            auto form = testsupport::openWorksheet("c1");
            form->answer();
            for (int row = 0; row < 10; ++row) {
                const RowRule& r = kRules[row];
                const QString digits = form->at("Q", row)->caption().mid(1);
                QCOMPARE(digits.size(), r.digits);
                QVERIFY(digits.toLongLong() > tenTo(r.digits - 1));
                QCOMPARE(form->at("ans", row)->caption(), roundOnDigits(digits, r.place));
            }
        }
    }

    // A small chosen size: the instruction lines stop at 1 point.
    void smallFontSizeKeepsInstructionsVisible()
    {
        doubles::TestServices services;
        // 3 - 4 would give -1, which is no valid point size, so the instruction lines are held at
        // 1 while the rows take the 3 as it is.
        SharedSettings().UserFontSize = 3;
        auto form = testsupport::openWorksheet("c1");
        for (const char* m : {"mondai1", "mondai2", "mondai3"})
            QCOMPARE(form->at(m)->fontSize(), 1.0);
        QCOMPARE(form->at("Q", 0)->fontSize(), 3.0);
    }
};

VORNIKEL_TEST_MAIN(C1Test)
#include "c1_test.moc"
