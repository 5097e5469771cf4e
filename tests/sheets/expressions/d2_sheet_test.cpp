// Worksheet d2's window: the five row layouts on the screen and on paper,
// the start texts and fonts, scrolling, a scripted load with its answers,
// real loads through the labels, the Font button and the printed PDF.

#include "sheets/expressions/d2_scripted_rows.h"
#include "support/doubles.h"
#include "support/pdf.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "page/print_page.h"
#include "settings/shared_settings.h"
#include "worksheet/worksheet_form.h"

#include <QScrollBar>
#include <QTemporaryDir>

namespace {

const QString kBracket = QStringLiteral("（\u3000\u3000    \u3000\u3000\u3000\u3000\u3000）");

// One label of a row: where it stands on the screen (twips) and on paper (mm).
struct Cell {
    QString name;
    int left;
    double x;
};
using Row = std::vector<Cell>;   // left to right

Row layoutOf(int row)
{
    static const Row open{{"LQ", 500, 15}, {"enzan1", 1200, 28}, {"CQ", 1500, 33}, {"enzan2", 2200, 45},
                          {"RQ", 2500, 50}, {"enzan3", 3200, 62}, {"OQ", 3500, 67}};
    static const Row twoPair{{"Lkakko", 500, 15}, {"LQ", 600, 18}, {"enzan1", 1200, 30}, {"CQ", 1400, 34},
                             {"Rkakko", 2000, 45}, {"enzan2", 2200, 48}, {"Akakko", 2500, 54}, {"RQ", 2600, 56},
                             {"enzan3", 3200, 66}, {"OQ", 3400, 71}, {"Bkakko", 4000, 83}};
    static const Row wide{{"LQ", 500, 15}, {"enzan1", 1200, 27}, {"Lkakko", 1700, 34}, {"CQ", 1900, 37},
                          {"enzan2", 2500, 49}, {"RQ", 2700, 54}, {"enzan3", 3300, 66}, {"OQ", 3500, 71},
                          {"Rkakko", 4000, 83}};
    static const Row middle{{"LQ", 500, 15}, {"enzan1", 1200, 27}, {"Lkakko", 1700, 34}, {"CQ", 1900, 37},
                            {"enzan2", 2500, 49}, {"RQ", 2700, 54}, {"Rkakko", 3300, 67}, {"enzan3", 3500, 72},
                            {"OQ", 3700, 77}};
    static const Row end{{"LQ", 500, 15}, {"enzan1", 1200, 27}, {"CQ", 1700, 32}, {"enzan2", 2200, 44},
                         {"Lkakko", 2500, 51}, {"RQ", 2700, 55}, {"enzan3", 3300, 67}, {"OQ", 3500, 72},
                         {"Rkakko", 4000, 83}};
    switch (row) {
    case 4: return twoPair;
    case 5: case 9: return wide;
    case 6: case 8: return middle;
    case 7: return end;
    default: return open;
    }
}

// Row 4's second pair is two single labels.
PageLabel* label(WorksheetForm& f, const QString& name, int row)
{
    return (name == "Akakko" || name == "Bkakko") ? f.at(name) : f.at(name, row);
}

// The scripted load: a rejected try before the accepted one on rows 1, 2, 4
// and 8 (row 8 with b = c), and every row's captions and answer by hand.
struct Scripted {
    QList<d2test::Four> tries;
    QStringList captions;   // LQ, enzan1, CQ, enzan2, RQ, enzan3, OQ
    QString answer;
};
const std::vector<Scripted>& scriptedRows()
{
    static const std::vector<Scripted> rows{
        {{{12, 34, 5, 6}}, {" 12", "×", " 34", "＋", " 5", "×", " 6"}, " 438"},
        {{{27, 3, 9, 2}, {100, 3, 9, 2}}, {" 100", "－", " 3", "×", " 9", "－", " 2"}, " 71"},
        {{{85, 7, 2, 3}, {84, 7, 2, 3}}, {" 84", "÷", " 7", "－", " 2", "×", " 3"}, " 6"},
        {{{40, 99, 11, 8}}, {" 40", "＋", " 99", "÷", " 11", "－", " 8"}, " 41"},
        {{{9, 9, 3, 2}, {9, 4, 3, 2}}, {" 9", "－", " 4", "×", " 3", "＋", " 2"}, " 25"},
        {{{26, 20, 10, 2}}, {" 26", "－", " 20", "＋", " 10", "÷", " 2"}, " 1"},
        {{{5, 3, 5, 4}}, {" 5", "－", " 3", "＋", " 5", "÷", " 4"}, " 3"},
        {{{50, 6, 9, 8}}, {" 50", "＋", " 6", "×", " 9", "－", " 8"}, " 56"},
        {{{60, 20, 20, 5}, {60, 20, 8, 5}}, {" 60", "÷", " 20", "－", " 8", "×", " 5"}, " 25"},
        {{{7, 4, 21, 7}}, {" 7", "×", " 4", "－", " 21", "÷", " 7"}, " 7"},
    };
    return rows;
}

std::unique_ptr<WorksheetForm> openScripted(doubles::TestServices& t)
{
    for (int i = 0; i < 10; ++i)
        for (const auto& v : scriptedRows()[size_t(i)].tries)
            d2test::script(t.random, i, v);
    return testsupport::openWorksheet("d2");
}

// The caption a row's label shows after the scripted load.
QString scriptedCaption(int row, const QString& name)
{
    static const QStringList order{"LQ", "enzan1", "CQ", "enzan2", "RQ", "enzan3", "OQ"};
    if (order.contains(name))
        return scriptedRows()[size_t(row)].captions[order.indexOf(name)];
    return name.contains("L") || name == "Akakko" ? "(" : ")";
}

} // namespace

class D2SheetTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::resetSettings(); }

    // Every label's place, font and text after a scripted load; the open rows'
    // brackets empty at their design Lefts.
    void loadedPage()
    {
        doubles::TestServices t;
        auto f = openScripted(t);
        QCOMPARE(f->objectName(), QString("Fourth_d2_sheet"));
        QCOMPARE(f->windowTitle(), QString("かけ算・わり算の混じった計算"));
        QCOMPARE(f->at("midasi")->caption(), QString("式と計算（２）"));
        QCOMPARE(f->at("mondai1")->caption(), QString("☆次の計算をしましょう。"));
        QCOMPARE(f->at("mondai1")->fontSize(), 18.0);
        QCOMPARE(f->at("mondai1")->top(), 1000.0);
        QCOMPARE(f->at("mondai1")->left(), 120.0);
        QCOMPARE(SharedSettings().AnswerFlag, qint16(0));
        const QString rowFont = f->at("mondai1")->fontName();
        for (int i = 0; i < 10; ++i) {
            const double top = 2000 + 1000 * i;
            for (const Cell& c : layoutOf(i)) {
                PageLabel* l = label(*f, c.name, i);
                const QString where = QString("row %1 %2").arg(i).arg(c.name);
                QVERIFY2(l->left() == c.left && l->top() == top, qPrintable(where));
                QVERIFY2(l->caption() == scriptedCaption(i, c.name), qPrintable(where + ": " + l->caption()));
                QVERIFY2(l->fontName() == rowFont && l->fontSize() == 16.0, qPrintable(where));
            }
            if (i < 4) {
                QCOMPARE(f->at("Lkakko", i)->caption(), QString());
                QCOMPARE(f->at("Rkakko", i)->caption(), QString());
                QCOMPARE(f->at("Lkakko", i)->left(), 1560.0);
                QCOMPARE(f->at("Rkakko", i)->left(), 3960.0);
                QCOMPARE(f->at("Lkakko", i)->top(), top);
            }
            PageLabel* ans = f->at("ans", i);
            QCOMPARE(ans->caption(), QString());
            QCOMPARE(QPointF(ans->left(), ans->top()), QPointF(5000, top));
            QCOMPARE(ans->fontSize(), 16.0);
            QCOMPARE(ans->fontName(), rowFont);
            PageLabel* k = f->at("kakko", i);
            QCOMPARE(k->caption(), kBracket);
            QCOMPARE(QPointF(k->left(), k->top()), QPointF(4500, top));
            QCOMPARE(k->fontSize(), 18.0);
            QCOMPARE(k->fontName(), f->at("kakko", 0)->fontName());
        }
        QCOMPARE(t.random.draws, 4L * 14);   // fourteen tries
    }

    // The Answer button: the hand-worked answers, the same texts twice.
    void answers()
    {
        doubles::TestServices t;
        auto f = openScripted(t);
        for (int twice = 0; twice < 2; ++twice) {
            t.sound.played.clear();
            f->answer();
            QCOMPARE(t.sound.played, QStringList{"click.wav"});
            QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
            for (int i = 0; i < 10; ++i)
                QCOMPARE(f->at("ans", i)->caption(), scriptedRows()[size_t(i)].answer);
        }
    }

    // Real loads through the labels: each answer is the row's exact value,
    // worked here in whole numbers from the captions.
    void realLoadsAnswerExactly()
    {
        doubles::TestServices t;
        for (unsigned long long load = 0; load < 30; ++load) {
            t.random.state = 77 + load * 1009;
            auto f = testsupport::openWorksheet("d2");
            f->answer();
            for (int i = 0; i < 10; ++i) {
                auto n = [&](const char* name) { return f->at(name, i)->caption().mid(1).toLong(); };
                const long a = n("LQ"), b = n("CQ"), c = n("RQ"), d = n("OQ");
                // Each divisor must divide before its row's value is worked.
                const long divisors[10][2] = {{1, 1}, {1, 1}, {a, b}, {b, c}, {1, 1},
                                              {c, d}, {b + c, d}, {1, 1}, {a, b - c}, {c, d}};
                QVERIFY(divisors[i][1] > 0 && divisors[i][0] % divisors[i][1] == 0);
                const long values[10] = {a * b + c * d, a - b * c - d, a / b - c * d, a + b / c - d,
                                         (a - b) * (c + d), a - (b + c / d), a - (b + c) / d, a + b * (c - d),
                                         i == 8 ? a / (b - c) * d : 0, a * (b - c / d)};
                const QString where = QString("load %1 row %2").arg(load).arg(i);
                QVERIFY2(f->at("ans", i)->caption() == " " + QString::number(values[i]), qPrintable(where));
            }
        }
    }

    // 117 elements in their order; at 6400 each stands 6400 above its load Top.
    void scrolling()
    {
        doubles::TestServices t;
        auto f = testsupport::openWorksheet("d2");
        QStringList want{"midasi", "wakul", "wakus", "sname", "mondai1"};
        QList<double> bases{120, 0, 0, 120, 1000};
        for (const char* n : {"LQ", "enzan1", "Lkakko", "CQ", "enzan2", "RQ", "Rkakko", "enzan3", "OQ"})
            for (int i = 0; i < 10; ++i)
                want << QString("%1(%2)").arg(n).arg(i), bases << 2000 + 1000 * i;
        want << "Akakko" << "Bkakko";
        bases << 6000 << 6000;
        for (const char* n : {"kakko", "ans"})
            for (int i = 0; i < 10; ++i)
                want << QString("%1(%2)").arg(n).arg(i), bases << 2000 + 1000 * i;
        QStringList got;
        QList<double> gotBases;
        for (const auto& e : f->scrollElements())
            got << e.widget->objectName(), gotBases << e.loadTop;
        QCOMPARE(got.size(), 117);
        QCOMPARE(got, want);
        QCOMPARE(gotBases, bases);

        f->scrollBar()->setValue(6400);
        QCOMPARE(f->at("midasi")->top(), -6280.0);
        QCOMPARE(f->at("mondai1")->top(), -5400.0);
        QCOMPARE(f->at("Akakko")->top(), -400.0);
        for (const char* n : {"LQ", "enzan1", "Lkakko", "CQ", "enzan2", "RQ", "Rkakko", "enzan3", "OQ", "kakko", "ans"}) {
            QCOMPARE(f->at(n, 9)->top(), 4600.0);
            QCOMPARE(f->at(n, 0)->top(), -4400.0);
        }
        QCOMPARE(f->at("CQ", 4)->left(), 1400.0);
        QCOMPARE(f->at("Lkakko", 0)->caption(), QString());
        f->scrollBar()->setValue(0);
        for (const auto& e : f->scrollElements())
            if (auto* l = qobject_cast<PageLabel*>(e.widget))
                QCOMPARE(l->top(), e.loadTop);
        QCOMPARE(f->at("Bkakko")->top(), 6000.0);
        QCOMPARE(f->at("ans", 9)->top(), 11000.0);
        QCOMPARE(f->at("midasi")->top(), 120.0);
    }

    // The recorded page: mondai1, then every row left to right at its
    // layout's x (no expression brackets on rows 0-3) and the answer
    // bracket, and the answers only after the Answer button.
    void recordedPage()
    {
        doubles::TestServices t;
        auto f = openScripted(t);
        for (bool answered : {false, true}) {
            if (answered)
                f->answer();
            PrintPage page;
            f->printSheet(page);
            const std::vector<PrintOp> ops = testsupport::printedTexts(page);
            QCOMPARE(ops[4].text, QString("☆次の計算をしましょう。"));
            QCOMPARE(QPointF(ops[4].x, ops[4].y), QPointF(10, 30));
            QCOMPARE(ops[4].fontSize, 20.0);
            QCOMPARE(ops[4].fontName, QString("ＭＳ 明朝"));
            size_t k = 5;
            auto expect = [&](double x, double y, const QString& s) {
                const QString where = QString("op %1 '%2' at (%3, %4)").arg(k).arg(s).arg(x).arg(y);
                QVERIFY2(k < ops.size(), qPrintable(where));
                QVERIFY2(ops[k].text == s && ops[k].x == x && ops[k].y == y, qPrintable(where + " got '" + ops[k].text + "'"));
                QVERIFY2(ops[k].fontSize == 18.0 && ops[k].fontName == "ＭＳ 明朝", qPrintable(where));
                ++k;
            };
            for (int i = 0; i < 10; ++i) {
                const double y = 45 + 20 * i;
                for (const Cell& c : layoutOf(i))
                    expect(c.x, y, scriptedCaption(i, c.name));
                expect(90, y, "（");
                expect(150, y, "）");
            }
            if (answered)
                for (int i = 0; i < 10; ++i)
                    expect(100, 45 + 20 * i, scriptedRows()[size_t(i)].answer);
            QCOMPARE(ops.size(), k);
        }
    }

    // The Font button: every row label and row 4's second pair at the chosen
    // font and size; the answer brackets keep theirs.
    void fontButton()
    {
        doubles::TestServices t;
        auto f = testsupport::openWorksheet("d2");
        t.fontDialog.next = platform::ChosenFont{"IPAGothic", 20};
        f->fontClick();
        QCOMPARE(f->at("mondai1")->fontSize(), 20.0);
        for (const char* n : {"Akakko", "Bkakko"}) {
            QCOMPARE(f->at(n)->fontSize(), 20.0);
            QCOMPARE(f->at(n)->font().family(), QString("IPAGothic"));
        }
        for (int i = 0; i < 10; ++i) {
            for (const char* n : {"LQ", "enzan1", "Lkakko", "CQ", "enzan2", "RQ", "enzan3", "OQ", "Rkakko", "ans"}) {
                QCOMPARE(f->at(n, i)->fontSize(), 20.0);
                QCOMPARE(f->at(n, i)->font().family(), QString("IPAGothic"));
            }
            QCOMPARE(f->at("kakko", i)->fontSize(), 18.0);
        }
        // Lefts do not follow the size.
        QCOMPARE(f->at("OQ", 6)->left(), 3700.0);
    }

    // The printed PDF, read back: the numbers of row 4 and row 7 and the
    // brackets where their layouts put them, the answers only once answered.
    void printedPdf()
    {
        QTemporaryDir dir;
        doubles::TestServices t;
        t.printerDialog = doubles::PdfPrinterDialog(dir.path());
        auto f = openScripted(t);
        f->printSheetClick();
        f->answer();
        f->printSheetClick();
        QCOMPARE(t.printerDialog.files.size(), 2);
        QVERIFY(t.messages.shown.empty());
        for (int n = 0; n < 2; ++n) {
            const QString file = t.printerDialog.files[n];
            QCOMPARE(pdf::pageCount(file), 1);
            const auto ws = pdf::words(file);
            auto at = [&](const QString& s, double xLo, double xHi, double y) {
                for (const pdf::Word& w : ws)
                    if (w.text.contains(s) && w.xMin >= xLo && w.xMin <= xHi && qAbs(w.yMin - y) < 1.5)
                        return true;
                return false;
            };
            QVERIFY2(at("☆次の計算をしましょう。", 9, 11, 30), qPrintable(pdf::text(file)));
            QCOMPARE(int(pdf::findAll(ws, "（").size()), 10);
            QCOMPARE(int(pdf::findAll(ws, "）").size()), 10);
            // Numbers begin with a blank: their digits stand a little right of x.
            QVERIFY2(at("9", 18, 22, 125) && at("4", 34, 38, 125) && at("3", 56, 60, 125) && at("2", 71, 75, 125),
                     qPrintable(pdf::text(file)));
            QVERIFY(at("50", 15, 19, 185) && at("9", 55, 59, 185) && at("8", 72, 76, 185));
            QCOMPARE(at("438", 100, 106, 45), n == 1);
            QCOMPARE(at("25", 100, 106, 125), n == 1);
        }
    }
};

VORNIKEL_TEST_MAIN(D2SheetTest)
#include "d2_sheet_test.moc"
