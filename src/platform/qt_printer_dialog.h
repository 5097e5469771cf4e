#pragma once
#include "platform/services.h"

namespace platform {

// The system's print dialog on a high-resolution printer.
class QtPrinterDialog : public PrinterDialog {
public:
    std::unique_ptr<QPrinter> choose(QWidget* parent) override;
};

} // namespace platform
