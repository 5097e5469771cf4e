/*
 * Lets the user pick a printer and hands the caller ownership of a QPrinter carrying the dialog's
 * settings, or null when the dialog is cancelled.
 */
#include "platform/qt_printer_dialog.h"

#include <QPrintDialog>
#include <QPrinter>
#include <stdexcept>

namespace platform {

std::unique_ptr<QPrinter> QtPrinterDialog::choose(QWidget* parent)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    if (!printer->isValid())
        throw std::runtime_error("no printer available");
    QPrintDialog dialog(printer.get(), parent);
    dialog.setWindowModality(Qt::ApplicationModal);
    if (dialog.exec() != QDialog::Accepted)
        return nullptr;
    return printer;
}

} // namespace platform
