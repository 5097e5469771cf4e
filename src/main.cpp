#include "app/application.h"
#include "platform/startup.h"

#include <QApplication>

int main(int argc, char** argv)
{
    // The program's files lie beside its real file, wherever it was started from.
    platform::prepareProcess(platform::programDirectory());
    QApplication app(argc, argv);
    // Only the end window, the splash's close box and a second copy end the program.
    app.setQuitOnLastWindowClosed(false);
    return application::run();
}
