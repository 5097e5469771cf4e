#pragma once
// The worksheet window that all 26 kinds share: white page with header and
// instruction lines, the kind's rows, a scroll bar and the button column.

#include "worksheet/kind.h"
#include "page/page_label.h"

#include <QHash>
#include <array>
#include <QWidget>
#include <vector>

class QPushButton;
class QScrollBar;
class PrintPage;

class WorksheetForm : public QWidget {
    Q_OBJECT
public:
    // The entry outlives the window (the registry's entries live for the run).
    explicit WorksheetForm(const KindEntry& entry, QWidget* parent = nullptr);
    ~WorksheetForm() override;

    // Page labels. A single label is named "mondai1", element i of an array
    // "Q(3)"; both are the widgets' object names. Created labels are
    // auto-sized, transparent, left-anchored and empty.
    PageLabel* addLabel(const QString& name, int index = -1);
    PageLabel* label(const QString& name, int index = -1) const;   // nullptr when missing
    PageLabel* at(const QString& name, int index = -1) const;      // throws when missing
    static QString elementName(const QString& name, int index);

    QPushButton* button(const QString& name) const;
    QScrollBar* scrollBar() const { return scroll_; }

    // The load: SetupSheet's nine steps with the kind's in their places.
    void load();

    // The buttons' actions, as their clicks run them.
    void answer();
    void printSheetClick();
    void fontClick();
    void regenerate();
    void back();
    void end();

    // PrintSheet: records the whole page (header, mondai1, the rows with the
    // further instruction lines, and the answers once answered).
    void printSheet(PrintPage& page);
    // The row size on paper and on screen: S + offset, at least 1 point.
    static int size(int offset);

    // Page elements whose Top the load set, with their load Tops, in order.
    struct Element {
        QWidget* widget;
        double loadTop;
        PageLabel* label;   // one of the two
        PageRect* rect;
    };
    const std::vector<Element>& scrollElements() const { return elements_; }

signals:
    // What the window asks of whoever shows it (the navigator).
    void regenerateRequested(const QString& code);
    void backRequested();
    void endRequested();

protected:
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;

private:
    void buildFixedControls();
    void loadSteps();
    void recordElements();
    void scrollTo(int value);
    void restyle();

    const KindEntry& entry_;
    RowSheet rows_;
    QWidget* page_ = nullptr;
    QScrollBar* scroll_ = nullptr;
    std::vector<PageLabel*> all_;   // every page label, in the order made
    mutable QHash<QString, PageLabel*> byName_;
    mutable bool indexed_ = false;
    std::vector<Element> elements_;
    PageLabel* midasi_ = nullptr;
    PageLabel* sname_ = nullptr;
    std::array<PageLabel*, 10> brackets_{};
    PageRect* wakul_ = nullptr;
    PageRect* wakus_ = nullptr;
    std::vector<PageLabel*> instructions_;
};
