// Worksheet d2's window: the five row layouts on the screen, the start texts
// and fonts, a scripted load with its answers and real loads through the
// labels.

#include "sheets/expressions/d2_scripted_rows.h"
#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "settings/shared_settings.h"
#include "worksheet/worksheet_form.h"


namespace {

const QString kBracket = QStringLiteral("（\u3000\u3000    \u3000\u3000\u3000\u3000\u3000）");

// One label of a row and its Left on the screen (twips).
struct Cell {
    QString name;
    int left;
};
using Row = std::vector<Cell>;   // left to right

Row layoutOf(int row)
{
    static const Row open{{"LQ", 500}, {"enzan1", 1200}, {"CQ", 1500}, {"enzan2", 2200},
                          {"RQ", 2500}, {"enzan3", 3200}, {"OQ", 3500}};
    static const Row twoPair{{"Lkakko", 500}, {"LQ", 600}, {"enzan1", 1200}, {"CQ", 1400},
                             {"Rkakko", 2000}, {"enzan2", 2200}, {"Akakko", 2500}, {"RQ", 2600},
                             {"enzan3", 3200}, {"OQ", 3400}, {"Bkakko", 4000}};
    static const Row wide{{"LQ", 500}, {"enzan1", 1200}, {"Lkakko", 1700}, {"CQ", 1900},
                          {"enzan2", 2500}, {"RQ", 2700}, {"enzan3", 3300}, {"OQ", 3500},
                          {"Rkakko", 4000}};
    static const Row middle{{"LQ", 500}, {"enzan1", 1200}, {"Lkakko", 1700}, {"CQ", 1900},
                            {"enzan2", 2500}, {"RQ", 2700}, {"Rkakko", 3300}, {"enzan3", 3500},
                            {"OQ", 3700}};
    static const Row end{{"LQ", 500}, {"enzan1", 1200}, {"CQ", 1700}, {"enzan2", 2200},
                         {"Lkakko", 2500}, {"RQ", 2700}, {"enzan3", 3300}, {"OQ", 3500},
                         {"Rkakko", 4000}};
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
};

VORNIKEL_TEST_MAIN(D2SheetTest)
#include "d2_sheet_test.moc"
