// The d1 window: labels after a scripted load in both layouts, fonts, the
// answers and the menu entries.

#include "app/shell_fixture.h"
#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "app/fourth_form.h"
#include "settings/shared_settings.h"
#include "worksheet/worksheet_form.h"

#include <QAction>
#include <QPushButton>
#include <cmath>
#include <memory>

namespace {

// Undoes floor(n·R) + m, aiming at the middle of the step: 95 with n = 1000 and m = 0 gives
// 0.0955, which floors back to 95.
float pick(int value, int n, int m) { return (value - m + 0.5f) / static_cast<float>(n); }
// The largest float below 1. It must still give the top of a range, 999 for n = 1000 and m = 0,
// and not spill over to 1000.
const float kLargest = std::nextafter(1.0f, 0.0f);

// One load: a, b, c of each try, row by row; row 7 first refuses a divisor
// b - c of 2, row 3 draws the top of its ranges.
struct Try {
    int row, a, b, c;
};
// Order matters, because the load takes the fractions strictly in turn. The refused 998, 12, 10
// must come directly before row 7's accepted try, where 109 - 100 = 9 divides 999.
const Try kTries[] = {
    {0, 95, 30, 15}, {1, 500, 100, 200}, {2, 300, 80, 30}, {3, 999, 1009, 11}, {4, 0, 11, 10},
    {5, 20, 50, 30}, {6, 600, 100, 50}, {7, 998, 12, 10}, {7, 999, 109, 100}, {8, 12, 30, 15},
    {9, 90, 10, 20},
};
// kA, kB and kC hold the accepted tries by row, so row 7 shows 999, 109, 100. Change them together
// with kTries and kAnswers.
const QStringList kA = {"95", "500", "300", "999", "0", "20", "600", "999", "12", "90"};
const QStringList kB = {"30", "100", "80", "1009", "11", "50", "100", "109", "30", "10"};
const QStringList kC = {"15", "200", "30", "11", "10", "30", "50", "100", "15", "20"};
const QStringList kOp1 = {"－", "－", "－", "－", "＋", "×", "÷", "÷", "＋", "－"};
const QStringList kOp2 = {"＋", "＋", "－", "－", "－", "－", "＋", "－", "×", "÷"};
// Worked from the captions above: row 2 is 300 - (80 - 30) = 250, row 3 is 999 - (1009 - 11) = 1,
// row 9 is (90 - 10) ÷ 20 = 4.
const QStringList kAnswers = {" 50", " 200", " 250", " 1", " 1", " 400", " 4", " 111", " 630", " 4"};

std::deque<float> loadScript()
{
    std::deque<float> s;
    for (const Try& t : kTries) {
        const bool small = t.row == 5 || t.row == 8;
        // a runs from 10 to 109 in rows 5 and 8 and from 0 to 999 elsewhere; b and c run from 10
        // to 1009 in rows 0 to 4 and from 10 to 109 after that. These must agree with the ranges
        // the load draws from, or the fractions give other numbers.
        const int n[3] = {small ? 100 : 1000, t.row <= 4 ? 1000 : 100, t.row <= 4 ? 1000 : 100};
        const int m[3] = {small ? 10 : 0, 10, 10};
        const int v[3] = {t.a, t.b, t.c};
        for (int k = 0; k < 3; ++k)
            s.push_back(v[k] == n[k] + m[k] - 1 ? kLargest : pick(v[k], n[k], m[k]));
    }
    return s;
}

// The nine arrays in the order the page takes them.
const char* const kArrays[] = {"LQ", "enzan1", "Lkakko", "CQ", "enzan2", "RQ", "Rkakko", "kakko", "ans"};
// Screen Lefts of the seven expression labels, first and second layout.
const int kLeft1[] = {500, 1200, 1700, 2100, 2900, 3400, 4100};
// Sorted by place this reads bracket, a, sign, b, bracket, sign, c, that is (a op b) op c. The
// first layout puts the brackets around b and c.
const int kLeft2[] = {900, 1500, 500, 2100, 3200, 3600, 2900};
// The wider step from 5700 to 7500 makes room for mondai2 at 6800.
const int kTops[10] = {1700, 2700, 3700, 4700, 5700, 7500, 8500, 9500, 10500, 11500};
const QString kBracket = QStringLiteral("（\u3000\u3000    \u3000\u3000\u3000\u3000\u3000）");

QString caption(WorksheetForm& f, int k, int row)
{
    return f.at(kArrays[k], row)->caption();
}

// Follows the order of kArrays, not the reading order: in rows 8 and 9 the "(" is still third here
// although it stands leftmost on the page.
QStringList expressionTexts(int row)
{
    return {kA[row], kOp1[row], "(", kB[row], kOp2[row], kC[row], ")"};
}

} // namespace

class D1Test : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::resetSettings(); }

    // The window's own texts and places, a scripted load in both layouts, and
    // the answers.
    void loadPlacesAndAnswers()
    {
        doubles::TestServices services;
        services.random.script = loadScript();
        // Counted before the window opens, since the load empties the script: eleven tries of
        // three numbers make 33.
        const long scripted = long(services.random.script.size());
        auto form = testsupport::openWorksheet("d1");
        QCOMPARE(form->objectName(), QString("Fourth_d1_sheet"));
        QCOMPARE(form->windowTitle(), QString("かっこを使った式"));
        // At 15 twips to the pixel, 60 / 15 = 4 and 855 / 15 = 57.
        QCOMPARE(form->geometry().topLeft(), QPoint(4, 57));   // 60, 855 twips
        QCOMPARE(form->at("midasi")->caption(), QString("式と計算（１）"));
        QCOMPARE(form->at("midasi")->left(), 120.0);
        // Equality shows that only row 7 drew again, and that it drew all three numbers anew.
        QCOMPARE(services.random.draws, scripted);
        for (const char* m : {"mondai1", "mondai2"}) {
            QCOMPARE(form->at(m)->caption(), QString("☆次の計算をしましょう。"));
            QCOMPARE(form->at(m)->left(), 120.0);
            QCOMPARE(form->at(m)->fontSize(), 18.0);   // S
        }
        QCOMPARE(form->at("mondai1")->top(), 1000.0);
        QCOMPARE(form->at("mondai2")->top(), 6800.0);
        const QString rowFont = form->at("mondai1")->fontName();
        for (int i = 0; i < 10; ++i) {
            const bool second = i >= 8;
            QCOMPARE(QStringList({caption(*form, 0, i), caption(*form, 1, i), caption(*form, 2, i),
                                  caption(*form, 3, i), caption(*form, 4, i), caption(*form, 5, i),
                                  caption(*form, 6, i)}),
                     expressionTexts(i));
            // Only the first seven arrays move with the layout; the answer bracket and the answer
            // keep one left in all rows, checked below.
            for (int k = 0; k < 7; ++k)
                QCOMPARE(form->at(kArrays[k], i)->left(), double(second ? kLeft2[k] : kLeft1[k]));
            for (const char* name : kArrays)
                QCOMPARE(form->at(name, i)->top(), double(kTops[i]));
            // kakko is left out because it has its own font and stays at 18.
            for (const char* name : {"LQ", "enzan1", "Lkakko", "CQ", "enzan2", "RQ", "Rkakko", "ans"}) {
                QCOMPARE(form->at(name, i)->fontName(), rowFont);
                QCOMPARE(form->at(name, i)->fontSize(), 16.0);   // S - 2
            }
            PageLabel* kakko = form->at("kakko", i);
            QCOMPARE(kakko->caption(), kBracket);
            QCOMPARE(kakko->left(), 4500.0);
            QCOMPARE(kakko->font().family(), QString("ＭＳ ゴシック"));
            QCOMPARE(kakko->fontSize(), 18.0);
            QCOMPARE(form->at("ans", i)->left(), 5000.0);
            QCOMPARE(form->at("ans", i)->caption(), QString());
        }

        form->answer();
        QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
        // The list is not cleared after the load, so this also shows that opening the window
        // played nothing.
        QCOMPARE(services.sound.played, QStringList{"click.wav"});
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form->at("ans", i)->caption(), kAnswers[i]);
        form->answer();   // the same texts again
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form->at("ans", i)->caption(), kAnswers[i]);
        QCOMPARE(services.sound.played.size(), 2);
    }

    // The menu's button and its item each open a page of ten drawn rows.
    void openedFromTheMenu()
    {
        shelltest::ShellFixture f;
        // Each round returns to the menu first and fetches the form again, so both ways in start
        // from the same place.
        for (bool viaButton : {true, false}) {
            Navigator::instance().toMenu();
            auto* menu = qobject_cast<FourthForm*>(Navigator::instance().current());
            QVERIFY(menu);
            if (viaButton)
                QTest::mouseClick(menu->button("Command12"), Qt::LeftButton);
            else
                menu->action("mnuFileDA")->trigger();
            auto* sheet = qobject_cast<WorksheetForm*>(Navigator::instance().current());
            QVERIFY(sheet && sheet->isVisible());
            QCOMPARE(sheet->objectName(), QString("Fourth_d1_sheet"));
            // The numbers are not scripted here, so they only need to be present. The signs are
            // fixed for each row and can be compared exactly.
            for (int i = 0; i < 10; ++i) {
                for (const char* name : {"LQ", "CQ", "RQ"})
                    QVERIFY(!sheet->at(name, i)->caption().isEmpty());
                QCOMPARE(sheet->at("enzan1", i)->caption(), kOp1[i]);
                QCOMPARE(sheet->at("enzan2", i)->caption(), kOp2[i]);
            }
            if (viaButton)
                shelltest::ShellFixture::shoot(sheet, "d1");
        }
    }
};

VORNIKEL_TEST_MAIN(D1Test)
#include "d1_test.moc"
