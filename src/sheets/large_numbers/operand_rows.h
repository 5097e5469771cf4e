#pragma once
// The page shape that a2 and a3 share: per row a few operand labels, an answer
// bracket kakko and an answer label ans, all on one line. The layout table
// says which labels a row has, where they stand on screen and on paper and in
// which order the load sets their Tops; the kinds add their draws and answers.

#include "worksheet/kind.h"

#include <QString>
#include <vector>

struct OperandColumn {
    QString name;        // the label array, e.g. "LQ"
    int left = 0;        // twips
    double printX = 0;   // millimetres
    bool centred = false;
    QString designCaption;
};

struct OperandRowsLayout {
    std::vector<OperandColumn> columns;  // left to right: font order and print order
    std::vector<QString> topOrder;       // arrays whose Tops the load sets before kakko and ans
    std::vector<QString> scrollOrder;    // arrays in the order scrolling moves them, before kakko and ans
    QString bracketCaption;              // kakko(0) as designed
    QString instruction;                 // mondai1
};

class OperandRowsSheet : public SheetKind {
public:
    static constexpr int kRows = 10;
    static constexpr int kBracketLeft = 4500;
    static constexpr int kAnswerLeft = 5000;
    static int rowTop(int row) { return 2000 + 1000 * row; }
    static double printY(int row) { return 40 + 20 * row; }

    void build(WorksheetForm& form) override;
    void placeRows(WorksheetForm& form) override;
    void setFontsAndTexts(WorksheetForm& form, const QString& rowFont) override;
    void printRows(WorksheetForm& form, PrintPage& page) override;

protected:
    explicit OperandRowsSheet(OperandRowsLayout layout) : layout_(std::move(layout)) {}

private:
    const OperandColumn& column(const QString& name) const;

    OperandRowsLayout layout_;
};
