// Worksheet a1 in its window: the load, the answers, the fonts, scrolling and
// the printed page.
#include "sheets/large_numbers/a1_reading_parser.h"
#include "sheets/large_numbers/a1_scripted_rows.h"
#include "support/doubles.h"
#include "support/pdf.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "settings/shared_settings.h"
#include "sheets/large_numbers/a1_rules.h"
#include "page/print_page.h"
#include "sheets/registry.h"
#include "worksheet/worksheet_form.h"

#include <QScrollBar>
#include <QTemporaryDir>
#include <memory>

namespace {

// Elements that are not part of an array, such as mondai1, are asked for with index -1.
QString caption(const WorksheetForm& f, const char* name, int i)
{
    return f.at(name, i)->caption();
}

// Tops in form units before scrolling: rows 0 to 4 run from 1500 to 5500, rows 5 to 9 from 7300 to
// 11300. The wider gap between them holds mondai2 at 6800.
int rowTop(int row)
{
    return row < 5 ? 1500 + 1000 * row : 7300 + 1000 * (row - 5);
}

// The highest place of each row, one less than its digit count, so 8 stands for nine digits. It is
// written out here so that manyLoads does not take the sheet's own word for it.
const int kTopPlace[10] = {8, 11, 14, 12, 15, 10, 15, 9, 13, 15};

// The words of the printed line whose text top is near y (mm), left to right.
std::vector<pdf::Word> lineAt(const std::vector<pdf::Word>& ws, double y)
{
    // The tolerance of 1.5 mm is well below the 9 mm between a problem and its bracket line, so
    // words of neighbouring lines do not mix. Sorting makes front() and back() the outermost words
    // whatever order the PDF gave them in.
    std::vector<pdf::Word> r;
    for (const pdf::Word& w : ws)
        if (qAbs(w.yMin - y) < 1.5)
            r.push_back(w);
    std::sort(r.begin(), r.end(), [](const pdf::Word& a, const pdf::Word& b) { return a.xMin < b.xMin; });
    return r;
}

QString joined(const std::vector<pdf::Word>& ws)
{
    // Words are put together without a separator, so a numeral printed as "3 0 5" comes back as
    // "305" and can be compared with the plain number.
    QString s;
    for (const pdf::Word& w : ws)
        s += w.text;
    return s;
}

} // namespace

// Every slot sets up its own TestServices before it opens the worksheet, because the load already
// draws the digits. Texts are then compared with the scripted rows, or turned back into digits
// where the draws are pseudo-random.
class A1SheetTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // QTest calls init before every test function and again for each data row. The settings
        // are shared by the whole process, so a font size or answer flag set by one test would
        // otherwise reach the next.
        testsupport::resetSettings();
    }

    void scriptedLoadAndAnswers()
    {
        doubles::TestServices t;
        a1test::scriptSheet(t.random);
        // A digit left from an earlier sheet above row 0's top place.
        a1::keta()(15, 0) = 7;
        auto f = testsupport::openWorksheet("a1");
        QVERIFY(t.random.script.empty());
        // Row 0 ends at place 8, so place 15 is not part of its number. It can only be 0 here if
        // the load cleared the 7 planted above.
        QCOMPARE(a1::keta()(15, 0), qint16(0));
        QCOMPARE(f->windowTitle(), QString("大きな数のしくみ"));
        QCOMPARE(f->at("midasi")->caption(), QString("大きな数（１）"));
        QCOMPARE(f->at("mondai1")->caption(), QString("☆次の数を読みましょう。"));
        QCOMPARE(f->at("mondai2")->caption(), QString("☆数字で書きましょう。"));

        const QString bracket = f->at("kakko", 0)->caption();
        // Runs of ideographic spaces and blanks: 2, 55, 3, 5, 7.
        const QChar wide(0x3000);
        QCOMPARE(bracket, QString("（") + QString(2, wide) + QString(55, ' ') + QString(3, wide)
                              + QString(5, ' ') + QString(7, wide) + QString("）"));
        // The five runs add up to 72 blanks, and the two brackets make 74.
        QCOMPARE(bracket.size(), 74);
        for (int i = 0; i < 10; ++i) {
            const a1test::ScriptedRow& r = a1test::scriptedRows()[i];
            QCOMPARE(caption(*f, "Q", i), i < 5 ? a1test::spaced(r.number) : r.reading);
            // The answer labels stay empty until answer() is called; the brackets around them are
            // there from the start.
            QCOMPARE(caption(*f, "ans", i), QString());
            QCOMPARE(caption(*f, "kakko", i), bracket);
        }

        // Answers come from the digit table, the same on every click.
        for (int click = 0; click < 2; ++click) {
            f->answer();
            QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
            for (int i = 0; i < 10; ++i) {
                const a1test::ScriptedRow& r = a1test::scriptedRows()[i];
                QCOMPARE(caption(*f, "ans", i), i < 5 ? r.reading : a1test::spaced(r.number));
            }
        }
        QCOMPARE(t.sound.played, (QStringList{"click.wav", "click.wav"}));
    }

    void fontsOfTheLoadAndTheFontButton()
    {
        doubles::TestServices t;
        SharedSettings().UserFontName = QStringLiteral("ＭＳ ゴシック");
        auto f = testsupport::openWorksheet("a1");
        // Taken from the form rather than written out, so the checks below compare labels with
        // each other and do not depend on how the name is stored.
        const QString shown = f->at("mondai1")->fontName();
        for (const char* m : {"mondai1", "mondai2"})
            QCOMPARE(f->at(m)->fontSize(), 18.0);
        for (int i = 0; i < 10; ++i) {
            for (const char* name : {"Q", "ans"}) {
                QCOMPARE(f->at(name, i)->fontName(), shown);
                QCOMPARE(f->at(name, i)->fontSize(), 12.0);
            }
            // The brackets keep their design font: only the caption is copied.
            QCOMPARE(f->at("kakko", i)->font().family(), QString("ＭＳ Ｐゴシック"));
            QCOMPARE(f->at("kakko", i)->fontSize(), 14.25);
        }
        const QString bracketFont = f->at("kakko", 3)->fontName();

        // The dialog double hands this font back when fontClick asks for one.
        t.fontDialog.next = platform::ChosenFont{QStringLiteral("ＭＳ 明朝"), 20};
        f->fontClick();
        const QString chosen = f->at("mondai1")->fontName();
        QVERIFY(chosen != shown);
        for (const char* m : {"mondai1", "mondai2"})
            QCOMPARE(f->at(m)->fontSize(), 20.0);
        f->answer();
        for (int i = 0; i < 10; ++i) {
            // The button applies the chosen size as it is, 20, while a load takes 6 off for the
            // rows.
            QCOMPARE(f->at("Q", i)->fontSize(), 20.0);
            QCOMPARE(f->at("Q", i)->fontName(), chosen);
            // ans keeps the font of the load, also once it is filled.
            QCOMPARE(f->at("ans", i)->fontSize(), 12.0);
            QCOMPARE(f->at("ans", i)->fontName(), shown);
            QCOMPARE(f->at("kakko", i)->fontSize(), 14.25);
            QCOMPARE(f->at("kakko", i)->fontName(), bracketFont);
        }
        // The next load applies its own offset to the new size.
        auto again = testsupport::openWorksheet("a1");
        // The chosen font outlives the first form in the shared settings, so a second load starts
        // from 20 and gives the rows 20 - 6 = 14.
        QCOMPARE(again->at("Q", 0)->fontSize(), 14.0);
    }

    void smallChosenSizeStaysDrawable()
    {
        doubles::TestServices t;
        SharedSettings().UserFontSize = 4;
        auto f = testsupport::openWorksheet("a1");
        // With the load's offset the size would be 4 - 6 = -2, which no font can have, so 1 is the
        // floor. The first and the last row stand for both halves of the sheet.
        QCOMPARE(f->at("Q", 0)->fontSize(), 1.0);
        QCOMPARE(f->at("ans", 9)->fontSize(), 1.0);
    }

    void placesAndScrolling()
    {
        doubles::TestServices t;
        auto f = testsupport::openWorksheet("a1");
        // Four header elements, two headings and three arrays of ten make 36. An element missing
        // from this list would stay behind when the page scrolls.
        QCOMPARE(f->scrollElements().size(), size_t(36));
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(f->at("Q", i)->left(), 300.0);
            QCOMPARE(f->at("Q", i)->top(), double(rowTop(i)));
            QCOMPARE(f->at("kakko", i)->left(), 300.0);
            // The bracket stands 400 below its problem. The answer goes 50 lower and 150 further
            // right, which places it inside the bracket.
            QCOMPARE(f->at("kakko", i)->top(), double(rowTop(i) + 400));
            QCOMPARE(f->at("ans", i)->left(), 450.0);
            QCOMPARE(f->at("ans", i)->top(), double(rowTop(i) + 450));
        }
        QCOMPARE(f->at("mondai2")->top(), 6800.0);

        f->scrollBar()->setValue(6400);
        // Scrolling takes the bar's value off each top: the title stood at 120, so 120 - 6400 =
        // -6280. The left edges must not change.
        QCOMPARE(f->at("midasi")->top(), -6280.0);
        QCOMPARE(f->at("sname")->top(), -6280.0);
        QCOMPARE(f->at("mondai1")->top(), -5400.0);
        QCOMPARE(f->at("mondai2")->top(), 400.0);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(f->at("Q", i)->top(), rowTop(i) - 6400.0);
            QCOMPARE(f->at("kakko", i)->top(), rowTop(i) + 400 - 6400.0);
            QCOMPARE(f->at("ans", i)->top(), rowTop(i) + 450 - 6400.0);
            QCOMPARE(f->at("Q", i)->left(), 300.0);
            QCOMPARE(f->at("ans", i)->left(), 450.0);
        }
        QCOMPARE(f->at("ans", 9)->top(), 5350.0);
        // Answers filled while scrolled appear at the scrolled places.
        f->answer();
        // Filling in the answer must not put the label back at its unscrolled top: row 0's answer
        // belongs at 1500 + 450 = 1950, less 6400.
        QCOMPARE(f->at("ans", 0)->top(), 1950 - 6400.0);
        f->scrollBar()->setValue(0);
        // Back at 0 the row must stand exactly where it began, so positions do not drift over a
        // scroll and its return.
        QCOMPARE(f->at("Q", 9)->top(), 11300.0);
    }

    // Real loads: every row keeps its digit count and leading digit, and the
    // reading and the numeral of each row turn into each other.
    void manyLoads()
    {
        doubles::TestServices t;
        for (int load = 0; load < 200; ++load) {
            // The seed is set before the form opens, since opening it makes the draws. A fixed
            // seed for each load lets a failure be repeated.
            t.random.state = 0xD1B54A32D192ED03ULL * (load + 1);
            auto f = testsupport::openWorksheet("a1");
            f->answer();
            for (int r = 0; r < 10; ++r) {
                const int top = kTopPlace[r];
                const QString reading = caption(*f, r < 5 ? "ans" : "Q", r);
                const QString numeral = caption(*f, r < 5 ? "Q" : "ans", r);
                QCOMPARE(numeral.size(), 2 * (top + 1));
                QString digits;
                // The numeral is made of pairs, a blank at 2p and a digit at 2p + 1, read from the
                // left. Table places count from the right, hence top - p: with top = 8 the first
                // pair is place 8 and the ninth is place 0.
                for (int p = 0; p <= top; ++p) {
                    QCOMPARE(numeral[2 * p], QChar(' '));
                    QVERIFY(numeral[2 * p + 1].isDigit());
                    digits += numeral[2 * p + 1];
                    QCOMPARE(a1::keta()(top - p, r), qint16(numeral[2 * p + 1].digitValue()));
                }
                QVERIFY(digits[0] != '0');
                QCOMPARE(testsupport::ParseKanjiReading(reading).value_or("refused"), digits);
                QCOMPARE(reading.contains("兆"), top >= 12);
            }
        }
    }

    // The printed page, with and without answers: the recorded texts with
    // their places and sizes, then the same page read back from the PDF.
    void printedPage_data()
    {
        QTest::addColumn<bool>("answered");
        QTest::newRow("unanswered") << false;
        QTest::newRow("answered") << true;
    }
    void printedPage()
    {
        QFETCH(bool, answered);
        // Declared first, so it is destroyed last and the PDF files exist for as long as the test
        // reads them.
        QTemporaryDir dir;
        doubles::TestServices t;
        t.printerDialog = doubles::PdfPrinterDialog(dir.path());
        a1test::scriptSheet(t.random);
        auto f = testsupport::openWorksheet("a1");
        if (answered)
            f->answer();
        PrintPage page;
        f->printSheet(page);
        struct Item {
            double x, y, size;
            QString text;
        };
        // Positions are in millimetres and the order matters, because the recorded texts are
        // compared index by index. A change in the sheet's printing order must be repeated here.
        std::vector<Item> expected = {{10, 30, 20, caption(*f, "mondai1", -1)}};
        for (int i = 0; i < 5; ++i) {
            // Rows are 18 mm apart with the bracket 9 mm below its problem, so row 4 is printed at
            // 112 and its bracket at 121, clear of the second heading at 135. Digit rows use size
            // 18, readings 13.
            expected.push_back({15, 40.0 + 18 * i, 18, caption(*f, "Q", i)});
            expected.push_back({15, 49.0 + 18 * i, 18, "（"});
            expected.push_back({150, 49.0 + 18 * i, 18, "）"});
        }
        expected.push_back({10, 135, 20, caption(*f, "mondai2", -1)});
        for (int i = 5; i < 10; ++i) {
            expected.push_back({15, 145.0 + 18 * (i - 5), 13, caption(*f, "Q", i)});
            expected.push_back({15, 154.0 + 18 * (i - 5), 13, "（"});
            expected.push_back({150, 154.0 + 18 * (i - 5), 13, "）"});
        }
        if (answered) {
            // Answers are printed after all problems, so they close the list. Readings start at
            // 25, but numerals at 20, because their leading blank moves the first digit to the
            // right.
            for (int i = 0; i < 5; ++i)
                expected.push_back({25, 49.0 + 18 * i, 13, caption(*f, "ans", i)});
            for (int i = 5; i < 10; ++i)
                expected.push_back({20, 154.0 + 18 * (i - 5), 13, caption(*f, "ans", i)});
        }
        // After the header's four texts and six lines.
        std::vector<PrintOp> texts;
        // The start index passes over the header's four texts, and the test on the kind drops the
        // lines that follow them.
        for (size_t k = 4; k < page.ops().size(); ++k)
            if (page.ops()[k].kind == PrintOp::Kind::Text)
                texts.push_back(page.ops()[k]);
        // A failed comparison leaves the function here, so the loop below can use the same index
        // in both lists.
        QCOMPARE(texts.size(), expected.size());
        for (size_t k = 0; k < texts.size(); ++k) {
            QCOMPARE(texts[k].text, expected[k].text);
            QCOMPARE(QPointF(texts[k].x, texts[k].y), QPointF(expected[k].x, expected[k].y));
            QCOMPARE(texts[k].fontSize, expected[k].size);
            QCOMPARE(texts[k].fontName, QString("ＭＳ 明朝"));
        }

        // Up to here the page was only recorded. This call goes through the printer dialog and
        // writes a real PDF, which the rest of the test reads back.
        f->printSheetClick();
        QCOMPARE(t.printerDialog.files.size(), 1);
        const QString file = t.printerDialog.files[0];
        QCOMPARE(pdf::pageCount(file), 1);
        const auto ws = pdf::words(file);
        QVERIFY2(pdf::find(ws, "☆次の数を読みましょう。"), qPrintable(pdf::text(file)));
        const pdf::Word* m2 = pdf::find(ws, "☆数字で書きましょう。");
        QVERIFY(m2 && qAbs(m2->xMin - 10) < 1 && qAbs(m2->yMin - 135) < 1.5);

        for (int i = 0; i < 10; ++i) {
            const a1test::ScriptedRow& r = a1test::scriptedRows()[i];
            const double qy = i < 5 ? 40 + 18 * i : 145 + 18 * (i - 5);
            const auto problem = lineAt(ws, qy);
            QVERIFY2(!problem.empty(), qPrintable(QString::number(i)));
            QCOMPARE(joined(problem), i < 5 ? r.number : r.reading);
            // A digit row starts with a blank; a reading stands right at 15.
            QVERIFY(problem.front().xMin > 14.5 && problem.front().xMin < (i < 5 ? 20 : 15.8));

            const auto bracketLine = lineAt(ws, qy + 9);
            QVERIFY(bracketLine.size() >= 2);
            QCOMPARE(bracketLine.front().text.left(1), QString("（"));
            QVERIFY(qAbs(bracketLine.front().xMin - 15) < 1);
            QCOMPARE(bracketLine.back().text, QString("）"));
            QVERIFY(qAbs(bracketLine.back().xMin - 150) < 1);
            QString inside = joined(bracketLine);
            // Cuts off the opening and the closing bracket. On an unanswered page the line is just
            // "（）", so nothing may be left.
            inside = inside.mid(1, inside.size() - 2);
            if (!answered) {
                QCOMPARE(inside, QString());
                continue;
            }
            QCOMPARE(inside, i < 5 ? r.reading : r.number);
            // The words are sorted from left to right, so the one after the opening bracket begins
            // the answer.
            const pdf::Word& first = bracketLine[1];
            if (i < 5)
                QVERIFY(qAbs(first.xMin - 25) < 1);
            else
                QVERIFY(first.xMin > 20 && first.xMin < 23);   // after the digit's blank
        }
    }
};

VORNIKEL_TEST_MAIN(A1SheetTest)
#include "a1_test.moc"
