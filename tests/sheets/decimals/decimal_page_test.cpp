// The six windows on the two-operand decimal page (e1, e2, e3, h1, h2, h4):
// labels, places and fonts after the load, scrolling, the Font button, one
// scripted row answered, and the printed page.

#include "support/doubles.h"
#include "support/pdf.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "page/print_page.h"
#include "page/twips.h"
#include "settings/shared_settings.h"
#include "worksheet/worksheet_form.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

namespace {

// The label is one string holding both brackets and a mix of full-width and plain blanks; the
// printed page has the brackets as two separate texts.
const QString kBracket = QStringLiteral("（\u3000\u3000    \u3000\u3000\u3000\u3000\u3000）");

// What each window must show, written out by hand.
struct Expect {
    QString caption, heading, instruction;
    QString signs;   // the sign of each row, rows 0 to 9
    // Where the left operand starts on the printed page. Only print differs between windows: on
    // screen the operand's Left is 800 for all six.
    double lqX;
};

// Any code not matched by name gets the h4 texts from the last line, so a new window needs its own
// branch. In e3 the sign changes at row 5, which is why signs are kept per row.
Expect expectFor(const QString& code)
{
    if (code == "e1") return {"小数のたし算", "小数（１）", "☆次のたし算をしましょう。", "＋＋＋＋＋＋＋＋＋＋", 20};
    if (code == "e2") return {"小数のひき算", "小数（２）", "☆次のひき算をしましょう。", "－－－－－－－－－－", 20};
    if (code == "e3") return {"混合問題", "小数（３）", "☆次の計算をしましょう。", "＋＋＋＋＋－－－－－", 20};
    if (code == "h1") return {"小数のかけ算", "小数（４）", "☆次のかけ算をしましょう。", "××××××××××", 20};
    if (code == "h2")
        return {"小数のわり算（あまりなし）", "小数（５）", "☆次のわり算をしましょう。", "÷÷÷÷÷÷÷÷÷÷", 20};
    return {"小数のわり算（わりきる）", "小数（７）", "☆次のわり算をわりきれるまでしましょう。", "÷÷÷÷÷÷÷÷÷÷", 22};
}

// Shared by the data functions that run once per window; the code doubles as the row name in the
// test report.
void codes()
{
    QTest::addColumn<QString>("code");
    for (const char* c : {"e1", "e2", "e3", "h1", "h2", "h4"})
        QTest::newRow(c) << QString(c);
}

// Index k pairs each name with its Left in kLefts. The tests rely on the positions: 1 is batu,
// placed by its centre, and 3 is kakko, which keeps its own font.
const QString kRowNames[5] = {"LQ", "batu", "RQ", "kakko", "ans"};
const int kLefts[5] = {800, 2000, 2500, 4500, 5000};

// For a sign 400 twips wide with Left 1800 this gives 2000, the figure in kLefts.
double centre(const PageLabel* l) { return l->left() + l->widthTwips() / 2; }

} // namespace

class DecimalPageTest : public QObject {
    Q_OBJECT
private slots:
    // Qt runs this before each test function and each data row, so a font or answer flag stored by
    // one run does not reach the next.
    void init() { testsupport::resetSettings(); }

    // Captions, places and fonts after the load; the sign stands centred on
    // its Left; then the 55 elements at scroll 6400 and back.
    void loadedPage_data() { codes(); }
    void loadedPage()
    {
        QFETCH(QString, code);
        const Expect e = expectFor(code);
        // Declared before the window, so the doubles outlive it.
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
        // Rows are compared with the font the instruction label reports, so the check is that they
        // agree rather than that a given name is installed.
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
                // The sign's Left depends on its width, so its centre is compared; the other four
                // are compared by Left.
                QCOMPARE(k == 1 ? centre(l) : l->left(), double(kLefts[k]));
                if (k != 3) {
                    QCOMPARE(l->fontName(), rowFont);
                    QCOMPARE(l->fontSize(), 18.0);
                    QVERIFY(!l->font().bold() && !l->font().italic());
                }
            }
        }

        QStringList order;
        for (const auto& el : f->scrollElements())
            order << el.widget->objectName();
        // Five single labels and frames, then five arrays of ten, make the 55 elements. RQ comes
        // before batu here, unlike in kRowNames.
        QStringList want{"midasi", "wakul", "wakus", "sname", "mondai1"};
        for (const char* n : {"LQ", "RQ", "batu", "kakko", "ans"})
            for (int i = 0; i < 10; ++i)
                want << QString("%1(%2)").arg(n).arg(i);
        QCOMPARE(order, want);

        const double signLeft = f->at("batu", 4)->left();
        // Jumping down, up and down again shows that each place is worked out from loadTop and the
        // current value, with no error adding up from move to move.
        for (int v : {6400, 300, 6400}) {
            f->scrollBar()->setValue(v);
            for (const auto& el : f->scrollElements())
                QCOMPARE(el.widget->y(), twips::toPixels(el.loadTop - v));
        }
        // Row 9 loads at 11000, and 11000 - 6400 = 4600; the lines below follow the same sum from
        // 2000, 1000 and 120.
        QCOMPARE(f->at("ans", 9)->top(), 4600.0);
        QCOMPARE(f->at("LQ", 0)->top(), -4400.0);
        QCOMPARE(f->at("mondai1")->top(), -5400.0);
        QCOMPARE(f->at("midasi")->top(), -6280.0);
        QCOMPARE(f->findChild<QWidget*>("wakul")->y(), twips::toPixels(-6400));
        // Scrolling moves tops only, so the centred sign must not shift sideways.
        QCOMPARE(f->at("batu", 4)->left(), signLeft);
        f->scrollBar()->setValue(0);
        for (const auto& el : f->scrollElements())
            QCOMPARE(el.widget->y(), twips::toPixels(el.loadTop));
        QCOMPARE(f->at("RQ", 9)->top(), 11000.0);
    }

    // The Font button restyles mondai1 and the four row arrays at the chosen
    // size; the signs keep their centres and the brackets their font.
    void fontButton()
    {
        doubles::TestServices t;
        auto f = testsupport::openWorksheet("e3");
        // The dialog double returns this choice, so it has to be set before the click.
        t.fontDialog.next = platform::ChosenFont{"IPAGothic", 28};
        f->fontClick();
        QCOMPARE(f->at("mondai1")->fontSize(), 28.0);
        QCOMPARE(f->at("mondai1")->font().family(), QString("IPAGothic"));
        for (int i = 0; i < 10; ++i) {
            for (const char* n : {"LQ", "batu", "RQ", "ans"}) {
                QCOMPARE(f->at(n, i)->fontSize(), 28.0);
                QCOMPARE(f->at(n, i)->font().family(), QString("IPAGothic"));
            }
            // A sign set at 28 has a new width, so its Left must be worked out again to keep the
            // centre at 2000.
            QCOMPARE(centre(f->at("batu", i)), 2000.0);
            QCOMPARE(f->at("LQ", i)->left(), 800.0);
            QCOMPARE(f->at("kakko", i)->font().family(), QString("ＭＳ ゴシック"));
            QCOMPARE(f->at("kakko", i)->fontSize(), 18.0);
        }
        // Answers written after the restyle stand at their Left too.
        f->answer();
        QCOMPARE(f->at("ans", 0)->left(), 5000.0);
        QCOMPARE(centre(f->at("batu", 9)), 2000.0);
    }

    // Row 0 from scripted fractions through the window, and its answer.
    void scriptedRowAnswered_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QList<float>>("fractions");
        QTest::addColumn<QString>("problem");
        QTest::addColumn<QString>("answer");
        // Gives the fraction from which int(r * n) + m yields v. For f(300, 1000) that is 0.3005,
        // and 0.3005 * 1000 cuts down to 300. The half step keeps the value mid-interval, so float
        // rounding cannot tip it to a neighbour.
        auto f = [](int v, int n, int m = 0) { return (v - m + 0.5f) / n; };
        // The drawn 300 and 250 appear as 3 and 2.5. The blank in " 5.5" belongs to the caption
        // and is compared too.
        QTest::newRow("e1") << "e1" << QList<float>{f(300, 1000), f(250, 1000)} << "3 ＋ 2.5" << " 5.5";
        QTest::newRow("e2") << "e2" << QList<float>{f(107, 1000), f(101, 1000)} << "1.07 － 1.01" << "0.06";
        // The left operand is scaled differently from e1: 250 gives 25 here, while 101 on the
        // right gives 1.01.
        QTest::newRow("e3") << "e3" << QList<float>{f(250, 1000), f(101, 1000)} << "25 ＋ 1.01" << "26.01";
        QTest::newRow("h1") << "h1" << QList<float>{f(11, 100), f(2, 10)} << "1.1 × 2" << " 2.2";
        QTest::newRow("h2") << "h2" << QList<float>{f(12, 100), f(2, 8, 2)} << "1.2 ÷ 2" << "0.6";
        // The third argument shifts the range: 7.5 / 99 gives 7, plus 1 makes the divisor 8, and
        // 11 / 8 = 1.375.
        QTest::newRow("h4") << "h4" << QList<float>{f(11, 100), f(8, 99, 1)} << "11 ÷ 8" << "1.375";
    }
    void scriptedRowAnswered()
    {
        QFETCH(QString, code);
        QFETCH(QList<float>, fractions);
        QFETCH(QString, problem);
        QFETCH(QString, answer);
        doubles::TestServices t;
        // The problems are drawn while the window opens, so the script must be filled first.
        for (float r : fractions)
            t.random.script.push_back(r);
        auto f = testsupport::openWorksheet(code);
        QCOMPARE(f->at("LQ", 0)->caption() + " " + f->at("batu", 0)->caption() + " " + f->at("RQ", 0)->caption(),
                 problem);
        // Drops anything recorded while opening, leaving only the sound of the answer step.
        t.sound.played.clear();
        f->answer();
        QCOMPARE(t.sound.played, QStringList{"click.wav"});
        QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
        QCOMPARE(f->at("ans", 0)->caption(), answer);
        // Answering must fill ans and leave the problem itself as it was.
        QCOMPARE(f->at("LQ", 0)->caption() + " " + f->at("batu", 0)->caption() + " " + f->at("RQ", 0)->caption(),
                 problem);
        // Only row 0 is scripted, so the other rows are checked just for having an answer.
        for (int i = 1; i < 10; ++i)
            QVERIFY(!f->at("ans", i)->caption().isEmpty());
    }

    // The recorded page without and with answers: places, texts and sizes in
    // order, h4's dividends at x 22; then, after another font is stored, the
    // page prints in it whatever the labels show.
    void recordedPage_data() { codes(); }
    void recordedPage()
    {
        QFETCH(QString, code);
        const Expect e = expectFor(code);
        doubles::TestServices t;
        auto f = testsupport::openWorksheet(code);
        // One window goes through all three passes: unanswered, answered, then still answered with
        // another font stored.
        for (int pass = 0; pass < 3; ++pass) {
            if (pass == 1)
                f->answer();
            if (pass == 2) {
                // Written straight to the settings without the Font button, so the labels keep
                // their old font and only the print can show the new one.
                SharedSettings().UserFontName = "IPAGothic";
                SharedSettings().UserFontSize = 12;
            }
            const QString font = pass == 2 ? "IPAGothic" : "ＭＳ 明朝";
            const double size = pass == 2 ? 12 : 18;
            PrintPage page;
            f->printSheet(page);
            const std::vector<PrintOp> ts = testsupport::printedTexts(page);
            QCOMPARE(ts[1].text, e.heading);
            QCOMPARE(QPointF(ts[1].x, ts[1].y), QPointF(10, 12));
            QCOMPARE(ts[4].text, e.instruction);
            QCOMPARE(QPointF(ts[4].x, ts[4].y), QPointF(10, 30));
            QCOMPARE(ts[4].fontName, font);
            // The instruction prints two points larger than the rows: 20 at first, 14 in the last
            // pass.
            QCOMPARE(ts[4].fontSize, size + 2);
            // The first five texts are the page head; k then walks on through the rows and must
            // reach the end exactly.
            size_t k = 5;
            for (int i = 0; i < 10; ++i) {
                // Rows are 20 apart, from 45 for row 0 to 225 for row 9.
                const double y = 45 + 20 * i;
                const std::pair<double, QString> row[5] = {{e.lqX, f->at("LQ", i)->caption()},
                                                           {40, e.signs.mid(i, 1)},
                                                           {50, f->at("RQ", i)->caption()},
                                                           {90, "（"},
                                                           {150, "）"}};
                for (const auto& [x, s] : row) {
                    QCOMPARE(ts[k].text, s);
                    QCOMPARE(QPointF(ts[k].x, ts[k].y), QPointF(x, y));
                    QCOMPARE(ts[k].fontName, font);
                    QCOMPARE(ts[k].fontSize, size);
                    ++k;
                }
            }
            // Answers come after all the rows, not within them, and stand at x 100 between the
            // brackets at 90 and 150.
            if (pass > 0) {
                for (int i = 0; i < 10; ++i, ++k) {
                    QCOMPARE(ts[k].text, f->at("ans", i)->caption());
                    QCOMPARE(QPointF(ts[k].x, ts[k].y), QPointF(100, 45 + 20 * i));
                    QCOMPARE(ts[k].fontSize, size);
                }
            }
            // 5 + 50 = 55 texts without answers and 65 with them, so a stray or missing text fails
            // here.
            QCOMPARE(ts.size(), k);
        }
    }

    // Real PDFs of h4 and e1, read back: the dividends start at x 22 and 20,
    // the answers stand between the brackets only once answered.
    void printedPdf()
    {
        QTemporaryDir dir;
        doubles::TestServices t;
        t.printerDialog = doubles::PdfPrinterDialog(dir.path());
        for (const QString code : {"h4", "e1"}) {
            auto f = testsupport::openWorksheet(code);
            f->printSheetClick();
            f->answer();
            f->printSheetClick();
            // The list grows across both codes, so the last two files are this window's: the
            // unanswered print first, the answered one second.
            const QStringList files = t.printerDialog.files.mid(t.printerDialog.files.size() - 2);
            for (int n = 0; n < 2; ++n) {
                const auto ws = pdf::words(files[n]);
                // Looks for a word by text and place. The height tolerance of 1.5 is far below the
                // row distance of 20, so a match in a neighbouring row does not count.
                auto onRow = [&](const QString& s, int i, double xLo, double xHi) {
                    for (const pdf::Word& w : ws)
                        if (w.text == s && w.xMin > xLo && w.xMin < xHi && qAbs(w.yMin - (45 + 20 * i)) < 1.5)
                            return true;
                    return false;
                };
                const double lqX = code == "h4" ? 22 : 20;
                for (int i = 0; i < 10; ++i) {
                    // The accepted ranges, 21.5 to 23 for h4 and 19.5 to 21 for e1, do not
                    // overlap, so a dividend at the other window's place fails.
                    QVERIFY2(onRow(f->at("LQ", i)->caption(), i, lqX - 0.5, lqX + 1),
                             qPrintable(code + " row " + QString::number(i)));
                    QVERIFY(onRow(f->at("RQ", i)->caption(), i, 49.5, 51));
                    QVERIFY(onRow("（", i, 89.5, 91));
                    // e1's answers begin with a blank, a little right of 100.
                    QCOMPARE(onRow(f->at("ans", i)->caption().trimmed(), i, 99.5, 106), n == 1);
                }
            }
        }
        QVERIFY(t.messages.shown.empty());
    }
};

VORNIKEL_TEST_MAIN(DecimalPageTest)
#include "decimal_page_test.moc"
