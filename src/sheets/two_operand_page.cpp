/*
 * Turns a two-operand layout into the row page that RowSheet runs. ProductLayout gives a layout
 * that a kind can adjust before TwoOperandPage copies its values into columns and row places.
 */
#include "sheets/two_operand_page.h"

RowPage TwoOperandPage(const TwoOperandLayout& l)
{
    RowPage p;
    RowColumn sign = ProblemColumn(l.sign, l.signLeft, l.signX, l.signDesign);
    if (l.signCentred)
        sign.screen.anchor = PageLabel::Anchor::Centre;
    // This order is also the printing order within a row, unless the page sorts by paper place,
    // and the scroll order when scrollOrder is empty.
    p.columns = {
        ProblemColumn(kLeftOperand, l.lqLeft, l.lqX, l.operandDesign),
        sign,
        ProblemColumn(kRightOperand, l.rqLeft, l.rqX, l.operandDesign),
        BracketColumn(l.kakkoLeft, l.bracket, l.otherBracket),
        AnswerColumn(kAnswerColumn, l.ansLeft, l.ansX, l.answerDesign),
    };
    p.tops = l.tops;
    p.printYs = l.printYs;
    p.scrollOrder = l.scrollOrder;
    return p;
}

std::vector<QString> OperandsThenSign(const QString& sign)
{
    // Each name must match a column of the page, or RowSheet::build throws.
    return {kLeftOperand, kRightOperand, sign, QStringLiteral("kakko"), kAnswerColumn};
}

TwoOperandLayout ProductLayout()
{
    TwoOperandLayout l;
    l.signLeft = 2300;
    l.rqLeft = 2800;
    l.signX = 50;
    l.rqX = 60;
    l.printYs = PerRow<double>::even(40, 20);
    l.otherBracket = QStringLiteral("（　　　　　     　　　　　　　）");
    return l;
}
