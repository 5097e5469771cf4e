/*
 * Checks worksheet a2, ten multiplications and divisions by 10 or 100 on amounts in 億 and 兆,
 * against a table of ranges and captions kept apart from the sheet's own. The table works both
 * ways: it turns a wanted amount into a scripted fraction, and it bounds what a random load may
 * show. Chosen amounts have their answers compared as exact text, while random ones are parsed
 * back into a value in 万 and compared with the worked-out result. A test that draws or builds a
 * form first creates its TestServices, which supplies the scripted random source and records the
 * sounds.
 */
#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "platform/random_source.h"

#include "sheets/large_numbers/a2_sheet.h"
#include "sheets/large_numbers/operand_rows_checks.h"
#include "settings/shared_settings.h"
#include "worksheet/numbers.h"
#include "page/print_page.h"
#include "sheets/registry.h"
#include "worksheet/worksheet_form.h"

#include <optional>

using rowchecks::fractionFor;

namespace {

const QString kOku = QStringLiteral("億");
const QString kCho = QStringLiteral("兆");

// Row 6, for example, has n = 9 and times = 100, so its amounts are 100, 200 up to 900 and the
// division by 10 leaves no remainder in 億.
struct RowRange {
    int n;        // amount = (floor(n·R) + 1) · times
    int times;
    QString kurai, batu, rq;
};

// Each row's draw and fixed captions, written out here independently of the sheet.
const RowRange kRanges[10] = {
    {1000, 1, kOku, "×", "10"},   {100, 1, kCho, "×", "100"}, {1000, 1, kOku, "×", "100"},
    {9, 1, kCho, "×", "10"},      {9, 1, kOku, "×", "100"},   {1000, 1, kCho, "×", "10"},
    {9, 100, kOku, "÷", "10"},    {9, 1000, kCho, "÷", "100"}, {9, 1, kOku, "÷", "10"},
    {100, 1, kCho, "÷", "10"},
};

// The value of an answer in 万: groups of digits without leading zeros, each
// followed by its unit, units falling. nullopt when the text has another shape.
std::optional<qint64> valueInMan(QString text)
{
    // Just one blank is dropped. A second one is neither digit nor unit, so the loop refuses it.
    if (text.startsWith(' '))
        text.remove(0, 1);
    qint64 total = 0;
    // -1 stands for no unit read yet, which also lets the end of the function refuse a text
    // without units.
    qint64 lastUnit = -1;
    QString digits;
    for (QChar c : text) {
        // isDigit also accepts full-width digits; the bound of 128 keeps to ASCII ones.
        if (c.isDigit() && c.unicode() < 128) {
            digits += c;
            continue;
        }
        // Unit sizes counted in 万: 兆 is 10^8 of them and 億 is 10^4. 0 marks a character that is no
        // unit.
        qint64 unit = c == kCho[0] ? 100000000LL : c == kOku[0] ? 10000LL : c == QChar(u'万') ? 1LL : 0;
        if (unit == 0 || digits.isEmpty() || digits.startsWith('0') || (lastUnit >= 0 && unit >= lastUnit))
            return std::nullopt;
        // "2兆3000億" adds 2 · 10^8 and 3000 · 10^4, giving 230000000.
        total += digits.toLongLong() * unit;
        lastUnit = unit;
        digits.clear();
    }
    // Digits left over have no unit after them, as in "12"; an empty text stops here too, since no
    // unit was seen.
    if (!digits.isEmpty() || lastUnit < 0)
        return std::nullopt;
    return total;
}

// Anything but 兆 counts as 億, which is enough for the two units in kRanges.
qint64 unitInMan(const QString& kurai)
{
    return kurai == kCho ? 100000000LL : 10000LL;
}

} // namespace

class A2Test : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testsupport::resetSettings();
    }

    // Scripted amounts: captions and answers of every row, exactly.
    void scriptedLoadAndAnswers()
    {
        doubles::TestServices services;
        // Zero-based steps, so the amount is (k + 1) · times: 36 shows 37 in row 0, and 3 shows
        // 4000 in row 7, where times is 1000.
        const int ks[10] = {36, 99, 122, 3, 8, 999, 2, 3, 6, 22};
        for (int i = 0; i < 10; ++i)
            services.random.script.push_back(fractionFor(kRanges[i].n, ks[i]));
        // Creating the form already runs a load, so the fractions have to be queued before this,
        // in row order.
        std::unique_ptr<WorksheetForm> form(CreateWorksheet("a2"));
        QVERIFY(form);
        QCOMPARE(services.random.reseeds, 1);
        QCOMPARE(services.random.draws, 10L);   // one draw a row, no redraws
        QCOMPARE(form->windowTitle(), QStringLiteral("10倍、100倍、1/10の数"));
        QCOMPARE(form->at("midasi")->caption(), QStringLiteral("大きな数（２）"));
        QCOMPARE(form->at("mondai1")->caption(), QStringLiteral("☆次のかけ算・わり算をしましょう。"));

        const QString lq[10] = {"37", "100", "123", "4", "9", "1000", "300", "4000", "7", "23"};
        // Row 8 changes unit, 7億 ÷ 10 = 7000万, and row 9 splits 23兆 ÷ 10 into 2兆3000億. Row 1 keeps
        // its 10000兆 as it is.
        const QString ans[10] = {" 370億", " 10000兆", "1兆2300億", " 40兆", " 900億",
                                 " 10000兆", " 30億", " 40兆", " 7000万", "2兆3000億"};
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(form->at("LQ", i)->caption(), lq[i]);
            QCOMPARE(form->at("kurai", i)->caption(), kRanges[i].kurai);
            QCOMPARE(form->at("batu", i)->caption(), kRanges[i].batu);
            QCOMPARE(form->at("RQ", i)->caption(), kRanges[i].rq);
            QCOMPARE(form->at("ans", i)->caption(), QString());
        }
        QCOMPARE(SharedSettings().AnswerFlag, qint16(0));

        form->answer();
        QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
        QCOMPARE(services.sound.played, QStringList{"click.wav"});
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form->at("ans", i)->caption(), ans[i]);
        form->answer();   // a second click writes the same texts
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form->at("ans", i)->caption(), ans[i]);
        // Answering must leave the questions as they were.
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form->at("LQ", i)->caption(), lq[i]);
    }

    // Qt Test takes the rows from this function and runs answerRules once for each.
    void answerRules_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("lq");
        QTest::addColumn<QString>("expected");
        // Row 2: 億 × 100, carried into 兆 from five digits on, but not the six of 1000.
        QTest::newRow("r2 1") << 2 << "1" << " 100億";
        QTest::newRow("r2 99") << 2 << "99" << " 9900億";
        // 100 × 100 is 10000億, exactly 1兆, and the empty 億 part is left off.
        QTest::newRow("r2 100") << 2 << "100" << "1兆";
        // The 億 part is written without leading zeros: 10100億 is 1兆100億, not 1兆0100億.
        QTest::newRow("r2 101") << 2 << "101" << "1兆100億";
        QTest::newRow("r2 105") << 2 << "105" << "1兆500億";
        QTest::newRow("r2 110") << 2 << "110" << "1兆1000億";
        QTest::newRow("r2 123") << 2 << "123" << "1兆2300億";
        QTest::newRow("r2 999") << 2 << "999" << "9兆9900億";
        QTest::newRow("r2 1000") << 2 << "1000" << " 100000億";
        // Row 9: 兆 ÷ 10 from the amount's own digits.
        QTest::newRow("r9 1") << 9 << "1" << "1000億";
        QTest::newRow("r9 5") << 9 << "5" << "5000億";
        QTest::newRow("r9 9") << 9 << "9" << "9000億";
        // Two digits are split: the tens digit becomes the 兆 and the ones digit the thousands of
        // 億, so 23 gives 2兆3000億. A zero in the ones leaves the 億 part off.
        QTest::newRow("r9 10") << 9 << "10" << "1兆";
        QTest::newRow("r9 20") << 9 << "20" << "2兆";
        QTest::newRow("r9 23") << 9 << "23" << "2兆3000億";
        QTest::newRow("r9 99") << 9 << "99" << "9兆9000億";
        // Three digits aren't split: 100兆 ÷ 10 is written as 100000億, equal to 10兆.
        QTest::newRow("r9 100") << 9 << "100" << "100000億";
        // The tops of the other ranges stay in the row's unit.
        QTest::newRow("r0 1000") << 0 << "1000" << " 10000億";
        QTest::newRow("r0 1") << 0 << "1" << " 10億";
        QTest::newRow("r1 100") << 1 << "100" << " 10000兆";
        QTest::newRow("r1 1") << 1 << "1" << " 100兆";
        QTest::newRow("r3 9") << 3 << "9" << " 90兆";
        QTest::newRow("r4 1") << 4 << "1" << " 100億";
        QTest::newRow("r5 1000") << 5 << "1000" << " 10000兆";
        QTest::newRow("r6 100") << 6 << "100" << " 10億";
        QTest::newRow("r6 900") << 6 << "900" << " 90億";
        QTest::newRow("r7 1000") << 7 << "1000" << " 10兆";
        QTest::newRow("r7 9000") << 7 << "9000" << " 90兆";
        // 1億 is 10000万, so dividing by 10 gives 1000万.
        QTest::newRow("r8 1") << 8 << "1" << " 1000万";
        QTest::newRow("r8 9") << 8 << "9" << " 9000万";
    }
    void answerRules()
    {
        QFETCH(int, row);
        QFETCH(QString, lq);
        QFETCH(QString, expected);
        QCOMPARE(a2::Answer(row, lq, kRanges[row].kurai, kRanges[row].rq), expected);
    }

    // R = 0 and the largest fraction give the two ends of each row's range.
    void drawsReachBothEnds()
    {
        doubles::TestServices services;
        for (int row = 0; row < 10; ++row) {
            const RowRange& r = kRanges[row];
            // One fraction for each DrawRow call, so the low problem has to be drawn first.
            services.random.script = {0.0f, rowchecks::kTopFraction};
            const a2::Problem low = a2::DrawRow(row);
            const a2::Problem high = a2::DrawRow(row);
            // floor(n · 0) + 1 is 1, which leaves times itself; the top fraction has to reach n
            // and not go past it.
            QCOMPARE(low.lq, QString::number(r.times));
            QCOMPARE(high.lq, QString::number(r.n * r.times));
            QCOMPARE(low.kurai, r.kurai);
            QCOMPARE(low.batu, r.batu);
            QCOMPARE(high.rq, r.rq);
        }
    }

    // Many loads: ranges, fixed captions, and every answer worth exactly the
    // problem, in the shape its row writes.
    void manyLoadsAnswerExactly()
    {
        doubles::TestServices services;
        std::unique_ptr<WorksheetForm> form(CreateWorksheet("a2"));
        auto checkLoads = [&](int loads) {
            for (int load = 0; load < loads; ++load) {
                // The same form is loaded again, so each load has to replace the questions of the
                // one before.
                form->load();
                form->answer();
                for (int i = 0; i < 10; ++i) {
                    const RowRange& r = kRanges[i];
                    const QString lq = form->at("LQ", i)->caption();
                    const QString ans = form->at("ans", i)->caption();
                    QVERIFY2(!lq.isEmpty() && !lq.startsWith('0') && !lq.startsWith(' '), qPrintable(lq));
                    bool ok = false;
                    const qint64 amount = lq.toLongLong(&ok);
                    QVERIFY(ok);
                    QVERIFY(amount % r.times == 0);
                    QVERIFY(amount >= r.times && amount <= qint64(r.n) * r.times);
                    QCOMPARE(form->at("kurai", i)->caption(), r.kurai);
                    QCOMPARE(form->at("batu", i)->caption(), r.batu);
                    QCOMPARE(form->at("RQ", i)->caption(), r.rq);

                    const qint64 f = r.rq.toLongLong();
                    // Counting in 万 keeps the divisions whole: the smallest, 1億 ÷ 10 in row 8, is
                    // 10000 / 10.
                    const qint64 man = amount * unitInMan(r.kurai);
                    const qint64 expected = r.batu == "×" ? man * f : man / f;
                    QVERIFY(r.batu == "×" || man % f == 0);
                    const std::optional<qint64> got = valueInMan(ans);
                    QVERIFY2(got.has_value(), qPrintable(ans));
                    QCOMPARE(*got, expected);

                    // Rows 2 and 9 write their 兆 answers, and row 9 all of its
                    // answers, without the leading blank; every other answer has one.
                    const bool cho = (i == 2 || i == 9) && ans.contains(kCho);
                    const bool blank = !(i == 9 || (i == 2 && cho));
                    QCOMPARE(ans.startsWith(' '), blank);
                    QVERIFY(!ans.startsWith("  "));
                    if (i == 2) {
                        // Five digits of 億 are carried: 100 to 999 times 100 is 10000 to 99900.
                        // 1000 gives six digits and stays in 億.
                        QCOMPARE(cho, amount >= 100 && amount < 1000);
                    } else if (i == 9) {
                        QCOMPARE(cho, amount >= 10 && amount < 100);
                    } else {
                        const QString unit = i == 8 ? QStringLiteral("万") : r.kurai;
                        // expected is in 万, so it is divided by the size of the unit shown; row 8
                        // shows 万 itself and divides by 1.
                        QCOMPARE(ans, " " + QString::number(expected / (i == 8 ? 1 : unitInMan(r.kurai))) + unit);
                    }
                    if (cho) {
                        QCOMPARE(ans.indexOf(kCho), 1);   // one digit of 兆
                        // Either the 兆 come out even or an 億 part must follow them.
                        QVERIFY(*got % 100000000LL == 0 || ans.endsWith(kOku));
                    }
                }
            }
        };
        checkLoads(400);
        // The load at creation makes 401. This count belongs to the scripted source, so it is read
        // before the clock source replaces it.
        QCOMPARE(services.random.draws, 401L * 10);
        // And with the program's own clock-seeded source.
        platform::ClockRandomSource clock;
        // The services now point at a local object, which has to live through the loads below.
        platform::services().random = &clock;
        checkLoads(400);
    }

    void layoutAndFonts()
    {
        doubles::TestServices services;
        // The size has to be chosen before the form is created, because the load applies it.
        SharedSettings().UserFontSize = 16;
        std::unique_ptr<WorksheetForm> form(CreateWorksheet("a2"));
        PageLabel* mondai1 = form->at("mondai1");
        QCOMPARE(mondai1->left(), 120.0);
        QCOMPARE(mondai1->top(), 1000.0);
        QCOMPARE(mondai1->fontSize(), 18.0);
        const QString bracket = QStringLiteral("（　　  　　　　　　）");
        QCOMPARE(bracket.size(), 12);
        rowchecks::checkRowFonts(*form, {"LQ", "kurai", "batu", "RQ", "ans"}, 16, bracket);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(form->at("LQ", i)->left(), 800.0);
            QCOMPARE(form->at("RQ", i)->left(), 2800.0);
            // Unit and sign stay centred where they were placed.
            QVERIFY(rowchecks::centredOn(form->at("kurai", i), 1800));
            QVERIFY(rowchecks::centredOn(form->at("batu", i), 2300));
        }
        // A longer text keeps the unit's centre too.
        PageLabel* kurai = form->at("kurai", 0);
        // Setting a caption has to place the label anew around 1800, not only resize it from its
        // left edge.
        kurai->setCaption(QStringLiteral("億億億"));
        QVERIFY(rowchecks::centredOn(kurai, 1800));
    }
};

VORNIKEL_TEST_MAIN(A2Test)
#include "a2_test.moc"
