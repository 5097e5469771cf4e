#include "app/navigator.h"
#include "sheets/registry.h"
#include "worksheet/worksheet_form.h"

#include <exception>

Navigator& Navigator::instance()
{
    static Navigator n;
    return n;
}

void Navigator::closeCurrent()
{
    if (QWidget* old = current_) {
        // The pointer is cleared first, so code run by the hiding finds no current window.
        // Deletion is deferred because the request may come from a signal of this same window.
        current_ = nullptr;
        old->setEnabled(false);
        old->hide();
        old->deleteLater();
    }
}

void Navigator::change(const Factory& next)
{
    // A next window that could not be made (no factory, none made, or its
    // build failed) is no change: the current one stays shown and uncounted.
    QWidget* w = nullptr;
    if (next) {
        try {
            w = next();
        } catch (const std::exception&) {
        }
    }
    if (!w)
        return;
    closeCurrent();
    current_ = w;
    if (auto* sheet = qobject_cast<WorksheetForm*>(w)) {
        connect(sheet, &WorksheetForm::regenerateRequested, this, &Navigator::toWorksheet);
        connect(sheet, &WorksheetForm::backRequested, this, &Navigator::toMenu);
        connect(sheet, &WorksheetForm::endRequested, this, &Navigator::toEnd);
    }
    ++changes_;
    w->show();
    emit changed(w);
}

void Navigator::toMenu()
{
    change(menu_);
}

void Navigator::toEnd()
{
    change(end_);
}

void Navigator::toWorksheet(const QString& code)
{
    change([code]() -> QWidget* { return CreateWorksheet(code); });
}
