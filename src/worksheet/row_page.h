#pragma once
// The page that every worksheet kind stands on: ten rows of labels, described
// as a table of columns. From the table the frame builds the labels in their
// design state, writes their start texts at the load, places them, gives them
// their fonts, scrolls, prints and restyles them; a kind adds only its rules:
// how the ten rows are drawn and how the answers follow from the captions.

#include "page/page_label.h"

#include <QString>
#include <array>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

class PrintPage;
class WorksheetForm;

constexpr int kSheetRows = 10;

// One value per row; a single value stands for every row.
template <typename T>
class PerRow {
public:
    PerRow() { v_.fill(T{}); }
    template <typename U>
        requires std::convertible_to<U, T>
    PerRow(U all)
    {
        v_.fill(T(all));
    }
    template <typename U>
        requires std::convertible_to<U, T>
    PerRow(const PerRow<U>& other)
    {
        for (int i = 0; i < kSheetRows; ++i)
            v_[size_t(i)] = T(other[i]);
    }
    PerRow(std::initializer_list<T> ten)
    {
        if (ten.size() != size_t(kSheetRows))
            throw std::logic_error("a per-row list needs ten values");
        std::copy(ten.begin(), ten.end(), v_.begin());
    }
    // first, first + step, ... for rows 0 to 9.
    static PerRow even(T first, T step)
    {
        PerRow r;
        for (int i = 0; i < kSheetRows; ++i)
            r.v_[size_t(i)] = first + step * static_cast<T>(i);
        return r;
    }
    // Rows 0-4 take a, rows 5-9 take b.
    static PerRow blocks(T a, T b)
    {
        PerRow r;
        for (int i = 0; i < kSheetRows; ++i)
            r.v_[size_t(i)] = i < 5 ? a : b;
        return r;
    }
    const T& operator[](int row) const { return v_[size_t(row)]; }
    T& operator[](int row) { return v_[size_t(row)]; }

private:
    std::array<T, kSheetRows> v_;
};

// A paper x, or none: the row is left out on paper.
using PaperX = std::optional<double>;
inline constexpr PaperX kNotPrinted = std::nullopt;

// What the window's design gives a label before any load.
struct LabelDesign {
    QString caption;
    QString font = QStringLiteral("ＭＳ 明朝");
    double size = 9.75;
};

// What the Font button does to a column.
enum class Restyle {
    NameAndSize,   // the chosen name at S
    SizeOnly,      // only the size, S + RowColumn::FontButton::sizeOffset
    None,
};

struct RowColumn {
    // Which labels: the array `array` (the column's `name` unless set), from
    // element `firstIndex` on row 0, so two columns may share one array
    // (answer bars bar(10) to bar(19) beside the problem bars bar(0) to
    // bar(9)); or, with `singleRow`, one label named `name` on that row.
    // `name` is the column's key in the rows' texts.
    struct Labels {
        QString name;
        QString array;
        int firstIndex = 0;
        std::optional<int> singleRow;
    };
    // Where the labels stand on the screen, in twips.
    struct Screen {
        PerRow<int> left;
        int topOffset = 0;   // below the row's Top
        PageLabel::Anchor anchor = PageLabel::Anchor::Left;
    };
    // The design state: every element, and element 0 where it differs.
    struct Design {
        LabelDesign all;
        std::optional<LabelDesign> first;
    };
    // What the load writes into the labels before the problems are drawn.
    struct Load {
        enum class Text { Emptied, Kept, Given };
        Text text = Text::Emptied;
        PerRow<QString> given;                // Given: the text of each row
        std::optional<int> rowFontSize = 0;   // the row font at S + n; none keeps the design font
    };
    // On paper, in millimetres from the row's y.
    struct Paper {
        bool withAnswers = false;   // printed only once answered, after every row
        PerRow<PaperX> x;           // none leaves the row out
        double dy = 0;
        PerRow<int> sizeOffset = 0;   // S + n
        // A text whose value (TextValue) is 10 or more starts here instead.
        PaperX wideX;
        // A horizontal line from x to endX instead of the text, drawn only
        // while the caption is not empty when whenCaptioned is set.
        struct Line {
            double endX = 0;
            int penWidth = 2;
            bool whenCaptioned = false;
        };
        std::optional<Line> line;
        // The answer bracket: "（" at x and "）" at closeX instead of the text.
        PaperX bracketCloseX;
    };
    struct FontButton {
        Restyle restyle = Restyle::NameAndSize;
        int sizeOffset = 0;   // SizeOnly: S + n
    };

    Labels labels;
    Screen screen;
    Design design;
    Load load;
    Paper paper;
    FontButton fontButton;

    const QString& name() const { return labels.name; }
};

// Column builders for the usual kinds of column.
RowColumn ProblemColumn(QString name, PerRow<int> left, PerRow<PaperX> paperX, LabelDesign design = {});
RowColumn SignColumn(QString name, PerRow<int> left, PerRow<PaperX> paperX, LabelDesign design = {});
RowColumn AnswerColumn(QString name, PerRow<int> left, PerRow<PaperX> paperX, LabelDesign design = {});
// kakko: element 0 carries the bracket text in "ＭＳ ゴシック" 18 that the load
// copies to the others; the others' design is a placeholder. On paper each
// row has "（" at 90 and "）" at 150.
RowColumn BracketColumn(PerRow<int> left, const QString& bracket, const QString& otherDesign);
// The bracket that most kinds' kakko(0) holds: "（", two ideographic spaces,
// four blanks, five ideographic spaces, "）".
QString UsualBracket();

struct RowPage {
    std::vector<RowColumn> columns;   // font order, print order, restyle order
    PerRow<int> tops;                 // twips
    PerRow<double> printYs;           // millimetres
    // Each row's texts go to paper from left to right by their x, not in the
    // columns' order: for pages whose rows place their columns differently.
    bool printLeftToRight = false;
    // The order in which scrolling moves the arrays, by column name; empty:
    // the columns' order.
    std::vector<QString> scrollOrder;
};

// The texts of a sheet's rows by column name: what a draw gives and what an
// answer reads.
class RowTexts {
public:
    QString& at(int row, const QString& column);
    // "" where nothing is set.
    QString operator()(int row, const QString& column) const;
    // The columns set on a row, in the order first set.
    const std::vector<std::pair<QString, QString>>& row(int r) const { return rows_.at(size_t(r)); }

private:
    std::array<std::vector<std::pair<QString, QString>>, kSheetRows> rows_;
};

// A kind's rules: plain functions of plain values.
struct SheetRules {
    std::function<void()> clear;                          // what the load empties besides the labels
    std::function<RowTexts()> draw;                       // the ten problems
    std::function<RowTexts(const RowTexts&)> answer;      // captions -> answer texts
    // The columns the rules read: each must be on the page, checked when the
    // window is built (what they write is checked at the first draw).
    std::vector<QString> reads;
};

// The columns of a kind's own row type: which member each column's caption
// is, so a draw writes and an answer reads them in one shared way.
template <typename Row>
struct Field {
    QString column;
    QString Row::*member;
};
template <typename Row>
using RowFields = std::vector<Field<Row>>;

template <typename Row>
void WriteRow(RowTexts& texts, int row, const RowFields<Row>& fields, const Row& r)
{
    for (const Field<Row>& f : fields)
        texts.at(row, f.column) = r.*f.member;
}

template <typename Row>
Row ReadRow(const RowTexts& texts, int row, const RowFields<Row>& fields)
{
    Row r{};
    for (const Field<Row>& f : fields)
        r.*f.member = texts(row, f.column);
    return r;
}

template <typename Row>
std::vector<QString> ColumnsOf(const RowFields<Row>& fields)
{
    std::vector<QString> names;
    for (const Field<Row>& f : fields)
        names.push_back(f.column);
    return names;
}

inline const QString kAnswerColumn = QStringLiteral("ans");

// The rules of a sheet whose rows are the kind's own Row values: drawn as a
// whole (drawSheet), written through the fields, read back from the captions
// and answered row by row into "ans".
template <typename Row>
SheetRules FieldRules(RowFields<Row> fields, std::function<std::array<Row, kSheetRows>()> drawSheet,
                      std::function<QString(int row, const Row&)> answer)
{
    SheetRules r;
    r.reads = ColumnsOf(fields);
    r.draw = [fields, drawSheet] {
        const std::array<Row, kSheetRows> rows = drawSheet();
        RowTexts t;
        for (int i = 0; i < kSheetRows; ++i)
            WriteRow(t, i, fields, rows[size_t(i)]);
        return t;
    };
    r.answer = [fields, answer](const RowTexts& captions) {
        RowTexts t;
        for (int i = 0; i < kSheetRows; ++i)
            t.at(i, kAnswerColumn) = answer(i, ReadRow(captions, i, fields));
        return t;
    };
    return r;
}

// The same for rows drawn one by one in row order.
template <typename Row>
SheetRules FieldRowRules(RowFields<Row> fields, std::function<Row(int row)> drawRow,
                         std::function<QString(int row, const Row&)> answer)
{
    return FieldRules<Row>(std::move(fields),
                           [drawRow] {
                               std::array<Row, kSheetRows> rows{};
                               for (int i = 0; i < kSheetRows; ++i)
                                   rows[size_t(i)] = drawRow(i);
                               return rows;
                           },
                           std::move(answer));
}

// The rules with a draw that also writes text into column on every row:
// the sign of a sheet whose rows all share it.
SheetRules WithEveryRow(SheetRules rules, const QString& column, const QString& text);

// Instruction line k of a page: "mondai1", "mondai2", ...
QString InstructionName(size_t k);

// What printing asks of the rows: whether the answers print, and the
// further instruction lines, each before its row.
struct PrintedLine {
    QString text;
    double x = 10, y = 30;   // millimetres
    int sizeOffset = 0;      // S + n
    int beforeRow = 0;
};

// The row page on a window: builds, loads, scrolls, prints and restyles
// the columns, and runs the rules.
class RowSheet {
public:
    RowSheet(const RowPage& page, const SheetRules& rules);

    // The labels in their design state; throws for a table naming a label
    // or a column that is not there.
    void build(WorksheetForm& form);
    // Step 3: the start texts of the rows.
    void writeStartTexts();
    // Step 6: Left and Top of every row label.
    void placeRows();
    // Step 8: the row font and sizes.
    void setRowFonts(const QString& rowFont);
    // Step 9.
    void drawProblems();
    void fillAnswers();
    // The rows after the page header and the first instruction line.
    void printRows(PrintPage& page, bool answers, const std::vector<PrintedLine>& furtherLines) const;
    // The Font button's rows, after the frame restyled the instruction lines.
    void restyleRows(const QString& fontName, int size);
    // The row labels in scrolling order.
    std::vector<QWidget*> scrollOrder() const;

    // The column's label on the row; nullptr when the page has none there.
    PageLabel* find(const QString& column, int row) const;

private:
    // The captions of every column as they stand.
    RowTexts captions() const;
    PageLabel* cell(const QString& column, int row) const;   // throws when there is none
    std::optional<size_t> indexOf(const QString& name) const;
    int columnIndex(const QString& name) const;   // throws for a name not in the table
    void writeTexts(const RowTexts& texts);
    void printCell(PrintPage& page, const RowColumn& c, int row, const QString& text) const;
    void printRowTexts(PrintPage& page, int row, bool answers) const;

    const RowPage& page_;
    const SheetRules& rules_;
    std::vector<std::array<PageLabel*, kSheetRows>> cells_;   // per column, per row
};
