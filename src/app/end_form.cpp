/*
 * Plays the closing sound and starts a single-shot timer together as the window is built; the
 * timer's one event closes the window and ends the program.
 */
#include "app/end_form.h"
#include "app/navigator.h"
#include "app/program.h"
#include "settings/shared_settings.h"

#include <QTimer>

EndForm::EndForm()
    : ShellWindow(QStringLiteral("End_form"), QStringLiteral("終　了"),
                  {1665, 2895, 6645, 1380, QColor(0xC0, 0xFF, 0xFF), false, /*tool*/ true})
{
    setFocusPolicy(Qt::NoFocus);
    AddDesignLabel(inner(), QStringLiteral("Label1"), QStringLiteral("ご利用ありがとうございました。"),
                   360, 480, QStringLiteral("ＤＦ平成明朝体W5"), 20.25);
    timer1_ = new QTimer(this);
    timer1_->setObjectName(QStringLiteral("Timer1"));
    timer1_->setInterval(4000);
    timer1_->setSingleShot(true);
    connect(timer1_, &QTimer::timeout, this, &EndForm::Timer1_Timer);
    timer1_->start();
    PlayWave(QStringLiteral("end.wav"), 0, SharedSettings().SoundSwitch);
}

// With the close box off, closeEvent refuses close requests, so this slot is the window's own way
// out.
void EndForm::Timer1_Timer()
{
    timer1_->stop();
    closeAndEndProgram();
}
