// Worksheet a1 in its window: the load, the answers and the fonts of the load.
#include "sheets/large_numbers/a1_reading_parser.h"
#include "sheets/large_numbers/a1_scripted_rows.h"
#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "settings/shared_settings.h"
#include "sheets/large_numbers/a1_rules.h"
#include "sheets/registry.h"
#include "worksheet/worksheet_form.h"

#include <memory>

namespace {

QString caption(const WorksheetForm& f, const char* name, int i)
{
    return f.at(name, i)->caption();
}

// Rows 0 to 4 run from 1500 to 5500 and rows 5 to 9 from 7300 to 11300; the gap holds the second
// instruction line at 6800.
int rowTop(int row)
{
    return row < 5 ? 1500 + 1000 * row : 7300 + 1000 * (row - 5);
}

// Place of each row's leading digit, counted from 0 at the ones, so a row has one digit more than
// its entry: row 0 has 8 and shows nine digits, as 305728194 does.
const int kTopPlace[10] = {8, 11, 14, 12, 15, 10, 15, 9, 13, 15};

} // namespace

class A1SheetTest : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs this before each test function, so a font or size chosen in one test doesn't
    // reach the next.
    void init()
    {
        testsupport::resetSettings();
    }

    void scriptedLoadAndAnswers()
    {
        doubles::TestServices t;
        a1test::scriptSheet(t.random);
        // A digit left from an earlier sheet above row 0's top place.
        a1::keta()(15, 0) = 7;
        auto f = testsupport::openWorksheet("a1");
        // An empty queue means the load took every scripted digit, including the top zeros that
        // are drawn again.
        QVERIFY(t.random.script.empty());
        // The indices are place, then row. Row 0 ends at place 8, so the 7 set at place 15 goes
        // away only if the load also clears the places above a row's top.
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
        QCOMPARE(bracket.size(), 74);
        for (int i = 0; i < 10; ++i) {
            const a1test::ScriptedRow& r = a1test::scriptedRows()[i];
            // Rows 0 to 4 ask for the reading of a numeral and rows 5 to 9 for the numeral of a
            // reading; the answers swap the two.
            QCOMPARE(caption(*f, "Q", i), i < 5 ? a1test::spaced(r.number) : r.reading);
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

    void fontsOfTheLoad()
    {
        doubles::TestServices t;
        SharedSettings().UserFontName = QStringLiteral("ＭＳ ゴシック");
        auto f = testsupport::openWorksheet("a1");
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
    }

    void smallChosenSizeStaysDrawable()
    {
        doubles::TestServices t;
        SharedSettings().UserFontSize = 4;
        auto f = testsupport::openWorksheet("a1");
        // After the reset the rows show 12 points beside instructions of 18, so they sit below the
        // chosen size, and a choice of 4 ends at the floor of 1 point.
        QCOMPARE(f->at("Q", 0)->fontSize(), 1.0);
        QCOMPARE(f->at("ans", 9)->fontSize(), 1.0);
    }

    void places()
    {
        doubles::TestServices t;
        auto f = testsupport::openWorksheet("a1");
        QCOMPARE(f->scrollElements().size(), size_t(36));
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(f->at("Q", i)->left(), 300.0);
            QCOMPARE(f->at("Q", i)->top(), double(rowTop(i)));
            QCOMPARE(f->at("kakko", i)->left(), 300.0);
            QCOMPARE(f->at("kakko", i)->top(), double(rowTop(i) + 400));
            QCOMPARE(f->at("ans", i)->left(), 450.0);
            QCOMPARE(f->at("ans", i)->top(), double(rowTop(i) + 450));
        }
        QCOMPARE(f->at("mondai2")->top(), 6800.0);
    }

    // Real loads: every row keeps its digit count and leading digit, and the
    // reading and the numeral of each row turn into each other.
    void manyLoads()
    {
        doubles::TestServices t;
        for (int load = 0; load < 200; ++load) {
            // Each load starts from its own fixed state; load + 1 keeps the first product from
            // being zero.
            t.random.state = 0xD1B54A32D192ED03ULL * (load + 1);
            auto f = testsupport::openWorksheet("a1");
            f->answer();
            for (int r = 0; r < 10; ++r) {
                const int top = kTopPlace[r];
                const QString reading = caption(*f, r < 5 ? "ans" : "Q", r);
                const QString numeral = caption(*f, r < 5 ? "Q" : "ans", r);
                // Two characters a digit, the blank and the digit itself: top 8 gives 18.
                QCOMPARE(numeral.size(), 2 * (top + 1));
                QString digits;
                for (int p = 0; p <= top; ++p) {
                    QCOMPARE(numeral[2 * p], QChar(' '));
                    QVERIFY(numeral[2 * p + 1].isDigit());
                    digits += numeral[2 * p + 1];
                    // The caption runs from the top place down while the table counts up from the
                    // ones, hence top - p.
                    QCOMPARE(a1::keta()(top - p, r), qint16(numeral[2 * p + 1].digitValue()));
                }
                QVERIFY(digits[0] != '0');
                // "refused" can't equal a string of digits, so a reading the parser rejects fails
                // here.
                QCOMPARE(testsupport::ParseKanjiReading(reading).value_or("refused"), digits);
                // 兆 is 10^12, so with a nonzero leading digit the reading has it exactly when the
                // top place is 12 or more: row 3 does, row 1 with top 11 doesn't.
                QCOMPARE(reading.contains("兆"), top >= 12);
            }
        }
    }
};

VORNIKEL_TEST_MAIN(A1SheetTest)
#include "a1_test.moc"
