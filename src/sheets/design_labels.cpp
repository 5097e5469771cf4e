/*
 * Adds the ten bracket labels and ten answer labels to a form with their design captions, fonts
 * and sizes; bracket 0 differs from the other nine in text, font and size.
 */
#include "sheets/design_labels.h"
#include "worksheet/worksheet_form.h"

void AddDesignBrackets(WorksheetForm& form, const QString& first, const QString& others)
{
    for (int i = 0; i < 10; ++i) {
        PageLabel* k = form.addLabel(QStringLiteral("kakko"), i);
        if (i == 0)
            k->setDesign(first, QStringLiteral("ＭＳ ゴシック"), 18);
        else
            k->setDesign(others, QStringLiteral("ＭＳ Ｐゴシック"), 14.25);
    }
}

void AddDesignAnswers(WorksheetForm& form, const QString& fontName)
{
    for (int i = 0; i < 10; ++i)
        form.addLabel(QStringLiteral("ans"), i)->setDesign(QStringLiteral("兆億万"), fontName, 9.75);
}
