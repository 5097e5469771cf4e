/*
 * Collects the kinds' entries into one list and makes worksheet windows from it. AllKinds builds
 * the list on its first call; the search by code and the list of codes both read it, so they agree
 * on contents and order. CreateWorksheet finds the entry, builds the form from it and loads it
 * before handing it out.
 */
#include "sheets/registry.h"

#include "sheets/decimals/decimal_kinds.h"
#include "sheets/decimals/f1_sheet.h"
#include "sheets/division/division_kinds.h"
#include "sheets/expressions/d1_sheet.h"
#include "sheets/expressions/d2_sheet.h"
#include "sheets/fractions/fraction_kinds.h"
#include "sheets/large_numbers/a1_sheet.h"
#include "sheets/large_numbers/a2_sheet.h"
#include "sheets/large_numbers/a3_sheet.h"
#include "sheets/large_numbers/c1_sheet.h"
#include "sheets/large_numbers/c2_sheet.h"
#include "worksheet/worksheet_form.h"

#include <memory>
#include <stdexcept>

namespace {

std::vector<KindEntry> menuOrder()
{
    std::vector<KindEntry> all;
    // The entries are moved out of the by-value parameter, which is discarded after the call.
    auto add = [&all](std::vector<KindEntry> entries) {
        for (KindEntry& e : entries)
            all.push_back(std::move(e));
    };
    add({A1Kind(), A2Kind(), A3Kind()});
    add(DivisionKinds());
    add({C1Kind(), C2Kind(), D1Kind(), D2Kind()});
    add(DecimalKinds());
    add({F1Kind(), G1Kind(), G2Kind()});
    add(FractionSumKinds());
    return all;
}

} // namespace

const std::vector<KindEntry>& AllKinds()
{
    // Built once, on first use, and not changed afterwards, so references from FindKind stay valid
    // until static destruction.
    static const std::vector<KindEntry> all = menuOrder();
    return all;
}

const KindEntry& FindKind(const QString& code)
{
    // With a duplicate code the entry earlier in the menu wins.
    for (const KindEntry& e : AllKinds())
        if (e.window.code == code)
            return e;
    throw std::invalid_argument("no worksheet kind " + code.toStdString());
}

WorksheetForm* CreateWorksheet(const QString& code)
{
    // A window whose build or load fails is not shown, and not leaked.
    auto form = std::make_unique<WorksheetForm>(FindKind(code));
    form->load();
    // Ownership leaves the unique_ptr here, after load has succeeded.
    return form.release();
}

QStringList WorksheetCodes()
{
    QStringList codes;
    for (const KindEntry& e : AllKinds())
        codes << e.window.code;
    return codes;
}
