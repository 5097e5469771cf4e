#include "platform/startup.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFileInfo>

int main(int argc, char** argv)
{
    // The program's files lie beside it.
    platform::prepareProcess(QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath());
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    return 0;
}
