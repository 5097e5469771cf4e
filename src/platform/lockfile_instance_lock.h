#pragma once
// One running copy per user: a lock file in the user's runtime folder. The
// lock records its holder's process id, so a copy that died without cleaning
// up (killed, crashed) leaves a stale file that the next start takes over.

#include "platform/services.h"

#include <QString>
#include <memory>

class QLockFile;

namespace platform {

class LockFileInstanceLock : public InstanceLock {
public:
    // The lock file of this user's copies of the program.
    static QString defaultPath();

    explicit LockFileInstanceLock(QString path = defaultPath());
    ~LockFileInstanceLock() override;

    // True unless another live process holds the lock; the lock is then held
    // until this object goes away (or the process ends, however it ends).
    bool acquire() override;
    QString path() const { return path_; }

private:
    QString path_;
    std::unique_ptr<QLockFile> lock_;
};

} // namespace platform
