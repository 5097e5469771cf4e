// The h3 window: its places, fonts and texts after the load, and the Answer
// button on scripted and real loads.

#include "sheets/decimals/h3_checks.h"
#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "settings/shared_settings.h"
#include "worksheet/worksheet_form.h"

#include <memory>

namespace {

// Captions are compared character by character, so the mix of spaces matters: two ideographic
// spaces, four plain ones, then five ideographic ones.
const QString kBracket = QStringLiteral("（\u3000\u3000    \u3000\u3000\u3000\u3000\u3000）");
const QString kMondai1 = QStringLiteral("☆商は1/10の位まで求め、あまりもだしましましょう。");
// The comma and the full stop are the half-width forms U+FF64 and U+FF61.
const QString kMondai2 = QString::fromUtf8("☆商は四捨五入して\xEF\xBD\xA4" "1/100の位までのがい数で求めましょう\xEF\xBD\xA1");
// Rows lie 1000 apart inside each block of five. The step from 5500 to 7300 is 1800, which leaves
// room for the second instruction line at 6600.
const int kTops[10] = {1500, 2500, 3500, 4500, 5500, 7300, 8300, 9300, 10300, 11300};
// These are label arrays with one element per row, and the five labels of a row share one top from
// kTops.
const char* kRowArrays[5] = {"LQ", "RQ", "batu", "kakko", "ans"};

// Ten rows, one accepted try each, with their hand-worked answers.
struct ScriptedRow {
    // In the table below, b holds the dividend's digits without the point and c the divisor: 959
    // stands for 95.9 in the first five rows, 696 for 6.96 in the last five.
    int b, c;
    const char* dividend;
    const char* divisor;
    const char* answer;
};
const ScriptedRow kScripted[10] = {
    {959, 12, "95.9", "12", " 7.9\u3000あまり 1.1"},
    {11, 12, "1.1", "12", " 0\u3000あまり 1.1"},
    {22, 3, "2.2", "3", " 0.7\u3000あまり 0.1"},
    {234, 14, "23.4", "14", " 1.6\u3000あまり 1"},
    {121, 12, "12.1", "12", " 1\u3000あまり 0.1"},
    {203, 14, "2.03", "14", "0.15"},
    {114, 12, "1.14", "12", "0.1"},
    {696, 16, "6.96", "16", "0.44"},
    {1201, 12, "12.01", "12", "1"},
    {9998, 11, "99.98", "11", "9.09"},
};

// The caller must own the services already, since the rows are drawn while the window opens. The
// whole script is therefore queued before openWorksheet, in row order.
std::unique_ptr<WorksheetForm> scriptedSheet(doubles::TestServices& t)
{
    for (int i = 0; i < 10; ++i)
        h3checks::scriptTry(t.random, i, kScripted[i].b, kScripted[i].c);
    return testsupport::openWorksheet("h3");
}

} // namespace

class H3SheetTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function, so an AnswerFlag of 1 left by one test cannot
    // reach the next.
    void init() { testsupport::resetSettings(); }

    void loadedPage()
    {
        // Declared before the window, so the services exist during the load and are destroyed
        // after the form.
        doubles::TestServices t;
        auto f = testsupport::openWorksheet("h3");
        QCOMPARE(f->objectName(), QString("Fourth_h3_sheet"));
        QCOMPARE(f->windowTitle(), QString("小数のわり算（あまりあり）"));
        QCOMPARE(f->at("midasi")->caption(), QString("小数（６）"));
        QCOMPARE(f->at("midasi")->left(), 840.0);
        QCOMPARE(f->at("midasi")->top(), 120.0);
        const std::pair<const char*, double> lines[2] = {{"mondai1", 900}, {"mondai2", 6600}};
        for (const auto& [name, top] : lines) {
            PageLabel* m = f->at(name);
            QCOMPARE(m->left(), 120.0);
            QCOMPARE(m->top(), top);
            QCOMPARE(m->fontSize(), 15.0);   // S - 3
        }
        QCOMPARE(f->at("mondai1")->caption(), kMondai1);
        QCOMPARE(f->at("mondai2")->caption(), kMondai2);
        // Checks the expected text itself: a full-width comma or full stop typed into the constant
        // would look much the same but fail here.
        QCOMPARE(kMondai2.at(9), QChar(0xFF64));
        QCOMPARE(kMondai2.back(), QChar(0xFF61));

        const QString rowFont = f->at("mondai1")->fontName();
        for (int i = 0; i < 10; ++i) {
            // The dividend and divisor are random in this test, so it can only require that they
            // are not empty.
            QVERIFY(!f->at("LQ", i)->caption().isEmpty());
            QVERIFY(!f->at("RQ", i)->caption().isEmpty());
            QCOMPARE(f->at("batu", i)->caption(), QString("÷"));
            QCOMPARE(f->at("ans", i)->caption(), QString());
            QCOMPARE(f->at("kakko", i)->caption(), kBracket);
            // The bracket is compared with row 0's bracket and not with rowFont, so it may have a
            // font of its own as long as all ten agree.
            QCOMPARE(f->at("kakko", i)->fontName(), f->at("kakko", 0)->fontName());
            QCOMPARE(f->at("kakko", i)->fontSize(), 18.0);
            const std::pair<const char*, double> lefts[4] = {{"LQ", 1000}, {"RQ", 2500}, {"kakko", 4500}, {"ans", 5000}};
            for (const auto& [name, left] : lefts)
                QCOMPARE(f->at(name, i)->left(), left);
            // The sign, placed while empty, stays centred on 2000.
            PageLabel* sign = f->at("batu", i);
            // The left edge depends on the measured text width, so the centre is checked instead.
            // The tolerance of 15 twips is one pixel at 96 dpi.
            QVERIFY(qAbs(sign->left() + sign->widthTwips() / 2 - 2000) <= 15);
            for (const char* name : kRowArrays)
                QCOMPARE(f->at(name, i)->top(), double(kTops[i]));
            for (const char* name : {"LQ", "batu", "RQ", "ans"}) {
                QCOMPARE(f->at(name, i)->fontName(), rowFont);
                QCOMPARE(f->at(name, i)->fontSize(), 18.0);
            }
        }
    }

    // Scripted fractions through the window: the captions, then the Answer
    // button's sound, flag and hand-worked answers; a second click writes the
    // same answers again.
    void scriptedLoadAndAnswers()
    {
        doubles::TestServices t;
        auto f = scriptedSheet(t);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(f->at("LQ", i)->caption(), QString(kScripted[i].dividend));
            QCOMPARE(f->at("RQ", i)->caption(), QString(kScripted[i].divisor));
        }
        QCOMPARE(SharedSettings().AnswerFlag, qint16(0));
        // Drops whatever the load may have played, so the list compared below holds the two clicks
        // alone.
        t.sound.played.clear();
        for (int click = 0; click < 2; ++click) {
            f->answer();
            for (int i = 0; i < 10; ++i)
                QCOMPARE(f->at("ans", i)->caption(), QString::fromUtf8(kScripted[i].answer));
        }
        QCOMPARE(t.sound.played, (QStringList{"click.wav", "click.wav"}));
        QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
        // Answering must leave the question as it was.
        QCOMPARE(f->at("LQ", 0)->caption(), QString("95.9"));
    }

    // Real loads: every answer the window shows equals the division worked
    // in whole numbers from the captions.
    void realLoadsAnswerExactly()
    {
        doubles::TestServices t;
        for (unsigned long long load = 0; load < 60; ++load) {
            // Each load gets its own fixed seed, 77, 1086, 2095 and so on, so a failing load
            // number can be reproduced.
            t.random.state = 77 + load * 1009;
            auto f = testsupport::openWorksheet("h3");
            f->answer();
            for (int i = 0; i < 10; ++i) {
                const QString a = f->at("LQ", i)->caption(), b = f->at("RQ", i)->caption();
                const QString ans = f->at("ans", i)->caption();
                // The expected text is worked from the captions alone. The row index goes along
                // because the two blocks use different answer rules.
                QVERIFY2(ans == h3checks::answer(i, a, b),
                         qPrintable(QString("load %1 row %2: %3 ÷ %4 = '%5'").arg(load).arg(i).arg(a, b, ans)));
            }
        }
    }
};

VORNIKEL_TEST_MAIN(H3SheetTest)
#include "h3_sheet_test.moc"
