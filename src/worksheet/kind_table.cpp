// The frame's table of the 26 worksheet kinds: window captions, headings and
// places, instruction Tops and sizes, button deviations, the print table and
// what the Font button does to the instruction lines. Each kind's rows are
// its own page table (sheets/).

#include "worksheet/kind.h"

namespace {

// Sets only the three texts; every other field keeps its default from KindDefinition, so a kind
// states just what differs. The literals are narrow strings and are read as UTF-8.
KindDefinition base(const char* code, const char* caption, const char* heading)
{
    KindDefinition k;
    k.code = QString::fromUtf8(code);
    k.caption = QString::fromUtf8(caption);
    k.heading = QString::fromUtf8(heading);
    return k;
}

// The start for kinds with one instruction line at S + 2, which matches the default print offset
// of 2. Callers that need a second line replace instructionTops afterwards.
KindDefinition twoOperand(const char* code, const char* caption, const char* heading, int midasiLeft)
{
    KindDefinition k = base(code, caption, heading);
    k.midasiLeft = midasiLeft;
    k.instructionTops = {1000};
    k.instructionOffset = 2;
    return k;
}

// The g windows share small shifts of the button column and print their heading further right, at
// 17. Their instruction line has size S both on screen and on paper.
KindDefinition fraction(const char* code, const char* caption, const char* heading)
{
    KindDefinition k = base(code, caption, heading);
    k.midasiLeft = 720;
    k.instructionTops = {1000};
    k.instructionOffset = 0;
    k.scrollLeft = 8415;
    k.answerTop = 1215;
    k.printHeadingX = 17;
    k.printInstructionOffset = 0;
    return k;
}

// The order of the push_back calls is the order of the menu. Each call stores a copy, so a
// definition must be complete before it is pushed; later changes to the local variable would be
// lost.
std::vector<KindDefinition> makeTable()
{
    std::vector<KindDefinition> t;
    const QPointF p135(10, 135);

    KindDefinition a1 = base("a1", "大きな数のしくみ", "大きな数（１）");
    a1.instructionTops = {1000, 6800};
    a1.instructionOffset = 0;
    // beforeRow is left at its default of 5, so the second line is printed between the first five
    // rows and the last five. The other kinds that use p135 rely on the same default.
    a1.printFurtherLines = {{"mondai2", p135}};
    a1.bracketCaptionOnly = true;
    t.push_back(a1);

    t.push_back(twoOperand("a2", "10倍、100倍、1/10の数", "大きな数（２）", 120));

    t.push_back(twoOperand("a3", "かけ算", "大きな数（３）", 120));

    KindDefinition b1 = twoOperand("b1", "何十でわるわり算", "わり算（１）", 120);
    b1.instructionTops = {1000, 6800};
    b1.printFurtherLines = {{"mondai2", p135}};
    t.push_back(b1);

    t.push_back(twoOperand("b2", "２位数÷２位数", "わり算（２）", 120));
    t.push_back(twoOperand("b3", "３位数÷２位数", "わり算（３）", 120));
    t.push_back(twoOperand("b4", "４位数÷２位数", "わり算（４）", 120));
    t.push_back(twoOperand("b5", "４位数÷３位数", "わり算（５）", 120));
    t.push_back(twoOperand("b6", "混合問題", "わり算（６）", 120));

    KindDefinition c1 = base("c1", "四捨五入", "およその数(1)");
    c1.innerLeft = 60;
    c1.innerTop = 855;
    c1.instructionTops = {1000, 5400, 9000};
    // The three sizes are set apart: with S = 18 the lines are 14 on screen and 17 on paper. The
    // restyle offset repeats the -4, so that the Font button keeps the relation the load set up.
    c1.instructionOffset = -4;
    c1.printInstructionOffset = -1;
    // Rows 4 and 7 are the first rows of the second and third groups in c1::Rows(). If the groups
    // there change, these numbers and the Tops above must follow.
    c1.printFurtherLines = {{"mondai2", QPointF(10, 112), 4}, {"mondai3", QPointF(10, 176), 7}};
    c1.restyle.offset = -4;
    t.push_back(c1);

    KindDefinition c2 = twoOperand("c2", "がい数のたし算・ひき算", "およその数(2)", 120);
    // Overrides what twoOperand set or left at its default; the remaining fields, such as the S +
    // 2 size, stay.
    c2.innerTop = 855;
    c2.instructionTops = {1000, 6800};
    c2.printFurtherLines = {{"mondai2", p135}};
    t.push_back(c2);

    KindDefinition d1 = base("d1", "かっこを使った式", "式と計算（１）");
    d1.innerLeft = 60;
    d1.innerTop = 855;
    d1.instructionTops = {1000, 6800};
    d1.printFurtherLines = {{"mondai2", p135}};
    t.push_back(d1);

    KindDefinition d2 = base("d2", "かけ算・わり算の混じった計算", "式と計算（２）");
    d2.innerLeft = 60;
    d2.innerTop = 855;
    d2.instructionTops = {1000};
    t.push_back(d2);

    t.push_back(twoOperand("e1", "小数のたし算", "小数（１）", 720));
    t.push_back(twoOperand("e2", "小数のひき算", "小数（２）", 720));
    t.push_back(twoOperand("e3", "混合問題", "小数（３）", 720));
    t.push_back(twoOperand("h1", "小数のかけ算", "小数（４）", 720));
    t.push_back(twoOperand("h2", "小数のわり算（あまりなし）", "小数（５）", 720));
    KindDefinition h3 = twoOperand("h3", "小数のわり算（あまりあり）", "小数（６）", 840);
    // Two lines replace the single one from twoOperand, and both sizes are lowered: S - 3 on
    // screen, S - 2 on paper.
    h3.instructionTops = {900, 6600};
    h3.instructionOffset = -3;
    h3.printInstructionOffset = -2;
    h3.printFurtherLines = {{"mondai2", p135}};
    h3.restyle.lines = 1;   // its second line keeps the load's font
    t.push_back(h3);
    t.push_back(twoOperand("h4", "小数のわり算（わりきる）", "小数（７）", 720));

    KindDefinition f1 = base("f1", "単位の変換", "面積の単位");
    f1.midasiLeft = 720;
    f1.instructionTops = {1000};
    f1.printHeadingX = 17;
    f1.printInstructionOffset = 0;
    t.push_back(f1);

    t.push_back(fraction("g1", "仮分数→帯分数", "分数（１）"));
    KindDefinition g2 = fraction("g2", "帯分数→仮分数", "分数（２）");
    g2.answerLeft = 8655;
    t.push_back(g2);
    // The three arrays are read by the same index, so an entry added to one needs its partner in
    // the others and a higher loop limit.
    const char* codes[] = {"g3", "g4", "g5"};
    const char* captions[] = {"分数のたし算", "分数のひき算", "混合問題"};
    const char* headings[] = {"分数（３）", "分数（４）", "分数（５）"};
    for (int i = 0; i < 3; ++i) {
        KindDefinition g = fraction(codes[i], captions[i], headings[i]);
        g.regenerateTop = 1815;
        // Index 0 is g3, the only kind whose buttons are silent.
        if (i == 0) {
            g.answerLeft = 8655;
            g.silentButtons = true;
        }
        t.push_back(g);
    }
    return t;
}

} // namespace

const std::vector<KindDefinition>& AllKindDefinitions()
{
    // Built on the first call and constant from then on, so references and pointers into it, such
    // as those from FindKindDefinition, stay valid while the program runs.
    static const std::vector<KindDefinition> table = makeTable();
    return table;
}

// The code must match exactly, including case: "A1" finds nothing. Callers have to check for
// nullptr before using the result.
const KindDefinition* FindKindDefinition(const QString& code)
{
    for (const KindDefinition& k : AllKindDefinitions())
        if (k.code == code)
            return &k;
    return nullptr;
}
