#pragma once
// End_form: thanks the user and ends the program 4000 ms after its load. It
// takes no input and cannot be closed.

#include "app/shell_window.h"

class QTimer;

class EndForm : public ShellWindow {
    Q_OBJECT
public:
    EndForm();   // the load plays "end.wav"
    QTimer* timer1() const { return timer1_; }

public slots:
    void Timer1_Timer();

private:
    QTimer* timer1_ = nullptr;
};
