// The five fraction windows: places, fonts and scrolling of the stacked
// fractions, loads and answers, the Font button's bars, the recorded page.

#include "support/doubles.h"
#include "support/pdf.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "page/print_page.h"
#include "settings/shared_settings.h"
#include "worksheet/worksheet_form.h"

#include <QImage>
#include <QProcess>
#include <QScrollBar>
#include <QTemporaryDir>
#include <map>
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

// Draws of floor(10 R), as value, n, m triples.
QList<int> tens(std::initializer_list<int> values)
{
    QList<int> l;
    for (int v : values)
        l << v << 10 << 0;
    return l;
}

// Numbers of floor(9 R) + 1 and the denominator of floor(10 R) last, try by try.
QList<int> operandRows(const std::vector<std::vector<int>>& rows)
{
    QList<int> l;
    for (const std::vector<int>& row : rows) {
        for (size_t k = 0; k + 1 < row.size(); ++k)
            l << row[k] << 9 << 1;
        l << row.back() << 10 << 0;
    }
    return l;
}


// One item of a printed row as the page table gives it: a text at x (at
// wideX when its value is 10 or more), or a line from x to x2; dy below the
// row's y of 45 + 20 i. A line marked whenCaptioned is left out while its
// bar label is empty.
struct PrintItem {
    bool line;
    QString array;
    int first;
    double x, wideX, dy, x2;
    bool whenCaptioned;
};

PrintItem text(const char* a, double x, double dy, double wideX = -1) { return {false, a, 0, x, wideX, dy, 0, false}; }
PrintItem line(int first, double x, double x2, bool whenCaptioned, const char* a = "bar")
{
    return {true, a, first, x, -1, 3, x2, whenCaptioned};
}

std::vector<PrintItem> printedProblem(const QString& code)
{
    if (code == "g1")
        return {text("bunsi", 28, -5, 26), line(0, 25, 35, false), text("bunbo", 28, 4)};
    if (code == "g2")
        return {text("bunsi", 35, -5), text("obi", 28, 0), line(0, 33, 42, false), text("bunbo", 35, 4)};
    return {text("obi", 20, 0), text("bunsi", 28, -5), line(0, 25, 35, code != "g3"), text("bunbo", 28, 4),
            text("tasu", 38, 0), text("Robi", 43, 0), text("Rbunsi", 51, -5), line(0, 48, 58, false, "Rbar"),
            text("Rbunbo", 51, 4)};
}

std::vector<PrintItem> printedAnswer(const QString& code)
{
    if (code == "g1")
        return {text("ansbunsi", 110, -5), text("ans", 103, 0, 100), line(10, 108, 116, true), text("ansbunbo", 110, 4)};
    if (code == "g2")
        return {text("ansbunsi", 103, -5, 101), line(10, 100, 110, false), text("ansbunbo", 103, 4)};
    return {text("ans", 103, 0, 100), text("ansbunsi", 110, -5), line(10, 108, 116, true), text("ansbunbo", 110, 4)};
}

QString opText(const PrintOp& op)
{
    if (op.kind == PrintOp::Kind::Line)
        return QString("line %1-%2 at %3/%4 pen %5").arg(op.x).arg(op.x2).arg(op.y).arg(op.y2).arg(op.penWidth);
    return QString("'%1' at %2,%3 in %4 %5").arg(op.text).arg(op.x).arg(op.y).arg(op.fontName).arg(op.fontSize);
}

// The page's rows as the labels' captions and the tables above make them.
QStringList expectedRows(WorksheetForm& f, const QString& code, bool answered, int size)
{
    QStringList l;
    auto item = [&](const PrintItem& it, int row) {
        const double y = 45 + 20 * row + it.dy;
        const QString caption = f.at(it.array, it.first + row)->caption();
        PrintOp op;
        if (it.line) {
            if (it.whenCaptioned && caption.isEmpty())
                return;
            op.kind = PrintOp::Kind::Line;
            op.x = it.x;
            op.x2 = it.x2;
            op.y = op.y2 = y;
            op.penWidth = 2;
        } else {
            op.text = caption;
            op.x = it.wideX >= 0 && caption.toInt() >= 10 ? it.wideX : it.x;
            op.y = y;
            op.fontName = QStringLiteral("ＭＳ 明朝");
            op.fontSize = size;
        }
        l << opText(op);
    };
    for (int i = 0; i < 10; ++i) {
        for (const PrintItem& it : printedProblem(code))
            item(it, i);
        for (auto [x, bracket] : {std::pair{90, "（"}, std::pair{150, "）"}})
            l << QString("'%1' at %2,%3 in ＭＳ 明朝 %4").arg(bracket).arg(x).arg(45 + 20 * i).arg(size);
    }
    if (answered)
        for (int i = 0; i < 10; ++i)
            for (const PrintItem& it : printedAnswer(code))
                item(it, i);
    return l;
}

// Scripts the fractions that make the draws give these values.
void playBack(doubles::TestServices& t, const QList<int>& draws)
{
    for (qsizetype k = 0; k + 2 < draws.size(); k += 3)
        t.random.script.push_back((draws[k] - draws[k + 2] + 0.5f) / draws[k + 1]);
}

// g4 with one try a row: whole-number left operands on rows 6-9, a whole
// answer on row 3.
QList<int> g4Script()
{
    return operandRows({{5, 2, 8}, {5, 2, 6}, {3, 2, 6, 7}, {3, 4, 4, 6}, {5, 3, 2, 7, 9}, {4, 4, 3, 1, 5},
                        {3, 2, 5}, {1, 1, 4}, {7, 3, 2, 9}, {4, 3, 5, 6}});
}

// How dark the printed page is along a horizontal stretch, 0 black to 255
// white, from a rendering at 300 dpi.
int darkest(const QImage& page, double x1, double x2, double y)
{
    const double px = 300 / 25.4;
    int least = 255;
    for (int x = int(x1 * px) + 2; x < int(x2 * px) - 2; ++x)
        for (int dy = -2; dy <= 2; ++dy)
            least = std::min(least, qGray(page.pixel(x, int(y * px) + dy)));
    return least;
}

} // namespace

class FractionSheetTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::resetSettings(); }

    // Every label at its Left by its anchor and at its Top below its row's
    // baseline, with its load text and font; then scrolling to 6400 moves
    // exactly the header, mondai1 and these labels, each by its base Top.
    void placesFontsAndScroll_data() { codes(); }
    void placesFontsAndScroll()
    {
        QFETCH(QString, code);
        doubles::TestServices t;
        auto f = testsupport::openWorksheet(code);
        QCOMPARE(f->objectName(), "Fourth_" + code + "_sheet");
        QCOMPARE(f->label("Robi", 0) != nullptr, code >= QLatin1String("g3"));
        QVERIFY(!f->label("ans", 0) == (code == "g2"));
        const QString rowFont = f->at("mondai1")->fontName();
        std::map<QString, double> baseTops{{"midasi", 120}, {"wakul", 0}, {"wakus", 0}, {"sname", 120}, {"mondai1", 1000}};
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
                baseTops[where] = baseline(i) + p.dy;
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

        const auto& elements = f->scrollElements();
        QCOMPARE(elements.size(), baseTops.size());
        QCOMPARE(int(elements.size()), code == "g1" || code == "g2" ? 85 : 145);
        for (int v : {6400, 300, 6400}) {
            f->scrollBar()->setValue(v);
            for (const auto& e : elements) {
                const auto it = baseTops.find(e.widget->objectName());
                QVERIFY2(it != baseTops.end(), qPrintable(e.widget->objectName()));
                const double top = qobject_cast<PageLabel*>(e.widget) ? qobject_cast<PageLabel*>(e.widget)->top()
                                                                       : qobject_cast<PageRect*>(e.widget)->top();
                QCOMPARE(top, it->second - v);
            }
        }
        QCOMPARE(f->at("bunsi", 9)->top(), 4400.0);
        QCOMPARE(f->at("bar", 19)->top(), 4550.0);
        QCOMPARE(f->at("ansbunbo", 9)->top(), 4800.0);
        QCOMPARE(f->at("kakko", 0)->top(), -4400.0);
        f->scrollBar()->setValue(0);
        for (const auto& e : elements)
            QCOMPARE(e.loadTop, baseTops[e.widget->objectName()]);
        QCOMPARE(f->at("ansbunbo", 9)->top(), 11200.0);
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
        QTest::newRow("g1") << "g1"
                            << QList<int>{4, 100, 0, 99, 100, 0, 13, 100, 0, 9, 100, 0, 70, 100, 0, 3, 100, 0,
                                          87, 100, 0, 5, 100, 0, 5, 10, 0, 12, 100, 0, 9, 10, 0, 99, 100, 0}
                            << QStringList{"4/4", "99/2", "13/6", "9/9", "70/7", "3/3", "87/8", "5/5", "12/5", "99/9"}
                            << QStringList{"1", "49 1/2", "2 1/6", "1", "10", "1", "10 7/8", "1", "2 2/5", "11"};
        QTest::newRow("g2") << "g2"
                            << tens({3, 1, 2, 4, 9, 5, 1, 8, 3, 6, 5, 4, 2, 9, 7, 9, 9, 8, 1, 2, 1})
                            << QStringList{"3 1/3", "2 4/5", "9 5/6", "1 8/9", "3 1/2", "6 5/7", "4 2/4", "9 7/8", "9 8/9", "1 1/2"}
                            << QStringList{"10/3", "14/5", "59/6", "17/9", "7/2", "47/7", "18/4", "79/8", "89/9", "3/2"};
        // g3: one try a row; rows 4, 5 and 8 sum to whole numbers.
        const QList<int> g3 = operandRows({
                 {2, 3, 7}, {1, 2, 6}, {4, 5, 7}, {4, 5, 8}, {2, 1, 2, 3}, {5, 1, 1, 2}, {3, 9, 8, 9}, {1, 1, 1, 4},
                 {9, 8, 9, 8, 9}, {1, 5, 1, 1, 6}});
        QTest::newRow("g3") << "g3" << g3
                            << QStringList{"2/7 + 3/7", "1/6 + 2/6", "4/7 + 5/7", "4/8 + 5/8", "2 1/3 + 2/3",
                                           "5 1/2 + 1/2", "3/9 + 9 8/9", "1/4 + 1 1/4", "9 8/9 + 9 8/9", "1 5/6 + 1 1/6"}
                            << QStringList{"5/7", "3/6", "1 2/7", "1 1/8", "3", "6", "10 2/9", "1 2/4", "19 7/9", "3"};
        QTest::newRow("g4") << "g4" << g4Script()
                            << QStringList{"5/8 - 2/8", "5/6 - 2/6", "3 2/7 - 6/7", "3 4/6 - 4/6", "5 2/9 - 3 7/9",
                                           "4 3/5 - 4 1/5", "3 - 2/5", "1 - 1/4", "7 - 3 2/9", "4 - 3 5/6"}
                            << QStringList{"3/8", "3/6", "2 3/7", "3", "1 4/9", "2/5", "2 3/5", "3/4", "3 7/9", "1/6"};
        const QList<int> g5 = operandRows({
                 {2, 3, 7}, {4, 5, 7}, {2, 1, 2, 3}, {1, 2, 3, 4}, {1, 1, 1, 1, 2}, {5, 2, 8}, {3, 4, 4, 7},
                 {6, 2, 4, 4, 5}, {1, 1, 4}, {9, 1, 1, 2}});
        QTest::newRow("g5") << "g5" << g5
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
        playBack(t, draws);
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

    // The Font button: the listed numbers take name and size, every bar only
    // its size S + 6, and what the window leaves alone keeps the load's font.
    void fontButtonBarsAndLeftAlone_data() { codes(); }
    void fontButtonBarsAndLeftAlone()
    {
        QFETCH(QString, code);
        doubles::TestServices t;
        auto f = testsupport::openWorksheet(code);
        const QString loadFamily = f->at("bar", 0)->font().family();
        t.fontDialog.next = platform::ChosenFont{"IPAPGothic", 16};
        f->fontClick();
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(f->at("bar", i)->fontSize(), 22.0);
            QCOMPARE(f->at("bar", i)->font().family(), loadFamily);
        }
        QStringList leftAlone{"obi"};
        if (code != "g1" && code != "g2")
            leftAlone << "tasu" << "Robi" << "Rbunsi" << "Rbunbo" << "Rbar";
        for (const QString& a : leftAlone) {
            if (!f->label(a, 0)) {
                QCOMPARE(code, QString("g1"));
                continue;
            }
            for (int i = 0; i < 10; ++i) {
                QCOMPARE(f->at(a, i)->fontSize(), a == "Rbar" ? 24.0 : 18.0);
                QCOMPARE(f->at(a, i)->font().family(), loadFamily);
            }
        }
        QCOMPARE(f->at("ansbunsi", 4)->font().family(), QString("IPAPGothic"));
        QCOMPARE(f->at("ansbunsi", 4)->fontSize(), 16.0);
    }

    // The recorded page of the scripted loads at size 20, before and after
    // the Answer button: the rows' texts in the user's font, bars as lines of
    // pen width 2 (none for an empty bar), the x that moves for a value of 10
    // or more, and the answers only once answered.
    void recordedPage_data() { scriptedLoads_data(); }
    void recordedPage()
    {
        QFETCH(QString, code);
        QFETCH(QList<int>, draws);
        QFETCH(QStringList, answers);
        doubles::TestServices t;
        SharedSettings().UserFontSize = 20;
        playBack(t, draws);
        auto f = testsupport::openWorksheet(code);
        for (bool answered : {false, true}) {
            if (answered)
                f->answer();
            PrintPage page;
            f->printSheet(page);
            const auto& ops = page.ops();
            size_t k = 0;
            while (k < ops.size() && ops[k].text != f->at("mondai1")->caption())
                ++k;
            QVERIFY(k < ops.size());
            QCOMPARE(QPointF(ops[k].x, ops[k].y), QPointF(10, 30));
            QCOMPARE(ops[k].fontSize, 20.0);
            QStringList got;
            int lines = 0;
            for (++k; k < ops.size(); ++k) {
                got << opText(ops[k]);
                lines += ops[k].kind == PrintOp::Kind::Line;
                QVERIFY(ops[k].y >= 40 && ops[k].y <= 229);
            }
            QCOMPARE(got, expectedRows(*f, code, answered, 20));
            // Count the lines the captions call for, without the tables above.
            int want = 10;
            if (code >= QLatin1String("g3"))
                want += 10 - (code == "g4" ? 4 : code == "g5" ? 2 : 0);
            if (answered)
                want += code == "g2" ? 10 : int(answers.filter("/").size());
            QCOMPARE(lines, want);
        }
    }

    // g4 printed to a real PDF before and after the Answer button: the
    // numbers where the page puts them, and the bars as drawn lines, none
    // for a whole-number left operand or a whole answer.
    void printedPdf()
    {
        QTemporaryDir dir;
        doubles::TestServices t;
        t.printerDialog = doubles::PdfPrinterDialog(dir.path());
        const QList<int> draws = g4Script();
        playBack(t, draws);
        auto f = testsupport::openWorksheet("g4");
        f->printSheetClick();
        f->answer();
        f->printSheetClick();
        QCOMPARE(t.printerDialog.files.size(), 2);
        for (int n = 0; n < 2; ++n) {
            const QString file = t.printerDialog.files[n];
            const bool answered = n == 1;
            const auto ws = pdf::words(file);
            auto at = [&](const QString& text, double x, double y) {
                for (const pdf::Word& w : ws)
                    if (w.text == text && qAbs(w.xMin - x) < 1.5 && qAbs(w.yMin - y) < 1.5)
                        return true;
                return false;
            };
            // Row 4: 5 2/9 - 3 7/9 = 1 4/9; row 8: 7 - 3 2/9 = 3 7/9. The sign
            // and the right whole part read as one word.
            QVERIFY(at("5", 20, 125) && at("2", 28, 120) && at("9", 28, 129) && at("-3", 38, 125)
                    && at("7", 51, 120) && at("9", 51, 129));
            QVERIFY(at("7", 20, 205) && at("-3", 38, 205) && at("2", 51, 200));
            QCOMPARE(at("1", 103, 125) && at("4", 110, 120) && at("9", 110, 129), answered);
            QCOMPARE(at("3", 103, 205) && at("7", 110, 200), answered);

            const QString png = dir.filePath(QString("page%1").arg(n));
            QProcess::execute("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", file, png});
            const QImage page(png + ".png");
            QVERIFY(!page.isNull());
            for (int i = 0; i < 10; ++i) {
                const double y = 48 + 20 * i;
                QCOMPARE(darkest(page, 25, 35, y) < 128, i < 6);   // the left bar
                QVERIFY(darkest(page, 48, 58, y) < 128);            // the right bar
                const bool wholeAnswer = i == 3;
                QCOMPARE(darkest(page, 108, 116, y) < 128, answered && !wholeAnswer);
            }
        }
    }
};

VORNIKEL_TEST_MAIN(FractionSheetTest)
#include "fraction_sheet_test.moc"
