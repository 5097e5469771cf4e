#include "platform/cups_print_spooler.h"

#include <QPrinter>

#include <cups/cups.h>

namespace platform {

bool ippStatusIsSuccess(int status)
{
    return status >= IPP_STATUS_OK && status <= IPP_STATUS_OK_EVENTS_COMPLETE;
}

bool CupsPrintSpooler::jobAccepted(const QPrinter& printer)
{
    // A PDF or a file written by the engine never reaches the server; writing
    // it was already checked when the painter ended.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.outputFileName().isEmpty())
        return true;
    return ippStatusIsSuccess(cupsLastError());
}

} // namespace platform
