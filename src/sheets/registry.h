#pragma once
// The list of every worksheet kind's entry in menu order: the menu,
// Regenerate and the tests find a kind here by its code.
#include "worksheet/kind.h"

#include <QString>
#include <QStringList>
#include <vector>

class WorksheetForm;

const std::vector<KindEntry>& AllKinds();
// Throws std::invalid_argument for a code that names no kind.
const KindEntry& FindKind(const QString& code);
// A new, loaded worksheet window of the kind; throws for an unknown code, or
// when the window cannot be built or loaded (it is then not leaked).
WorksheetForm* CreateWorksheet(const QString& code);
QStringList WorksheetCodes();
