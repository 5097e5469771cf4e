/*
 * Checks the sheet of rounded sums and differences at three levels: the functions that answer,
 * accept and draw one row, a loaded form with scripted numbers, and long runs of random problems.
 * Rows 0 to 4 use numbers above 1000 rounded to thousands, rows 5 to 9 numbers above 100000
 * rounded to hundred-thousands. Expected answers come from fixed tables or from a helper that
 * rounds on the digits. Random fractions reach the sheet through the platform services, so a test
 * installs its doubles, and any script, before it draws a problem or opens a form.
 */
#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"
#include "sheets/large_numbers/c2_sheet.h"
#include "platform/random_source.h"
#include "settings/shared_settings.h"
#include "sheets/registry.h"
#include "worksheet/worksheet_form.h"

#include <memory>

namespace {

// Rounds half up on the digits, independently of the sheet's arithmetic.
qint64 roundOnDigits(const QString& digits, int m)
{
    // With "87654" and m = 3 this keeps 87; the digit after it is 6, so the result is (87 + 1) *
    // 1000 = 88000.
    const qint64 kept = digits.left(digits.size() - m).toLongLong();
    // The first dropped digit alone decides: 1499 goes down to 1000 although 499 is nearly half.
    // The text needs at least m digits, otherwise the index is negative.
    const bool up = digits.at(digits.size() - m) >= QChar('5');
    qint64 unit = 1;
    for (int k = 0; k < m; ++k)
        unit *= 10;
    return (kept + (up ? 1 : 0)) * unit;
}

// Scripted fractions for a whole load, left then right number of each row;
// rows 3 and 8 first refuse a pair (left below right, two equal numbers).
const std::deque<float> kLoadScript = {
    0.25f, 0.15625f,                                                // row 0
    0.0146484375f, 0.0146484375f,                                   // row 1
    0.99609375f, 0.998046875f,                                      // row 2
    0.25f, 0.5f, 0.0146484375f, 0.01220703125f,                     // row 3
    0.875f, 0.123046875f,                                           // row 4
    0.015625f, 0.0146484375f,                                       // row 5
    0.99609375f, 0.998046875f,                                      // row 6
    0.75f, 0.25f,                                                   // row 7
    0.5f, 0.5f, 0.5f, 0.0146484375f,                                // row 8
    0.3046875f, 0.2548828125f,                                      // row 9
};
// The script's fractions times 100000 (rows 0 to 4) or 10000000 (rows 5 to 9), cut to whole
// numbers: 0.0146484375 gives 1464 in row 1, and 0.015625 gives 156250 in row 5. Rows 3 and 8 list
// the second pair, the one that was accepted.
const QStringList kLefts = {"25000", "1464", "99609", "1464", "87500",
                            "156250", "9960937", "7500000", "5000000", "3046875"};
const QStringList kRights = {"15625", "1464", "99804", "1220", "12304",
                             "146484", "9980468", "2500000", "146484", "2548828"};
const QStringList kSigns = {"＋", "＋", "＋", "－", "－", "＋", "＋", "－", "－", "－"};
// Both numbers are rounded before the sum or difference. Row 4: 87500 becomes 88000, 12304 becomes
// 12000, leaving 76000. Row 5: 156250 becomes 200000, 146484 becomes 100000, making 300000. The
// leading blank is part of the caption.
const QStringList kAnswers = {" 41000", " 2000", " 200000", " 0", " 76000",
                              " 300000", " 20000000", " 5000000", " 4900000", " 500000"};
// Rows are 1000 twips apart, but 1800 between rows 4 and 5, which leaves room for the second
// instruction line at 6800.
const int kRowTops[10] = {1700, 2700, 3700, 4700, 5700, 7500, 8500, 9500, 10500, 11500};
const char* const kRowArrays[] = {"LQ", "waru", "RQ", "kakko", "ans"};
// The rows that subtract.
const bool kSubtract[10] = {false, false, false, true, true, false, false, true, true, true};

} // namespace

// Qt Test runs the private slots as tests; a slot ending in _data supplies the rows for the slot
// of the same name without that ending.
class C2Test : public QObject {
    Q_OBJECT
private slots:
    // Runs before each test function and each data row. The settings are shared by the whole
    // process, and loadAndAnswer leaves AnswerFlag at 1.
    void init()
    {
        testsupport::resetSettings();
    }

    // Answers from captions: the rounding comes before the sum or difference.
    void answers_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("answer");
        // Tells the two orders apart: 1499 + 1499 is 2998, which would round to 3000, while
        // rounding each number first gives 1000 + 1000.
        QTest::newRow("rounded first") << 0 << "1499" << "1499" << " 2000";
        // 2500 and 2499 lie on either side of the half: 3000 + 2000.
        QTest::newRow("half way up") << 1 << "2500" << "2499" << " 5000";
        QTest::newRow("sum gains a digit") << 2 << "99600" << "99700" << " 200000";
        QTest::newRow("difference of zero") << 3 << "1400" << "1200" << " 0";
        QTest::newRow("difference") << 4 << "87654" << "12345" << " 76000";
        QTest::newRow("half of hundred-thousands") << 5 << "150000" << "149999" << " 300000";
        QTest::newRow("big sum gains a digit") << 5 << "9960000" << "9970000" << " 20000000";
        // The carry runs through the kept digits: 9950000 keeps 99, the 5 makes it 100, so
        // 10000000 - 100000 is left.
        QTest::newRow("big difference") << 7 << "9950000" << "100001" << " 9900000";
        // Different numbers can meet after rounding: 449999 goes down and 350000 goes up, both to
        // 400000.
        QTest::newRow("big difference of zero") << 9 << "449999" << "350000" << " 0";
    }
    void answers()
    {
        QFETCH(int, row);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(QString, answer);
        QCOMPARE(c2::Answer(row, left, right), answer);
    }

    void rowTests_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("sum both above 1000") << 0 << "1001" << "99999" << true;
        // The lower limit itself is refused, so 1001 is the smallest number a row of the upper
        // half may show.
        QTest::newRow("sum left at 1000") << 0 << "1000" << "5000" << false;
        QTest::newRow("sum right at 1000") << 2 << "5000" << "1000" << false;
        // Only the subtracting rows care about the order of the two numbers.
        QTest::newRow("sum smaller left is fine") << 1 << "2000" << "90000" << true;
        QTest::newRow("difference left above") << 3 << "1002" << "1001" << true;
        QTest::newRow("difference equal numbers") << 3 << "5000" << "5000" << false;
        QTest::newRow("difference left below") << 4 << "4000" << "5000" << false;
        // Compared as numbers, not as text.
        QTest::newRow("difference longer left") << 3 << "10000" << "9999" << true;
        // As text, "9999" sorts after "10000", so a text comparison would wrongly let this pair
        // through.
        QTest::newRow("difference shorter left") << 4 << "9999" << "10000" << false;
        QTest::newRow("difference right at 1000") << 4 << "5000" << "1000" << false;
        QTest::newRow("big sum left at limit") << 5 << "100000" << "500000" << false;
        QTest::newRow("big sum") << 6 << "100001" << "100001" << true;
        QTest::newRow("big difference right at limit") << 7 << "500000" << "100000" << false;
        QTest::newRow("big difference equal") << 8 << "500000" << "500000" << false;
        QTest::newRow("big difference") << 9 << "9999999" << "100001" << true;
    }
    void rowTests()
    {
        QFETCH(int, row);
        QFETCH(QString, left);
        QFETCH(QString, right);
        QFETCH(bool, accepted);
        QCOMPARE(c2::Accepted(row, left, right), accepted);
    }

    // A failed pair draws both numbers again, left first; the sign comes
    // with the accepted pair.
    void scriptedDraws()
    {
        doubles::TestServices services;
        // Row 3: 25000 - 50000 fails (left below right), then 50000 - 25000.
        services.random.script = {0.25f, 0.5f, 0.5f, 0.25f};
        c2::Problem p = c2::DrawProblem(3);
        QCOMPARE(p.left, QString("50000"));
        QCOMPARE(p.sign, QString("－"));
        QCOMPARE(p.right, QString("25000"));
        // Two draws for the refused pair and two for the accepted one.
        QCOMPARE(services.random.draws, 4L);
        QCOMPARE(c2::Answer(3, p.left, p.right), QString(" 25000"));

        // Row 5: 0.01f gives 99999, too small for the left number.
        services.random.script = {0.01f, 0.75f, 0.75f, 0.140625f};
        // The refused pair's right number, 7500000, is good by itself but is not kept; the third
        // and fourth fractions make a whole new pair.
        p = c2::DrawProblem(5);
        QCOMPARE(p.left, QString("7500000"));
        QCOMPARE(p.sign, QString("＋"));
        QCOMPARE(p.right, QString("1406250"));
        // The counter runs on from the first problem: 4 + 4.
        QCOMPARE(services.random.draws, 8L);
        QCOMPARE(c2::Answer(5, p.left, p.right), QString(" 8900000"));
    }

    void manyDrawsKeepEveryRule()
    {
        // No script is set, so the double's fixed sequence supplies the fractions and the same
        // 4000 problems come up on each run.
        doubles::TestServices services;
        for (int pass = 0; pass < 400; ++pass) {
            for (int row = 0; row < 10; ++row) {
                                const c2::Problem p = c2::DrawProblem(row);
                const qint64 a = p.left.toLongLong();
                const qint64 b = p.right.toLongLong();
                // toLongLong skips surrounding blanks and leading zeros, so the number is turned
                // back into text to catch them.
                QCOMPARE(QString::number(a), p.left);    // digits only, no blank
                QCOMPARE(QString::number(b), p.right);
                const qint64 low = row < 5 ? 1001 : 100001;
                const qint64 high = row < 5 ? 99999 : 9999999;
                QVERIFY(a >= low && a <= high);
                QVERIFY(b >= low && b <= high);
                // A strictly larger left number also keeps the answer from going below zero:
                // rounding never reverses the order of two numbers, it can only make them equal.
                if (kSubtract[row])
                    QVERIFY2(a > b, qPrintable(p.left + " " + p.right));
                QCOMPARE(p.sign, kSubtract[row] ? QString("－") : QString("＋"));
                // The count of digits to round away: three leaves thousands, five leaves
                // hundred-thousands.
                const int m = row < 5 ? 3 : 5;
                const qint64 ra = roundOnDigits(p.left, m);
                const qint64 rb = roundOnDigits(p.right, m);
                QCOMPARE(c2::Answer(row, p.left, p.right),
                         " " + QString::number(kSubtract[row] ? ra - rb : ra + rb));
            }
        }
    }

    void loadAndAnswer()
    {
        doubles::TestServices services;
        // Must be set before the form opens, because loading draws the problems of all ten rows.
        services.random.script = kLoadScript;
        auto form = testsupport::openWorksheet("c2");
        QVERIFY(form);
        QCOMPARE(form->objectName(), QString("Fourth_c2_sheet"));
        QCOMPARE(form->windowTitle(), QString("がい数のたし算・ひき算"));
        QCOMPARE(form->at("midasi")->caption(), QString("およその数(2)"));
        QCOMPARE(form->geometry().topLeft(), QPoint(5, 57));   // 75, 855 twips
        // Ten pairs make 20 draws, and the refused pairs of rows 3 and 8 add two each.
        QCOMPARE(services.random.draws, 24L);
        QCOMPARE(form->at("mondai1")->caption(), QString("☆千の位までのがい数でもとめましょう。"));
        QCOMPARE(form->at("mondai2")->caption(), QString("☆十万の位までのがい数でもとめましょう。"));
        QCOMPARE(form->at("mondai1")->top(), 1000.0);
        QCOMPARE(form->at("mondai2")->top(), 6800.0);
        for (const char* m : {"mondai1", "mondai2"}) {
            QCOMPARE(form->at(m)->left(), 120.0);
            QCOMPARE(form->at(m)->fontSize(), 20.0);   // S + 2
        }
        // The rows are compared with the font name the instruction line reports, so the check does
        // not depend on which family stands in for the stored name.
        const QString rowFont = form->at("mondai1")->fontName();
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(form->at("LQ", i)->caption(), kLefts[i]);
            QCOMPARE(form->at("waru", i)->caption(), kSigns[i]);
            QCOMPARE(form->at("RQ", i)->caption(), kRights[i]);
            // The answers stay empty until answer() is called.
            QCOMPARE(form->at("ans", i)->caption(), QString());
            QCOMPARE(form->at("kakko", i)->caption(), QString("（　　    　　　　　）"));
            QCOMPARE(form->at("kakko", i)->fontSize(), 18.0);
            QCOMPARE(form->at("kakko", i)->font().family(), QString("ＭＳ ゴシック"));
            const bool lower = i >= 5;
            QCOMPARE(form->at("LQ", i)->left(), 1000.0);
            // Numbers in the lower half have up to seven digits instead of five, so the sign and
            // the right number stand 500 twips further right.
            QCOMPARE(form->at("waru", i)->left(), lower ? 2500.0 : 2000.0);
            QCOMPARE(form->at("RQ", i)->left(), lower ? 3000.0 : 2500.0);
            QCOMPARE(form->at("kakko", i)->left(), 4500.0);
            QCOMPARE(form->at("ans", i)->left(), 5000.0);
            for (const char* name : kRowArrays)
                QCOMPARE(form->at(name, i)->top(), double(kRowTops[i]));
            // The brackets are left out here because they keep their own family, checked above,
            // whatever font the row has.
            for (const char* name : {"LQ", "waru", "RQ", "ans"}) {
                QCOMPARE(form->at(name, i)->fontName(), rowFont);
                QCOMPARE(form->at(name, i)->fontSize(), 18.0);
            }
        }

        form->answer();
        QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
        // The whole list is compared, so loading the form must have played nothing.
        QCOMPARE(services.sound.played, QStringList{"click.wav"});
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form->at("ans", i)->caption(), kAnswers[i]);
        // A second call must leave the answers standing, neither clearing them nor adding to them.
        form->answer();
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form->at("ans", i)->caption(), kAnswers[i]);
    }

    void manyLoads()
    {
        doubles::TestServices services;
        platform::ClockRandomSource clock;   // the program's own source, reseeded by every load
        // Replaces only the random source; the other doubles stay, and the end of the test puts
        // the earlier services back.
        platform::services().random = &clock;
        // The numbers differ from run to run here, so only the rules can be checked, not fixed
        // captions.
        for (int load = 0; load < 60; ++load) {
            auto form = testsupport::openWorksheet("c2");
            form->answer();
            for (int row = 0; row < 10; ++row) {
                                const QString left = form->at("LQ", row)->caption();
                const QString right = form->at("RQ", row)->caption();
                const qint64 a = left.toLongLong();
                const qint64 b = right.toLongLong();
                const qint64 low = row < 5 ? 1001 : 100001;
                const qint64 high = row < 5 ? 99999 : 9999999;
                QVERIFY(a >= low && a <= high && b >= low && b <= high);
                if (kSubtract[row])
                    QVERIFY(a > b);
                QCOMPARE(form->at("waru", row)->caption(), kSubtract[row] ? QString("－") : QString("＋"));
                const int m = row < 5 ? 3 : 5;
                const qint64 ra = roundOnDigits(left, m);
                const qint64 rb = roundOnDigits(right, m);
                QCOMPARE(form->at("ans", row)->caption(),
                         " " + QString::number(kSubtract[row] ? ra - rb : ra + rb));
            }
        }
    }
};

// Expands to main(), which prepares the process before it creates the QApplication. The moc file
// is included below because the Q_OBJECT class is defined in this source file.
VORNIKEL_TEST_MAIN(C2Test)
#include "c2_test.moc"
