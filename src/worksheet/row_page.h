#pragma once
// The page that every worksheet kind stands on: ten rows of labels, described
// as a table of columns. From the table the frame builds the labels in their
// design state, empties them at the load, places them, gives them their
// fonts, scrolls, prints and restyles them; a kind adds only its rules: how
// the ten rows are drawn and how the answers follow from the captions.

#include "worksheet/kind.h"
#include "page/page_label.h"

#include <QString>
#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <optional>
#include <stdexcept>
#include <vector>

class PrintPage;

constexpr int kSheetRows = 10;

// One value per row; a single value stands for every row.
template <typename T>
class PerRow {
public:
    PerRow() { v_.fill(T{}); }
    PerRow(T all) { v_.fill(all); }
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
    T operator[](int row) const { return v_[size_t(row)]; }
    T& operator[](int row) { return v_[size_t(row)]; }

private:
    std::array<T, kSheetRows> v_;
};

// A row that a column leaves out on paper.
inline constexpr double kNotPrinted = -1;

enum class ColumnRole {
    Problem,   // drawn text: emptied by the load, row font, printed on every row
    Answer,    // emptied by the load, row font, printed only once answered
    Bracket,   // the answer bracket kakko: the frame copies kakko(0) to the rest;
               // on paper each row has "（" and "）" instead
};

enum class Restyle {
    NameAndSize,   // the Font button gives it the chosen name and size
    SizeOnly,      // only the size (S + restyleOffset)
    None,
};

// What the window's design gives a label before any load.
struct LabelDesign {
    QString caption;
    QString font = QStringLiteral("ＭＳ 明朝");
    double size = 9.75;
};

struct RowColumn {
    QString name;                         // the label array, e.g. "LQ"
    ColumnRole role = ColumnRole::Problem;
    PerRow<int> left;                     // twips
    int topOffset = 0;                    // below the row's Top, twips
    PageLabel::Anchor anchor = PageLabel::Anchor::Left;
    LabelDesign design;                   // every element (kakko: 1 to 9)
    std::optional<LabelDesign> firstDesign;   // element 0, where it differs
    // The load's first text; none keeps what the label holds. Problem and
    // answer columns are emptied unless the table says otherwise.
    std::optional<QString> startText;
    bool keepsText = false;               // the load never writes it: it keeps its design text
    bool rowFont = true;                  // takes the row font at the load
    int size = 0;                         // the load's size: S + size
    PerRow<double> printX = kNotPrinted;  // millimetres; kNotPrinted leaves the row out
    double printDy = 0;                   // below the row's paper y
    Restyle restyle = Restyle::NameAndSize;
    int restyleOffset = 0;                // the Font button's size: S + restyleOffset
    bool single = false;                  // one label named `name`, not an array; it
                                          // stands on row `singleRow`
    int singleRow = 0;
    // The label array when it is not `name`, and the element of row 0: two
    // columns may share one array (answer bars bar(10) to bar(19) beside the
    // problem bars bar(0) to bar(9)). `name` stays the column's key.
    QString array;
    int firstIndex = 0;
    // Paper: a text whose value (TextValue) is 10 or more starts here instead.
    double printWideX = kNotPrinted;
    // Paper: the column is a horizontal line from printX to endX at the
    // row's y + printDy instead of its text, drawn only while the caption is
    // not empty when whenCaptioned is set.
    struct Line {
        double endX = 0;
        int penWidth = 2;
        bool whenCaptioned = false;
    };
    std::optional<Line> printLine;
};

// Column builders for the usual roles.
RowColumn ProblemColumn(QString name, PerRow<int> left, PerRow<double> printX, LabelDesign design = {});
RowColumn SignColumn(QString name, PerRow<int> left, PerRow<double> printX, LabelDesign design = {});
RowColumn AnswerColumn(QString name, PerRow<int> left, PerRow<double> printX, LabelDesign design = {});
// kakko: element 0 carries the bracket text in "ＭＳ ゴシック" 18 that the load
// copies to the others; the others' design is a placeholder.
RowColumn BracketColumn(PerRow<int> left, const QString& bracket, const QString& otherDesign);
// The bracket that most kinds' kakko(0) holds: "（", two ideographic spaces,
// four blanks, five ideographic spaces, "）".
QString UsualBracket();

struct RowPage {
    std::vector<RowColumn> columns;   // font order, print order, restyle order
    PerRow<int> tops;                 // twips
    PerRow<double> printYs;           // millimetres
    // The paper bracket of every row: "（" and "）" at these x; none when both are negative.
    double bracketOpenX = 90;
    double bracketCloseX = 150;
    // Each row's texts go to paper from left to right by their x, not in the
    // columns' order: for pages whose rows place their columns differently.
    bool printLeftToRight = false;
    // The order in which scrolling moves the arrays, by column name; empty:
    // the columns' order.
    std::vector<QString> scrollOrder;
    std::vector<QString> instructions;          // captions of mondai1, mondai2, ...
    std::optional<LabelDesign> instructionDesign;   // the lines' design state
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
    std::function<RowTexts()> draw;                       // the ten problems
    std::function<RowTexts(const RowTexts&)> answer;      // captions -> answer texts
};

// The rules of a sheet drawn row by row in row order, each row answered into
// its "ans" from the captions.
using RowDraw = std::function<void(int row, RowTexts& texts)>;
using RowAnswer = std::function<QString(int row, const RowTexts& captions)>;
SheetRules RowByRow(RowDraw draw, RowAnswer answer);

// The row page as the frame's hooks. Kinds whose page truly differs derive
// from it and replace a hook for that difference only.
class RowSheet : public SheetKind {
public:
    RowSheet(RowPage page, SheetRules rules);

    void build(WorksheetForm& form) override;
    void clearTexts(WorksheetForm& form) override;
    void placeRows(WorksheetForm& form) override;
    void setFontsAndTexts(WorksheetForm& form, const QString& rowFont) override;
    void drawProblems(WorksheetForm& form) override;
    void fillAnswers(WorksheetForm& form) override;
    void printRows(WorksheetForm& form, PrintPage& page) override;
    void restyleRows(WorksheetForm& form, const QString& fontName, int size) override;
    std::vector<QWidget*> scrollOrder(WorksheetForm& form) override;

    const RowPage& page() const { return page_; }
    // The captions of every column as they stand.
    RowTexts captions() const;
    PageLabel* cell(const QString& column, int row) const;

protected:
    // Paper: a problem column's text on one row, and the answers.
    virtual void printCell(PrintPage& page, const RowColumn& c, int row, const QString& text);
    void printRowTexts(PrintPage& page, int row, bool answers);

private:
    int columnIndex(const QString& name) const;   // throws for a name not in the table
    void writeTexts(const RowTexts& texts);

    RowPage page_;
    SheetRules rules_;
    WorksheetForm* form_ = nullptr;
    std::vector<std::array<PageLabel*, kSheetRows>> cells_;   // per column, per row
};
