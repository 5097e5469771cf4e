#pragma once
// Checks shared by the tests of the two operand-row sheets (a2, a3): scripted
// fractions, row fonts and places.

#include "settings/shared_settings.h"
#include "support/doubles.h"
#include "worksheet/worksheet_form.h"

#include <QtTest>

namespace rowchecks {

// A fraction that makes floor(n·R) exactly k, away from both edges.
inline float fractionFor(int n, int k)
{
    return (static_cast<float>(k) + 0.5f) / static_cast<float>(n);
}

// The largest fraction below 1 the random source can hand back.
constexpr float kTopFraction = 0.99999994f;

// Every row label at its row's Top in the font mondai1 shows at the given
// size, and every bracket kakko(0)'s caption in "ＭＳ ゴシック" 18 at Left 4500.
inline void checkRowFonts(WorksheetForm& form, const QStringList& arrays, double size, const QString& bracket)
{
    for (int i = 0; i < 10; ++i) {
        const double top = 2000 + 1000 * i;
        for (const QString& name : arrays) {
            PageLabel* l = form.at(name, i);
            QCOMPARE(l->top(), top);
            QCOMPARE(l->fontSize(), size);
            QCOMPARE(l->fontName(), form.at("mondai1")->fontName());
        }
        QCOMPARE(form.at("ans", i)->left(), 5000.0);
        PageLabel* kakko = form.at("kakko", i);
        QCOMPARE(kakko->caption(), bracket);
        QCOMPARE(kakko->left(), 4500.0);
        QCOMPARE(kakko->top(), top);
        QCOMPARE(kakko->fontSize(), 18.0);
        QCOMPARE(kakko->font().family(), QStringLiteral("ＭＳ ゴシック"));
    }
}

// The label's text stays centred on x twips.
inline bool centredOn(PageLabel* l, double x)
{
    return l->widthTwips() > 0 && std::abs(l->left() + l->widthTwips() / 2 - x) <= 1;
}

} // namespace rowchecks
