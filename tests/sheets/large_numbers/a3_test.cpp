/*
 * Checks worksheet a3, ten multiplications whose factors are each drawn from a kind with its own
 * range. kRows gives the kinds of each row; script turns a wanted factor into the fractions that
 * draw it, and fits tells whether a drawn factor belongs to its kind, so a change to a range
 * touches both. Scripted loads compare products with fixed texts, and random loads multiply the
 * shown factors again. Fractions are queued before the form is created, left factor before right
 * and row by row, since creation already runs a load.
 */
#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "platform/random_source.h"

#include "sheets/large_numbers/a3_sheet.h"
#include "sheets/large_numbers/operand_rows_checks.h"
#include "settings/shared_settings.h"
#include "page/print_page.h"
#include "sheets/registry.h"
#include "worksheet/worksheet_form.h"


using rowchecks::fractionFor;

namespace {

// ThreeDigits is 100 to 999, ZeroTens has a 0 between two digits from 1 to 9, and the Tens kinds
// are a number from 10 to 99 times 10, 100 or 1000. Tens100 therefore runs from 1000 to 9900.
enum class Kind { ThreeDigits, ZeroTens, Tens10, Tens100, Tens1000 };

// Each row's two kinds of factor, written out here independently of the sheet.
const std::pair<Kind, Kind> kRows[10] = {
    {Kind::ThreeDigits, Kind::ThreeDigits}, {Kind::ThreeDigits, Kind::ThreeDigits},
    {Kind::ThreeDigits, Kind::ThreeDigits}, {Kind::ThreeDigits, Kind::ThreeDigits},
    {Kind::ZeroTens, Kind::ThreeDigits},    {Kind::ZeroTens, Kind::ZeroTens},
    {Kind::ThreeDigits, Kind::Tens10},      {Kind::Tens10, Kind::Tens100},
    {Kind::Tens1000, Kind::Tens10},         {Kind::Tens1000, Kind::Tens100},
};

bool fits(Kind kind, qint64 v)
{
    switch (kind) {
    case Kind::ThreeDigits:
        return v >= 100 && v <= 999;
    case Kind::ZeroTens:
        // The bounds alone would let in 300 and 317; the tens digit must be 0 and the ones digit
        // must not, as in 307.
        return v >= 101 && v <= 909 && (v / 10) % 10 == 0 && v % 10 != 0;
    case Kind::Tens10:
        return v % 10 == 0 && v / 10 >= 10 && v / 10 <= 99;
    case Kind::Tens100:
        return v % 100 == 0 && v / 100 >= 10 && v / 100 <= 99;
    case Kind::Tens1000:
        return v % 1000 == 0 && v / 1000 >= 10 && v / 1000 <= 99;
    }
    // Reached only by a value outside the enum, since each kind returns above.
    return false;
}

// Fractions that draw the value v of a factor kind.
void script(doubles::ScriptedRandom& random, Kind kind, int v)
{
    // v has to fit its kind, as nothing here checks it: the second argument of fractionFor is a
    // zero-based step below the first.
    switch (kind) {
    case Kind::ThreeDigits:
        // 900 values starting at 100, so 123 is step 23.
        random.script.push_back(fractionFor(900, v - 100));
        break;
    case Kind::ZeroTens:
        // Two draws, hundreds first. For 307 they are steps 2 and 6, since both digits start at 1.
        random.script.push_back(fractionFor(9, v / 100 - 1));
        random.script.push_back(fractionFor(9, v % 10 - 1));
        break;
    case Kind::Tens10:
        // 90 values starting at 10: 990 is 99 tens, step 89, the last one.
        random.script.push_back(fractionFor(90, v / 10 - 10));
        break;
    case Kind::Tens100:
        random.script.push_back(fractionFor(90, v / 100 - 10));
        break;
    case Kind::Tens1000:
        random.script.push_back(fractionFor(90, v / 1000 - 10));
        break;
    }
}

// Problems with the smallest and largest products the rows can have.
const int kLeft[10] = {100, 999, 123, 456, 101, 909, 100, 990, 99000, 99000};
const int kRight[10] = {100, 999, 789, 321, 555, 101, 100, 9900, 990, 9900};
// The leading blank is part of the answer caption. Row 1 has the largest product of two
// three-digit factors, 999 × 999 = 998001, and row 9 the largest on the sheet, 99000 × 9900.
const char* kProducts[10] = {" 10000",    " 998001",   " 97047",   " 146376",    " 56055",
                             " 91809",    " 10000",    " 9801000", " 98010000", " 980100000"};

} // namespace

class A3Test : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        testsupport::resetSettings();
    }

    void scriptedLoadAndAnswers()
    {
        doubles::TestServices services;
        for (int i = 0; i < 10; ++i) {
            script(services.random, kRows[i].first, kLeft[i]);
            script(services.random, kRows[i].second, kRight[i]);
        }
        // Twenty factors, of which the three ZeroTens in rows 4 and 5 take two draws each: 17 + 6
        // = 23. The size is read before the load uses up the queue.
        QCOMPARE(services.random.script.size(), size_t(23));
        std::unique_ptr<WorksheetForm> form(CreateWorksheet("a3"));
        QVERIFY(form);
        QCOMPARE(services.random.draws, 23L);   // exactly 23 draws, no redraws
        QCOMPARE(form->windowTitle(), QStringLiteral("かけ算"));
        QCOMPARE(form->at("midasi")->caption(), QStringLiteral("大きな数（３）"));
        QCOMPARE(form->at("mondai1")->caption(), QStringLiteral("☆次のかけ算をしましょう。"));
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(form->at("LQ", i)->caption(), QString::number(kLeft[i]));
            QCOMPARE(form->at("batu", i)->caption(), QStringLiteral("×"));
            QCOMPARE(form->at("RQ", i)->caption(), QString::number(kRight[i]));
            QCOMPARE(form->at("ans", i)->caption(), QString());
        }
        form->answer();
        form->answer();   // a second click writes the same texts
        QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
        QCOMPARE(services.sound.played, (QStringList{"click.wav", "click.wav"}));
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form->at("ans", i)->caption(), QString::fromLatin1(kProducts[i]));
    }

    // R = 0 and the largest fraction give the ends of every kind of factor.
    void factorsReachBothEnds_data()
    {
        // The kind travels through the data table as an int and is cast back in the test.
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("low");
        QTest::addColumn<int>("high");
        QTest::newRow("three digits") << int(a3::Factor::ThreeDigits) << 100 << 999;
        QTest::newRow("zero tens") << int(a3::Factor::ZeroTens) << 101 << 909;
        QTest::newRow("tens x10") << int(a3::Factor::Tens10) << 100 << 990;
        QTest::newRow("tens x100") << int(a3::Factor::Tens100) << 1000 << 9900;
        QTest::newRow("tens x1000") << int(a3::Factor::Tens1000) << 10000 << 99000;
    }
    void factorsReachBothEnds()
    {
        QFETCH(int, kind);
        QFETCH(int, low);
        QFETCH(int, high);
        doubles::TestServices services;
        // ZeroTens needs the same fraction twice to reach an end: digits 1 and 1 give 101, 9 and 9
        // give 909. With a single low fraction its ones digit would come from the top one.
        const int draws = a3::Factor(kind) == a3::Factor::ZeroTens ? 2 : 1;
        services.random.script.insert(services.random.script.end(), draws, 0.0f);
        services.random.script.insert(services.random.script.end(), draws, rowchecks::kTopFraction);
        QCOMPARE(a3::DrawFactor(a3::Factor(kind)), low);
        QCOMPARE(a3::DrawFactor(a3::Factor(kind)), high);
    }

    // The hundreds digit comes from the first draw, the ones digit from the second.
    void zeroTensDigitOrder()
    {
        doubles::TestServices services;
        services.random.script = {fractionFor(9, 2), fractionFor(9, 6)};
        // Steps 2 and 6 give the digits 3 and 7; drawn in the other order they would make 703.
        QCOMPARE(a3::DrawFactor(a3::Factor::ZeroTens), 307);
    }

    // Many loads: every factor in its row's range, every product exact.
    void manyLoadsMultiplyExactly()
    {
        doubles::TestServices services;
        std::unique_ptr<WorksheetForm> form(CreateWorksheet("a3"));
        // Digit counts of the smallest and largest products. Row 7 runs from 100 × 1000 = 100000,
        // six digits, to 990 × 9900 = 9801000, seven; row 9 from 10000 × 1000, eight digits, to
        // 980100000, nine.
        const int minDigits[10] = {5, 5, 5, 5, 5, 5, 5, 6, 7, 8};
        const int maxDigits[10] = {6, 6, 6, 6, 6, 6, 6, 7, 8, 9};
        auto checkLoads = [&](int loads) {
            for (int load = 0; load < loads; ++load) {
                form->load();
                form->answer();
                for (int i = 0; i < 10; ++i) {
                    const QString lq = form->at("LQ", i)->caption();
                    const QString rq = form->at("RQ", i)->caption();
                    bool okL = false, okR = false;
                    const qint64 l = lq.toLongLong(&okL);
                    const qint64 r = rq.toLongLong(&okR);
                    QVERIFY(okL && okR);
                    // Writing the parsed number back must give the same text, which also rules out
                    // leading zeros and a plus sign.
                    QCOMPARE(QString::number(l), lq);   // digits only, no blank
                    QCOMPARE(QString::number(r), rq);
                    QVERIFY2(fits(kRows[i].first, l), qPrintable(lq));
                    QVERIFY2(fits(kRows[i].second, r), qPrintable(rq));
                    QCOMPARE(form->at("batu", i)->caption(), QStringLiteral("×"));
                    // The product is worked out from the factors as shown, so an answer kept from
                    // an earlier load would fail.
                    const QString product = QString::number(l * r);
                    QCOMPARE(form->at("ans", i)->caption(), " " + product);
                    QVERIFY(product.size() >= minDigits[i] && product.size() <= maxDigits[i]);
                }
            }
        };
        checkLoads(400);
        // One load at creation and 400 in the loop, 23 draws each; any redraw would raise the
        // count.
        QCOMPARE(services.random.draws, 401L * 23);
        // And with the program's own clock-seeded source.
        platform::ClockRandomSource clock;
        // From here the scripted source is no longer asked, and clock has to outlive the loads
        // that follow.
        platform::services().random = &clock;
        checkLoads(400);
    }

    void layoutAndFonts()
    {
        doubles::TestServices services;
        SharedSettings().UserFontSize = 20;
        std::unique_ptr<WorksheetForm> form(CreateWorksheet("a3"));
        PageLabel* mondai1 = form->at("mondai1");
        QCOMPARE(mondai1->top(), 1000.0);
        QCOMPARE(mondai1->left(), 120.0);
        // Two points above the chosen 20.
        QCOMPARE(mondai1->fontSize(), 22.0);
        // These factors are plain numbers, so the sheet has no unit labels between factor and
        // sign.
        QVERIFY(!form->label("kurai", 0));
        const QString bracket = QStringLiteral("（　　    　　　　　）");
        QCOMPARE(bracket.size(), 13);
        rowchecks::checkRowFonts(*form, {"LQ", "batu", "RQ", "ans"}, 20, bracket);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(form->at("LQ", i)->left(), 1000.0);
            QCOMPARE(form->at("RQ", i)->left(), 2800.0);
            // The sign is placed by its middle, so its left edge may move with the font while the
            // centre stays at 2300.
            QVERIFY(rowchecks::centredOn(form->at("batu", i), 2300));
        }
    }
};

VORNIKEL_TEST_MAIN(A3Test)
#include "a3_test.moc"
