// The six division windows: labels after the load, their places and the
// answers.

#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "settings/shared_settings.h"
#include "worksheet/numbers.h"
#include "sheets/registry.h"
#include "worksheet/worksheet_form.h"

#include <QRegularExpression>
#include <memory>

namespace {

// The ten blanks inside are a fixed mix of ideographic (U+3000) and plain ones. The caption is
// compared exactly, so swapping one kind for the other fails every row.
const QString kBracket = QStringLiteral("（\u3000\u3000    \u3000\u3000\u3000\u3000\u3000）");

// What each window must show, written out by hand.
struct Expect {
    // Name of the label array that holds the ÷ signs. It also picks how loadedPage checks their
    // horizontal place: "waru" by left edge, "batu" by centre.
    QString sign;
    int signLeft, rqLeft;
    // One top per row. loadedPage reads indexes 0 to 9 without a bounds check, so each list needs
    // ten entries.
    std::vector<int> tops;
    // An empty mondai2 means the window must have no such label at all, not one with an empty
    // caption.
    QString mondai1, mondai2;
};

std::vector<int> tops1000() { std::vector<int> t; for (int i = 0; i < 10; ++i) t.push_back(2000 + 1000 * i); return t; }
const QString kNext = QStringLiteral("☆次のわり算をしましょう。");

// b1 stands in two groups of five; the gap between tops 5700 and 7500 leaves room for its second
// heading at 6800. The other windows run in even steps of 1000 under a single heading.
Expect expectFor(const QString& code)
{
    if (code == "b1")
        return {"waru", 2000, 2500, {1700, 2700, 3700, 4700, 5700, 7500, 8500, 9500, 10500, 11500},
                "☆暗算でしましょう。", "☆暗算で商とあまりをもとめましょう。"};
    if (code == "b2" || code == "b3")
        return {"batu", 2000, 2500, tops1000(), kNext, {}};
    // Reached by b4, b5 and b6, but also by any code not named above, so a new window needs its
    // own branch if its places differ.
    return {"batu", 2300, 2800, tops1000(), kNext, {}};
}

void codes()
{
    QTest::addColumn<QString>("code");
    for (const char* c : {"b1", "b2", "b3", "b4", "b5", "b6"})
        QTest::newRow(c) << QString(c);
}

// Checks one answer text against its row: " q" alone, or " qあまり r" with
// q·b + r = a and 0 <= r < b.
bool answerFits(const QString& answer, qint32 a, qint32 b, bool quotientOnly)
{
    static const QRegularExpression withRemainder(QStringLiteral("^ (\\d+)あまり (\\d+)$"));
    static const QRegularExpression alone(QStringLiteral("^ (\\d+)$"));
    // The form must suit the row: " 3あまり 0" fails where only a quotient is due, and " 3" fails
    // where a remainder is due.
    const auto m = (quotientOnly ? alone : withRemainder).match(answer);
    if (!m.hasMatch())
        return false;
    const qint32 q = m.captured(1).toInt();
    const qint32 r = quotientOnly ? 0 : m.captured(2).toInt();
    // The bound on r makes the quotient unique. For 57 ÷ 12, " 3あまり 21" satisfies 3·12 + 21 = 57
    // but fails because 21 is not below 12. Without a remainder, r is 0 and the division must come
    // out even.
    return q * b + r == a && r >= 0 && r < b;
}

bool quotientOnlyRow(const QString& code, int row)
{
    return (code == "b1" && row < 5) || (code == "b6" && row == 0);
}

// toInt gives 0 for text that is no number. An unreadable divisor therefore fails answerFits,
// since no r is both at least 0 and below 0.
qint32 num(const QString& s) { return s.toInt(); }

} // namespace

class DivisionSheetTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls init before each test function and again for each data row, so every window
    // code starts from reset settings.
    void init()
    {
        testsupport::resetSettings();
    }

    // Captions, fonts and places after the load.
    void loadedPage_data() { codes(); }
    void loadedPage()
    {
        QFETCH(QString, code);
        const Expect e = expectFor(code);
        // Declared before the window so that it is destroyed after it.
        doubles::TestServices t;
        auto f = testsupport::openWorksheet(code);
        QVERIFY(f);
        QCOMPARE(f->objectName(), "Fourth_" + code + "_sheet");
        QCOMPARE(f->at("mondai1")->caption(), e.mondai1);
        QCOMPARE(f->at("mondai1")->fontSize(), 20.0);
        if (!e.mondai2.isEmpty()) {
            QCOMPARE(f->at("mondai2")->caption(), e.mondai2);
            QCOMPARE(f->at("mondai2")->fontSize(), 20.0);
            QCOMPARE(f->at("mondai2")->top(), 6800.0);
        } else {
            QVERIFY(!f->label("mondai2"));
        }
        // Taken from the heading instead of being spelled out: the rows must share its font,
        // whichever that is.
        const QString rowFont = f->at("mondai1")->fontName();
        // Parallel to names below; the loop over k relies on index 1 being the sign and index 3
        // the bracket.
        const int lefts[5] = {1000, e.signLeft, e.rqLeft, 4500, 5000};
        const QString names[5] = {"LQ", e.sign, "RQ", "kakko", "ans"};
        for (int i = 0; i < 10; ++i) {
            QVERIFY(!f->at("LQ", i)->caption().isEmpty());
            QVERIFY(!f->at("RQ", i)->caption().isEmpty());
            QCOMPARE(f->at(e.sign, i)->caption(), QString("÷"));
            QCOMPARE(f->at("ans", i)->caption(), QString());
            QCOMPARE(f->at("kakko", i)->caption(), kBracket);
            QCOMPARE(f->at("kakko", i)->fontName(), f->at("kakko", 0)->fontName());
            QCOMPARE(f->at("kakko", i)->fontSize(), 18.0);
            // With signLeft 2000, a "batu" sign passes if its centre lies from 1985 to 2150; the
            // other labels must match their left edge exactly.
            for (int k = 0; k < 5; ++k) {
                PageLabel* l = f->at(names[k], i);
                QCOMPARE(l->top(), double(e.tops[i]));
                if (k != 1 || e.sign == "waru")   // a centred sign is placed by its centre
                    QCOMPARE(l->left(), double(lefts[k]));
                else   // a centred sign keeps its centre from where the load placed it
                    QVERIFY2(l->left() + l->widthTwips() / 2 >= lefts[k] - 15
                                 && l->left() + l->widthTwips() / 2 <= lefts[k] + 150,
                             qPrintable(QString::number(l->left() + l->widthTwips() / 2)));
                // The bracket may have a font of its own; above it is only held to one font for
                // all ten rows and to size 18.
                if (k != 3) {
                    QCOMPARE(l->fontName(), rowFont);
                    QCOMPARE(l->fontSize(), 18.0);
                }
            }
        }
    }

    // b1 drawn from scripted fractions, answered by hand.
    void b1ScriptedAnswers()
    {
        doubles::TestServices t;
        // Inverts a draw of the form floor(n·R) + m. The added 0.5 aims at the middle of the step,
        // so rounding cannot reach a neighbour: v = 6, n = 9, m = 1 gives 5.5/9, and floor(5.5) +
        // 1 is 6 again.
        auto put = [&](int v, int n, int m) { t.random.script.push_back((v - m + 0.5f) / n); };
        const int rows[10][2] = {{60, 20}, {90, 30}, {160, 40}, {180, 90}, {300, 30},
                                 {70, 20}, {50, 40}, {410, 20}, {770, 60}, {990, 40}};
        for (int i = 0; i < 10; ++i) {
            // These rows draw the dividend's tens from 1 to 9 (10 to 90), the others from 10 to 99
            // (100 to 990). Divisors are 2 to 9 tens in every row.
            const bool tens = i < 2 || i == 5 || i == 6;
            put(rows[i][0] / 10, tens ? 9 : 90, tens ? 1 : 10);
            put(rows[i][1] / 10, 8, 2);
        }
        // The load consumes the script, so it must be complete by now, dividend before divisor in
        // each row.
        auto f = testsupport::openWorksheet("b1");
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(f->at("LQ", i)->caption(), QString::number(rows[i][0]));
            QCOMPARE(f->at("RQ", i)->caption(), QString::number(rows[i][1]));
        }
        // Drops whatever opening the window played, so the comparison below sees the answer's
        // sound alone.
        t.sound.played.clear();
        f->answer();
        QCOMPARE(t.sound.played, QStringList{"click.wav"});
        QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
        QStringList got;
        for (int i = 0; i < 10; ++i)
            got << f->at("ans", i)->caption();
        // Remainders belong to the full numbers, not to their tens: 70 ÷ 20 leaves 10, although 7
        // ÷ 2 leaves 1.
        QCOMPARE(got, (QStringList{" 3", " 3", " 4", " 2", " 10", " 3あまり 10", " 1あまり 10",
                                   " 20あまり 10", " 12あまり 50", " 24あまり 30"}));
        f->answer();
        QCOMPARE(f->at("ans", 9)->caption(), QString(" 24あまり 30"));
    }

    // Scripted first rows: hand-worked answers, a remainder of 0 written out.
    void scriptedFirstRowAnswers_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("dividend");
        // n1 and m1 are the size and the lowest value of the dividend's range, n2 and m2 those of
        // the divisor's: 90 and 10 mean 10 to 99.
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("m1");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("n2");
        QTest::addColumn<int>("m2");
        QTest::addColumn<QString>("answer");
        QTest::newRow("b2 57/12") << "b2" << 57 << 90 << 10 << 12 << 90 << 10 << " 4あまり 9";
        QTest::newRow("b2 80/20") << "b2" << 80 << 90 << 10 << 20 << 90 << 10 << " 4あまり 0";
        QTest::newRow("b3 989/99") << "b3" << 989 << 900 << 100 << 99 << 90 << 10 << " 9あまり 98";
        QTest::newRow("b4 5000/40") << "b4" << 5000 << 9000 << 1000 << 40 << 90 << 10 << " 125あまり 0";
        QTest::newRow("b5 9999/100") << "b5" << 9999 << 9000 << 1000 << 100 << 900 << 100 << " 99あまり 99";
        QTest::newRow("b6 540/20") << "b6" << 54 << 90 << 10 << 2 << 8 << 2 << " 27";   // tens drawn
    }
    void scriptedFirstRowAnswers()
    {
        QFETCH(QString, code);
        QFETCH(int, dividend);
        QFETCH(int, n1);
        QFETCH(int, m1);
        QFETCH(int, divisor);
        QFETCH(int, n2);
        QFETCH(int, m2);
        QFETCH(QString, answer);
        doubles::TestServices t;
        // Two fractions cover row 0 only, which is why no other row is compared.
        t.random.script = {(dividend - m1 + 0.5f) / n1, (divisor - m2 + 0.5f) / n2};
        auto f = testsupport::openWorksheet(code);
        f->answer();
        QCOMPARE(f->at("ans", 0)->caption(), answer);
    }

    // Real loads through the window: every answer fits its row.
    void realLoadsAnswerEveryRow_data() { codes(); }
    void realLoadsAnswerEveryRow()
    {
        QFETCH(QString, code);
        doubles::TestServices t;
        for (unsigned long long load = 0; load < 25; ++load) {
            // Fixed seeds from 1000 to 1744 let a failing load be repeated.
            t.random.state = 1000 + load * 31;
            auto f = testsupport::openWorksheet(code);
            f->answer();
            for (int i = 0; i < 10; ++i) {
                // Both numbers are read back from the page, so the answer is judged against what
                // the pupil sees.
                const QString a = f->at("LQ", i)->caption(), b = f->at("RQ", i)->caption();
                const QString ans = f->at("ans", i)->caption();
                QVERIFY2(answerFits(ans, num(a), num(b), quotientOnlyRow(code, i)),
                         qPrintable(QString("%1 row %2: %3 ÷ %4 = '%5'").arg(code).arg(i).arg(a, b, ans)));
            }
        }
    }
};

VORNIKEL_TEST_MAIN(DivisionSheetTest)
#include "division_sheet_test.moc"
