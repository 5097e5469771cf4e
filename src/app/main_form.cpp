/*
 * Starts the program in a fixed order: take the instance lock, fill the shared settings, play the
 * opening sound, build the splash window. The window's single-shot timer then asks the navigator
 * for the menu, while closing the window early ends the program.
 */
#include "app/main_form.h"
#include "app/artwork.h"
#include "app/navigator.h"
#include "app/program.h"
#include "platform/services.h"
#include "settings/shared_settings.h"

#include <QTimer>

MainForm* MainForm::load()
{
    auto& s = platform::services();
    // The lock is tried before anything else, so a refused copy leaves the settings unset and
    // plays no sound.
    if (!s.instanceLock->acquire()) {
        s.messages->warning(nullptr, QStringLiteral("ヴォルニは複数起動できません。"));
        program::end();
        return nullptr;
    }
    SharedSettingsRecord& settings = SharedSettings();
    // The switch has to be set before the next call reads it.
    settings.SoundSwitch = QStringLiteral("on");
    PlayWave(QStringLiteral("opening.wav"), 0, settings.SoundSwitch);
    settings.UserFontName = QStringLiteral("ＭＳ 明朝");
    settings.UserFontSize = 18;
    return new MainForm;
}

MainForm::MainForm()
    : ShellWindow(QStringLiteral("Main_form"), QStringLiteral("ヴォルネア"),
                  {960, 1350, 7815, 5265, QColor(0x00, 0xFF, 0xFF), /*closeBox*/ true, false})
{
    setWindowIcon(artwork::windowIcon());
    AddSplashArt(inner());
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(4000);
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, &MainForm::Timer1_Timer);
    timer1_->start();
}

void MainForm::Timer1_Timer()
{
    timer1_->stop();
    Navigator::instance().toMenu();
}

void MainForm::closeBoxPressed()
{
    // Closed before its time: no menu, and with no window left the program ends.
    timer1_->stop();
    closeAndEndProgram();
}
