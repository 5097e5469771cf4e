/*
 * Points the shared platform services at one test's own doubles and, on destruction, restores the
 * copy saved before the first pointer was replaced.
 */
#include "support/doubles.h"

namespace doubles {

TestServices::TestServices() : saved_(platform::services())
{
    auto& s = platform::services();
    s.sound = &sound;
    s.messages = &messages;
    s.fontDialog = &fontDialog;
    s.printerDialog = &printerDialog;
    s.spooler = &spooler;
    s.fontLookup = &fontLookup;
    s.instanceLock = &instanceLock;
    s.help = &help;
    s.random = &random;
}

TestServices::~TestServices()
{
    platform::services() = saved_;
}

} // namespace doubles
