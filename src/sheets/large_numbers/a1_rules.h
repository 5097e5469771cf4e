#pragma once
// The rules of worksheet a1, reading and writing numbers of nine to sixteen
// digits: the digit table keta, the draws, the kanji reading and the numeral
// text. Sixteen digits are more than a double holds exactly, so a number lives
// only as its digits, never as a floating value.

#include <QString>
#include <QtGlobal>
#include <array>

namespace a1 {

inline constexpr int kPlaces = 16;   // place 0 is the ones place, place p is 10^p
inline constexpr int kRows = 10;

// The digits of one row by place.
using RowDigits = std::array<qint16, kPlaces>;

// keta(p, r): the digit at place p of row r.
class Keta {
public:
    qint16& operator()(int place, int row) { return rows_[row][place]; }
    qint16 operator()(int place, int row) const { return rows_[row][place]; }
    const RowDigits& row(int r) const { return rows_[r]; }
    void clear();

private:
    std::array<RowDigits, kRows> rows_{};
};

// The table lives for the whole run, outside any window: a load fills it and
// the Answer button reads it.
Keta& keta();

// The top place of each row: rows of 9, 12, 15, 13, 16, 11, 16, 10, 14 and 16 digits.
int TopPlace(int row);
// Rows 0 to 4 show the number in digits and ask for the reading; rows 5 to 9
// the other way round.
bool ShowsNumeral(int row);

// The kanji reading of the places top..0: units 十 百 千 inside a group (a
// digit 1 writes the unit alone), 万 億 兆 after a group that holds a digit
// other than 0; no blanks.
QString KanjiReading(const RowDigits& digits, int top);
// One SignedText per digit from the top place down: a blank before each.
QString NumeralText(const RowDigits& digits, int top);

// Draws row r into the table, from the top place down, the top digit redrawn
// while it is 0; returns the caption of Q(r).
QString DrawRow(Keta& table, int row);
// The answer of row r from the table: the reading for rows 0 to 4, the
// numeral for rows 5 to 9.
QString AnswerText(const Keta& table, int row);

} // namespace a1
