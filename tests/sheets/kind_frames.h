#pragma once
// What every worksheet window shares, kind by kind, written out by hand:
// the page elements that scrolling moves with their load Tops, the labels
// the Font button restyles and those it leaves alone, and the printed page
// (every text and line after the header, its place and size).

#include "sheets/fractions/fraction_scripts.h"
#include "support/doubles.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <vector>

namespace frames {

using Tops = std::array<double, 10>;

// Row Tops in twips.
constexpr Tops kEvenTops = {2000, 3000, 4000, 5000, 6000, 7000, 8000, 9000, 10000, 11000};
constexpr Tops kSplitTops = {1500, 2500, 3500, 4500, 5500, 7300, 8300, 9300, 10300, 11300};
constexpr Tops kLowSplitTops = {1700, 2700, 3700, 4700, 5700, 7500, 8500, 9500, 10500, 11500};
constexpr Tops kC1Tops = {1500, 2400, 3300, 4200, 6000, 6900, 7800, 9600, 10500, 11400};

// Row ys on paper, in millimetres.
constexpr Tops kEvenYs = {45, 65, 85, 105, 125, 145, 165, 185, 205, 225};
constexpr Tops kHighEvenYs = {40, 60, 80, 100, 120, 140, 160, 180, 200, 220};
constexpr Tops kSplitYs = {45, 63, 81, 99, 117, 150, 168, 186, 204, 222};
constexpr Tops kA1Ys = {40, 58, 76, 94, 112, 145, 163, 181, 199, 217};
constexpr Tops kC1Ys = {40, 58, 76, 94, 122, 140, 158, 186, 204, 222};

// ---- Scrolling ----

struct Element {
    QString name;   // "mondai1", "Q(3)"
    double top;     // its Top after the load, from which the scroll value is taken
};

struct Scroll {
    std::vector<Element> elements;
    bool ordered = false;   // whether the order of the moves is pinned too
    QPoint command2{}, scrollBar{};   // where they stand in pixels, when pinned
};

inline QString element(const QString& array, int i) { return QString("%1(%2)").arg(array).arg(i); }

// The four header elements, then the instruction lines.
inline std::vector<Element> header(std::vector<Element> lines)
{
    std::vector<Element> e{{"midasi", 120}, {"wakul", 0}, {"wakus", 0}, {"sname", 120}};
    e.insert(e.end(), lines.begin(), lines.end());
    return e;
}

// Each array's ten elements in turn, at the row Tops plus dy.
inline void addArrays(std::vector<Element>& e, const QStringList& arrays, const Tops& tops, double dy = 0,
                      int first = 0)
{
    for (const QString& a : arrays)
        for (int i = 0; i < 10; ++i)
            e.push_back({element(a, first + i), tops[size_t(i)] + dy});
}

inline Scroll rowsBelow(std::vector<Element> lines, const QStringList& arrays, const Tops& tops,
                        bool ordered = false)
{
    Scroll s{header(std::move(lines)), ordered};
    addArrays(s.elements, arrays, tops);
    return s;
}

// ---- The Font button ----

// A label, or the ten elements of an array from first on, after the Font
// button: in the chosen font, or keeping the family it had (and the font it
// showed) before the click: a design font, or kLoadFont.
struct FontPin {
    QString name;
    bool array;
    int first;
    bool chosen;
    QString family;   // the kept family when not chosen
    double size;
};

// The font that mondai1 reported after the load, which its rows took.
const QString kLoadFont;

inline std::vector<FontPin> chosen(const QStringList& names, double size, bool arrays = true)
{
    std::vector<FontPin> p;
    for (const QString& n : names)
        p.push_back({n, arrays, 0, true, {}, size});
    return p;
}
inline FontPin kept(const QString& name, const QString& family, double size, bool array = true, int first = 0)
{
    return {name, array, first, false, family, size};
}

enum class Anchor { Left, Centre, Right };

// A place that the Font button and the answers written after it keep.
struct Held {
    QString name;   // an element name
    Anchor anchor;
    double twips;
};

inline std::vector<Held> heldInEveryRow(const QString& array, Anchor a, double twips)
{
    std::vector<Held> h;
    for (int i = 0; i < 10; ++i)
        h.push_back({element(array, i), a, twips});
    return h;
}

struct FontCase {
    QString loadFont;   // UserFontName when the window loads
    QString chosen;
    double chosenSize;
    int stored;         // UserFontSize after the click
    std::vector<FontPin> pins;
    std::vector<Held> held;
    std::vector<std::pair<QString, double>> nextLoad;   // sizes of the window's next load
};

// ---- The printed page ----

constexpr unsigned kAllRows = 0x3FF;
constexpr unsigned kRows0to4 = 0x1F;
constexpr unsigned kRows5to9 = 0x3E0;
inline constexpr unsigned rowsBit(int i) { return 1u << i; }

// One item of a printed row: the caption of a label (element row + first,
// or a single label), or a fixed text, at x (wideX when the caption's value
// is 10 or more), dy below the row's y, at S + size; or a line of pen width
// 2 from x to x2, left out while its label is empty when whenCaptioned.
struct Item {
    QString label;
    QString fixed;
    double x;
    double dy = 0;
    int size = 0;
    unsigned rows = kAllRows;
    double wideX = -1;
    int first = 0;
    bool single = false;
    bool line = false;
    double x2 = 0;
    bool whenCaptioned = false;
};

inline Item caption(const QString& label, double x, int size = 0, unsigned rows = kAllRows, double dy = 0)
{
    Item it;
    it.label = label;
    it.x = x;
    it.size = size;
    it.rows = rows;
    it.dy = dy;
    return it;
}
inline Item single(const QString& label, double x, unsigned rows)
{
    Item it = caption(label, x, 0, rows);
    it.single = true;
    return it;
}
inline Item fixedText(const QString& text, double x, int size = 0, unsigned rows = kAllRows, double dy = 0)
{
    Item it = caption(QString(), x, size, rows, dy);
    it.fixed = text;
    return it;
}
// The paper bracket: "（" at 90 and "）" at 150 on the row's y.
inline std::vector<Item> brackets() { return {fixedText("（", 90), fixedText("）", 150)}; }
inline Item wide(Item it, double wideX)
{
    it.wideX = wideX;
    return it;
}
inline Item bar(const QString& label, int first, double x, double x2, bool whenCaptioned)
{
    Item it;
    it.label = label;
    it.first = first;
    it.x = x;
    it.x2 = x2;
    it.dy = 3;
    it.line = true;
    it.whenCaptioned = whenCaptioned;
    return it;
}

struct Instruction {
    QString label;
    int beforeRow;
    double y;   // x is always 10
};

struct PrintCase {
    PrintCase(double headingX, int instructionSize, std::vector<Instruction> lines, const Tops& ys,
              std::vector<Item> problem, std::vector<Item> answer, int printSize = 18)
        : headingX(headingX), instructionSize(instructionSize), lines(std::move(lines)), ys(ys),
          problem(std::move(problem)), answer(std::move(answer)), printSize(printSize)
    {
    }
    double headingX;
    int instructionSize;   // offset from S
    std::vector<Instruction> lines;
    Tops ys;
    std::vector<Item> problem;   // in the order printed, each in the rows it covers
    std::vector<Item> answer;
    int printSize = 18;          // S when the page loads and prints
    std::function<void(doubles::ScriptedRandom&)> script;   // draws for the load, when the page depends on them
    std::array<int, 2> lineCount{0, 0};   // lines after the header, unanswered and answered, for the script
};

inline std::vector<Item> join(std::vector<Item> a, const std::vector<Item>& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

inline std::vector<Instruction> firstLine() { return {{"mondai1", 0, 30}}; }
inline std::vector<Instruction> twoLines(double y2 = 135) { return {{"mondai1", 0, 30}, {"mondai2", 5, y2}}; }

// ---- One kind ----

struct KindFrame {
    QString code;
    Scroll scroll;
    FontCase font;
    PrintCase print;
};

// The two-operand rows: left number, sign, right number, bracket, answer at 100.
inline PrintCase operandRows(double headingX, int instructionSize, std::vector<Instruction> lines, const Tops& ys,
                             double lq, const QString& sign, double signX, double rq)
{
    return {headingX, instructionSize, std::move(lines), ys,
            join({caption("LQ", lq), caption(sign, signX), caption("RQ", rq)}, brackets()),
            {caption("ans", 100)}};
}

inline std::vector<FontPin> operandFonts(const QStringList& singles, const QStringList& arrays, double size,
                                         const QString& bracketFamily = "ＭＳ ゴシック")
{
    std::vector<FontPin> p = chosen(singles, size, false);
    for (const FontPin& a : chosen(arrays, size))
        p.push_back(a);
    p.push_back(kept("kakko", bracketFamily, 18));
    return p;
}

inline KindFrame division(const QString& code, double lq, double signX, double rq)
{
    const bool b1 = code == "b1";
    const QString sign = b1 ? "waru" : "batu";
    return {code,
            rowsBelow(b1 ? std::vector<Element>{{"mondai1", 1000}, {"mondai2", 6800}}
                         : std::vector<Element>{{"mondai1", 1000}},
                      {"LQ", "RQ", sign, "kakko", "ans"}, b1 ? kLowSplitTops : kEvenTops, code == "b2"),
            {"ＭＳ 明朝", "IPAGothic", 20, 20,
             operandFonts(b1 ? QStringList{"mondai1", "mondai2"} : QStringList{"mondai1"}, {"LQ", sign, "RQ", "ans"}, 20),
             {}, {}},
            {10, 2, b1 ? twoLines() : firstLine(), b1 ? kSplitYs : kEvenYs,
             join({caption("LQ", lq), fixedText("÷", signX), caption("RQ", rq)}, brackets()), {caption("ans", 100)}}};
}

inline KindFrame decimal(const QString& code, double lq)
{
    std::vector<Held> held = heldInEveryRow("batu", Anchor::Centre, 2000);
    for (const Held& h : heldInEveryRow("LQ", Anchor::Left, 800))
        held.push_back(h);
    held.push_back({"ans(0)", Anchor::Left, 5000});
    return {code,
            rowsBelow({{"mondai1", 1000}}, {"LQ", "RQ", "batu", "kakko", "ans"}, kEvenTops, true),
            {"ＭＳ 明朝", "IPAGothic", 28, 28, operandFonts({"mondai1"}, {"LQ", "batu", "RQ", "ans"}, 28), held, {}},
            operandRows(10, 2, firstLine(), kEvenYs, lq, "batu", 40, 50)};
}

// The fraction windows' page elements: the stacked fractions' parts stand
// 200 above and below the row's baseline, the bars 50 above it.
inline Scroll fractionElements(const QString& code)
{
    Scroll s{header({{"mondai1", 1000}}), false};
    auto add = [&](const QString& a, double dy, int first = 0) { addArrays(s.elements, {a}, kEvenTops, dy, first); };
    if (code != "g1")
        add("obi", 0);
    add("bar", -50);
    add("bunsi", -200);
    add("bunbo", 200);
    if (code >= QLatin1String("g3")) {
        add("tasu", 0);
        add("Robi", 0);
        add("Rbar", -50);
        add("Rbunsi", -200);
        add("Rbunbo", 200);
    }
    add("kakko", 0);
    if (code != "g2")
        add("ans", 0);
    add("bar", -50, 10);
    add("ansbunsi", -200);
    add("ansbunbo", 200);
    return s;
}

inline FontCase fractionFonts(const QString& code)
{
    FontCase f{"ＭＳ 明朝", "IPAPGothic", 16, 16, chosen({"mondai1"}, 16, false), {}, {}};
    QStringList restyled{"bunsi", "bunbo", "ansbunsi", "ansbunbo"};
    if (code != "g2")
        restyled << "ans";
    for (const FontPin& p : chosen(restyled, 16))
        f.pins.push_back(p);
    f.pins.push_back(kept("bar", kLoadFont, 22));
    f.pins.push_back(kept("bar", kLoadFont, 22, true, 10));
    f.pins.push_back(kept("kakko", "ＭＳ ゴシック", 18));
    if (code != "g1")
        f.pins.push_back(kept("obi", kLoadFont, 18));
    if (code >= QLatin1String("g3")) {
        for (const char* a : {"tasu", "Robi", "Rbunsi", "Rbunbo"})
            f.pins.push_back(kept(a, kLoadFont, 18));
        f.pins.push_back(kept("Rbar", kLoadFont, 24));
    }
    return f;
}

// Numerator 5 above the row, denominator 4 below it, bars 3 below it.
inline PrintCase fractionPage(const QString& code)
{
    PrintCase p{17, 0, firstLine(), kEvenYs, {}, {}, 20};
    const auto up = [](const QString& a, double x) { return caption(a, x, 0, kAllRows, -5); };
    const auto down = [](const QString& a, double x) { return caption(a, x, 0, kAllRows, 4); };
    if (code == "g1") {
        p.problem = {wide(up("bunsi", 28), 26), bar("bar", 0, 25, 35, false), down("bunbo", 28)};
        p.answer = {up("ansbunsi", 110), wide(caption("ans", 103), 100), bar("bar", 10, 108, 116, true),
                    down("ansbunbo", 110)};
        p.script = fractiontest::scriptG1;
        p.lineCount = {10, 14};
    } else if (code == "g2") {
        p.problem = {up("bunsi", 35), caption("obi", 28), bar("bar", 0, 33, 42, false), down("bunbo", 35)};
        p.answer = {wide(up("ansbunsi", 103), 101), bar("bar", 10, 100, 110, false), down("ansbunbo", 103)};
        p.script = fractiontest::scriptG2;
        p.lineCount = {10, 20};
    } else {
        p.problem = {caption("obi", 20),         up("bunsi", 28),       bar("bar", 0, 25, 35, code != "g3"),
                     down("bunbo", 28),          caption("tasu", 38),   caption("Robi", 43),
                     up("Rbunsi", 51),           bar("Rbar", 0, 48, 58, false), down("Rbunbo", 51)};
        p.answer = {wide(caption("ans", 103), 100), up("ansbunsi", 110), bar("bar", 10, 108, 116, true),
                    down("ansbunbo", 110)};
        if (code == "g3") {
            p.script = fractiontest::scriptG3;
            p.lineCount = {20, 27};
        } else if (code == "g4") {
            p.script = fractiontest::scriptG4;
            p.lineCount = {16, 25};
        } else {
            p.script = fractiontest::scriptG5;
            p.lineCount = {18, 23};
        }
    }
    p.problem = join(p.problem, brackets());
    return p;
}

inline std::vector<KindFrame> kinds()
{
    std::vector<KindFrame> k;

    // a1: numbers to read, then readings to write, brackets below the problems.
    {
        Scroll s{header({{"mondai1", 1000}, {"mondai2", 6800}}), false};
        addArrays(s.elements, {"Q"}, kSplitTops);
        addArrays(s.elements, {"kakko"}, kSplitTops, 400);
        addArrays(s.elements, {"ans"}, kSplitTops, 450);
        FontCase f{"ＭＳ ゴシック", "ＭＳ 明朝", 20, 20, chosen({"mondai1", "mondai2"}, 20, false), {}, {{"Q(0)", 14}}};
        f.pins.push_back(chosen({"Q"}, 20)[0]);
        f.pins.push_back(kept("ans", kLoadFont, 12));
        f.pins.push_back(kept("kakko", "ＭＳ Ｐゴシック", 14.25));
        PrintCase p{10, 2, twoLines(), kA1Ys,
                    {caption("Q", 15, 0, kRows0to4), fixedText("（", 15, 0, kRows0to4, 9),
                     fixedText("）", 150, 0, kRows0to4, 9), caption("Q", 15, -5, kRows5to9),
                     fixedText("（", 15, -5, kRows5to9, 9), fixedText("）", 150, -5, kRows5to9, 9)},
                    {caption("ans", 25, -5, kRows0to4, 9), caption("ans", 20, -5, kRows5to9, 9)}};
        k.push_back({"a1", s, f, p});
    }
    k.push_back({"a2", rowsBelow({{"mondai1", 1000}}, {"LQ", "kurai", "RQ", "batu", "kakko", "ans"}, kEvenTops),
                 {"ＭＳ 明朝", "ＭＳ Ｐゴシック", 21.5, 22,
                  operandFonts({"mondai1"}, {"LQ", "kurai", "batu", "RQ", "ans"}, 22), {}, {}},
                 {10, 2, firstLine(), kHighEvenYs,
                  join({caption("LQ", 22), caption("kurai", 40), caption("batu", 50), caption("RQ", 60)}, brackets()),
                  {caption("ans", 100)}, 14}});
    {
        PrintCase p = operandRows(10, 2, firstLine(), kHighEvenYs, 30, "batu", 50, 60);
        p.printSize = 12;
        k.push_back({"a3", rowsBelow({{"mondai1", 1000}}, {"LQ", "RQ", "batu", "kakko", "ans"}, kEvenTops),
                     {"ＭＳ 明朝", "ＭＳ Ｐゴシック", 21.5, 22,
                      operandFonts({"mondai1"}, {"LQ", "batu", "RQ", "ans"}, 22), {}, {}},
                     p});
    }

    k.push_back(division("b1", 25, 40, 50));
    k.push_back(division("b2", 30, 40, 50));
    k.push_back(division("b3", 30, 45, 55));
    for (const char* code : {"b4", "b5", "b6"})
        k.push_back(division(code, 30, 50, 60));

    // c1: three blocks of rows under three instruction lines, each S - 4 on
    // screen and S - 1 on paper.
    {
        FontCase f{"ＭＳ 明朝", "ＭＳ ゴシック", 20, 20,
                   operandFonts({"mondai1", "mondai2", "mondai3"}, {"Q", "ans"}, 20), {}, {}};
        for (int m = 0; m < 3; ++m)
            f.pins[size_t(m)].size = 16;
        k.push_back({"c1",
                     rowsBelow({{"mondai1", 1000}, {"mondai2", 5400}, {"mondai3", 9000}}, {"Q", "kakko", "ans"}, kC1Tops),
                     f,
                     {10, -1, {{"mondai1", 0, 30}, {"mondai2", 4, 112}, {"mondai3", 7, 176}}, kC1Ys,
                      join({caption("Q", 15)}, brackets()), {caption("ans", 100)}}});
    }
    k.push_back({"c2", rowsBelow({{"mondai1", 1000}, {"mondai2", 6800}}, {"LQ", "waru", "RQ", "kakko", "ans"}, kLowSplitTops),
                 {"ＭＳ 明朝", "ＭＳ ゴシック", 20, 20,
                  operandFonts({"mondai1", "mondai2"}, {"LQ", "waru", "RQ", "ans"}, 20), {}, {}},
                 operandRows(10, 2, twoLines(), kSplitYs, 23, "waru", 50, 60)});

    // d1: rows 8 and 9 open with the bracket.
    {
        const QStringList arrays{"LQ", "enzan1", "Lkakko", "CQ", "enzan2", "RQ", "Rkakko"};
        const double first[] = {20, 32, 39, 46, 58, 65, 77};
        const double second[] = {25, 39, 20, 46, 63, 72, 58};
        std::vector<Item> row;
        for (int c = 0; c < 7; ++c)
            row.push_back(caption(arrays[c], first[c], 0, kAllRows & ~(rowsBit(8) | rowsBit(9))));
        for (int c = 0; c < 7; ++c)
            row.push_back(caption(arrays[c], second[c], 0, rowsBit(8) | rowsBit(9)));
        FontCase f{"ＭＳ 明朝", "ＭＳ Ｐゴシック", 21.5, 22,
                   operandFonts({"mondai1", "mondai2"}, QStringList(arrays) << "ans", 22), {},
                   {{"CQ(4)", 20}, {"mondai2", 22}}};
        Scroll s = rowsBelow({{"mondai1", 1000}, {"mondai2", 6800}}, QStringList(arrays) << "kakko" << "ans",
                             kLowSplitTops, true);
        s.command2 = {576, 80};
        s.scrollBar = {560, 0};
        k.push_back({"d1", s, f, {10, 2, twoLines(), kSplitYs, join(row, brackets()), {caption("ans", 100)}}});
    }

    // d2: five row layouts; row 4's second pair of brackets is two single labels.
    {
        Scroll s{header({{"mondai1", 1000}}), true};
        addArrays(s.elements, {"LQ", "enzan1", "Lkakko", "CQ", "enzan2", "RQ", "Rkakko", "enzan3", "OQ"}, kEvenTops);
        s.elements.push_back({"Akakko", 6000});
        s.elements.push_back({"Bkakko", 6000});
        addArrays(s.elements, {"kakko", "ans"}, kEvenTops);
        const QStringList arrays{"LQ", "enzan1", "Lkakko", "CQ", "enzan2", "RQ", "enzan3", "OQ", "Rkakko", "ans"};
        FontCase f{"ＭＳ 明朝", "IPAGothic", 20, 20, operandFonts({"mondai1", "Akakko", "Bkakko"}, arrays, 20),
                   {{"OQ(6)", Anchor::Left, 3700}}, {}};
        const unsigned open = kRows0to4 & ~rowsBit(4);
        const unsigned wideRows = rowsBit(5) | rowsBit(9);
        const unsigned middle = rowsBit(6) | rowsBit(8);
        const unsigned end = rowsBit(7);
        const unsigned pair = rowsBit(4);
        std::vector<Item> row = {
            caption("LQ", 15, 0, open), caption("enzan1", 28, 0, open), caption("CQ", 33, 0, open),
            caption("enzan2", 45, 0, open), caption("RQ", 50, 0, open), caption("enzan3", 62, 0, open),
            caption("OQ", 67, 0, open),
            caption("Lkakko", 15, 0, pair), caption("LQ", 18, 0, pair), caption("enzan1", 30, 0, pair),
            caption("CQ", 34, 0, pair), caption("Rkakko", 45, 0, pair), caption("enzan2", 48, 0, pair),
            single("Akakko", 54, pair), caption("RQ", 56, 0, pair), caption("enzan3", 66, 0, pair),
            caption("OQ", 71, 0, pair), single("Bkakko", 83, pair),
            caption("LQ", 15, 0, wideRows), caption("enzan1", 27, 0, wideRows), caption("Lkakko", 34, 0, wideRows),
            caption("CQ", 37, 0, wideRows), caption("enzan2", 49, 0, wideRows), caption("RQ", 54, 0, wideRows),
            caption("enzan3", 66, 0, wideRows), caption("OQ", 71, 0, wideRows), caption("Rkakko", 83, 0, wideRows),
            caption("LQ", 15, 0, middle), caption("enzan1", 27, 0, middle), caption("Lkakko", 34, 0, middle),
            caption("CQ", 37, 0, middle), caption("enzan2", 49, 0, middle), caption("RQ", 54, 0, middle),
            caption("Rkakko", 67, 0, middle), caption("enzan3", 72, 0, middle), caption("OQ", 77, 0, middle),
            caption("LQ", 15, 0, end), caption("enzan1", 27, 0, end), caption("CQ", 32, 0, end),
            caption("enzan2", 44, 0, end), caption("Lkakko", 51, 0, end), caption("RQ", 55, 0, end),
            caption("enzan3", 67, 0, end), caption("OQ", 72, 0, end), caption("Rkakko", 83, 0, end),
        };
        k.push_back({"d2", s, f, {10, 2, firstLine(), kEvenYs, join(row, brackets()), {caption("ans", 100)}}});
    }

    k.push_back(decimal("e1", 20));
    k.push_back(decimal("e2", 20));
    k.push_back(decimal("e3", 20));

    // f1: quantity and target unit end on their Lefts.
    {
        std::vector<Held> held = heldInEveryRow("Q", Anchor::Right, 1800);
        for (const Held& h : heldInEveryRow("ChgUnit", Anchor::Right, 3500))
            held.push_back(h);
        for (const Held& h : heldInEveryRow("Unit", Anchor::Left, 2000))
            held.push_back(h);
        k.push_back({"f1",
                     rowsBelow({{"mondai1", 1000}}, {"Q", "Unit", "Lkakko", "ChgUnit", "Rkakko", "kakko", "ans"},
                               kEvenTops, true),
                     {"ＭＳ 明朝", "IPAGothic", 28, 28,
                      operandFonts({"mondai1"}, {"Q", "Unit", "Lkakko", "ChgUnit", "Rkakko", "ans"}, 28), held, {}},
                     {17, 0, firstLine(), kEvenYs,
                      join({caption("Q", 26), caption("Unit", 50), fixedText("（", 60), caption("ChgUnit", 68),
                            fixedText("）", 78)},
                           brackets()),
                      {caption("ans", 100)}}});
    }

    k.push_back(decimal("h1", 20));
    k.push_back(decimal("h2", 20));
    // h3: mondai2 keeps the load's font on screen; the first block's answers stand at 97.
    {
        std::vector<FontPin> pins = operandFonts({"mondai1"}, {"LQ", "batu", "RQ", "ans"}, 22);
        pins.push_back(kept("mondai2", "ＭＳ 明朝", 15, false));
        PrintCase p = operandRows(10, -2, {{"mondai1", 0, 30}, {"mondai2", 5, 135}}, kSplitYs, 20, "batu", 40, 50);
        p.problem[1] = fixedText("÷", 40);
        p.answer = {caption("ans", 97, 0, kRows0to4), caption("ans", 100, 0, kRows5to9)};
        k.push_back({"h3", rowsBelow({{"mondai1", 900}, {"mondai2", 6600}}, {"LQ", "RQ", "batu", "kakko", "ans"}, kSplitTops, true),
                     {"ＭＳ 明朝", "IPAGothic", 22, 22, pins, {}, {}}, p});
    }
    k.push_back(decimal("h4", 22));

    for (const char* code : {"g1", "g2", "g3", "g4", "g5"})
        k.push_back({code, fractionElements(code), fractionFonts(code), fractionPage(code)});
    return k;
}

} // namespace frames
