#pragma once
// A worksheet kind is its window's data (KindDefinition, one row for each of
// the 26 kinds) plus its page and rules (SheetKind, usually a RowSheet). The
// frame, WorksheetForm, runs the load, the buttons, scrolling, printing and
// the Font button and calls the kind's hooks in their places.

#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

class QWidget;
class WorksheetForm;
class PrintPage;

// What the Font button does to the instruction lines; the rows follow their
// columns (row_page.h).
struct LineRestyle {
    int lines = -1;   // how many instruction lines, from mondai1; -1: all
    int offset = 0;   // their size: S + offset (c1: S - 4)
};

struct PrintInstruction {
    QString name;       // mondai2, mondai3
    QPointF at;         // millimetres
    int beforeRow = 5;  // printed just before this row
};

struct KindDefinition {
    QString code;                 // a1 to h4
    QString caption;              // window caption
    QString heading;              // midasi
    int innerLeft = 75;           // inner area on the screen, twips
    int innerTop = 1005;
    int midasiLeft = 120;
    std::vector<int> instructionTops;  // mondai1, mondai2, mondai3
    int instructionOffset = 0;         // instruction size S + offset on screen
    bool bracketCaptionOnly = false;   // a1: kakko(1..9) copy only kakko(0)'s text
    bool silentButtons = false;        // g3: Answer, Regenerate and Print play nothing
    // Button column deviations (g windows).
    int scrollLeft = 8400;
    int answerLeft = 8640;
    int answerTop = 1200;
    int regenerateTop = 1800;
    // Print table.
    int printHeadingX = 10;
    int printInstructionOffset = 2;
    std::vector<PrintInstruction> printFurtherLines;
    LineRestyle restyle;
};

class SheetKind {
public:
    virtual ~SheetKind() = default;
    // Creates the kind's own page labels in their design state: names,
    // design captions and fonts, anchors. Runs once, before the load.
    virtual void build(WorksheetForm& form) = 0;
    // Step 3: the start texts of the rows.
    virtual void clearTexts(WorksheetForm& form) = 0;
    // Step 6: Left and Top of every row label, bracket and answer label.
    virtual void placeRows(WorksheetForm& form) = 0;
    // Step 8, after the frame gave the instruction lines UserFontName at the
    // instruction size: row fonts in rowFont (the family mondai1 reports),
    // then the instruction captions.
    virtual void setFontsAndTexts(WorksheetForm& form, const QString& rowFont) = 0;
    // Step 9.
    virtual void drawProblems(WorksheetForm& form) = 0;
    // After the Answer button's first steps.
    virtual void fillAnswers(WorksheetForm& form) = 0;
    // PrintSheet's rows: after PrintHeader and mondai1 (printed by the frame
    // in UserFontName at the print table's size), the rows, the further
    // instruction lines (WorksheetForm::printInstruction) and, when
    // AnswerFlag is 1, the answers. The frame ends the document.
    virtual void printRows(WorksheetForm& form, PrintPage& page) = 0;
    // The Font button's rows, after the frame restyled the instruction lines.
    virtual void restyleRows(WorksheetForm& form, const QString& fontName, int size) = 0;
    // The row elements that scrolling moves, after the header and the
    // instruction lines.
    virtual std::vector<QWidget*> scrollOrder(WorksheetForm& form) = 0;
};

// The frame's data for all 26 kinds, in menu order.
const std::vector<KindDefinition>& AllKindDefinitions();
const KindDefinition* FindKindDefinition(const QString& code);
