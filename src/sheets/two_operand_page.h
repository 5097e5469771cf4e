#pragma once
// The row shape that most kinds share: left operand, sign, right operand,
// answer bracket and answer on each of ten rows. A kind gives its places and
// texts; a kind with a further column (a2's unit) inserts it.

#include "worksheet/row_page.h"

struct TwoOperandLayout {
    QString sign = QStringLiteral("batu");   // "waru" on b1 and c2
    bool signCentred = true;
    PerRow<int> lqLeft = 1000, signLeft = 2000, rqLeft = 2500;
    int kakkoLeft = 4500, ansLeft = 5000;
    PerRow<int> tops = PerRow<int>::even(2000, 1000);
    PerRow<PaperX> lqX = 30, signX = 40, rqX = 50;
    PerRow<PaperX> ansX = 100;
    PerRow<double> printYs = PerRow<double>::even(45, 20);
    // The window's design state, replaced by every load.
    LabelDesign operandDesign{QStringLiteral("question")};
    LabelDesign signDesign{QStringLiteral("×")};
    LabelDesign answerDesign{QStringLiteral("兆億万"), QStringLiteral("ＤＦＧ教科書体W4")};
    QString bracket = UsualBracket();   // kakko(0), copied to the others by the load
    QString otherBracket;   // kakko(1..9) as designed
    std::vector<QString> scrollOrder;   // empty: LQ, sign, RQ, kakko, ans
};

RowPage TwoOperandPage(const TwoOperandLayout& layout);

// The scroll order of the pages that move both operands before the sign:
// LQ, RQ, the sign, kakko, ans.
std::vector<QString> OperandsThenSign(const QString& sign);

// The product rows that a2 and a3 share: sign and factor places on screen
// and paper, rows at 40 + 20·i mm.
TwoOperandLayout ProductLayout();

// The operands' columns and the sign's, as the kinds' own rows name them.
inline const QString kLeftOperand = QStringLiteral("LQ");
inline const QString kRightOperand = QStringLiteral("RQ");
