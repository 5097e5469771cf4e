#include "sheets/expressions/d2_sheet.h"

#include "sheets/expressions/d2_rules.h"
#include "sheets/kind_parts.h"
#include "sheets/signs.h"
#include "sheets/two_operand_page.h"

#include <array>
#include <vector>

namespace {

const QString kOpen = QStringLiteral("(");
const QString kClose = QStringLiteral(")");

// One label of a row layout: its Left on the screen and its x on paper.
struct Place {
    const char* column;
    int left;      // twips
    double x;      // millimetres
};
using Layout = std::vector<Place>;

// a op b op c op d: no expression brackets.
const Layout kOpenLayout{{"LQ", 500, 15}, {"enzan1", 1200, 28}, {"CQ", 1500, 33}, {"enzan2", 2200, 45},
                         {"RQ", 2500, 50}, {"enzan3", 3200, 62}, {"OQ", 3500, 67}};
// (a op b) op (c op d).
const Layout kTwoPairLayout{{"Lkakko", 500, 15}, {"LQ", 600, 18},     {"enzan1", 1200, 30}, {"CQ", 1400, 34},
                            {"Rkakko", 2000, 45}, {"enzan2", 2200, 48}, {"Akakko", 2500, 54}, {"RQ", 2600, 56},
                            {"enzan3", 3200, 66}, {"OQ", 3400, 71},     {"Bkakko", 4000, 83}};
// a op (b op c op d).
const Layout kWideLayout{{"LQ", 500, 15},     {"enzan1", 1200, 27}, {"Lkakko", 1700, 34},
                         {"CQ", 1900, 37},    {"enzan2", 2500, 49}, {"RQ", 2700, 54},
                         {"enzan3", 3300, 66}, {"OQ", 3500, 71},    {"Rkakko", 4000, 83}};
// a op (b op c) op d.
const Layout kMiddleLayout{{"LQ", 500, 15},     {"enzan1", 1200, 27}, {"Lkakko", 1700, 34},
                           {"CQ", 1900, 37},    {"enzan2", 2500, 49}, {"RQ", 2700, 54},
                           {"Rkakko", 3300, 67}, {"enzan3", 3500, 72}, {"OQ", 3700, 77}};
// a op b op (c op d).
const Layout kEndLayout{{"LQ", 500, 15},     {"enzan1", 1200, 27}, {"CQ", 1700, 32},
                        {"enzan2", 2200, 44}, {"Lkakko", 2500, 51}, {"RQ", 2700, 55},
                        {"enzan3", 3300, 67}, {"OQ", 3500, 72},    {"Rkakko", 4000, 83}};

const std::array<const Layout*, kSheetRows> kRowLayouts{&kOpenLayout,   &kOpenLayout, &kOpenLayout, &kOpenLayout,
                                                        &kTwoPairLayout, &kWideLayout, &kMiddleLayout, &kEndLayout,
                                                        &kMiddleLayout, &kWideLayout};

const Place* placeOf(int row, const QString& column)
{
    for (const Place& p : *kRowLayouts[size_t(row)])
        if (column == QLatin1String(p.column))
            return &p;
    return nullptr;
}

// A row label in the design state, at S - 2 on the screen; a row whose
// layout leaves it out keeps its design Left and prints nothing.
RowColumn expressionColumn(const QString& name, const QString& design, int designLeft = 0)
{
    PerRow<int> left = designLeft;
    PerRow<PaperX> x = kNotPrinted;
    for (int i = 0; i < kSheetRows; ++i)
        if (const Place* p = placeOf(i, name)) {
            left[i] = p->left;
            x[i] = p->x;
        }
    RowColumn c = ProblemColumn(name, left, x, LabelDesign{design});
    c.load.rowFontSize = -2;
    return c;
}

// The load writes the expression brackets on the rows whose layout has
// them and empties them on the others.
RowColumn bracketColumn(const QString& name, const QString& text, int designLeft = 0)
{
    RowColumn c = expressionColumn(name, text, designLeft);
    c.load.text = RowColumn::Load::Text::Given;
    for (int i = 0; i < kSheetRows; ++i)
        c.load.given[i] = placeOf(i, name) ? text : QString();
    return c;
}

RowColumn rowFourBracket(const QString& name, const QString& text)
{
    RowColumn c = bracketColumn(name, text);
    c.labels.singleRow = 4;
    c.load.given = text;
    return c;
}

RowPage d2Page()
{
    const QString question = QStringLiteral("question");
    RowColumn ans = AnswerColumn(kAnswerColumn, 5000, 100, LabelDesign{QStringLiteral("兆億万")});
    ans.load.rowFontSize = -2;
    RowPage p;
    // The Font button's order: Akakko and Bkakko right after ans in every row.
    p.columns = {expressionColumn(kLeftOperand, question),
                 expressionColumn(QStringLiteral("enzan1"), signs::kPlus),
                 bracketColumn(QStringLiteral("Lkakko"), kOpen, 1560),
                 expressionColumn(QStringLiteral("CQ"), question),
                 expressionColumn(QStringLiteral("enzan2"), signs::kMinus),
                 expressionColumn(kRightOperand, question),
                 expressionColumn(QStringLiteral("enzan3"), signs::kTimes),
                 expressionColumn(QStringLiteral("OQ"), question),
                 bracketColumn(QStringLiteral("Rkakko"), kClose, 3960),
                 ans,
                 rowFourBracket(QStringLiteral("Akakko"), kOpen),
                 rowFourBracket(QStringLiteral("Bkakko"), kClose),
                 BracketColumn(4500, UsualBracket(), UsualBracket())};
    p.tops = PerRow<int>::even(2000, 1000);
    p.printYs = PerRow<double>::even(45, 20);
    p.printLeftToRight = true;
    p.scrollOrder = {kLeftOperand,          QStringLiteral("enzan1"), QStringLiteral("Lkakko"),
                     QStringLiteral("CQ"),  QStringLiteral("enzan2"), kRightOperand,
                     QStringLiteral("Rkakko"), QStringLiteral("enzan3"), QStringLiteral("OQ"),
                     QStringLiteral("Akakko"), QStringLiteral("Bkakko"), QStringLiteral("kakko"),
                     kAnswerColumn};
    return p;
}

} // namespace

KindEntry D2Kind()
{
    KindWindow w = Window("d2", "かけ算・わり算の混じった計算", "式と計算（２）");
    w.innerLeft = 60;
    w.innerTop = 855;
    using d2::Problem;
    const RowFields<Problem> fields{{kLeftOperand, &Problem::a},          {QStringLiteral("CQ"), &Problem::b},
                                    {kRightOperand, &Problem::c},         {QStringLiteral("OQ"), &Problem::d},
                                    {QStringLiteral("enzan1"), &Problem::op1}, {QStringLiteral("enzan2"), &Problem::op2},
                                    {QStringLiteral("enzan3"), &Problem::op3}};
    return {w,
            {FirstLine(QStringLiteral("☆次の計算をしましょう。"), 0, 2)},
            std::nullopt,
            d2Page(),
            FieldRowRules<Problem>(fields, d2::DrawProblem, [](int i, const Problem& p) {
                return d2::Answer(i, p.a, p.b, p.c, p.d);
            })};
}
