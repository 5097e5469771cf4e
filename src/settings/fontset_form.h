#pragma once
// The font settings window: sets UserFontName from a typed name or from one
// of ten name slots, which can be edited, saved to the font-list file and read
// back. Opens modally over the menu; never touches UserFontSize.

#include <QDialog>
#include <QLabel>
#include <array>

class QGroupBox;
class QLineEdit;
class QPushButton;

// A name slot: a label with the click and double-click events of the window
// designs. Click comes on release; the release that ends a double click
// gives no second Click.
class FontSlotLabel : public QLabel {
    Q_OBJECT
public:
    using QLabel::QLabel;
signals:
    void Click();
    void DblClick();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    bool pressed_ = false;
    bool inDoubleClick_ = false;
};

class Fontset_form : public QDialog {
    Q_OBJECT
public:
    explicit Fontset_form(QWidget* parent = nullptr);

    // Opens the window modally and returns when it has closed (the menu's
    // font settings item).
    static void run(QWidget* parent);

    // The slot (1 to 10) being edited: set by a double-click, read by 追加.
    qint16 SelectNumber = 0;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void Form_Load();
    void SelectFontName_Click(int k);
    void SelectFontName_DblClick(int k);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();

    void caution(const QString& text);
    FontSlotLabel* slot(int k) const { return SelectFontName[k - 1]; }

    QLabel* Label1;
    QLineEdit* SetupFontName;
    QPushButton* Command1;
    QPushButton* Command2;
    QGroupBox* Frame1;
    std::array<FontSlotLabel*, 10> SelectFontName{};
    std::array<QLineEdit*, 10> Text1{};
    QPushButton* Command5;
    QPushButton* Command3;
    QPushButton* Command4;
};
