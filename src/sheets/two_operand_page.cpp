/*
 * Turns a TwoOperandLayout into the general RowPage: five columns from its places and designs, the
 * rest copied across.
 */
#include "sheets/two_operand_page.h"

RowPage TwoOperandPage(const TwoOperandLayout& l)
{
    RowPage p;
    // Made ahead of the list, because its anchor must be set before the list copies it.
    RowColumn sign = ProblemColumn(l.sign, l.signLeft, l.signX, l.signDesign);
    if (l.signCentred)
        sign.anchor = PageLabel::Anchor::Centre;
    p.columns = {
        ProblemColumn(QStringLiteral("LQ"), l.lqLeft, l.lqX, l.operandDesign),
        sign,
        ProblemColumn(QStringLiteral("RQ"), l.rqLeft, l.rqX, l.operandDesign),
        BracketColumn(l.kakkoLeft, l.bracket, l.otherBracket),
        AnswerColumn(QStringLiteral("ans"), l.ansLeft, l.ansX, l.answerDesign),
    };
    p.tops = l.tops;
    p.printYs = l.printYs;
    p.scrollOrder = l.scrollOrder;
    p.instructions = l.instructions;
    p.instructionDesign = l.instructionDesign;
    return p;
}

// The sign passed in must be the layout's own sign name.
std::vector<QString> OperandsThenSign(const QString& sign)
{
    return {QStringLiteral("LQ"), QStringLiteral("RQ"), sign, QStringLiteral("kakko"), QStringLiteral("ans")};
}
