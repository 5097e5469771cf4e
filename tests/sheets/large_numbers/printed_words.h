#pragma once
// Reads a printed PDF back as its words and their places in millimetres, with
// pdftotext -bbox (poppler-utils).

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QTextDocumentFragment>
#include <vector>

namespace printed {

struct Word {
    QString text;
    double x;   // left edge, mm from the page's top left corner
    double y;   // top of the line box, mm
};

inline std::vector<Word> words(const QString& pdf)
{
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    p.waitForFinished(30000);
    const QString html = QString::fromUtf8(p.readAllStandardOutput());
    static const QRegularExpression re(
        QStringLiteral("<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"[0-9.]+\" yMax=\"[0-9.]+\">([^<]*)</word>"));
    const double mmPerPoint = 25.4 / 72.0;
    std::vector<Word> out;
    for (auto it = re.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        out.push_back({QTextDocumentFragment::fromHtml(m.captured(3)).toPlainText(),
                       m.captured(1).toDouble() * mmPerPoint, m.captured(2).toDouble() * mmPerPoint});
    }
    return out;
}

// The word with this text nearest to (x, y); nullptr when none is within
// tolerance mm of it.
inline const Word* near(const std::vector<Word>& ws, const QString& text, double x, double y,
                        double tolerance = 3.0)
{
    const Word* best = nullptr;
    double bestDist = tolerance;
    for (const Word& w : ws) {
        if (w.text != text)
            continue;
        const double d = std::max(std::abs(w.x - x), std::abs(w.y - y));
        if (d <= bestDist) {
            best = &w;
            bestDist = d;
        }
    }
    return best;
}

} // namespace printed
