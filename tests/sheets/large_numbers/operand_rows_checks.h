#pragma once
// Checks shared by the tests of the two operand-row sheets (a2, a3): scripted
// fractions, the scroll rule, and reading a printed PDF back with pdftotext.

#include "worksheet/worksheet_form.h"

#include <QProcess>
#include <QRegularExpression>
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

struct Word {
    QString text;
    double x, y;   // millimetres, top left of the word's box
};

// Every word of the first page, with its place in millimetres.
inline std::vector<Word> pdfWords(const QString& pdf)
{
    QProcess p;
    p.start("pdftotext", {"-bbox", pdf, "-"});
    if (!p.waitForFinished(30000) || p.exitCode() != 0)
        return {};
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(
        R"re(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="[\d.]+" yMax="[\d.]+">([^<]*)</word>)re");
    std::vector<Word> words;
    const double mmPerPt = 25.4 / 72.0;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        auto m = it.next();
        QString text = m.captured(3);
        text.replace("&amp;", "&").replace("&lt;", "<").replace("&gt;", ">");
        words.push_back({text, m.captured(1).toDouble() * mmPerPt, m.captured(2).toDouble() * mmPerPt});
    }
    return words;
}

// The page's origin offset on paper, from the header's "名" printed at (82, 12).
inline std::optional<QPointF> printOrigin(const std::vector<Word>& words)
{
    for (const Word& w : words)
        if (w.text == QStringLiteral("名"))
            return QPointF(w.x - 82, w.y - 12);
    return std::nullopt;
}

// Whether some word with this text starts near (x, y) mm of the printable area;
// slack covers a leading blank that pdftotext drops.
inline bool printedNear(const std::vector<Word>& words, QPointF origin, const QString& text, double x,
                        double y, double slack = 1.0)
{
    for (const Word& w : words) {
        if (w.text != text)
            continue;
        const double wx = w.x - origin.x(), wy = w.y - origin.y();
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

} // namespace rowchecks
