#pragma once
// The page of the six division sheets b1 to b6: dividend, sign, divisor,
// bracket and answer on each of ten rows. The sheets differ in a table of
// places and texts and in their rules (division_rules.h).

#include "worksheet/kind.h"

#include <array>
#include <memory>

struct DivisionPage {
    QString code;
    QString sign;                  // "waru" on b1, "batu" on the others
    bool signCentred = true;
    QString signDesign;            // design caption of the sign labels
    QString rowDesignFont;         // design font of LQ, the sign and RQ
    // Screen, twips: Lefts of LQ, sign, RQ, kakko, ans; one Top per row.
    std::array<int, 5> lefts{};
    std::array<int, 10> tops{};
    // Paper, millimetres: x of LQ, sign, RQ; one y per row.
    std::array<double, 3> printX{};
    std::array<double, 10> printY{};
    QString instruction1;
    QString instruction2;          // b1 only: heads rows 5-9
};

// The page table of "b1" ... "b6"; nullptr for another code.
const DivisionPage* FindDivisionPage(const QString& code);

class DivisionSheet : public SheetKind {
public:
    explicit DivisionSheet(const DivisionPage& page) : page_(page) {}

    void build(WorksheetForm& form) override;
    void placeRows(WorksheetForm& form) override;
    void setFontsAndTexts(WorksheetForm& form, const QString& rowFont) override;
    void drawProblems(WorksheetForm& form) override;
    void fillAnswers(WorksheetForm& form) override;
    void printRows(WorksheetForm& form, PrintPage& page) override;

private:
    const DivisionPage& page_;
};

std::unique_ptr<SheetKind> MakeDivisionSheet(const QString& code);
