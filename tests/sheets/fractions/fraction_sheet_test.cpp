// The five fraction windows: places and fonts of the stacked fractions, their
// geometry, and loads and answers.

#include "support/doubles.h"
#include "sheets/fractions/fraction_scripts.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "settings/shared_settings.h"
#include "worksheet/worksheet_form.h"

#include <memory>

namespace {

const QString kBar = QStringLiteral("―");

enum class Anchor { L, C, R };

// A label array of a window as its design is written out by hand: the
// element of row 0, the Left it is placed on, its Top below the baseline.
struct Place {
    QString array;
    int first;
    int left;
    int dy;
    Anchor anchor;
};

std::vector<Place> placesOf(const QString& code)
{
    const Place kakko{"kakko", 0, 4500, 0, Anchor::L};
    if (code == "g1")
        return {{"bunsi", 0, 1200, -200, Anchor::C}, {"bunbo", 0, 1200, 200, Anchor::C}, {"bar", 0, 1000, -50, Anchor::L},
                kakko, {"ans", 0, 5200, 0, Anchor::R}, {"bar", 10, 5400, -50, Anchor::L},
                {"ansbunsi", 0, 5600, -200, Anchor::C}, {"ansbunbo", 0, 5600, 200, Anchor::C}};
    if (code == "g2")
        return {{"obi", 0, 1200, 0, Anchor::R}, {"bar", 0, 1400, -50, Anchor::L}, {"bunsi", 0, 1600, -200, Anchor::C},
                {"bunbo", 0, 1600, 200, Anchor::C}, kakko, {"bar", 10, 5000, -50, Anchor::L},
                {"ansbunsi", 0, 5200, -200, Anchor::C}, {"ansbunbo", 0, 5200, 200, Anchor::C}};
    return {{"obi", 0, 1000, 0, Anchor::R}, {"bar", 0, 1200, -50, Anchor::L}, {"bunsi", 0, 1400, -200, Anchor::C},
            {"bunbo", 0, 1400, 200, Anchor::C}, {"tasu", 0, 1800, 0, Anchor::C}, {"Robi", 0, 2100, 0, Anchor::R},
            {"Rbar", 0, 2300, -50, Anchor::L}, {"Rbunsi", 0, 2500, -200, Anchor::C}, {"Rbunbo", 0, 2500, 200, Anchor::C},
            kakko, {"ans", 0, 5200, 0, Anchor::R}, {"bar", 10, 5400, -50, Anchor::L},
            {"ansbunsi", 0, 5600, -200, Anchor::C}, {"ansbunbo", 0, 5600, 200, Anchor::C}};
}

int baseline(int row) { return 2000 + 1000 * row; }

// Where the anchor of a label stands now, in twips.
double anchorOf(const PageLabel* l, Anchor a)
{
    switch (a) {
    case Anchor::L: return l->left();
    case Anchor::C: return l->left() + l->widthTwips() / 2;
    case Anchor::R: break;
    }
    return l->left() + l->widthTwips();
}

// One pixel of the offscreen screen.
constexpr double kPixel = 15;

void codes()
{
    QTest::addColumn<QString>("code");
    for (const char* c : {"g1", "g2", "g3", "g4", "g5"})
        QTest::newRow(c) << QString(c);
}

// The fraction parts of a window, by label array.
struct Parts {
    const char *whole, *numerator, *denominator;
    int bar;
};
const Parts kLeft{"obi", "bunsi", "bunbo", 0};
const Parts kRight{"Robi", "Rbunsi", "Rbunbo", -1};   // Rbar(i)
const Parts kAnswer{"ans", "ansbunsi", "ansbunbo", 10};

PageLabel* barOf(WorksheetForm& f, const Parts& p, int row)
{
    return p.bar < 0 ? f.at("Rbar", row) : f.at("bar", p.bar + row);
}

// "w n/d", "n/d" or "w" as the labels show it; a fraction shows only with
// its bar, and a missing one leaves both its numbers empty.
QString shown(WorksheetForm& f, const Parts& p, int row)
{
    const QString w = p.whole ? f.at(p.whole, row)->caption() : QString();
    const QString n = f.at(p.numerator, row)->caption(), d = f.at(p.denominator, row)->caption();
    const QString bar = barOf(f, p, row)->caption();
    if (bar.isEmpty())
        return (n.isEmpty() && d.isEmpty()) ? w : w + " ?" + n + "/" + d;
    if (bar != kBar)
        return "bar " + bar;
    return (w.isEmpty() ? QString() : w + " ") + n + "/" + d;
}

QString problemText(WorksheetForm& f, const QString& code, int row)
{
    if (code == "g1")
        return shown(f, {nullptr, "bunsi", "bunbo", 0}, row);
    if (code == "g2")
        return shown(f, kLeft, row);
    return shown(f, kLeft, row) + " " + f.at("tasu", row)->caption() + " " + shown(f, kRight, row);
}

QString answerText(WorksheetForm& f, const QString& code, int row)
{
    return shown(f, code == "g2" ? Parts{nullptr, "ansbunsi", "ansbunbo", 10} : kAnswer, row);
}

// The answer worked out here from the problem's numbers: one numerator over
// the denominator, then whole part and remainder (g2: the improper fraction).
QString expectedAnswer(WorksheetForm& f, const QString& code, int row)
{
    auto num = [&](const char* name) { return f.at(name, row)->caption().toInt(); };
    int n = 0, d = 0;
    if (code == "g1") {
        n = num("bunsi");
        d = num("bunbo");
    } else if (code == "g2") {
        d = num("bunbo");
        return QString("%1/%2").arg(num("obi") * d + num("bunsi")).arg(d);
    } else {
        d = num("Rbunbo");
        const int left = num("obi") * d + num("bunsi"), right = num("Robi") * d + num("Rbunsi");
        n = f.at("tasu", row)->caption() == "+" ? left + right : left - right;
    }
    if (n <= 0)
        return "not positive";
    const int w = n / d, r = n % d;
    if (r == 0)
        return QString::number(w);
    return (w ? QString::number(w) + " " : QString()) + QString("%1/%2").arg(r).arg(d);
}

} // namespace

class FractionSheetTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::resetSettings(); }

    // Every label at its Left by its anchor and at its Top below its row's
    // baseline, with its load text and font.
    void placesAndFonts_data() { codes(); }
    void placesAndFonts()
    {
        QFETCH(QString, code);
        doubles::TestServices t;
        auto f = testsupport::openWorksheet(code);
        QCOMPARE(f->objectName(), "Fourth_" + code + "_sheet");
        QCOMPARE(f->label("Robi", 0) != nullptr, code >= QLatin1String("g3"));
        QVERIFY(!f->label("ans", 0) == (code == "g2"));
        const QString rowFont = f->at("mondai1")->fontName();
        const QString sign = code == "g3" ? "+" : code == "g4" ? "-" : "";
        for (const Place& p : placesOf(code))
            for (int i = 0; i < 10; ++i) {
                PageLabel* l = f->at(p.array, p.first + i);
                const QString where = QString("%1(%2)").arg(p.array).arg(p.first + i);
                QCOMPARE(l->top(), double(baseline(i) + p.dy));
                // Placed while empty the anchor stays on the Left; the sign is
                // placed holding its start text, so its centre lies right of it.
                const double at = anchorOf(l, p.anchor);
                const bool placedEmpty = p.array != "tasu" || code == "g5";
                QVERIFY2(placedEmpty ? qAbs(at - p.left) <= (p.anchor == Anchor::L ? 0 : kPixel)
                                     : at > p.left && at < p.left + 150,
                         qPrintable(where + " at " + QString::number(at)));
                if (p.array == "kakko") {
                    QCOMPARE(l->fontSize(), 18.0);
                    QCOMPARE(l->caption(), f->at("kakko", 0)->caption());
                    continue;
                }
                const bool bar = p.array.endsWith("bar");
                QCOMPARE(l->fontSize(), bar ? 24.0 : 18.0);
                QCOMPARE(l->fontName(), rowFont);
                const bool wholeLeft = (code == "g4" && i >= 6) || (code == "g5" && i >= 8);
                if (bar)
                    QVERIFY2(l->caption() == (p.first == 10 || (p.array == "bar" && wholeLeft) ? QString() : kBar), qPrintable(where));
                else if (p.array == "tasu")
                    QCOMPARE(l->caption(), code == "g5" ? (i < 5 ? "+" : "-") : sign);
                else if (p.array.startsWith("ans"))
                    QCOMPARE(l->caption(), QString());
            }
        QCOMPARE(f->at("kakko", 0)->caption(), QString("（\u3000\u3000    \u3000\u3000\u3000\u3000\u3000）"));
        QCOMPARE(f->at("kakko", 9)->font().family(), f->at("kakko", 0)->font().family());
    }

    // The stacked fraction once, with numbers in it: numerator and
    // denominator centred on the axis, the bar starting 200 twips left of it
    // at the width of its "―", the whole part ending 400 twips left of it;
    // the bar grows with its font. Left operand, right operand and answer
    // alike.
    void stackedFractionGeometry()
    {
        doubles::TestServices t;
        auto f = testsupport::openWorksheet("g3");
        f->answer();
        struct Fraction {
            Parts parts;
            int axis;
        };
        const Fraction fractions[] = {{kLeft, 1400}, {kRight, 2500}, {kAnswer, 5600}};
        std::vector<double> barWidths;
        for (int i = 0; i < 10; ++i)
            for (const Fraction& fr : fractions) {
                PageLabel* bar = barOf(*f, fr.parts, i);
                QCOMPARE(bar->left(), fr.axis - 200.0);
                if (bar->caption().isEmpty())
                    continue;
                barWidths.push_back(bar->widthTwips());
                for (const char* n : {fr.parts.numerator, fr.parts.denominator}) {
                    PageLabel* l = f->at(n, i);
                    QVERIFY(!l->caption().isEmpty());
                    QVERIFY2(qAbs(anchorOf(l, Anchor::C) - fr.axis) <= kPixel, qPrintable(QString("%1(%2)").arg(n).arg(i)));
                    // The bar reaches past both numbers.
                    QVERIFY(bar->left() < l->left() && bar->left() + bar->widthTwips() >= l->left() + l->widthTwips());
                }
                PageLabel* whole = f->at(fr.parts.whole, i);
                if (!whole->caption().isEmpty())
                    QVERIFY(qAbs(anchorOf(whole, Anchor::R) - (fr.axis - 400)) <= kPixel);
            }
        QVERIFY(barWidths.size() >= 20);
        // A "―" at 24 points is about one em wide: 480 twips.
        QVERIFY2(barWidths[0] > 380 && barWidths[0] < 580, qPrintable(QString::number(barWidths[0])));
        for (double w : barWidths)
            QCOMPARE(w, barWidths[0]);
        t.fontDialog.next = platform::ChosenFont{"ＭＳ 明朝", 30};
        f->fontClick();
        QCOMPARE(f->at("bar", 0)->fontSize(), 36.0);
        QVERIFY(f->at("bar", 0)->widthTwips() > barWidths[0] * 1.3);
        QCOMPARE(f->at("bar", 0)->left(), 1200.0);
        QVERIFY(qAbs(anchorOf(f->at("bunsi", 0), Anchor::C) - 1400) <= kPixel);
    }

    // Scripted loads: the captions land in their labels, the Answer button
    // writes the answers over the problem's denominator, whole answers leave
    // their fraction parts and bar empty; a second click changes nothing.
    void scriptedLoads_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<int>>("draws");   // value, n, m, value, n, m, ...
        QTest::addColumn<QStringList>("problems");
        QTest::addColumn<QStringList>("answers");
        QTest::newRow("g1") << "g1" << fractiontest::g1Draws()
                            << QStringList{"4/4", "99/2", "13/6", "9/9", "70/7", "3/3", "87/8", "5/5", "12/5", "99/9"}
                            << QStringList{"1", "49 1/2", "2 1/6", "1", "10", "1", "10 7/8", "1", "2 2/5", "11"};
        QTest::newRow("g2") << "g2" << fractiontest::g2Draws()
                            << QStringList{"3 1/3", "2 4/5", "9 5/6", "1 8/9", "3 1/2", "6 5/7", "4 2/4", "9 7/8", "9 8/9", "1 1/2"}
                            << QStringList{"10/3", "14/5", "59/6", "17/9", "7/2", "47/7", "18/4", "79/8", "89/9", "3/2"};
        QTest::newRow("g3") << "g3" << fractiontest::g3Draws()
                            << QStringList{"2/7 + 3/7", "1/6 + 2/6", "4/7 + 5/7", "4/8 + 5/8", "2 1/3 + 2/3",
                                           "5 1/2 + 1/2", "3/9 + 9 8/9", "1/4 + 1 1/4", "9 8/9 + 9 8/9", "1 5/6 + 1 1/6"}
                            << QStringList{"5/7", "3/6", "1 2/7", "1 1/8", "3", "6", "10 2/9", "1 2/4", "19 7/9", "3"};
        QTest::newRow("g4") << "g4" << fractiontest::g4Draws()
                            << QStringList{"5/8 - 2/8", "5/6 - 2/6", "3 2/7 - 6/7", "3 4/6 - 4/6", "5 2/9 - 3 7/9",
                                           "4 3/5 - 4 1/5", "3 - 2/5", "1 - 1/4", "7 - 3 2/9", "4 - 3 5/6"}
                            << QStringList{"3/8", "3/6", "2 3/7", "3", "1 4/9", "2/5", "2 3/5", "3/4", "3 7/9", "1/6"};
        QTest::newRow("g5") << "g5" << fractiontest::g5Draws()
                            << QStringList{"2/7 + 3/7", "4/7 + 5/7", "2 1/3 + 2/3", "1/4 + 2 3/4", "1 1/2 + 1 1/2",
                                           "5/8 - 2/8", "3 4/7 - 4/7", "6 4/5 - 2 4/5", "1 - 1/4", "9 - 1 1/2"}
                            << QStringList{"5/7", "1 2/7", "3", "3", "3", "3/8", "3", "4", "3/4", "7 1/2"};
    }
    void scriptedLoads()
    {
        QFETCH(QString, code);
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, problems);
        QFETCH(QStringList, answers);
        doubles::TestServices t;
        fractiontest::playBack(t.random, draws);
        auto f = testsupport::openWorksheet(code);
        QVERIFY(t.random.script.empty());
        QStringList got, none;
        for (int i = 0; i < 10; ++i) {
            got << problemText(*f, code, i);
            none << answerText(*f, code, i);
        }
        QCOMPARE(got, problems);
        QCOMPARE(none, QStringList(10, QString()));
        for (int click = 0; click < 2; ++click) {
            t.sound.played.clear();
            f->answer();
            QCOMPARE(t.sound.played, code == "g3" ? QStringList{} : QStringList{"click.wav"});
            QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
            QStringList shownAnswers;
            for (int i = 0; i < 10; ++i)
                shownAnswers << answerText(*f, code, i);
            QCOMPARE(shownAnswers, answers);
        }
        got.clear();
        for (int i = 0; i < 10; ++i)
            got << problemText(*f, code, i);
        QCOMPARE(got, problems);
    }

    // Real loads through the windows: every answer agrees with the exact
    // arithmetic done here.
    void realLoads_data() { codes(); }
    void realLoads()
    {
        QFETCH(QString, code);
        doubles::TestServices t;
        for (unsigned long long load = 0; load < 40; ++load) {
            t.random.state = 77 + load * 1009;
            auto f = testsupport::openWorksheet(code);
            f->answer();
            for (int i = 0; i < 10; ++i)
                QVERIFY2(answerText(*f, code, i) == expectedAnswer(*f, code, i),
                         qPrintable(QString("%1 load %2 row %3: %4 = %5").arg(code).arg(load).arg(i)
                                        .arg(problemText(*f, code, i), answerText(*f, code, i))));
        }
    }
};

VORNIKEL_TEST_MAIN(FractionSheetTest)
#include "fraction_sheet_test.moc"
