// The f1 window: its labels after the load (the right-aligned quantity and
// target unit ending on their Lefts), a growing quantity keeping its right
// edge, and the Answer button on scripted and real loads.

#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "settings/shared_settings.h"
#include "worksheet/worksheet_form.h"

#include <QScrollBar>
#include <memory>

namespace {

// Compared character by character with the sheet's caption, so the mix counts: two wide blanks,
// four narrow ones, then five wide ones between the brackets.
const QString kBracket = QStringLiteral("（\u3000\u3000    \u3000\u3000\u3000\u3000\u3000）");
const QString kM2 = QString(QChar(0x33A1));
const QString kCm2 = "c" + kM2;
const QString kA = QString(QChar(0xFF41));
const QString kHa = "ha";
const QString kKm2 = "k" + kM2;
// The label arrays with one element per row, reached as at(name, row).
const char* kArrays[7] = {"Q", "Unit", "Lkakko", "ChgUnit", "Rkakko", "kakko", "ans"};

// Row by row: unit, target, quantity factor, multiplier, divisor.
struct Row {
    // The quantity is k * quantityFactor and the answer quantity * multiplier / divisor. In each
    // row quantityFactor equals divisor, so the division leaves no remainder: for k = 5 the second
    // row shows 50000 c㎡ and gives 50000 / 10000 = 5 ㎡.
    QString unit, target;
    qint64 quantityFactor, multiplier, divisor;
};
const Row kRows[10] = {
    {kM2, kCm2, 1, 10000, 1},   {kCm2, kM2, 10000, 1, 10000}, {kA, kM2, 1, 100, 1},
    {kM2, kA, 100, 1, 100},     {kHa, kA, 1, 100, 1},         {kA, kHa, 100, 1, 100},
    {kHa, kM2, 1, 10000, 1},    {kM2, kHa, 10000, 1, 10000},  {kKm2, kM2, 1, 1000000, 1},
    {kM2, kKm2, 1000000, 1, 1000000},
};

// k for each row, scripted; row 9 gets the longest quantity.
const int kK[10] = {3, 5, 2, 9, 4, 6, 7, 8, 9, 9};

// Opening the window draws the numbers, so the script must be filled first. Each k is 2 or more
// and accepted at once, so ten fractions serve ten rows; for k = 3 the fraction is 0.35. The
// caller declares the services before the form, so they also outlive it.
std::unique_ptr<WorksheetForm> scriptedSheet(doubles::TestServices& t)
{
    for (int k : kK)
        t.random.script.push_back((k + 0.5f) / 10);
    return testsupport::openWorksheet("f1");
}

// In twips. When the text widens, left must shrink by the same amount for this sum to stay put.
double rightEdge(PageLabel* l) { return l->left() + l->widthTwips(); }

} // namespace

class F1SheetTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test calls this before each test function, so a font or an answer flag set by one test
    // does not carry over to the next.
    void init() { testsupport::resetSettings(); }

    void loadedPage()
    {
        doubles::TestServices t;
        auto f = scriptedSheet(t);
        QCOMPARE(f->objectName(), QString("Fourth_f1_sheet"));
        QCOMPARE(f->windowTitle(), QString("単位の変換"));
        QCOMPARE(f->at("midasi")->caption(), QString("面積の単位"));
        QCOMPARE(f->at("midasi")->left(), 720.0);
        PageLabel* m = f->at("mondai1");
        QCOMPARE(m->caption(), QString("☆次の面積を（\u3000）の中の単位で表しましょう。"));
        QCOMPARE(m->left(), 120.0);
        QCOMPARE(m->top(), 1000.0);
        QCOMPARE(m->fontSize(), 18.0);
        // The instruction line's font is the reference for six of the label arrays. The kakko
        // labels are compared only with their own first one.
        const QString rowFont = m->fontName();
        for (int i = 0; i < 10; ++i) {
            const Row& r = kRows[i];
            QCOMPARE(f->at("Q", i)->caption(), QString::number(kK[i] * r.quantityFactor));
            QCOMPARE(f->at("Unit", i)->caption(), r.unit);
            QCOMPARE(f->at("ChgUnit", i)->caption(), r.target);
            QCOMPARE(f->at("Lkakko", i)->caption(), QString("（"));
            QCOMPARE(f->at("Rkakko", i)->caption(), QString("）"));
            QCOMPARE(f->at("kakko", i)->caption(), kBracket);
            QCOMPARE(f->at("kakko", i)->fontSize(), 18.0);
            QCOMPARE(f->at("kakko", i)->fontName(), f->at("kakko", 0)->fontName());
            // The answers stay empty until the Answer button is used.
            QCOMPARE(f->at("ans", i)->caption(), QString());
            for (const char* name : kArrays)
                QCOMPARE(f->at(name, i)->top(), 2000.0 + 1000 * i);
            // A right-aligned label is checked by its right edge, because its left depends on the
            // width of the text.
            QCOMPARE(rightEdge(f->at("Q", i)), 1800.0);
            QCOMPARE(rightEdge(f->at("ChgUnit", i)), 3500.0);
            const std::pair<const char*, double> lefts[5] = {
                {"Unit", 2000}, {"Lkakko", 2500}, {"Rkakko", 3700}, {"kakko", 4500}, {"ans", 5000}};
            for (const auto& [name, left] : lefts)
                QCOMPARE(f->at(name, i)->left(), left);
            for (const char* name : {"Q", "Unit", "Lkakko", "ChgUnit", "Rkakko", "ans"}) {
                QCOMPARE(f->at(name, i)->fontName(), rowFont);
                QCOMPARE(f->at(name, i)->fontSize(), 18.0);
            }
        }
        // A one-digit and a seven-digit quantity end on the same x.
        QVERIFY(f->at("Q", 9)->widthTwips() > 4 * f->at("Q", 0)->widthTwips());
    }

    // A bigger font and a new text keep a right-aligned label's right edge,
    // also scrolled.
    void rightEdgesStayThroughFontAndText()
    {
        doubles::TestServices t;
        auto f = scriptedSheet(t);
        // Measured before the font changes, so the next check proves that the label really grew
        // and that the edge was put to the test.
        const double narrow = f->at("Q", 9)->widthTwips();
        t.fontDialog.next = platform::ChosenFont{"IPAGothic", 28};
        f->fontClick();
        QVERIFY(f->at("Q", 9)->widthTwips() > narrow);
        // The caption was "3"; five digits under the bigger font must still end at 1800.
        f->at("Q", 0)->setCaption("12345");
        QCOMPARE(rightEdge(f->at("Q", 0)), 1800.0);
        f->scrollBar()->setValue(6400);
        QCOMPARE(rightEdge(f->at("Q", 9)), 1800.0);
        // Row 9 starts at 2000 + 9 * 1000 = 11000, and scrolling by 6400 leaves 4600, while the
        // right edge is unchanged.
        QCOMPARE(f->at("Q", 9)->top(), 4600.0);
    }

    void scriptedAnswers()
    {
        doubles::TestServices t;
        auto f = scriptedSheet(t);
        // Drops whatever the load played, so that the list holds only the sound of the Answer
        // click.
        t.sound.played.clear();
        f->answer();
        QCOMPARE(t.sound.played, QStringList{"click.wav"});
        QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
        QStringList got;
        for (int i = 0; i < 10; ++i)
            got << f->at("ans", i)->caption();
        QCOMPARE(got, (QStringList{" 30000" + kCm2, " 5" + kM2, " 200" + kM2, " 9" + kA, " 400" + kA,
                                   " 6" + kHa, " 70000" + kM2, " 8" + kHa, " 9000000" + kM2, " 9" + kKm2}));
        // Answering must leave the question itself as it was.
        QCOMPARE(f->at("Q", 9)->caption(), QString("9000000"));
    }

    // Real loads: each answer is the conversion worked in whole numbers.
    void realLoadsConvertExactly()
    {
        doubles::TestServices t;
        for (unsigned long long load = 0; load < 60; ++load) {
            // Set before the window opens, since the load does the drawing; each pass opens a new
            // window with its own repeatable numbers.
            t.random.state = 5 + load * 7907;
            auto f = testsupport::openWorksheet("f1");
            f->answer();
            for (int i = 0; i < 10; ++i) {
                const Row& r = kRows[i];
                bool ok = false;
                // ok turns false on anything but a whole number, such as a grouped "9,000,000" or
                // an exponent form.
                const qint64 q = f->at("Q", i)->caption().toLongLong(&ok);
                QVERIFY(ok && q % r.quantityFactor == 0);
                QVERIFY(q / r.quantityFactor >= 2 && q / r.quantityFactor <= 9);
                // Multiplied before dividing, and exact because the quantity was just checked to
                // be a multiple of the factor: 9000000 * 1 / 1000000 = 9.
                QCOMPARE(f->at("ans", i)->caption(), " " + QString::number(q * r.multiplier / r.divisor) + r.target);
            }
        }
    }
};

VORNIKEL_TEST_MAIN(F1SheetTest)
#include "f1_sheet_test.moc"
