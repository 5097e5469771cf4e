#include "support/doubles.h"
#include "support/testmain.h"
#include "sheets/decimals/f1_rules.h"

#include <QRegularExpression>
#include <set>

namespace {

// The fraction that makes floor(10 * R) give k.
float pickK(int k) { return (k + 0.5f) / 10.0f; }

// The five unit texts, code point by code point.
const QString kM2 = QString(QChar(0x33A1));
const QString kCm2 = QString(QChar(0x63)) + QChar(0x33A1);
const QString kA = QString(QChar(0xFF41));
const QString kHa = QString(QChar(0x68)) + QChar(0x61);
const QString kKm2 = QString(QChar(0x6B)) + QChar(0x33A1);

// Row by row: the unit, the target unit, the quantity factor and the
// conversion, written out from the table of units (1 ㎡ = 10000 c㎡,
// 1 ａ = 100 ㎡, 1 ha = 100 ａ = 10000 ㎡, 1 k㎡ = 1000000 ㎡).
struct Row {
    QString unit, target;
    qint64 quantityFactor, multiplier, divisor;
};
const Row kRows[10] = {
    {kM2, kCm2, 1, 10000, 1},        {kCm2, kM2, 10000, 1, 10000},
    {kA, kM2, 1, 100, 1},            {kM2, kA, 100, 1, 100},
    {kHa, kA, 1, 100, 1},            {kA, kHa, 100, 1, 100},
    {kHa, kM2, 1, 10000, 1},         {kM2, kHa, 10000, 1, 10000},
    {kKm2, kM2, 1, 1000000, 1},      {kM2, kKm2, 1000000, 1, 1000000},
};

} // namespace

class F1RulesTest : public QObject {
    Q_OBJECT
private slots:
    // k of 0 and of 1 are drawn again, on the first row and on a later one;
    // each row draws its own k, and nothing else is drawn.
    void scriptedDrawsHitEveryRow()
    {
        doubles::TestServices services;
        auto& r = services.random;
        const int ks[10] = {3, 5, 2, 9, 4, 6, 7, 8, 9, 7};
        r.script = {pickK(0), pickK(1), pickK(ks[0])};
        for (int i = 1; i < 10; ++i) {
            if (i == 6) {
                r.script.push_back(pickK(1));
                r.script.push_back(pickK(0));
            }
            r.script.push_back(pickK(ks[i]));
        }
        const long scripted = static_cast<long>(r.script.size());

        F1Problem rows[10];
        for (int i = 0; i < 10; ++i)
            rows[i] = DrawF1Row(i);

        QCOMPARE(r.draws, scripted);
        QStringList got, answers;
        for (int i = 0; i < 10; ++i) {
            got << rows[i].quantity + rows[i].unit + "(" + rows[i].target + ")";
            answers << F1Answer(i, rows[i].quantity);
        }
        QCOMPARE(got, (QStringList{"3" + kM2 + "(" + kCm2 + ")", "50000" + kCm2 + "(" + kM2 + ")",
                                   "2" + kA + "(" + kM2 + ")", "900" + kM2 + "(" + kA + ")",
                                   "4" + kHa + "(" + kA + ")", "600" + kA + "(" + kHa + ")",
                                   "7" + kHa + "(" + kM2 + ")", "80000" + kM2 + "(" + kHa + ")",
                                   "9" + kKm2 + "(" + kM2 + ")", "7000000" + kM2 + "(" + kKm2 + ")"}));
        QCOMPARE(answers, (QStringList{" 30000" + kCm2, " 5" + kM2, " 200" + kM2, " 9" + kA,
                                       " 400" + kA, " 6" + kHa, " 70000" + kM2, " 8" + kHa,
                                       " 9000000" + kM2, " 7" + kKm2}));
    }

    // The smallest fraction gives k 0, drawn again; the largest gives 9 and
    // never 10.
    void drawEnds()
    {
        doubles::TestServices services;
        services.random.script = {0.0f, std::nextafter(1.0f, 0.0f)};
        QCOMPARE(DrawF1Multiplier(), 9);
        QCOMPARE(services.random.draws, 2L);
    }

    // Many loads: every quantity is k (2 to 9) times the row's factor in
    // plain digits, every k turns up in every row, and each answer is the
    // conversion worked in whole numbers.
    void manyLoads()
    {
        doubles::TestServices services;
        static const QRegularExpression digits("^[1-9][0-9]*$");
        std::set<qint64> seen[10];
        for (unsigned long long load = 0; load < 1000; ++load) {
            services.random.state = load * 2654435761ULL + 3;
            F1Problem rows[10];
            for (int i = 0; i < 10; ++i)
                rows[i] = DrawF1Row(i);
            for (int i = 0; i < 10; ++i) {
                const Row& x = kRows[i];
                const QString& q = rows[i].quantity;
                const QString where = QString("load %1 row %2: %3").arg(load).arg(i).arg(q);
                QVERIFY2(digits.match(q).hasMatch(), qPrintable(where));
                const qint64 value = q.toLongLong();
                QVERIFY2(value % x.quantityFactor == 0, qPrintable(where));
                const qint64 k = value / x.quantityFactor;
                QVERIFY2(k >= 2 && k <= 9, qPrintable(where));
                seen[i].insert(k);
                QCOMPARE(rows[i].unit, x.unit);
                QCOMPARE(rows[i].target, x.target);
                const qint64 converted = value * x.multiplier / x.divisor;
                QCOMPARE(F1Answer(i, q), " " + QString::number(converted) + x.target);
            }
        }
        for (int i = 0; i < 10; ++i)
            QCOMPARE(seen[i].size(), size_t(8));
    }

    // The longest texts stay plain digits: nine million square metres both
    // ways, and the largest multiplied value.
    void longestTexts()
    {
        QCOMPARE(F1Answer(8, "9"), " 9000000" + kM2);
        QCOMPARE(F1Answer(9, "9000000"), " 9" + kKm2);
        QCOMPARE(F1Answer(1, "50000"), " 5" + kM2);
        QCOMPARE(F1Answer(0, "9"), " 90000" + kCm2);
    }
};

VORNIKEL_TEST_MAIN(F1RulesTest)
#include "f1_rules_test.moc"
