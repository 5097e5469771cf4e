#pragma once
// What the shell's tests share: doubles for the platform, the program's end
// counted instead of done, the program directory in a folder of the test's
// own, a sound double that notes the current directory of every sound, and
// window shots for looking at.

#include "support/doubles.h"

#include "app/application.h"
#include "app/navigator.h"
#include "app/program.h"
#include "settings/shared_settings.h"

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>
#include <QWidget>
#include <QtTest>

namespace shelltest {

// Sounds with the directory that was current when each one was asked for.
class PlacedSound : public platform::SoundPlayer {
public:
    void play(const QString& fileName, bool) override
    {
        played << fileName;
        dirs << QDir::currentPath();
    }
    QStringList played, dirs;
};

class ShellFixture {
public:
    ShellFixture() : startDir_(QDir::currentPath())
    {
        platform::services().sound = &sound;
        program::setEndHook([this] { ++ends; });
        program::setDirectory(programDir.path());
        application::installWindowFactories();
        SharedSettings() = SharedSettingsRecord{QStringLiteral("ＭＳ 明朝"), 18, 0, QStringLiteral("on")};
    }
    ~ShellFixture()
    {
        Navigator::instance().closeCurrent();
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible())
                w->hide();
        flushDeletes();
        Navigator::instance().setMenuFactory({});
        Navigator::instance().setEndFactory({});
        program::setEndHook({});
        program::setDirectory({});
        QDir::setCurrent(startDir_);
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    // The shown top-level windows, popups left out.
    static QList<QWidget*> visibleWindows()
    {
        flushDeletes();
        QList<QWidget*> out;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() && !(w->windowType() == Qt::Popup))
                out << w;
        return out;
    }

    static QString currentName()
    {
        QWidget* w = Navigator::instance().current();
        return w ? w->objectName() : QString();
    }

    static void shoot(QWidget* w, const QString& name)
    {
        QDir dir(QDir::temp().filePath("vornikel-shots"));
        dir.mkpath(".");
        w->grab().save(dir.filePath(name + ".png"));
    }

    doubles::TestServices services;   // installed first; sound replaced below
    PlacedSound sound;
    QTemporaryDir programDir;
    int ends = 0;

private:
    QString startDir_;
};

} // namespace shelltest
