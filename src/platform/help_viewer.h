#pragma once
// The program's own help viewer: a window of its own, beside the program's
// windows and not modal, showing the help file's HTML. It stays inside the
// file: links to places in the page work, every other link does nothing.

#include "platform/services.h"

#include <QPointer>
#include <QString>

#include <QTextBrowser>
class QUrl;


namespace platform {

class TextBrowserHelpViewer : public HelpViewer {
public:
    TextBrowserHelpViewer();
    ~TextBrowserHelpViewer() override;

    // Reads the file anew (relative to the current directory), shows its
    // contents at the top and brings the one viewer window to the front. A
    // missing or unreadable file is reported in the window itself.
    void showContents(const QString& fileName, QWidget* parent) override;

    QWidget* window() const { return window_; }
    QTextBrowser* browser() const { return browser_; }
    // What a click on a link does: places in the page only.
    void followLink(const QUrl& url);

private:
    void makeWindow();

    QPointer<QWidget> window_;
    QPointer<QTextBrowser> browser_;
};

} // namespace platform
