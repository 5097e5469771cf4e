#pragma once
// Main_form, the splash window: the program's first step refuses a second
// copy, sets the defaults and the opening sound; after Timer1 the menu opens.

#include "app/shell_window.h"

class QTimer;

class MainForm : public ShellWindow {
    Q_OBJECT
public:
    // The load. With another copy running it shows the warning, ends the
    // program and returns nullptr; nothing else happens then.
    static MainForm* load();

    QTimer* timer1() const { return timer1_; }

public slots:
    // Timer1's event: the splash gives way to the menu.
    void Timer1_Timer();

protected:
    void closeBoxPressed() override;

private:
    MainForm();
    QTimer* timer1_ = nullptr;
};
