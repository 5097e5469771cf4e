// The six windows on the two-operand decimal page (e1, e2, e3, h1, h2, h4):
// labels, places and fonts after the load, and one scripted row answered.

#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "settings/shared_settings.h"
#include "worksheet/worksheet_form.h"

#include <memory>

namespace {

// Four plain spaces stand between two and five wide ones. The caption is compared character by
// character, so the kinds of blank may not be swapped.
const QString kBracket = QStringLiteral("（\u3000\u3000    \u3000\u3000\u3000\u3000\u3000）");

// What each window must show, written out by hand.
struct Expect {
    QString caption, heading, instruction;
    QString signs;   // the sign of each row, rows 0 to 9
};

// The last return serves h4 and any code not named above it, so a new code in codes() needs its
// own line here. Each sign is one UTF-16 unit, which lets mid(i, 1) pick the sign of row i; e3
// adds in rows 0 to 4 and subtracts in rows 5 to 9.
Expect expectFor(const QString& code)
{
    if (code == "e1") return {"小数のたし算", "小数（１）", "☆次のたし算をしましょう。", "＋＋＋＋＋＋＋＋＋＋"};
    if (code == "e2") return {"小数のひき算", "小数（２）", "☆次のひき算をしましょう。", "－－－－－－－－－－"};
    if (code == "e3") return {"混合問題", "小数（３）", "☆次の計算をしましょう。", "＋＋＋＋＋－－－－－"};
    if (code == "h1") return {"小数のかけ算", "小数（４）", "☆次のかけ算をしましょう。", "××××××××××"};
    if (code == "h2")
        return {"小数のわり算（あまりなし）", "小数（５）", "☆次のわり算をしましょう。", "÷÷÷÷÷÷÷÷÷÷"};
    return {"小数のわり算（わりきる）", "小数（７）", "☆次のわり算をわりきれるまでしましょう。", "÷÷÷÷÷÷÷÷÷÷"};
}

// Fills the data table of the test being set up, so it can be called only from a _data function.
void codes()
{
    QTest::addColumn<QString>("code");
    for (const char* c : {"e1", "e2", "e3", "h1", "h2", "h4"})
        QTest::newRow(c) << QString(c);
}

// Both arrays share one index, and loadedPage treats 1 (batu) and 3 (kakko) apart by number, so
// the order must not change.
const QString kRowNames[5] = {"LQ", "batu", "RQ", "kakko", "ans"};
const int kLefts[5] = {800, 2000, 2500, 4500, 5000};

// For a sign 400 twips wide, left() has to be 1800 for its centre to fall on 2000.
double centre(const PageLabel* l) { return l->left() + l->widthTwips() / 2; }

} // namespace

class DecimalPageTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before each data row as well, so a row does not start from the AnswerFlag
    // an earlier one set.
    void init() { testsupport::resetSettings(); }

    // Captions, places and fonts after the load; the sign stands centred on
    // its Left.
    void loadedPage_data() { codes(); }
    void loadedPage()
    {
        QFETCH(QString, code);
        const Expect e = expectFor(code);
        doubles::TestServices t;
        auto f = testsupport::openWorksheet(code);
        QVERIFY(f);
        QCOMPARE(f->objectName(), "Fourth_" + code + "_sheet");
        QCOMPARE(f->windowTitle(), e.caption);
        QCOMPARE(f->at("midasi")->caption(), e.heading);
        QCOMPARE(f->at("midasi")->left(), 720.0);
        PageLabel* m = f->at("mondai1");
        QCOMPARE(m->caption(), e.instruction);
        QCOMPARE(QPointF(m->left(), m->top()), QPointF(120, 1000));
        QCOMPARE(m->fontSize(), 20.0);
        // The row font is not fixed by name: LQ, batu, RQ and ans must have the one the
        // instruction line has, while kakko has its own.
        const QString rowFont = m->fontName();
        for (int i = 0; i < 10; ++i) {
            QVERIFY(!f->at("LQ", i)->caption().isEmpty());
            QVERIFY(!f->at("RQ", i)->caption().isEmpty());
            QCOMPARE(f->at("batu", i)->caption(), e.signs.mid(i, 1));
            QCOMPARE(f->at("ans", i)->caption(), QString());
            QCOMPARE(f->at("kakko", i)->caption(), kBracket);
            QCOMPARE(f->at("kakko", i)->font().family(), QString("ＭＳ ゴシック"));
            QCOMPARE(f->at("kakko", i)->fontSize(), 18.0);
            for (int k = 0; k < 5; ++k) {
                PageLabel* l = f->at(kRowNames[k], i);
                QCOMPARE(l->top(), 2000.0 + 1000 * i);
                QCOMPARE(k == 1 ? centre(l) : l->left(), double(kLefts[k]));
                if (k != 3) {
                    QCOMPARE(l->fontName(), rowFont);
                    QCOMPARE(l->fontSize(), 18.0);
                    QVERIFY(!l->font().bold() && !l->font().italic());
                }
            }
        }
    }

    // Row 0 from scripted fractions through the window, and its answer.
    void scriptedRowAnswered_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<float>>("fractions");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("answer");
        // Gives a fraction in the middle of the step that a draw of the form int(r * n) + m turns
        // into v. For f(2, 8, 2) that is 0.5 / 8 = 0.0625; times 8 is 0.5, cut to 0, plus 2 makes
        // 2. The half keeps float rounding from tipping the draw into the next step.
        auto f = [](int v, int n, int m = 0) { return (v - m + 0.5f) / n; };
        // The blank before 5.5 is part of the expected caption, as it is for h1; the comparison is
        // exact.
        QTest::newRow("e1") << "e1" << QList<float>{f(300, 1000), f(250, 1000)} << "3 ＋ 2.5" << " 5.5";
        QTest::newRow("e2") << "e2" << QList<float>{f(107, 1000), f(101, 1000)} << "1.07 － 1.01" << "0.06";
        QTest::newRow("e3") << "e3" << QList<float>{f(250, 1000), f(101, 1000)} << "25 ＋ 1.01" << "26.01";
        QTest::newRow("h1") << "h1" << QList<float>{f(11, 100), f(2, 10)} << "1.1 × 2" << " 2.2";
        QTest::newRow("h2") << "h2" << QList<float>{f(12, 100), f(2, 8, 2)} << "1.2 ÷ 2" << "0.6";
        QTest::newRow("h4") << "h4" << QList<float>{f(11, 100), f(8, 99, 1)} << "11 ÷ 8" << "1.375";
    }
    void scriptedRowAnswered()
    {
        QFETCH(QString, code);
        QFETCH(QList<float>, fractions);
        QFETCH(QString, problem);
        QFETCH(QString, answer);
        doubles::TestServices t;
        // The script must be filled before the window opens, because the problems are already on
        // the page when openWorksheet returns.
        for (float r : fractions)
            t.random.script.push_back(r);
        auto f = testsupport::openWorksheet(code);
        QCOMPARE(f->at("LQ", 0)->caption() + " " + f->at("batu", 0)->caption() + " " + f->at("RQ", 0)->caption(),
                 problem);
        // Drops anything played while opening, so the list below holds only the sound of answer().
        t.sound.played.clear();
        f->answer();
        QCOMPARE(t.sound.played, QStringList{"click.wav"});
        QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
        QCOMPARE(f->at("ans", 0)->caption(), answer);
        QCOMPARE(f->at("LQ", 0)->caption() + " " + f->at("batu", 0)->caption() + " " + f->at("RQ", 0)->caption(),
                 problem);
        // The other rows have no fixed problem here. Their answers are empty after the load, so
        // any text shows that answer() reached them.
        for (int i = 1; i < 10; ++i)
            QVERIFY(!f->at("ans", i)->caption().isEmpty());
    }
};

VORNIKEL_TEST_MAIN(DecimalPageTest)
#include "decimal_page_test.moc"
