// The window table of the 26 kinds, written out by hand, against the windows
// the program opens: caption, heading, inner place, the heading's Left,
// instruction Tops and sizes on screen, and the heading x and instruction
// size on paper.
#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "page/twips.h"
#include "sheets/registry.h"
#include "worksheet/kind.h"

namespace {

// Checks every window in the table against the registry, in two independent steps. The codes are
// first compared as one ordered list; then each table row opens its window, reads the labels on
// screen, and draws the same window onto a PrintPage to read the heading and first instruction on
// paper. A kind added to the registry fails the code list at once, but its window is tested only
// when a row is added to the table. Settings are reset before a window opens, because the expected
// sizes all count from S = 18.
struct WindowRow {
    const char* code;
    const char* caption;
    const char* heading;
    int innerLeft, innerTop, midasiLeft;
    std::vector<int> tops;
    int screenOffset;     // instruction size S + offset
    int headingX;         // paper
    int paperOffset;      // instruction size on paper S + offset
};

// The two offsets are independent, so neither can be derived from the other: with S = 18, c1 shows
// its instructions at 18 - 4 = 14 but prints them at 18 - 1 = 17. The number of tops is also the
// number of instruction lines the window must have.
const std::vector<WindowRow> kWindows = {
    {"a1", "大きな数のしくみ", "大きな数（１）", 75, 1005, 120, {1000, 6800}, 0, 10, 2},
    {"a2", "10倍、100倍、1/10の数", "大きな数（２）", 75, 1005, 120, {1000}, 2, 10, 2},
    {"a3", "かけ算", "大きな数（３）", 75, 1005, 120, {1000}, 2, 10, 2},
    {"b1", "何十でわるわり算", "わり算（１）", 75, 1005, 120, {1000, 6800}, 2, 10, 2},
    {"b2", "２位数÷２位数", "わり算（２）", 75, 1005, 120, {1000}, 2, 10, 2},
    {"b3", "３位数÷２位数", "わり算（３）", 75, 1005, 120, {1000}, 2, 10, 2},
    {"b4", "４位数÷２位数", "わり算（４）", 75, 1005, 120, {1000}, 2, 10, 2},
    {"b5", "４位数÷３位数", "わり算（５）", 75, 1005, 120, {1000}, 2, 10, 2},
    {"b6", "混合問題", "わり算（６）", 75, 1005, 120, {1000}, 2, 10, 2},
    {"c1", "四捨五入", "およその数(1)", 60, 855, 120, {1000, 5400, 9000}, -4, 10, -1},
    {"c2", "がい数のたし算・ひき算", "およその数(2)", 75, 855, 120, {1000, 6800}, 2, 10, 2},
    {"d1", "かっこを使った式", "式と計算（１）", 60, 855, 120, {1000, 6800}, 0, 10, 2},
    {"d2", "かけ算・わり算の混じった計算", "式と計算（２）", 60, 855, 120, {1000}, 0, 10, 2},
    {"e1", "小数のたし算", "小数（１）", 75, 1005, 720, {1000}, 2, 10, 2},
    {"e2", "小数のひき算", "小数（２）", 75, 1005, 720, {1000}, 2, 10, 2},
    {"e3", "混合問題", "小数（３）", 75, 1005, 720, {1000}, 2, 10, 2},
    {"h1", "小数のかけ算", "小数（４）", 75, 1005, 720, {1000}, 2, 10, 2},
    {"h2", "小数のわり算（あまりなし）", "小数（５）", 75, 1005, 720, {1000}, 2, 10, 2},
    {"h3", "小数のわり算（あまりあり）", "小数（６）", 75, 1005, 840, {900, 6600}, -3, 10, -2},
    {"h4", "小数のわり算（わりきる）", "小数（７）", 75, 1005, 720, {1000}, 2, 10, 2},
    {"f1", "単位の変換", "面積の単位", 75, 1005, 720, {1000}, 0, 17, 0},
    {"g1", "仮分数→帯分数", "分数（１）", 75, 1005, 720, {1000}, 0, 17, 0},
    {"g2", "帯分数→仮分数", "分数（２）", 75, 1005, 720, {1000}, 0, 17, 0},
    {"g3", "分数のたし算", "分数（３）", 75, 1005, 720, {1000}, 0, 17, 0},
    {"g4", "分数のひき算", "分数（４）", 75, 1005, 720, {1000}, 0, 17, 0},
    {"g5", "混合問題", "分数（５）", 75, 1005, 720, {1000}, 0, 17, 0},
};

} // namespace

class KindTableTest : public QObject {
    Q_OBJECT
private slots:
    void allKindsInMenuOrder()
    {
        QStringList codes;
        for (const KindEntry& k : AllKinds())
            codes << k.window.code;
        // The order is the menu's, not the alphabet's: h1 to h4 stand between e3 and f1.
        QCOMPARE(codes.join(' '), QString("a1 a2 a3 b1 b2 b3 b4 b5 b6 c1 c2 d1 d2 e1 e2 e3 h1 h2 h3 h4 f1 g1 g2 g3 g4 g5"));
        QCOMPARE(WorksheetCodes(), codes);
    }

    // A code that names no kind is an error, never an empty window.
    void unknownCodeFails()
    {
        doubles::TestServices t;
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, FindKind("b7"));
        QVERIFY_THROWS_EXCEPTION(std::invalid_argument, CreateWorksheet("zz"));
        // Addresses are compared, so FindKind must hand back the registry's own entry and not a
        // copy. Counting from 0, d2 is entry 12: a1 to a3 take 0 to 2, the b kinds 3 to 8, c1 and
        // c2 9 and 10, d1 11.
        QCOMPARE(&FindKind("d2"), &AllKinds()[12]);
    }

    void windowsAsTheTableGivesThem_data()
    {
        QTest::addColumn<int>("row");
        // The code names the data row, so a failure shows which kind broke; only the index travels
        // through the test's column.
        for (size_t i = 0; i < kWindows.size(); ++i)
            QTest::newRow(kWindows[i].code) << int(i);
    }

    void windowsAsTheTableGivesThem()
    {
        QFETCH(int, row);
        const WindowRow& w = kWindows[size_t(row)];
        doubles::TestServices t;
        testsupport::resetSettings();
        auto f = testsupport::openWorksheet(QString::fromLatin1(w.code));
        QVERIFY(f);
        QCOMPARE(f->objectName(), QString("Fourth_%1_sheet").arg(w.code));
        QCOMPARE(f->windowTitle(), QString::fromUtf8(w.caption));
        QCOMPARE(f->at("midasi")->caption(), QString::fromUtf8(w.heading));
        // pos() counts pixels while the table holds twips, so this place is converted; label Lefts
        // and Tops are compared in the table's own units.
        QCOMPARE(f->pos(), QPoint(twips::toPixels(w.innerLeft), twips::toPixels(w.innerTop)));
        QCOMPARE(f->at("midasi")->left(), double(w.midasiLeft));
        for (size_t k = 0; k < w.tops.size(); ++k) {
            PageLabel* m = f->at(QString("mondai%1").arg(k + 1));
            QCOMPARE(m->top(), double(w.tops[k]));
            QCOMPARE(m->left(), 120.0);
            QCOMPARE(m->fontSize(), double(18 + w.screenOffset));
        }
        // Guards against a surplus line: c1 has three tops, so mondai4 must not exist.
        QVERIFY(!f->label(QString("mondai%1").arg(w.tops.size() + 1)));

        PrintPage page;
        f->printSheet(page);
        const PrintOp& heading = testsupport::printedAt(page, w.headingX, 12);
        QCOMPARE(heading.text, QString::fromUtf8(w.heading));
        QCOMPARE(heading.fontSize, 30.0);
        QCOMPARE(testsupport::printedAt(page, 10, 30).fontSize, double(18 + w.paperOffset));
    }
};

VORNIKEL_TEST_MAIN(KindTableTest)
#include "kind_table_test.moc"
