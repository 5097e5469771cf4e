// The row page on a small kind of its own: what the frame does from the
// table alone (start texts, places, fonts, scrolling, printing, the Font
// button), and that a table naming no label fails when the window is built.
#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "page/print_page.h"
#include "settings/shared_settings.h"
#include "worksheet/row_page.h"
#include "worksheet/worksheet_form.h"

#include <QScrollBar>

namespace {

// Two instruction lines, the second heading rows 5 to 9 on paper.
std::vector<InstructionLine> probeLines()
{
    InstructionLine first{"☆一つめ"};
    first.sizeOffset = 2;
    InstructionLine second = first;
    second.text = "☆二つめ";
    second.top = 6800;
    second.paperY = 135;
    second.beforeRow = 5;
    return {first, second};
}

RowPage probePage()
{
    RowPage p;
    RowColumn lq = ProblemColumn("LQ", PerRow<int>::blocks(800, 900), 20, {"design", "ＭＳ 明朝", 9.75});
    RowColumn sign = SignColumn("batu", 2000, PerRow<PaperX>::blocks(40, kNotPrinted));
    sign.load.text = RowColumn::Load::Text::Given;
    sign.load.given = QString("÷");
    RowColumn bracket = BracketColumn(4500, "（　　）", "x");
    // Keeps its design text and font through the load and the Font button.
    RowColumn fixed = ProblemColumn("Lkakko", 3000, 70, {"(", "ＭＳ ゴシック", 12});
    fixed.load = {RowColumn::Load::Text::Kept, {}, std::nullopt};
    fixed.fontButton.restyle = Restyle::None;
    RowColumn ans = AnswerColumn("ans", 5000, 100);
    ans.screen.topOffset = 50;
    ans.load.rowFontSize = -2;
    RowColumn bar = ProblemColumn("bar", 6000, kNotPrinted, {"―"});
    bar.load.text = RowColumn::Load::Text::Kept;
    bar.fontButton = {Restyle::SizeOnly, 6};
    RowColumn one = ProblemColumn("Akakko", 7000, 80);
    one.labels.singleRow = 4;
    p.columns = {lq, sign, fixed, bracket, ans, bar, one};
    p.tops = PerRow<int>::even(2000, 1000);
    p.printYs = PerRow<double>::even(45, 20);
    p.scrollOrder = {"batu", "LQ", "Lkakko", "kakko", "ans", "bar", "Akakko"};
    return p;
}

SheetRules probeRules()
{
    SheetRules r;
    r.draw = [] {
        RowTexts t;
        for (int i = 0; i < kSheetRows; ++i)
            t.at(i, "LQ") = QString::number(10 + i);
        t.at(4, "Akakko") = "(";
        return t;
    };
    r.answer = [](const RowTexts& c) {
        RowTexts t;
        for (int i = 0; i < kSheetRows; ++i)
            t.at(i, "ans") = "=" + c(i, "LQ") + c(i, "batu");
        return t;
    };
    return r;
}

// The window keeps a reference to its entry, as to the registry's.
struct Probe {
    KindEntry entry;
    std::unique_ptr<WorksheetForm> form;
    WorksheetForm* operator->() const { return form.get(); }
};

Probe openProbe(RowPage page = probePage(), SheetRules rules = probeRules())
{
    KindWindow window;
    window.code = "zz";
    Probe p{{window, probeLines(), std::nullopt, std::move(page), std::move(rules)}, {}};
    p.form = std::make_unique<WorksheetForm>(p.entry);
    p.form->load();
    return p;
}

} // namespace

class RowPageTest : public QObject {
    Q_OBJECT
private slots:
    void init() { testsupport::resetSettings(); }

    void loadFollowsTheTable()
    {
        doubles::TestServices t;
        auto f = openProbe();
        // Start texts: problems and answers emptied then drawn, a given start text, design texts kept.
        QCOMPARE(f->at("LQ", 7)->caption(), QString("17"));
        QCOMPARE(f->at("batu", 7)->caption(), QString("÷"));
        QCOMPARE(f->at("Lkakko", 7)->caption(), QString("("));
        QCOMPARE(f->at("ans", 7)->caption(), QString());
        QCOMPARE(f->at("kakko", 7)->caption(), QString("（　　）"));
        QCOMPARE(f->at("Akakko")->caption(), QString("("));
        QCOMPARE(f->at("bar", 7)->caption(), QString("―"));   // keeps its design text, takes the row font
        QCOMPARE(f->at("bar", 7)->fontSize(), 18.0);
        QVERIFY(!f->label("Akakko", 4));
        QCOMPARE(f->at("mondai2")->caption(), QString("☆二つめ"));
        // Places: per-row Lefts, the row Tops, offsets.
        QCOMPARE(f->at("LQ", 4)->left(), 800.0);
        QCOMPARE(f->at("LQ", 5)->left(), 900.0);
        QCOMPARE(f->at("ans", 3)->top(), 5050.0);
        QCOMPARE(f->at("Akakko")->top(), 6000.0);
        // Fonts: row font at S + size; fixed and bracket labels keep theirs.
        const QString rowFamily = f->at("mondai1")->fontName();
        QCOMPARE(f->at("LQ", 0)->font().family(), rowFamily);
        QCOMPARE(f->at("LQ", 0)->fontSize(), 18.0);
        QCOMPARE(f->at("ans", 0)->fontSize(), 16.0);
        QCOMPARE(f->at("Lkakko", 0)->fontSize(), 12.0);
        QCOMPARE(f->at("kakko", 9)->fontSize(), 18.0);
        QCOMPARE(f->at("kakko", 9)->font().family(), QString("ＭＳ ゴシック"));
    }

    void answersAndScrolling()
    {
        doubles::TestServices t;
        auto f = openProbe();
        f->answer();
        QCOMPARE(f->at("ans", 2)->caption(), QString("=12÷"));
        QStringList order;
        for (const auto& e : f->scrollElements())
            order << e.widget->objectName();
        QCOMPARE(order.size(), 6 + 6 * 10 + 1);
        QCOMPARE(order.mid(0, 7), (QStringList{"midasi", "wakul", "wakus", "sname", "mondai1", "mondai2", "batu(0)"}));
        QCOMPARE(order.last(), QString("Akakko"));
        f->scrollBar()->setValue(6400);
        QCOMPARE(f->at("ans", 9)->top(), 11050.0 - 6400);
        QCOMPARE(f->at("Akakko")->top(), 6000.0 - 6400);
        QCOMPARE(f->at("LQ", 9)->left(), 900.0);
        f->scrollBar()->setValue(0);
        QCOMPARE(f->at("ans", 9)->top(), 11050.0);
    }

    // Rows with the bracket, the further instruction line before row 5,
    // the answers only once answered; rows a column leaves out stay out.
    void printedPage()
    {
        doubles::TestServices t;
        auto f = openProbe();
        auto texts = [](const PrintPage& page) {
            QStringList s;
            for (const PrintOp& op : page.ops())
                if (op.kind == PrintOp::Kind::Text && op.y >= 30)
                    s << QString("%1,%2:%3").arg(op.x).arg(op.y).arg(op.text);
            return s;
        };
        PrintPage before;
        f->printSheet(before);
        const QStringList b = texts(before);
        QCOMPARE(b.mid(0, 6), (QStringList{"10,30:☆一つめ", "20,45:10", "40,45:÷", "70,45:(", "90,45:（", "150,45:）"}));
        // Each row in column order, the paper bracket where its column stands.
        QCOMPARE(b.indexOf("80,125:("), b.indexOf("150,125:）") + 1);
        QCOMPARE(b.indexOf("10,135:☆二つめ"), b.indexOf("80,125:(") + 1);
        QVERIFY(!b.contains("40,145:÷"));   // the sign is left out below row 4
        QVERIFY(!b.join(' ').contains("=1"));
        f->answer();
        PrintPage after;
        f->printSheet(after);
        const QStringList a = texts(after);
        QCOMPARE(a.size(), b.size() + 10);
        QCOMPARE(a.last(), QString("100,225:=19÷"));
    }

    void fontButtonRestylesByColumn()
    {
        doubles::TestServices t;
        auto f = openProbe();
        t.fontDialog.next = platform::ChosenFont{"IPAGothic", 20};
        f->fontClick();
        QCOMPARE(f->at("LQ", 3)->font().family(), QString("IPAGothic"));
        QCOMPARE(f->at("LQ", 3)->fontSize(), 20.0);
        QCOMPARE(f->at("ans", 3)->fontSize(), 20.0);
        QCOMPARE(f->at("bar", 3)->fontSize(), 26.0);
        QVERIFY(f->at("bar", 3)->font().family() != QString("IPAGothic"));
        QCOMPARE(f->at("Lkakko", 3)->fontSize(), 12.0);
        QCOMPARE(f->at("kakko", 3)->fontSize(), 18.0);
        QCOMPARE(f->at("Akakko")->fontSize(), 20.0);
        QCOMPARE(f->at("mondai2")->fontSize(), 20.0);
    }

    // A table that names no label is found when the window is built or
    // first drawn, never skipped.
    void wrongNamesFail()
    {
        doubles::TestServices t;
        RowPage badScroll = probePage();
        badScroll.scrollOrder.push_back("RQ");
        QVERIFY_THROWS_EXCEPTION(std::logic_error, openProbe(badScroll));
        SheetRules badRead = probeRules();
        badRead.reads = {"LQ", "CQ"};
        QVERIFY_THROWS_EXCEPTION(std::logic_error, openProbe(probePage(), badRead));
        SheetRules badDraw = probeRules();
        badDraw.draw = [] {
            RowTexts t;
            t.at(0, "CQ") = "1";
            return t;
        };
        QVERIFY_THROWS_EXCEPTION(std::logic_error, openProbe(probePage(), badDraw));
        SheetRules badSingle = probeRules();
        badSingle.draw = [] {
            RowTexts t;
            t.at(3, "Akakko") = "(";
            return t;
        };
        QVERIFY_THROWS_EXCEPTION(std::logic_error, openProbe(probePage(), badSingle));
    }

    // An answer rule that fails leaves the window as it was.
    void failingAnswerKeepsTheWindow()
    {
        doubles::TestServices t;
        SheetRules rules = probeRules();
        rules.answer = [](const RowTexts&) -> RowTexts { throw std::runtime_error("no answer"); };
        auto f = openProbe(probePage(), rules);
        f->answer();
        QCOMPARE(f->at("ans", 0)->caption(), QString());
        QCOMPARE(f->at("LQ", 0)->caption(), QString("10"));
        QCOMPARE(SharedSettings().AnswerFlag, qint16(1));
    }

    // Two columns sharing one label array from different first elements, a
    // column printed as a line (always, or only while captioned), and a text
    // that moves to its wide x for a value of 10 or more.
    void sharedArraysLinesAndWideX()
    {
        doubles::TestServices t;
        RowPage p;
        RowColumn n = ProblemColumn("n", 1000, 30);
        n.paper.wideX = 28;
        RowColumn rule = ProblemColumn("bar", 1200, 25);
        rule.load.text = RowColumn::Load::Text::Given;
        rule.load.given = QString("-");
        rule.paper.line = RowColumn::Paper::Line{35, 2, false};
        RowColumn answer = AnswerColumn("ansbar", 5000, 108);
        answer.labels.array = "bar";
        answer.labels.firstIndex = 10;
        answer.paper.line = RowColumn::Paper::Line{116, 2, true};
        p.columns = {n, rule, answer};
        p.tops = PerRow<int>::even(2000, 1000);
        p.printYs = PerRow<double>::even(45, 20);
        SheetRules r;
        r.draw = [] {
            RowTexts t;
            for (int i = 0; i < kSheetRows; ++i)
                t.at(i, "n") = QString::number(5 + i);
            return t;
        };
        r.answer = [](const RowTexts& c) {
            RowTexts t;
            for (int i = 0; i < kSheetRows; ++i)
                t.at(i, "ansbar") = c(i, "n").toInt() % 2 ? QString("-") : QString();
            return t;
        };
        auto f = openProbe(p, r);
        for (int i = 0; i < 10; ++i) {
            QCOMPARE(f->at("bar", i)->caption(), QString("-"));
            QCOMPARE(f->at("bar", 10 + i)->left(), 5000.0);
        }
        QVERIFY(!f->label("ansbar", 0));
        f->answer();
        QCOMPARE(f->at("bar", 10)->caption(), QString("-"));   // 5 is odd
        QCOMPARE(f->at("bar", 11)->caption(), QString());
        PrintPage page;
        f->printSheet(page);
        QStringList texts, lines;
        for (const PrintOp& op : page.ops()) {
            if (op.y < 40 || op.text.startsWith("☆"))
                continue;
            if (op.kind == PrintOp::Kind::Text)
                texts << QString("%1@%2").arg(op.text).arg(op.x);
            else
                lines << QString("%1-%2@%3/%4 pen %5").arg(op.x).arg(op.x2).arg(op.y).arg(op.y2).arg(op.penWidth);
        }
        QCOMPARE(texts.mid(0, 6), (QStringList{"5@30", "6@30", "7@30", "8@30", "9@30", "10@28"}));
        QCOMPARE(lines.filter("25-35").size(), 10);
        QCOMPARE(lines.filter("108-116").size(), 5);
        QCOMPARE(lines.first(), QString("25-35@45/45 pen 2"));
        QCOMPARE(lines.filter("108-116").first(), QString("108-116@45/45 pen 2"));
    }
};

VORNIKEL_TEST_MAIN(RowPageTest)
#include "row_page_test.moc"
