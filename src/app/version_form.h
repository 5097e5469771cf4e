#pragma once
// Version_form: the splash's pictures and edition label, modal over the
// menu until its OK button (and nothing else) closes it.

#include "app/shell_window.h"

class QPushButton;

class VersionForm : public ShellWindow {
    Q_OBJECT
public:
    explicit VersionForm(QWidget* menu);
    // Shows a new version window modal over the menu; it deletes itself on OK.
    static VersionForm* open(QWidget* menu);

public slots:
    void Command1_Click();
};
