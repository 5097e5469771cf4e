#include "platform/startup.h"

namespace platform {

void prepareProcess(const QString& programDir)
{
    Q_UNUSED(programDir);   // font aliases and sound set-up come with the platform layer
}

} // namespace platform
