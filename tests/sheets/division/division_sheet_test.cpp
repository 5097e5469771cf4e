// The six division windows: labels after the load, places and scrolling,
// answers, the Font button's labels and the printed page.

#include "support/doubles.h"
#include "support/pdf.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "settings/shared_settings.h"
#include "worksheet/numbers.h"
#include "page/print_page.h"
#include "sheets/registry.h"
#include "worksheet/worksheet_form.h"

#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

namespace {

// One opening and one closing full-width bracket with two full-width, four plain and five
// full-width blanks between them. The caption is compared exactly, so a changed blank count fails.
// The printed page carries the two brackets as separate texts instead.
const QString kBracket = QStringLiteral("（\u3000\u3000    \u3000\u3000\u3000\u3000\u3000）");

// What each window must show, written out by hand.
struct Expect {
    // Object name of the label array that holds the ÷ signs, not the sign itself. It also selects
    // how the sign's place is checked: "waru" by its left edge, "batu" by its centre.
    QString sign;
    int signLeft, rqLeft;
    // Tops of the ten rows in the window at scroll 0, in the same units as top(). The page has its
    // own coordinates in ys, so a change to the layout on screen does not move the print, and the
    // two lists are kept apart.
    std::vector<int> tops;
    // Page x of dividend, sign and divisor. Brackets at 90 and 150 and answers at 100 are common
    // to the six windows, so the tests write those directly.
    double lqX, signX, rqX;
    std::vector<double> ys;
    // An empty mondai2 means that the window has a single instruction line; the tests branch on
    // it.
    QString mondai1, mondai2;
};

std::vector<int> tops1000() { std::vector<int> t; for (int i = 0; i < 10; ++i) t.push_back(2000 + 1000 * i); return t; }
std::vector<double> ys20() { std::vector<double> t; for (int i = 0; i < 10; ++i) t.push_back(45 + 20 * i); return t; }
const QString kNext = QStringLiteral("☆次のわり算をしましょう。");

Expect expectFor(const QString& code)
{
    // The fifth and sixth rows of b1 stand further apart to make room for the second instruction:
    // 5700 to 7500 in the window with the line at 6800, and 117 to 150 on the page with the line
    // at 135.
    if (code == "b1")
        return {"waru", 2000, 2500, {1700, 2700, 3700, 4700, 5700, 7500, 8500, 9500, 10500, 11500},
                25, 40, 50, {45, 63, 81, 99, 117, 150, 168, 186, 204, 222},
                "☆暗算でしましょう。", "☆暗算で商とあまりをもとめましょう。"};
    if (code == "b2") return {"batu", 2000, 2500, tops1000(), 30, 40, 50, ys20(), kNext, {}};
    if (code == "b3") return {"batu", 2000, 2500, tops1000(), 30, 45, 55, ys20(), kNext, {}};
    // Shared by b4, b5 and b6. A code not named above also ends here, so a new window with other
    // places needs its own branch.
    return {"batu", 2300, 2800, tops1000(), 30, 50, 60, ys20(), kNext, {}};
}

// Gives a test one data row per window. It has to be called from a _data function, because Qt Test
// adds columns and rows to the table of the test being prepared.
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
    // Both patterns are anchored and demand the leading blank, so an exact row that prints a
    // remainder, or a remainder row that prints none, does not match.
    static const QRegularExpression withRemainder(QStringLiteral("^ (\\d+)あまり (\\d+)$"));
    static const QRegularExpression alone(QStringLiteral("^ (\\d+)$"));
    const auto m = (quotientOnly ? alone : withRemainder).match(answer);
    if (!m.hasMatch())
        return false;
    const qint32 q = m.captured(1).toInt();
    const qint32 r = quotientOnly ? 0 : m.captured(2).toInt();
    // For a positive b exactly one pair q, r passes. With 57 ÷ 12, 4 and 9 pass, while 3 and 21
    // also add up to 57 but fail because 21 is not below 12. A b of 0 fails, since r cannot be
    // both at least 0 and below 0.
    return q * b + r == a && r >= 0 && r < b;
}

// Rows whose answer is a bare quotient: the first five of b1, under its first instruction, and the
// first row of b6.
bool quotientOnlyRow(const QString& code, int row)
{
    return (code == "b1" && row < 5) || (code == "b6" && row == 0);
}

// A caption that is not a number gives 0. As a divisor that makes answerFits fail, so a blank or
// garbled label cannot pass.
qint32 num(const QString& s) { return s.toInt(); }

} // namespace

class DivisionSheetTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function and again before each data row, so a run does
    // not depend on settings stored by the one before.
    void init()
    {
        testsupport::resetSettings();
    }

    // Captions, fonts and places after the load, then every page element at
    // scroll 6400.
    void loadedPage_data() { codes(); }
    void loadedPage()
    {
        QFETCH(QString, code);
        const Expect e = expectFor(code);
        // Declared before the window so that it is in place when the load draws its numbers, and
        // is destroyed after the window.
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
        // The row labels must share the first instruction's font name. The brackets are only
        // compared with the first bracket, as they may have a font of their own.
        const QString rowFont = f->at("mondai1")->fontName();
        // lefts and names run in parallel and k indexes both: 1 is the sign, 3 the bracket.
        // Reordering one means reordering the other and the tests on k below.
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
            for (int k = 0; k < 5; ++k) {
                PageLabel* l = f->at(names[k], i);
                QCOMPARE(l->top(), double(e.tops[i]));
                // The centre may lie from 15 below to 150 above the listed value. For b2 that is
                // 1985 to 2150.
                if (k != 1 || e.sign == "waru")   // a centred sign is placed by its centre
                    QCOMPARE(l->left(), double(lefts[k]));
                else   // a centred sign keeps its centre from where the load placed it
                    QVERIFY2(l->left() + l->widthTwips() / 2 >= lefts[k] - 15
                                 && l->left() + l->widthTwips() / 2 <= lefts[k] + 150,
                             qPrintable(QString::number(l->left() + l->widthTwips() / 2)));
                if (k != 3) {
                    QCOMPARE(l->fontName(), rowFont);
                    QCOMPARE(l->fontSize(), 18.0);
                }
            }
        }
        // The header, the instruction lines and 50 row elements move together.
        QCOMPARE(int(f->scrollElements().size()), 4 + (e.mondai2.isEmpty() ? 1 : 2) + 50);
        // Scrolling subtracts the bar's value from each top: the first instruction goes from 1000
        // to -5400, and b1's second from 6800 to 400.
        f->scrollBar()->setValue(6400);
        QCOMPARE(f->at("midasi")->top(), -6280.0);
        QCOMPARE(f->at("mondai1")->top(), -5400.0);
        if (!e.mondai2.isEmpty())
            QCOMPARE(f->at("mondai2")->top(), 400.0);
        for (int i = 0; i < 10; ++i)
            for (const QString& n : names) {
                QCOMPARE(f->at(n, i)->top(), e.tops[i] - 6400.0);
                QCOMPARE(f->at(n, i)->left() >= 0, true);
            }
        QCOMPARE(f->at("LQ", 9)->left(), 1000.0);
        // Scrolling back must restore the loaded places exactly, so a shift that adds up over
        // several moves shows here.
        f->scrollBar()->setValue(0);
        QCOMPARE(f->at("ans", 9)->top(), double(e.tops[9]));
    }

    // The order in which scrolling moves b2's row elements.
    void scrollOrder()
    {
        doubles::TestServices t;
        auto f = testsupport::openWorksheet("b2");
        QStringList got;
        for (const auto& el : f->scrollElements())
            got << el.widget->objectName();
        // Five single elements come first, then the arrays one after another rather than row by
        // row, with RQ ahead of the signs. That makes 55, the count loadedPage expects for a
        // window with one instruction.
        QStringList want{"midasi", "wakul", "wakus", "sname", "mondai1"};
        for (const char* n : {"LQ", "RQ", "batu", "kakko", "ans"})
            for (int i = 0; i < 10; ++i)
                want << QString("%1(%2)").arg(n).arg(i);
        QCOMPARE(got, want);
    }

    // b1 drawn from scripted fractions, answered by hand.
    void b1ScriptedAnswers()
    {
        doubles::TestServices t;
        // Queues the fraction that makes floor(n * R) + m give v. The added half aims at the
        // middle of the step, away from rounding at its edges: v 6, n 9, m 1 gives 5.5 / 9, which
        // yields 5 + 1 = 6.
        auto put = [&](int v, int n, int m) { t.random.script.push_back((v - m + 0.5f) / n); };
        const int rows[10][2] = {{60, 20}, {90, 30}, {160, 40}, {180, 90}, {300, 30},
                                 {70, 20}, {50, 40}, {410, 20}, {770, 60}, {990, 40}};
        for (int i = 0; i < 10; ++i) {
            // Numbers are drawn in tens. These four rows draw the dividend from 1 to 9 tens, the
            // others from 10 to 99 tens; divisors come from 2 to 9 tens. The dividend must be
            // queued before its divisor, as the load draws in that order.
            const bool tens = i < 2 || i == 5 || i == 6;
            put(rows[i][0] / 10, tens ? 9 : 90, tens ? 1 : 10);
            put(rows[i][1] / 10, 8, 2);
        }
        auto f = testsupport::openWorksheet("b1");
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(f->at("LQ", i)->caption(), QString::number(rows[i][0]));
            QCOMPARE(f->at("RQ", i)->caption(), QString::number(rows[i][1]));
        }
        // Drops sounds recorded so far, so that the list below holds just the one from the Answer
        // button.
        t.sound.played.clear();
        f->answer();
        QCOMPARE(t.sound.played, QStringList{"click.wav"});
        QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
        QStringList got;
        for (int i = 0; i < 10; ++i)
            got << f->at("ans", i)->caption();
        // Remainders belong to the full numbers, not to the tens: 70 ÷ 20 leaves 10, although 7 ÷
        // 2 leaves 1.
        QCOMPARE(got, (QStringList{" 3", " 3", " 4", " 2", " 10", " 3あまり 10", " 1あまり 10",
                                   " 20あまり 10", " 12あまり 50", " 24あまり 30"}));
        // A second press must leave the answers standing, neither cleared nor appended to.
        f->answer();
        QCOMPARE(f->at("ans", 9)->caption(), QString(" 24あまり 30"));
    }

    // Scripted first rows: hand-worked answers, a remainder of 0 written out.
    void scriptedFirstRowAnswers_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<int>("dividend");
        QTest::addColumn<int>("n1");
        QTest::addColumn<int>("m1");
        QTest::addColumn<int>("divisor");
        QTest::addColumn<int>("n2");
        QTest::addColumn<int>("m2");
        QTest::addColumn<QString>("answer");
        // n and m describe the draw: n values starting at m, here 10 to 99. They must match the
        // window's own ranges, or the scripted fraction lands on another number.
        QTest::newRow("b2 57/12") << "b2" << 57 << 90 << 10 << 12 << 90 << 10 << " 4あまり 9";
        QTest::newRow("b2 80/20") << "b2" << 80 << 90 << 10 << 20 << 90 << 10 << " 4あまり 0";
        // 9 × 99 + 98 = 989, with the largest remainder a divisor of 99 allows.
        QTest::newRow("b3 989/99") << "b3" << 989 << 900 << 100 << 99 << 90 << 10 << " 9あまり 98";
        QTest::newRow("b4 5000/40") << "b4" << 5000 << 9000 << 1000 << 40 << 90 << 10 << " 125あまり 0";
        // Top of the dividend's range over the bottom of the divisor's: 99 × 100 + 99 = 9999.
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
        // Just the first two draws are scripted, so only row 0 has a known problem and only its
        // answer is checked.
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
            // Fixed starting states, 1000 to 1744 in steps of 31, make a failing load repeatable.
            // The state is set before the window opens because the load draws from it.
            t.random.state = 1000 + load * 31;
            auto f = testsupport::openWorksheet(code);
            f->answer();
            for (int i = 0; i < 10; ++i) {
                const QString a = f->at("LQ", i)->caption(), b = f->at("RQ", i)->caption();
                const QString ans = f->at("ans", i)->caption();
                // Works from the captions as shown, so a label that disagrees with the number used
                // for its answer is caught too.
                QVERIFY2(answerFits(ans, num(a), num(b), quotientOnlyRow(code, i)),
                         qPrintable(QString("%1 row %2: %3 ÷ %4 = '%5'").arg(code).arg(i).arg(a, b, ans)));
            }
        }
    }

    // The Font button restyles the instruction lines and the four arrays at
    // the chosen size and leaves the brackets alone.
    void fontButton_data() { codes(); }
    void fontButton()
    {
        QFETCH(QString, code);
        const Expect e = expectFor(code);
        doubles::TestServices t;
        auto f = testsupport::openWorksheet(code);
        // Must be set before the click, which takes it as the dialog's result. Size 20 differs
        // from the 18 of the loaded rows, so restyled labels can be told from the untouched
        // brackets.
        t.fontDialog.next = platform::ChosenFont{"IPAGothic", 20};
        f->fontClick();
        QCOMPARE(f->at("mondai1")->fontSize(), 20.0);
        if (!e.mondai2.isEmpty())
            QCOMPARE(f->at("mondai2")->fontSize(), 20.0);
        for (int i = 0; i < 10; ++i) {
            for (const QString& n : {QString("LQ"), e.sign, QString("RQ"), QString("ans")}) {
                QCOMPARE(f->at(n, i)->fontSize(), 20.0);
                QCOMPARE(f->at(n, i)->font().family(), QString("IPAGothic"));
            }
            QCOMPARE(f->at("kakko", i)->fontSize(), 18.0);
        }
    }

    // The recorded page: order, texts and sizes; answers only after the
    // Answer button.
    void recordedPage_data() { codes(); }
    void recordedPage()
    {
        QFETCH(QString, code);
        const Expect e = expectFor(code);
        doubles::TestServices t;
        auto f = testsupport::openWorksheet(code);
        // One window is printed twice, unanswered first, so both pages carry the same problems and
        // differ only by the answers.
        for (bool answered : {false, true}) {
            if (answered)
                f->answer();
            PrintPage page;
            f->printSheet(page);
            const std::vector<PrintOp> texts = testsupport::printedTexts(page);
            // Header: empty text, heading, 名, 前; then mondai1.
            QCOMPARE(texts[4].text, e.mondai1);
            QCOMPARE(texts[4].fontSize, 20.0);
            // k points at the next expected text. The final size check then proves that nothing
            // extra was printed: b2 ends at 55 texts, or 65 with answers.
            size_t k = 5;
            for (int i = 0; i < 10; ++i) {
                if (i == 5 && !e.mondai2.isEmpty()) {
                    QCOMPARE(texts[k].text, e.mondai2);
                    QCOMPARE(texts[k].fontSize, 20.0);
                    QCOMPARE(QPointF(texts[k].x, texts[k].y), QPointF(10, 135));
                    ++k;
                }
                const std::pair<double, QString> row[5] = {{e.lqX, f->at("LQ", i)->caption()},
                                                           {e.signX, "÷"},
                                                           {e.rqX, f->at("RQ", i)->caption()},
                                                           {90, "（"},
                                                           {150, "）"}};
                for (const auto& [x, s] : row) {
                    QCOMPARE(texts[k].text, s);
                    QCOMPARE(QPointF(texts[k].x, texts[k].y), QPointF(x, e.ys[i]));
                    QCOMPARE(texts[k].fontSize, 18.0);
                    QCOMPARE(texts[k].fontName, QString("ＭＳ 明朝"));
                    ++k;
                }
            }
            if (answered) {
                // Answers follow as a block after all ten rows, not each within its row.
                for (int i = 0; i < 10; ++i, ++k) {
                    QCOMPARE(texts[k].text, f->at("ans", i)->caption());
                    QCOMPARE(QPointF(texts[k].x, texts[k].y), QPointF(100, e.ys[i]));
                    QCOMPARE(texts[k].fontSize, 18.0);
                }
            }
            QCOMPARE(texts.size(), k);
        }
    }

    // The printed PDF, read back: rows, brackets and answers at their places,
    // without answers before the Answer button and after Regenerate's load.
    void printedPdf_data() { codes(); }
    void printedPdf()
    {
        QFETCH(QString, code);
        const Expect e = expectFor(code);
        // Declared first so that it is destroyed last: the folder and the PDFs in it are deleted
        // with this object.
        QTemporaryDir dir;
        doubles::TestServices t;
        t.printerDialog = doubles::PdfPrinterDialog(dir.path());
        auto f = testsupport::openWorksheet(code);
        f->printSheetClick();
        f->answer();
        f->printSheetClick();
        QCOMPARE(t.printerDialog.files.size(), 2);
        QVERIFY(t.messages.shown.empty());

        for (int n = 0; n < 2; ++n) {
            const QString file = t.printerDialog.files[n];
            const bool answered = n == 1;
            QCOMPARE(pdf::pageCount(file), 1);
            const auto ws = pdf::words(file);
            // Compares a word's left and upper edges with a small allowance. Rows lie at least 18
            // apart, so a word cannot match a neighbouring row.
            auto near = [](const pdf::Word& w, double x, double y) {
                return qAbs(w.xMin - x) < 1.0 && qAbs(w.yMin - y) < 1.5;
            };
            const pdf::Word* m1 = pdf::find(ws, e.mondai1);
            QVERIFY2(m1 && near(*m1, 10, 30), qPrintable(pdf::text(file)));
            if (!e.mondai2.isEmpty()) {
                const pdf::Word* m2 = pdf::find(ws, e.mondai2);
                QVERIFY(m2 && near(*m2, 10, 135));
            }
            const auto signs = pdf::findAll(ws, "÷");
            const auto opens = pdf::findAll(ws, "（");
            const auto closes = pdf::findAll(ws, "）");
            // The counts come before the indexing below: a failed QCOMPARE leaves the test, so the
            // loop does not read past a short list. The loop also relies on the words being listed
            // from the top row down.
            QCOMPARE(int(signs.size()), 10);
            QCOMPARE(int(opens.size()), 10);
            QCOMPARE(int(closes.size()), 10);
            for (int i = 0; i < 10; ++i) {
                const double y = e.ys[i];
                QVERIFY(near(signs[i], e.signX, y));
                QVERIFY(near(opens[i], 90, y));
                QVERIFY(near(closes[i], 150, y));
                // The same number can occur in several rows, so the whole list is searched and
                // text and place must both fit.
                bool lq = false, rq = false;
                for (const pdf::Word& w : ws) {
                    lq = lq || (w.text == f->at("LQ", i)->caption() && near(w, e.lqX, y));
                    rq = rq || (w.text == f->at("RQ", i)->caption() && near(w, e.rqX, y));
                }
                QVERIFY2(lq && rq, qPrintable(QString("row %1").arg(i)));
                // An answer starts with a blank, so its first word lies a little
                // right of 100, before the closing bracket.
                const QString first = f->at("ans", i)->caption().trimmed().section(' ', 0, 0);
                // For " 4あまり 9" the word sought is "4あまり". The narrow x range keeps an equal
                // number in the dividend or divisor column from counting as the answer.
                bool ans = false;
                for (const pdf::Word& w : ws)
                    ans = ans || (w.text == first && w.xMin > 100 && w.xMin < 106 && qAbs(w.yMin - y) < 1.5);
                // Checks both ways: the answer must be there on the second page and absent from
                // the first.
                QCOMPARE(ans, answered);
            }
            // Rows with a remainder print "qあまり" as one word, the exact rows none.
            int remainders = 0;
            for (const pdf::Word& w : ws)
                remainders += QRegularExpression("^\\d+あまり$").match(w.text).hasMatch();
            // Must agree with quotientOnlyRow. An answered b1 page has 5 remainder words, b6 has 9
            // and the others 10.
            const int exactRows = code == "b1" ? 5 : code == "b6" ? 1 : 0;
            QCOMPARE(remainders, answered ? 10 - exactRows : 0);
        }
    }
};

// The .moc include has to stay below the class, since Q_OBJECT is used in a source file and the
// generated code needs the full class definition.
VORNIKEL_TEST_MAIN(DivisionSheetTest)
#include "division_sheet_test.moc"
