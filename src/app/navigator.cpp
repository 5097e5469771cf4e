#include "app/navigator.h"
#include "worksheet/registry.h"
#include "worksheet/worksheet_form.h"

Navigator& Navigator::instance()
{
    static Navigator n;
    return n;
}

void Navigator::closeCurrent()
{
    if (QWidget* old = current_) {
        current_ = nullptr;
        old->setEnabled(false);
        old->hide();
        old->deleteLater();
    }
}

void Navigator::change(const Factory& next)
{
    closeCurrent();
    QWidget* w = next ? next() : nullptr;
    current_ = w;
    ++changes_;
    if (w)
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
