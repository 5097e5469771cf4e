#include "support/doubles.h"
#include "support/testmain.h"
#include "sheets/large_numbers/c2_sheet.h"
#include "sheets/large_numbers/rounding.h"

namespace {

// Rounds half up on the digits, independently of the sheet's arithmetic.
qint64 roundOnDigits(const QString& digits, int m)
{
    const qint64 kept = digits.left(digits.size() - m).toLongLong();
    const bool up = digits.at(digits.size() - m) >= QChar('5');
    return (kept + (up ? 1 : 0)) * PowerOfTen(m);
}

} // namespace

class C2RulesTest : public QObject {
    Q_OBJECT
private slots:
    // Answers from captions: the rounding comes before the sum or difference.
    void answers_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("left");
        QTest::addColumn<QString>("right");
        QTest::addColumn<QString>("answer");
        QTest::newRow("rounded first") << 0 << "1499" << "1499" << " 2000";
        QTest::newRow("half way up") << 1 << "2500" << "2499" << " 5000";
        QTest::newRow("sum gains a digit") << 2 << "99600" << "99700" << " 200000";
        QTest::newRow("difference of zero") << 3 << "1400" << "1200" << " 0";
        QTest::newRow("difference") << 4 << "87654" << "12345" << " 76000";
        QTest::newRow("half of hundred-thousands") << 5 << "150000" << "149999" << " 300000";
        QTest::newRow("big sum gains a digit") << 5 << "9960000" << "9970000" << " 20000000";
        QTest::newRow("big difference") << 7 << "9950000" << "100001" << " 9900000";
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
        QTest::newRow("sum left at 1000") << 0 << "1000" << "5000" << false;
        QTest::newRow("sum right at 1000") << 2 << "5000" << "1000" << false;
        QTest::newRow("sum smaller left is fine") << 1 << "2000" << "90000" << true;
        QTest::newRow("difference left above") << 3 << "1002" << "1001" << true;
        QTest::newRow("difference equal numbers") << 3 << "5000" << "5000" << false;
        QTest::newRow("difference left below") << 4 << "4000" << "5000" << false;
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
        QCOMPARE(services.random.draws, 4L);
        QCOMPARE(c2::Answer(3, p.left, p.right), QString(" 25000"));

        // Row 5: 0.01f gives 99999, too small for the left number.
        services.random.script = {0.01f, 0.75f, 0.75f, 0.140625f};
        p = c2::DrawProblem(5);
        QCOMPARE(p.left, QString("7500000"));
        QCOMPARE(p.sign, QString("＋"));
        QCOMPARE(p.right, QString("1406250"));
        QCOMPARE(services.random.draws, 8L);
        QCOMPARE(c2::Answer(5, p.left, p.right), QString(" 8900000"));
    }

    void manyDrawsKeepEveryRule()
    {
        doubles::TestServices services;
        for (int pass = 0; pass < 400; ++pass) {
            for (int row = 0; row < 10; ++row) {
                const c2::Row& r = c2::Rows()[size_t(row)];
                const c2::Problem p = c2::DrawProblem(row);
                const qint64 a = p.left.toLongLong();
                const qint64 b = p.right.toLongLong();
                QCOMPARE(QString::number(a), p.left);    // digits only, no blank
                QCOMPARE(QString::number(b), p.right);
                const qint64 low = row < 5 ? 1001 : 100001;
                const qint64 high = row < 5 ? 99999 : 9999999;
                QVERIFY(a >= low && a <= high);
                QVERIFY(b >= low && b <= high);
                if (r.subtract)
                    QVERIFY2(a > b, qPrintable(p.left + " " + p.right));
                QCOMPARE(p.sign, r.subtract ? QString("－") : QString("＋"));
                const int m = row < 5 ? 3 : 5;
                const qint64 ra = roundOnDigits(p.left, m);
                const qint64 rb = roundOnDigits(p.right, m);
                QCOMPARE(c2::Answer(row, p.left, p.right),
                         " " + QString::number(r.subtract ? ra - rb : ra + rb));
            }
        }
    }
};

VORNIKEL_TEST_MAIN(C2RulesTest)
#include "c2_test.moc"
