#pragma once
// Performs every change of the program's one current window: the current
// window is hidden and deleted, the next one built (its load runs while it is
// made) and shown. It is the program's only window, so it needs no modality
// of its own, and the help viewer beside it stays usable. No nested event
// loop per change, so any number of changes leaves the stack where it was.

#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

class Navigator : public QObject {
    Q_OBJECT
public:
    using Factory = std::function<QWidget*()>;

    static Navigator& instance();

    void setMenuFactory(Factory f) { menu_ = std::move(f); }
    void setEndFactory(Factory f) { end_ = std::move(f); }

    // Close the current window, make the next, show it. When the next cannot
    // be made (the factory throws or makes none), nothing changes.
    void change(const Factory& next);
    void toMenu();
    void toEnd();
    void toWorksheet(const QString& code);

    QWidget* current() const { return current_; }
    // Closes the current window without opening another (program end).
    void closeCurrent();
    // Number of window changes so far (for tests and the stress run).
    int changes() const { return changes_; }

signals:
    void changed(QWidget* now);

private:
    Factory menu_;
    Factory end_;
    QPointer<QWidget> current_;
    int changes_ = 0;
};
