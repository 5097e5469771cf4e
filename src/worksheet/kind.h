#pragma once
// A worksheet kind is one entry: its window's data, its instruction lines,
// its row page and its rules. The entries live in their chapters' folders
// (sheets/); the frame, WorksheetForm, runs the load, the buttons,
// scrolling, printing and the Font button from the entry alone.

#include "worksheet/row_page.h"

#include <QString>
#include <optional>
#include <vector>

// One instruction line, mondai1 to mondai3.
struct InstructionLine {
    QString text;
    int top = 1000;           // screen Top, twips; every line stands at Left 120
    int sizeOffset = 0;       // the load's size: S + n
    double paperX = 10;       // millimetres
    double paperY = 30;
    int paperSizeOffset = 2;  // S + n on paper
    int beforeRow = 0;        // on paper just before this row (mondai1: after the header)
    // The Font button: the chosen name at S + n; none keeps the load's font.
    std::optional<int> restyleOffset = 0;
};

// The window of a kind, where it differs from the usual one.
struct KindWindow {
    QString code;       // a1 to h4
    QString caption;    // window caption
    QString heading;    // midasi
    int innerLeft = 75; // inner area on the screen, twips
    int innerTop = 1005;
    int midasiLeft = 120;
    // The button column.
    int scrollLeft = 8400;
    int answerLeft = 8640;
    int answerTop = 1200;
    int regenerateTop = 1800;
    int printHeadingX = 10;   // the heading on paper, millimetres
    // The load's copy of kakko(0) to the other brackets takes its font too.
    bool bracketCopyTakesFont = true;
    // Answer, Regenerate and Print play click.wav (the Font button always does).
    bool answerPrintRegenerateClick = true;
};

struct KindEntry {
    KindWindow window;
    std::vector<InstructionLine> lines;
    std::optional<LabelDesign> lineDesign;   // the lines' design state, when not empty
    RowPage page;
    SheetRules rules;
};
