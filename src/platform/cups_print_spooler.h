#pragma once
#include "platform/services.h"

namespace platform {

// The CUPS server's answer to the job Qt's CUPS print engine has just sent.
//
// The engine sends the page with cupsPrintFile() while the painter ends, on
// the calling thread, and drops the result. libcups keeps the status of each
// thread's last request, so right after the end that status is the job's:
// "successful" when the job was queued (a stopped queue holds it), an error
// when the queue refused it, no longer exists or the server cannot be reached.
class CupsPrintSpooler : public PrintSpooler {
public:
    bool jobAccepted(const QPrinter& printer) override;
};

// Whether an IPP status code says the job was taken: the successful statuses
// 0x0000 to 0x0007. Informational, redirection and error codes, the unnamed
// rest of the successful range, and libcups' own negative "no status" do not.
bool ippStatusIsSuccess(int status);

} // namespace platform
