#include "support/worksheets.h"

#include "settings/shared_settings.h"
#include "sheets/registry.h"

#include <stdexcept>

namespace testsupport {

void resetSettings()
{
    auto& s = SharedSettings();
    s.UserFontName = QStringLiteral("ＭＳ 明朝");
    s.UserFontSize = 18;
    s.SoundSwitch = QStringLiteral("on");
    s.AnswerFlag = 0;
}

std::unique_ptr<WorksheetForm> openWorksheet(const QString& code)
{
    return std::unique_ptr<WorksheetForm>(CreateWorksheet(code));
}

const PrintOp& printedAt(const PrintPage& page, double x, double y)
{
    for (const PrintOp& op : page.ops())
        if (op.kind == PrintOp::Kind::Text && op.x == x && op.y == y)
            return op;
    throw std::runtime_error("nothing printed there");
}

} // namespace testsupport
