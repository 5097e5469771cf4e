#pragma once
// The answer brackets and answer labels in the design state that most kinds
// share. Only kakko(0)'s caption and font matter: the load copies them to the
// other nine.
#include <QString>

class WorksheetForm;

// kakko(0) with the bracket in "ＭＳ ゴシック" 18, kakko(1..9) with the
// design's placeholder in "ＭＳ Ｐゴシック" 14.25.
void AddDesignBrackets(WorksheetForm& form, const QString& first, const QString& others);
// ans(0..9) with the design caption "兆億万" at 9.75 points.
void AddDesignAnswers(WorksheetForm& form, const QString& fontName);
