#include "platform/lockfile_instance_lock.h"

#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>

#include <unistd.h>

namespace platform {

QString LockFileInstanceLock::defaultPath()
{
    // XDG_RUNTIME_DIR is per user and emptied at log-out; without it the
    // temporary folder is shared, so the user id goes into the name.
    QString dir = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (dir.isEmpty())
        dir = QDir::tempPath();
    return QDir(dir).filePath(QStringLiteral("vornikel-%1.lock").arg(getuid()));
}

LockFileInstanceLock::LockFileInstanceLock(QString path) : path_(std::move(path)) {}

LockFileInstanceLock::~LockFileInstanceLock() = default;

bool LockFileInstanceLock::acquire()
{
    if (lock_ && lock_->isLocked())
        return true;
    QDir().mkpath(QFileInfo(path_).absolutePath());
    lock_ = std::make_unique<QLockFile>(path_);
    // A holder that is still alive keeps the lock however long it runs; only a
    // dead holder's file counts as stale (QLockFile checks its process id).
    lock_->setStaleLockTime(0);
    if (lock_->tryLock(0))
        return true;
    // Only a lock held by another copy refuses the start; a folder we cannot
    // write must not keep the user from the program altogether.
    return lock_->error() != QLockFile::LockFailedError;
}

} // namespace platform
