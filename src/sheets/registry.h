#pragma once
// Worksheet windows are made by their code ("a1" ... "h4") here, for the menu,
// Regenerate and the tests alike.
#include <QString>
#include <QStringList>
#include <memory>

class SheetKind;
class WorksheetForm;

// The kind's own rules; a kind not built yet gets an empty page.
std::unique_ptr<SheetKind> MakeSheetKind(const QString& code);
// A new, loaded worksheet window of the kind; nullptr for an unknown code.
WorksheetForm* CreateWorksheet(const QString& code);
QStringList WorksheetCodes();
