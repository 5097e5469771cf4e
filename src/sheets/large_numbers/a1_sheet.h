#pragma once
// Worksheet a1: rows 0 to 4 show a number in digits to be read in kanji, rows
// 5 to 9 a kanji reading to be written in digits. The numbers live in the
// run-long digit table (a1_rules.h); the labels only show them.

#include "worksheet/kind.h"

class A1Sheet : public SheetKind {
public:
    void build(WorksheetForm& form) override;
    void clearTexts(WorksheetForm& form) override;
    void placeRows(WorksheetForm& form) override;
    void setFontsAndTexts(WorksheetForm& form, const QString& rowFont) override;
    void drawProblems(WorksheetForm& form) override;
    void fillAnswers(WorksheetForm& form) override;
    void printRows(WorksheetForm& form, PrintPage& page) override;
};
