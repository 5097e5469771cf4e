#pragma once
// Reads a printed PDF back with poppler's tools: the words with their boxes
// in millimetres from the page's top left corner, and the page count.
#include <QString>
#include <vector>

namespace pdf {

struct Word {
    QString text;
    double xMin, yMin, xMax, yMax;   // millimetres
};

// Every word of every page, in the order pdftotext gives them.
std::vector<Word> words(const QString& file);
// The first word whose text is exactly t; nullptr when none.
const Word* find(const std::vector<Word>& ws, const QString& t);
// All words whose text is exactly t.
std::vector<Word> findAll(const std::vector<Word>& ws, const QString& t);
int pageCount(const QString& file);
// The whole text as pdftotext lays it out (for quick "contains" checks).
QString text(const QString& file);

} // namespace pdf
