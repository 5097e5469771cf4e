#pragma once
// What most worksheet tests start from: the settings as the splash leaves
// them, and a loaded worksheet window of a kind.
#include "page/print_page.h"
#include "worksheet/worksheet_form.h"

#include <memory>

namespace testsupport {

// "ＭＳ 明朝" 18, sound on, AnswerFlag 0.
void resetSettings();
std::unique_ptr<WorksheetForm> openWorksheet(const QString& code);
// The text printed at (x, y) mm; throws when there is none.
const PrintOp& printedAt(const PrintPage& page, double x, double y);

} // namespace testsupport
