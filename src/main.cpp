#include "app/application.h"
#include "platform/startup.h"

#include <QApplication>
#include <QFileInfo>

int main(int argc, char** argv)
{
    // The program's files lie beside it.
    platform::prepareProcess(QFileInfo(QString::fromLocal8Bit(argv[0])).absolutePath());
    QApplication app(argc, argv);
    // Only the end window, the splash's close box and a second copy end the program.
    app.setQuitOnLastWindowClosed(false);
    return application::run();
}
