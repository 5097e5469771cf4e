// The one table from worksheet code to the kind's own rules. A kind whose
// rules are not here yet opens with the frame's page alone.

#include "sheets/registry.h"
#include "sheets/decimals/decimal_page.h"
#include "sheets/decimals/f1_sheet.h"
#include "sheets/decimals/h3_sheet.h"
#include "sheets/division/division_sheet.h"
#include "sheets/expressions/d1_sheet.h"
#include "sheets/expressions/d2_sheet.h"
#include "sheets/fractions/fraction_sheets.h"
#include "sheets/large_numbers/a1_sheet.h"
#include "sheets/large_numbers/a2_sheet.h"
#include "sheets/large_numbers/a3_sheet.h"
#include "sheets/large_numbers/c1_sheet.h"
#include "sheets/large_numbers/c2_sheet.h"
#include "worksheet/kind.h"
#include "worksheet/worksheet_form.h"

#include <functional>
#include <map>

namespace {

// A kind without rules of its own: header and instruction lines only.
class BlankSheet : public SheetKind {
public:
    void build(WorksheetForm&) override {}
    void clearTexts(WorksheetForm&) override {}
    void placeRows(WorksheetForm&) override {}
    void setFontsAndTexts(WorksheetForm&, const QString&) override {}
    void drawProblems(WorksheetForm&) override {}
    void fillAnswers(WorksheetForm&) override {}
    void printRows(WorksheetForm&, PrintPage&) override {}
    void restyleRows(WorksheetForm&, const QString&, int) override {}
    // An empty list leaves the frame no row elements to move when it scrolls.
    std::vector<QWidget*> scrollOrder(WorksheetForm&) override { return {}; }
};

using Maker = std::function<std::unique_ptr<SheetKind>()>;

// The table holds makers, not finished sheets, so every window gets a SheetKind of its own and
// nothing is built until its code is asked for. The map itself is filled on the first call.
const std::map<QString, Maker>& makers()
{
    // Where one function serves several codes, a lambda passes it the code. That code then stands
    // twice in the entry, as key and as argument, and the two must be kept equal.
    static const std::map<QString, Maker> m = {
        {"a1", MakeA1Sheet},
        {"a2", MakeA2Sheet},
        {"a3", MakeA3Sheet},
        {"b1", [] { return MakeDivisionSheet("b1"); }},
        {"b2", [] { return MakeDivisionSheet("b2"); }},
        {"b3", [] { return MakeDivisionSheet("b3"); }},
        {"b4", [] { return MakeDivisionSheet("b4"); }},
        {"b5", [] { return MakeDivisionSheet("b5"); }},
        {"b6", [] { return MakeDivisionSheet("b6"); }},
        {"c1", MakeC1Sheet},
        {"c2", MakeC2Sheet},
        {"d1", MakeD1Sheet},
        {"d2", MakeD2Sheet},
        {"e1", [] { return MakeDecimalSheet("e1"); }},
        {"e2", [] { return MakeDecimalSheet("e2"); }},
        {"e3", [] { return MakeDecimalSheet("e3"); }},
        {"f1", MakeF1Sheet},
        {"h1", [] { return MakeDecimalSheet("h1"); }},
        {"h2", [] { return MakeDecimalSheet("h2"); }},
        {"h3", MakeH3Sheet},
        {"h4", [] { return MakeDecimalSheet("h4"); }},
        {"g1", [] { return MakeMixedNumberSheet("g1"); }},
        {"g2", [] { return MakeMixedNumberSheet("g2"); }},
        {"g3", [] { return MakeFractionSumSheet("g3"); }},
        {"g4", [] { return MakeFractionSumSheet("g4"); }},
        {"g5", [] { return MakeFractionSumSheet("g5"); }},
    };
    return m;
}

} // namespace

// Never gives nullptr: a code without an entry gets a BlankSheet, even one that no kind definition
// knows. Telling unknown codes apart is left to CreateWorksheet.
std::unique_ptr<SheetKind> MakeSheetKind(const QString& code)
{
    auto it = makers().find(code);
    if (it != makers().end())
        return it->second();
    return std::make_unique<BlankSheet>();
}

WorksheetForm* CreateWorksheet(const QString& code)
{
    // The definition is looked up before any sheet is made, so an unknown code ends here and does
    // not open as a blank page. A code with a definition but no maker still gets its window.
    const KindDefinition* definition = FindKindDefinition(code);
    if (!definition)
        return nullptr;
    // A window whose build or load fails is not shown, and not leaked.
    auto form = std::make_unique<WorksheetForm>(*definition, MakeSheetKind(code));
    // The load runs while the unique_ptr still owns the form, so an exception destroys it. After
    // release() the caller owns the window and has to see to its deletion.
    form->load();
    return form.release();
}

QStringList WorksheetCodes()
{
    // The codes come from the kind table, not from makers(): this keeps the menu order, with h1 to
    // h4 before f1 and g1, where the map would sort them by code. Kinds without a maker are listed
    // too.
    QStringList codes;
    for (const KindDefinition& k : AllKindDefinitions())
        codes << k.code;
    return codes;
}
