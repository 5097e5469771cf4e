#pragma once
// Pieces that several kinds' entries share: the usual window, instruction
// lines and the lines' design state.
#include "worksheet/kind.h"

// A window with the usual button column and page place.
KindWindow Window(const char* code, const char* caption, const char* heading, int midasiLeft = 120);

// The first instruction line: at Top 1000 twips unless given, on paper at
// (10, 30) mm after the header.
InstructionLine FirstLine(const QString& text, int sizeOffset, int paperSizeOffset, int top = 1000);
// A further line: on paper at (10, paperY) just before row beforeRow.
InstructionLine FurtherLine(const QString& text, int top, const InstructionLine& first, double paperY, int beforeRow);

// The "☆" that the lines of several windows hold before any load.
LabelDesign StarDesign();
