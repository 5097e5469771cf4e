#pragma once
// What the shell's windows share: a fixed inner area placed and sized in
// twips (the inner area below the title bar and any menu bar), its
// background colour, its frame buttons, and the rule that a window without
// a close box ignores the window manager's close request and Esc.

#include <QColor>
#include <QSizeF>
#include <QString>
#include <QWidget>
#include <optional>

class QMenuBar;
class QLabel;
class PageLabel;

class ShellWindow : public QWidget {
    Q_OBJECT
public:
    struct Design {
        double left = 0, top = 0, width = 0, height = 0;   // twips, of the inner area
        QColor background;
        bool closeBox = false;
        bool toolWindow = false;   // kept out of the task bar
    };

    ShellWindow(const QString& objectName, const QString& caption, const Design& design,
                QWidget* parent = nullptr);

    // The area the controls are placed on, at twips from its top left corner.
    QWidget* inner() const { return inner_; }
    // Puts a menu bar above the inner area; the inner area keeps its place.
    void setMenuBar(QMenuBar* bar);

    // Closes the window from the program (not from its frame).
    void dismiss();
    // Closes this window, opening no other, and ends the program.
    void closeAndEndProgram();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    // The close box was used (only windows that have one).
    virtual void closeBoxPressed() {}

private:
    void applyGeometry();

    Design design_;
    QWidget* inner_ = nullptr;
    QMenuBar* menuBar_ = nullptr;
};

// A design label: auto-sized, transparent, plain text, at its twips place.
PageLabel* AddDesignLabel(QWidget* parent, const QString& name, const QString& caption,
                          double left, double top, const QString& fontName, double points,
                          const QColor& colour = Qt::black, bool italic = false,
                          std::optional<QSizeF> fixedSize = std::nullopt);

// The splash's pictures and edition label with its shadow, which the
// version window shows alike.
void AddSplashArt(QWidget* inner);
