#pragma once
// A worksheet kind is a table (KindSpec, the frame's data for it) plus a few
// rules (SheetKind, the kind's own steps). The frame, WorksheetForm, runs the
// load, the buttons, scrolling, printing and the Font button and calls the
// kind's hooks in their places.

#include <QPointF>
#include <QString>
#include <memory>
#include <vector>

class WorksheetForm;
class PrintPage;

// The labels that the Font button restyles, in its order of passes.
struct RestyleSpec {
    enum class Form {
        PerArray,        // a1, c1: each array in turn gets the name, then the size
        NamesThenSizes,  // the others: every array's name in the pass, then every size
    };
    Form form = Form::NamesThenSizes;
    std::vector<QString> singles;      // restyled first: every name, then every size
    int singleOffset = 0;              // c1: the instruction lines at S - 4
    std::vector<QString> arrays;       // pass order
    bool bars = false;                 // g windows: bar(i), bar(i + 10) at S + 6, size only, after bunbo
    std::vector<QString> passSingles;  // d2: Akakko, Bkakko right after ans(i), in every pass
};

// A label array (or, with single set, one label) and the text that the load's
// step 3 gives it.
struct StartText {
    QString name;
    QString text;
    bool single = false;
};

struct PrintInstruction {
    QString name;   // mondai2, mondai3
    QPointF at;     // millimetres
};

struct KindSpec {
    QString code;                 // "a1" ... "h4"
    QString caption;              // window caption
    QString heading;              // midasi
    int innerLeft = 75;           // inner area on the screen, twips
    int innerTop = 1005;
    int midasiLeft = 120;
    std::vector<int> instructionTops;  // mondai1, mondai2, mondai3
    int instructionOffset = 0;         // instruction size S + offset on screen
    std::vector<StartText> startTexts; // step 3, per row in this order; singles after the rows
    bool clearAnswerBars = false;      // g windows: bar(10) to bar(19) emptied after the rows
    bool bracketCaptionOnly = false;   // a1: kakko(1..9) copy only the caption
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
    RestyleSpec restyle;
};

class SheetKind {
public:
    virtual ~SheetKind() = default;
    // Creates the kind's own page labels in their design state: names,
    // design captions and fonts, anchors. Runs once, before the load.
    virtual void build(WorksheetForm& form) = 0;
    // Step 3. The default applies KindSpec::startTexts; a1 also clears keta.
    virtual void clearTexts(WorksheetForm& form);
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
    // PrintSheet's steps 3 and 4: after PrintHeader and mondai1 (printed by
    // the frame in UserFontName at the print table's size), the rows, the
    // further instruction lines (WorksheetForm::printInstruction) and, when
    // AnswerFlag is 1, the answers. The frame ends the document.
    virtual void printRows(WorksheetForm& form, PrintPage& page) = 0;
};

// The frame's data for all 26 kinds, in menu order.
const std::vector<KindSpec>& AllKindSpecs();
const KindSpec* FindKindSpec(const QString& code);
