#include "app/application.h"
#include "app/artwork.h"
#include "app/end_form.h"
#include "app/fourth_form.h"
#include "app/main_form.h"
#include "app/navigator.h"
#include "app/program.h"
#include "platform/alsa_sound_player.h"
#include "platform/cups_print_spooler.h"
#include "platform/fontconfig_font_lookup.h"
#include "platform/help_viewer.h"
#include "platform/lockfile_instance_lock.h"
#include "platform/qt_font_dialog.h"
#include "platform/qt_message_boxes.h"
#include "platform/qt_printer_dialog.h"
#include "platform/random_source.h"
#include "platform/services.h"
#include "platform/startup.h"
#include "platform/translations.h"

#include <QApplication>

namespace application {

void installServices()
{
    auto& s = platform::services();
    // They live as long as the process: the lock is held until it ends.
    static platform::LockFileInstanceLock lock;
    static platform::TextBrowserHelpViewer help;
    static platform::AlsaSoundPlayer sound;
    static platform::ClockRandomSource random;
    static platform::QtMessageBoxes messages;
    static platform::QtFontDialog fontDialog;
    static platform::QtPrinterDialog printerDialog;
    static platform::CupsPrintSpooler spooler;
    static platform::FontconfigFontLookup fontLookup;
    s.instanceLock = &lock;
    s.help = &help;
    s.sound = &sound;
    s.random = &random;
    s.messages = &messages;
    s.fontDialog = &fontDialog;
    s.printerDialog = &printerDialog;
    s.spooler = &spooler;
    s.fontLookup = &fontLookup;
    if (QCoreApplication* app = QCoreApplication::instance())
        platform::installTranslations(*app);
}

void installWindowFactories()
{
    Navigator& n = Navigator::instance();
    n.setMenuFactory([]() -> QWidget* { return new FourthForm; });
    n.setEndFactory([]() -> QWidget* { return new EndForm; });
}

bool start()
{
    MainForm* splash = MainForm::load();
    if (!splash)
        return false;
    Navigator::instance().change([splash]() -> QWidget* { return splash; });
    return true;
}

int run()
{
    installServices();
    installWindowFactories();
    QApplication::setWindowIcon(artwork::windowIcon());
    // The splash's pictures are read while the font configuration loads;
    // the first window with a text waits for it.
    artwork::banner();
    artwork::picture();
    platform::finishPreparation();
    if (!start() || program::ended())
        return 0;
    return QApplication::exec();
}

int runProcess(int argc, char** argv, const std::function<void(QApplication&)>& ready)
{
    // The program's files lie beside its real file, wherever it was started from.
    platform::startPreparation(platform::programDirectory());
    QApplication app(argc, argv);
    // Only the end window, the splash's close box and a second copy end the program.
    app.setQuitOnLastWindowClosed(false);
    if (ready)
        ready(app);
    return run();
}

} // namespace application
