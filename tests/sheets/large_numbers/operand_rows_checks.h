#pragma once
// Checks shared by the tests of the two operand-row sheets (a2, a3): scripted
// fractions, row fonts, the Font button, the scroll rule and the printed rows.

#include "settings/shared_settings.h"
#include "support/doubles.h"
#include "support/pdf.h"
#include "page/print_page.h"
#include "worksheet/worksheet_form.h"

#include <QScrollBar>
#include <QtTest>
#include <memory>
#include <optional>
#include <vector>

namespace rowchecks {

// A fraction that makes floor(n·R) exactly k, away from both edges.
inline float fractionFor(int n, int k)
{
    return (static_cast<float>(k) + 0.5f) / static_cast<float>(n);
}

// The largest fraction below 1 the random source can hand back.
constexpr float kTopFraction = 0.99999994f;

// The page's origin offset on paper, from the header's "名" printed at (82, 12).
inline std::optional<QPointF> printOrigin(const std::vector<pdf::Word>& words)
{
    if (const pdf::Word* w = pdf::find(words, QStringLiteral("名")))
        return QPointF(w->xMin - 82, w->yMin - 12);
    return std::nullopt;
}

// Whether some word with this text starts near (x, y) mm of the printable area;
// slack covers a leading blank that pdftotext drops.
inline bool printedNear(const std::vector<pdf::Word>& words, QPointF origin, const QString& text, double x,
                        double y, double slack = 1.0)
{
    for (const pdf::Word& w : pdf::findAll(words, text)) {
        const double wx = w.xMin - origin.x(), wy = w.yMin - origin.y();
        if (wx > x - 1.0 && wx < x + slack && std::abs(wy - y) < 2.0)
            return true;
    }
    return false;
}

// At the greatest scroll value every row element stands 6400 above its load
// Top and keeps its Left; back at 0 it stands at its load Top again.
inline void checkScrolledRows(WorksheetForm& form, const QStringList& arrays)
{
    std::vector<double> lefts;
    for (const QString& a : arrays)
        for (int i = 0; i < 10; ++i)
            lefts.push_back(form.at(a, i)->left());
    QCOMPARE(form.scrollBar()->maximum(), 6400);
    form.scrollBar()->setValue(6400);
    size_t k = 0;
    for (const QString& a : arrays) {
        for (int i = 0; i < 10; ++i) {
            PageLabel* l = form.at(a, i);
            QCOMPARE(l->top(), 2000.0 + 1000 * i - 6400);
            QCOMPARE(l->left(), lefts[k++]);
        }
    }
    QCOMPARE(form.at("midasi")->top(), -6280.0);
    QCOMPARE(form.at("mondai1")->top(), -5400.0);
    QCOMPARE(form.at("ans", 9)->top(), 4600.0);
    form.scrollBar()->setValue(0);
    for (const QString& a : arrays)
        for (int i = 0; i < 10; ++i)
            QCOMPARE(form.at(a, i)->top(), 2000.0 + 1000 * i);
}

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

// The Font button gives mondai1 and every row label the chosen font at S,
// and leaves the brackets as the load made them.
inline void checkFontButton(doubles::TestServices& services, WorksheetForm& form, const QStringList& arrays)
{
    const QString chosen = QStringLiteral("ＭＳ Ｐゴシック");
    services.fontDialog.next = platform::ChosenFont{chosen, 21.5};
    form.fontClick();
    QCOMPARE(SharedSettings().UserFontSize, qint16(22));
    QCOMPARE(form.at("mondai1")->font().family(), chosen);
    QCOMPARE(form.at("mondai1")->fontSize(), 22.0);
    for (int i = 0; i < 10; ++i) {
        for (const QString& name : arrays) {
            QCOMPARE(form.at(name, i)->font().family(), chosen);
            QCOMPARE(form.at(name, i)->fontSize(), 22.0);
        }
        QCOMPARE(form.at("kakko", i)->font().family(), QStringLiteral("ＭＳ ゴシック"));
        QCOMPARE(form.at("kakko", i)->fontSize(), 18.0);
    }
}

struct PrintColumn {
    double x;
    QString name;   // a label array, or empty for a fixed text
    QString text;   // the fixed text
};

// The rows as recorded for the printer, unanswered and answered: each row's
// items left to right at y 40 + 20·i in UserFontName at S, then the answers
// at x 100, only once the Answer button ran.
inline void checkPrintedRows(WorksheetForm& form, const std::vector<PrintColumn>& columns)
{
    const double size = SharedSettings().UserFontSize;
    for (int answered = 0; answered < 2; ++answered) {
        if (answered)
            form.answer();
        PrintPage page;
        form.printSheet(page);
        std::vector<PrintOp> texts;
        for (const PrintOp& op : page.ops())
            if (op.kind == PrintOp::Kind::Text && op.y >= 40)
                texts.push_back(op);
        QCOMPARE(texts.size(), columns.size() * 10 + (answered ? 10 : 0));
        size_t k = 0;
        for (int i = 0; i < 10; ++i) {
            for (const PrintColumn& c : columns) {
                const PrintOp& op = texts[k++];
                QCOMPARE(op.x, c.x);
                QCOMPARE(op.y, 40.0 + 20 * i);
                QCOMPARE(op.text, c.name.isEmpty() ? c.text : form.at(c.name, i)->caption());
                QCOMPARE(op.fontSize, size);
                QCOMPARE(op.fontName, SharedSettings().UserFontName);
            }
        }
        for (int i = 0; answered && i < 10; ++i) {
            const PrintOp& op = texts[k++];
            QCOMPARE(op.x, 100.0);
            QCOMPARE(op.y, 40.0 + 20 * i);
            QCOMPARE(op.text, form.at("ans", i)->caption());
            QCOMPARE(op.fontSize, size);
        }
    }
}

} // namespace rowchecks
