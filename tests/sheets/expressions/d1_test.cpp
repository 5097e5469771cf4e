// The d1 window: labels after a scripted load in both layouts, fonts, the
// answers, scrolling, the Font button, the printed page and the menu entries.

#include "app/shell_fixture.h"
#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "app/fourth_form.h"
#include "settings/shared_settings.h"
#include "page/print_page.h"
#include "worksheet/worksheet_form.h"

#include <QAction>
#include <QPushButton>
#include <QScrollBar>
#include <cmath>
#include <memory>

namespace {

// Inverts a draw of the form floor(n * R) + m: it returns the fraction that yields value out of n
// numbers starting at m. The added half aims at the middle of the slot, so float rounding cannot
// tip the result into a neighbour. For 95 with n = 1000 and m = 0 it gives 0.0955, and floor(95.5)
// is 95.
float pick(int value, int n, int m) { return (value - m + 0.5f) / static_cast<float>(n); }
// The last float below 1, used for the top number of a range to show that rounding in the draw
// does not carry it one past the end.
const float kLargest = std::nextafter(1.0f, 0.0f);

// One load: a, b, c of each try, row by row; row 7 first refuses a divisor
// b - c of 2, row 3 draws the top of its ranges.
struct Try {
    // row is the sheet row from 0 to 9. A row may appear more than once, and its last entry is the
    // one that ends up on the sheet.
    int row, a, b, c;
};
const Try kTries[] = {
    {0, 95, 30, 15}, {1, 500, 100, 200}, {2, 300, 80, 30}, {3, 999, 1009, 11}, {4, 0, 11, 10},
    {5, 20, 50, 30}, {6, 600, 100, 50}, {7, 998, 12, 10}, {7, 999, 109, 100}, {8, 12, 30, 15},
    {9, 90, 10, 20},
};
// The captions expected after the scripted load, one per row, so row 7 holds 999, 109 and 100 from
// its second try. The operands carry no leading blank here, while the answers do.
const QStringList kA = {"95", "500", "300", "999", "0", "20", "600", "999", "12", "90"};
const QStringList kB = {"30", "100", "80", "1009", "11", "50", "100", "109", "30", "10"};
const QStringList kC = {"15", "200", "30", "11", "10", "30", "50", "100", "15", "20"};
const QStringList kOp1 = {"－", "－", "－", "－", "＋", "×", "÷", "÷", "＋", "－"};
const QStringList kOp2 = {"＋", "＋", "－", "－", "－", "－", "＋", "－", "×", "÷"};
// Worked by hand with the bracket first. Rows 0 to 7 bracket the last two numbers, as in 95 - (30
// + 15) = 50; rows 8 and 9 bracket the first two, as in (12 + 30) × 15 = 630.
const QStringList kAnswers = {" 50", " 200", " 250", " 1", " 1", " 400", " 4", " 111", " 630", " 4"};

std::deque<float> loadScript()
{
    std::deque<float> s;
    for (const Try& t : kTries) {
        const bool small = t.row == 5 || t.row == 8;
        // These ranges must match the ones the sheet draws from, or the fractions turn into other
        // numbers. The first operand runs from 10 to 109 on rows 5 and 8 and from 0 to 999
        // elsewhere; the other two run from 10 to 1009 up to row 4 and from 10 to 109 after it.
        const int n[3] = {small ? 100 : 1000, t.row <= 4 ? 1000 : 100, t.row <= 4 ? 1000 : 100};
        const int m[3] = {small ? 10 : 0, 10, 10};
        const int v[3] = {t.a, t.b, t.c};
        for (int k = 0; k < 3; ++k)
            s.push_back(v[k] == n[k] + m[k] - 1 ? kLargest : pick(v[k], n[k], m[k]));
    }
    return s;
}

// The nine arrays in the order the page takes them (fonts, print, scroll).
const char* const kArrays[] = {"LQ", "enzan1", "Lkakko", "CQ", "enzan2", "RQ", "Rkakko", "kakko", "ans"};
// Screen Lefts and paper x of the seven expression labels, first and second layout.
const int kLeft1[] = {500, 1200, 1700, 2100, 2900, 3400, 4100};
// Indexed like kArrays, not from left to right. The opening bracket, index 2, stands at 500 before
// LQ at 900, and the closing one, index 6, at 2900 before enzan2 at 3200. That moves the bracket
// pair without changing any caption's index.
const int kLeft2[] = {900, 1500, 500, 2100, 3200, 3600, 2900};
const double kX1[] = {20, 32, 39, 46, 58, 65, 77};
const double kX2[] = {25, 39, 20, 46, 63, 72, 58};
// Rows are 1000 apart except between rows 4 and 5, where a step of 1800 leaves room for the second
// instruction line at 6800. kY has the same break on paper: steps of 18, then 33 around the line
// at 135.
const int kTops[10] = {1700, 2700, 3700, 4700, 5700, 7500, 8500, 9500, 10500, 11500};
const double kY[10] = {45, 63, 81, 99, 117, 150, 168, 186, 204, 222};
const QString kBracket = QStringLiteral("（\u3000\u3000    \u3000\u3000\u3000\u3000\u3000）");

// k is an index into kArrays, so 0 to 6 are the expression labels in the order expressionTexts
// returns them.
QString caption(WorksheetForm& f, int k, int row)
{
    return f.at(kArrays[k], row)->caption();
}

// The brackets sit at indexes 2 and 6 for every row, the last two included, because only the
// positions differ between the layouts.
QStringList expressionTexts(int row)
{
    return {kA[row], kOp1[row], "(", kB[row], kOp2[row], kC[row], ")"};
}

} // namespace

// The tests that open the sheet directly create their TestServices before the window, since the
// load already draws its numbers. The menu test goes through ShellFixture and Navigator instead.
class D1Test : public QObject {
    Q_OBJECT
private slots:
    // QtTest runs this before each test function. Without it the size of 22 stored by the Font
    // button test, or an AnswerFlag left at 1, could reach a later test.
    void init() { testsupport::resetSettings(); }

    // The window's own texts and places, a scripted load in both layouts, and
    // the answers.
    void loadPlacesAndAnswers()
    {
        doubles::TestServices services;
        services.random.script = loadScript();
        const long scripted = long(services.random.script.size());
        auto form = testsupport::openWorksheet("d1");
        QCOMPARE(form->objectName(), QString("Fourth_d1_sheet"));
        QCOMPARE(form->windowTitle(), QString("かっこを使った式"));
        QCOMPARE(form->geometry().topLeft(), QPoint(4, 57));   // 60, 855 twips
        QCOMPARE(form->at("midasi")->caption(), QString("式と計算（１）"));
        QCOMPARE(form->at("midasi")->left(), 120.0);
        // Eleven tries of three draws make 33. An equal count shows that row 7 redrew all three
        // numbers after its refusal and that no other row asked for a second try.
        QCOMPARE(services.random.draws, scripted);
        for (const char* m : {"mondai1", "mondai2"}) {
            QCOMPARE(form->at(m)->caption(), QString("☆次の計算をしましょう。"));
            QCOMPARE(form->at(m)->left(), 120.0);
            QCOMPARE(form->at(m)->fontSize(), 18.0);   // S
        }
        QCOMPARE(form->at("mondai1")->top(), 1000.0);
        QCOMPARE(form->at("mondai2")->top(), 6800.0);
        // Read from the instruction line rather than written out, so the check is that the rows
        // share its font, whatever that font is.
        const QString rowFont = form->at("mondai1")->fontName();
        for (int i = 0; i < 10; ++i) {
            const bool second = i >= 8;
            QCOMPARE(QStringList({caption(*form, 0, i), caption(*form, 1, i), caption(*form, 2, i),
                                  caption(*form, 3, i), caption(*form, 4, i), caption(*form, 5, i),
                                  caption(*form, 6, i)}),
                     expressionTexts(i));
            for (int k = 0; k < 7; ++k)
                QCOMPARE(form->at(kArrays[k], i)->left(), double(second ? kLeft2[k] : kLeft1[k]));
            for (const char* name : kArrays)
                QCOMPARE(form->at(name, i)->top(), double(kTops[i]));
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
        QCOMPARE(services.sound.played, QStringList{"click.wav"});
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form->at("ans", i)->caption(), kAnswers[i]);
        form->answer();   // the same texts again
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form->at("ans", i)->caption(), kAnswers[i]);
        // The texts alone could not show that the second press did anything; the second click
        // sound does.
        QCOMPARE(services.sound.played.size(), 2);
    }

    // 96 elements move in their order, each from its load Top; the Lefts,
    // the second layout's among them, stay.
    void scrollMovesTheListedElements()
    {
        doubles::TestServices services;
        auto form = testsupport::openWorksheet("d1");
        // Six single elements plus nine arrays of ten give the 96. The order matters, because the
        // loop below compares by position.
        std::vector<std::pair<QString, double>> expect = {
            {"midasi", 120}, {"wakul", 0}, {"wakus", 0}, {"sname", 120}, {"mondai1", 1000}, {"mondai2", 6800}};
        for (const char* name : kArrays)
            for (int i = 0; i < 10; ++i)
                expect.emplace_back(WorksheetForm::elementName(name, i), kTops[i]);
        const auto& elements = form->scrollElements();
        // Must hold before the loop, which uses the same index for expect.
        QCOMPARE(elements.size(), size_t(96));
        std::vector<double> lefts;
        for (size_t k = 0; k < elements.size(); ++k) {
            QCOMPARE(elements[k].widget->objectName(), expect[k].first);
            QCOMPARE(elements[k].loadTop, expect[k].second);
            lefts.push_back(elements[k].widget->x());
        }
        // The list mixes labels and rectangles, and top() is read through the concrete type. An
        // element that is not a PageLabel has to be a PageRect.
        auto topOf = [](QWidget* w) {
            if (auto* l = qobject_cast<PageLabel*>(w))
                return l->top();
            return qobject_cast<PageRect*>(w)->top();
        };
        // The values go down as well as up, so a Top worked out from the previous position instead
        // of the load Top would show. Row 0 must stand at 1700 - 300 = 1400 on the second step,
        // wherever the first one left it.
        for (int v : {6400, 300, 0}) {
            form->scrollBar()->setValue(v);
            for (size_t k = 0; k < elements.size(); ++k) {
                QCOMPARE(topOf(elements[k].widget), expect[k].second - v);
                QCOMPARE(elements[k].widget->x(), lefts[k]);
            }
        }
        form->scrollBar()->setValue(6400);
        // 11500 - 6400 = 5100.
        QCOMPARE(form->at("LQ", 9)->top(), 5100.0);
        QCOMPARE(form->at("LQ", 9)->left(), 900.0);
        // Nothing but the page moves.
        QCOMPARE(form->button("Command2")->pos(), QPoint(576, 80));
        QCOMPARE(form->scrollBar()->pos(), QPoint(560, 0));
    }

    // The Font button: both instruction lines and the eight row arrays at S in
    // the chosen font; the brackets keep theirs.
    void fontButtonRestylesItsLabels()
    {
        doubles::TestServices services;
        auto form = testsupport::openWorksheet("d1");
        const QString chosen = QStringLiteral("ＭＳ Ｐゴシック");
        // A fractional size, to check the rounding: 21.5 is stored as 22.
        services.fontDialog.next = platform::ChosenFont{chosen, 21.5};
        form->fontClick();
        QCOMPARE(SharedSettings().UserFontSize, qint16(22));
        for (const char* m : {"mondai1", "mondai2"}) {
            QCOMPARE(form->at(m)->font().family(), chosen);
            QCOMPARE(form->at(m)->fontSize(), 22.0);
        }
        for (int i = 0; i < 10; ++i) {
            for (const char* name : {"LQ", "enzan1", "Lkakko", "CQ", "enzan2", "RQ", "Rkakko", "ans"}) {
                QCOMPARE(form->at(name, i)->font().family(), chosen);
                QCOMPARE(form->at(name, i)->fontSize(), 22.0);
            }
            QCOMPARE(form->at("kakko", i)->font().family(), QString("ＭＳ ゴシック"));
            QCOMPARE(form->at("kakko", i)->fontSize(), 18.0);
        }
        // The next load gives the rows S - 2 again.
        auto again = testsupport::openWorksheet("d1");
        // The stored 22 becomes S for the new window, so its rows stand at 22 - 2 = 20.
        QCOMPARE(again->at("CQ", 4)->fontSize(), 20.0);
        QCOMPARE(again->at("mondai2")->fontSize(), 22.0);
    }

    // Every text below the header, in order: the instruction lines at S + 2,
    // each row's seven captions at its layout's x and the paper bracket at
    // S, then the answers only once answered.
    void printedPage()
    {
        doubles::TestServices services;
        services.random.script = loadScript();
        auto form = testsupport::openWorksheet("d1");
        // The unanswered pass has to come first, because both passes print the same window and the
        // answers stay once shown.
        for (bool answered : {false, true}) {
            if (answered)
                form->answer();
            PrintPage page;
            form->printSheet(page);
            const std::vector<PrintOp> texts = testsupport::textsBelowHeader(page);
            // Counts the texts consumed so far. The lambda below advances it through its reference
            // capture, so the calls must follow the page's print order exactly.
            size_t k = 0;
            // Takes the next printed text and compares it exactly. A failing QVERIFY returns from
            // the lambda only, so the bound check has to stand before the read. Since k has
            // already moved on when the message is built, the message counts texts from 1.
            auto expect = [&](double x, double y, const QString& text, double size) {
                QVERIFY(k < texts.size());
                const PrintOp& op = texts[k++];
                const QString where = QString("text %1 '%2' at (%3, %4)").arg(k).arg(op.text).arg(op.x).arg(op.y);
                QVERIFY2(op.text == text && op.x == x && op.y == y, qPrintable(where));
                QVERIFY2(op.fontSize == size && op.fontName == QString("ＭＳ 明朝"), qPrintable(where));
            };
            for (int i = 0; i < 10; ++i) {
                if (i == 0)
                    expect(10, 30, "☆次の計算をしましょう。", 20);
                if (i == 5)
                    expect(10, 135, "☆次の計算をしましょう。", 20);
                const QStringList row = expressionTexts(i);
                // The texts come in kArrays order, not left to right: on rows 8 and 9 the x values
                // run 25, 39, 20.
                for (int c = 0; c < 7; ++c)
                    expect(i >= 8 ? kX2[c] : kX1[c], kY[i], row[c], 18);
                // On paper the answer bracket is two separate texts, unlike the single caption on
                // the screen, and the answer goes between them at 100.
                expect(90, kY[i], "（", 18);
                expect(150, kY[i], "）", 18);
            }
            if (answered)
                for (int i = 0; i < 10; ++i)
                    expect(100, kY[i], kAnswers[i], 18);
            // Rules out extra texts: 2 instruction lines and 10 rows of 9 texts make 92, or 102
            // with the answers. In the first pass this is what shows that no answer was printed.
            QCOMPARE(texts.size(), k);
        }
    }

    // The menu's button and its item each open a page of ten drawn rows.
    void openedFromTheMenu()
    {
        shelltest::ShellFixture f;
        for (bool viaButton : {true, false}) {
            // The first pass leaves the worksheet as the current window, so each pass has to
            // return to the menu before looking it up.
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
            for (int i = 0; i < 10; ++i) {
                // The numbers are not scripted here, so they are only required to be present. The
                // operators are fixed for each row and can be compared exactly.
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

// The moc include has to follow the class, because a Q_OBJECT class defined in a source file needs
// its generated code compiled in the same unit.
VORNIKEL_TEST_MAIN(D1Test)
#include "d1_test.moc"
