/*
 * Gives tests a known starting state and reads back what a worksheet shows or prints. Settings are
 * changed before openWorksheet(), because loading uses them. The text filters return copies, while
 * printedAt() returns a reference into the page, which must outlive it.
 */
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

std::vector<PrintOp> printedTexts(const PrintPage& page)
{
    std::vector<PrintOp> t;
    for (const PrintOp& op : page.ops())
        if (op.kind == PrintOp::Kind::Text)
            t.push_back(op);
    return t;
}

const PrintOp& printedAt(const PrintPage& page, double x, double y)
{
    // Coordinates are compared exactly, without tolerance, so callers pass the very numbers
    // printed; the first text at that spot wins.
    for (const PrintOp& op : page.ops())
        if (op.kind == PrintOp::Kind::Text && op.x == x && op.y == y)
            return op;
    throw std::runtime_error("nothing printed there");
}

std::vector<PrintOp> textsBelowHeader(const PrintPage& page)
{
    std::vector<PrintOp> texts;
    for (const PrintOp& op : page.ops())
        if (op.kind == PrintOp::Kind::Text && op.y >= 30)
            texts.push_back(op);
    return texts;
}

QList<QPair<QString, double>> scrollTops(const WorksheetForm& form)
{
    QList<QPair<QString, double>> tops;
    for (const WorksheetForm::Element& e : form.scrollElements()) {
        auto* label = qobject_cast<PageLabel*>(e.widget);
        auto* rect = qobject_cast<PageRect*>(e.widget);
        // An element that is neither label nor rectangle gets NaN, which equals no expected
        // number.
        tops.append({e.widget->objectName(), label ? label->top() : rect ? rect->top() : qQNaN()});
    }
    return tops;
}

} // namespace testsupport
