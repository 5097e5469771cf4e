#pragma once
// Fourth_form, the menu window: 26 worksheet entries in seven chapters, each
// a button beside its label and an item of the menu bar, and the settings,
// help and end items.

#include "app/shell_window.h"

#include <QString>
#include <vector>

class QAction;
class QMenu;
class QPushButton;

// One worksheet entry of the menu.
struct MenuEntry {
    const char* code;        // worksheet code, a1 ... h4
    const char* button;      // Command1 ... Command26
    int buttonLeft, buttonTop, buttonHeight;   // twips
    struct Label {
        const char* name;
        const char* caption;
        int left, top;
    };
    std::vector<Label> labels;   // one, or two lines (d2)
    const char* chapter;     // the chapter's menu the item is in: mnuFileA ... mnuFileG
    const char* item;        // mnuFileAA ... mnuFileGE
    const char* itemCaption;
};

// The 26 entries in the order of the chapters' menus.
const std::vector<MenuEntry>& MenuEntries();

class FourthForm : public ShellWindow {
    Q_OBJECT
public:
    FourthForm();   // the load plays "fourth.wav", then makes the program's directory current

    QPushButton* button(const QString& name) const;
    QAction* action(const QString& name) const;

    // The handlers, as the clicks run them.
    void openWorksheet(const QString& code);
    void mnuFileEnd_Click();
    void mnuSetFont_Click();
    void mnuSetSoundOn_Click();
    void mnuSetSoundOff_Click();
    void mnuSetFormat_Click();
    void mnuHelpC_Click();
    void mnuHelpVersion_Click();

private:
    void buildTitle();
    void buildEntries();
    void buildMenuBar();
    QAction* addItem(QMenu* menu, const QString& name, const QString& caption);
    void load();
};
