#pragma once
// What most worksheet tests start from: the settings as the splash leaves
// them, and a loaded worksheet window of a kind.
#include "page/print_page.h"
#include "worksheet/worksheet_form.h"

#include <QList>
#include <QPair>
#include <memory>
#include <vector>

namespace testsupport {

// "ＭＳ 明朝" 18, sound on, AnswerFlag 0.
void resetSettings();
std::unique_ptr<WorksheetForm> openWorksheet(const QString& code);
// The page's texts in the order printed, lines left out.
std::vector<PrintOp> printedTexts(const PrintPage& page);
// The text printed at (x, y) mm; throws when there is none.
const PrintOp& printedAt(const PrintPage& page, double x, double y);
// The texts below the page header (y 30 and more), in the order printed.
std::vector<PrintOp> textsBelowHeader(const PrintPage& page);
// Every element that scrolling moves, in its order: its name and its Top as
// it stands now.
QList<QPair<QString, double>> scrollTops(const WorksheetForm& form);

} // namespace testsupport
