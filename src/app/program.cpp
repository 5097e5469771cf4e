/*
 * Holds the end flag, the end hook and the directory override in function-local statics, created
 * at first use, which the public functions read or replace.
 */
#include "app/program.h"
#include "platform/startup.h"

#include <QCoreApplication>

namespace program {

namespace {
std::function<void()>& hook()
{
    static std::function<void()> h;
    return h;
}
bool& endedFlag()
{
    static bool e = false;
    return e;
}
QString& directoryOverride()
{
    static QString d;
    return d;
}
} // namespace

void end()
{
    // The flag is set first, so a hook that asks ended() already gets true.
    endedFlag() = true;
    if (hook())
        hook()();
    else
        QCoreApplication::exit(0);
}

bool ended()
{
    return endedFlag();
}

void setEndHook(std::function<void()> h)
{
    hook() = std::move(h);
    endedFlag() = false;
}

QString directory()
{
    return directoryOverride().isEmpty() ? platform::programDirectory() : directoryOverride();
}

void setDirectory(const QString& dir)
{
    directoryOverride() = dir;
}

} // namespace program
