/*
 * Runs poppler's command line tools as child processes and parses what they print. words() turns
 * the bounding-box output into Word records, which find() and findAll() then search in memory,
 * while pageCount() and text() each start a process of their own.
 */
#include "support/pdf.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTextDocumentFragment>

namespace pdf {

namespace {

QByteArray run(const QString& program, const QStringList& args)
{
    QProcess p;
    p.start(program, args);
    // False after 30 s or when the program cannot start; the empty result then becomes no words,
    // page count -1 or empty text.
    if (!p.waitForFinished(30000))
        return {};
    return p.readAllStandardOutput();
}

// A PDF point is 1/72 inch, so 72 points become 25.4 mm.
constexpr double kMmPerPoint = 25.4 / 72.0;

} // namespace

std::vector<Word> words(const QString& file)
{
    const QString out = QString::fromUtf8(run("pdftotext", {"-bbox", file, "-"}));
    static const QRegularExpression re(
        R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)" xMax="([0-9.]+)" yMax="([0-9.]+)">(.*?)</word>)re");
    std::vector<Word> result;
    for (auto it = re.globalMatch(out); it.hasNext();) {
        auto m = it.next();
        Word w;
        w.xMin = m.captured(1).toDouble() * kMmPerPoint;
        w.yMin = m.captured(2).toDouble() * kMmPerPoint;
        w.xMax = m.captured(3).toDouble() * kMmPerPoint;
        w.yMax = m.captured(4).toDouble() * kMmPerPoint;
        // Decodes entities in the markup, so "&amp;" is compared as "&".
        w.text = QTextDocumentFragment::fromHtml(m.captured(5)).toPlainText();
        result.push_back(w);
    }
    return result;
}

// The pointer leads into ws and lasts only while that vector is unchanged.
const Word* find(const std::vector<Word>& ws, const QString& t)
{
    for (const Word& w : ws)
        if (w.text == t)
            return &w;
    return nullptr;
}

std::vector<Word> findAll(const std::vector<Word>& ws, const QString& t)
{
    std::vector<Word> r;
    for (const Word& w : ws)
        if (w.text == t)
            r.push_back(w);
    return r;
}

int pageCount(const QString& file)
{
    const QString info = QString::fromUtf8(run("pdfinfo", {file}));
    static const QRegularExpression re(R"(Pages:\s+(\d+))");
    auto m = re.match(info);
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

QString text(const QString& file)
{
    return QString::fromUtf8(run("pdftotext", {"-layout", file, "-"}));
}

} // namespace pdf
