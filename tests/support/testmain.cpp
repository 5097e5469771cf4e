/*
 * Sets up the environment before QApplication exists: a QT_QPA_PLATFORM already given wins, and
 * without VORNIKEL_FILES the current directory serves as the program's folder.
 */
#include "support/testmain.h"
#include "platform/startup.h"

#include <QDir>

namespace testsupport {

QString programFilesDir()
{
    QByteArray dir = qgetenv("VORNIKEL_FILES");
    return dir.isEmpty() ? QDir::currentPath() : QString::fromLocal8Bit(dir);
}

void prepareProcess()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    platform::prepareProcess(programFilesDir());
}

} // namespace testsupport
