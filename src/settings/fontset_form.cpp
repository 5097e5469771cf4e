/*
 * Lays out and runs the font window. The constructor builds the controls, wires them to the
 * handlers and ends with Form_Load, which sets the changing parts to their starting state. A click
 * on a slot copies its name to the text box; a double click opens an edit box over the slot, and
 * 追加 puts the typed name into it. The slots meet the font-list file only through the load and save
 * buttons. The chosen name leaves the window through SharedSettings().UserFontName, not through
 * the dialog's result.
 */
#include "settings/fontset_form.h"
#include "platform/plain_background.h"
#include "platform/services.h"
#include "settings/font_list_file.h"
#include "settings/shared_settings.h"
#include "page/twips.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace {

const QColor kWindowColor(0xC0, 0xFF, 0xFF);
const QColor kFrameColor(0xE0, 0xE0, 0xE0);
const QColor kSlotColor(0xC0, 0xFF, 0xC0);
const QColor kChosenSlotColor(0x80, 0x80, 0xFF);

const QString kMincho = QStringLiteral("ＭＳ 明朝");
const QString kGothic = QStringLiteral("ＭＳ ゴシック");
const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");

QRect twipsRect(int left, int top, int width, int height)
{
    return QRect(twips::toPixels(left), twips::toPixels(top), twips::toPixels(width),
                 twips::toPixels(height));
}

QFont designFont(const QString& family, double points, bool bold = false)
{
    QFont font(family);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// For the slots only: a label inside no other widget draws nothing the style
// caches, so its own palette costs nothing beyond its life. The window and the
// frame hold buttons and are painted instead (platform/plain_background.h).
void setBackground(QWidget* w, const QColor& colour)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, colour);
    w->setPalette(p);
    // A child widget leaves its background to its parent unless this is set, so the new Window
    // colour would not show without it.
    w->setAutoFillBackground(true);
}

// A tall, narrow button: its caption keeps its text and stands one
// character a line, as the button is too narrow for two.
class VerticalCaptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QStylePainter painter(this);
        QStyleOptionButton option;
        initStyleOption(&option);
        option.text.clear();
        painter.drawControl(QStyle::CE_PushButton, option);
        QStringList lines;
        for (QChar c : text())
            lines << QString(c);
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       QPalette::ButtonText));
        painter.drawText(rect(), Qt::AlignCenter, lines.join(QLatin1Char('\n')));
    }
};

template <class Button = QPushButton>
QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption, QRect place,
                        const QFont& font)
{
    auto* b = new Button(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    b->setGeometry(place);
    b->setFont(font);
    // Push buttons in a QDialog are auto-default unless told otherwise, and the dialog would press
    // one of them on Enter.
    b->setAutoDefault(false);   // Enter in the text box presses nothing
    return b;
}

void click()
{
    PlayWave(QStringLiteral("click.wav"), 0, SharedSettings().SoundSwitch);
}

} // namespace

void FontSlotLabel::mousePressEvent(QMouseEvent* event)
{
    // A new press clears inDoubleClick_, so a double click whose release never came cannot swallow
    // the Click of this press.
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        inDoubleClick_ = false;
    }
    QLabel::mousePressEvent(event);
}

void FontSlotLabel::mouseReleaseEvent(QMouseEvent* event)
{
    // The flag is read and cleared before the signal goes out. A Click needs both the press and
    // the release on this label: dragging off it before letting go gives none.
    const bool wasPressed = pressed_;
    pressed_ = false;
    if (event->button() == Qt::LeftButton) {
        if (inDoubleClick_)
            inDoubleClick_ = false;
        else if (wasPressed && rect().contains(event->position().toPoint()))
            emit Click();
    }
    QLabel::mouseReleaseEvent(event);
}

void FontSlotLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton) {
        // Qt sends press, release, double click, release. The first release has already given a
        // Click, so the form sees Click, then DblClick, and this flag silences the last release.
        inDoubleClick_ = true;
        emit DblClick();
    }
    // Not passed on: QWidget would treat it as a second press.
    event->accept();
}

Fontset_form::Fontset_form(QWidget* parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                          | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("Fontset_form"));
    setWindowTitle(QStringLiteral("フォントの設定"));
    setGeometry(twipsRect(1545, 1665, 6030, 4515));
    platform::setPlainBackground(this, kWindowColor);
    setSizeGripEnabled(false);

    // Every control has a fixed place: resizing the window moves none.
    Label1 = new QLabel(QStringLiteral("設定したいフォント名を入力してください。"), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setFont(designFont(kPGothic, 14.25, true));
    Label1->move(twips::toPixels(360), twips::toPixels(360));
    Label1->adjustSize();

    SetupFontName = new QLineEdit(this);
    SetupFontName->setObjectName(QStringLiteral("SetupFontName"));
    SetupFontName->setGeometry(twipsRect(480, 960, 2535, 330));
    SetupFontName->setFont(designFont(kPGothic, 11.25));

    Command1 = makeButton(this, "Command1", QStringLiteral("設定終了"), twipsRect(3120, 960, 1095, 375),
                          designFont(kGothic, 11.25));
    Command2 = makeButton(this, "Command2", QStringLiteral("ｷｬﾝｾﾙ"), twipsRect(4320, 960, 1095, 375),
                          designFont(kPGothic, 11.25));

    Frame1 = new QGroupBox(QStringLiteral("フォント名一覧"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Frame1->setGeometry(twipsRect(480, 1440, 5175, 2295));
    Frame1->setFont(designFont(kPGothic, 12));
    platform::setPlainBackground(Frame1, kFrameColor);

    const QFont slotFont = designFont(kPGothic, 9.75);
    for (int k = 1; k <= 10; ++k) {
        // Slots 1 to 5 fill the left column, 6 to 10 the right. Slot 7, for example, gets left
        // 2880 and top 360 + 360 * (6 % 5) = 720.
        const int left = k <= 5 ? 240 : 2880;
        const int top = 360 + 360 * ((k - 1) % 5);
        auto* label = new FontSlotLabel(Frame1);
        label->setObjectName(QStringLiteral("SelectFontName%1").arg(k));
        label->setGeometry(twipsRect(left, top, 2055, 255));
        label->setFont(slotFont);
        label->setTextFormat(Qt::PlainText);   // a name is never markup
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        setBackground(label, kSlotColor);
        // k is captured by value: the handlers run long after the loop has ended, and each needs
        // its own slot number.
        connect(label, &FontSlotLabel::Click, this, [this, k] { SelectFontName_Click(k); });
        connect(label, &FontSlotLabel::DblClick, this, [this, k] { SelectFontName_DblClick(k); });
        SelectFontName[k - 1] = label;
    }
    // Created after the slots, so each edit box lies above its slot.
    for (int k = 1; k <= 10; ++k) {
        // The edit box takes the slot's top left corner and is 30 twips taller (285 against 255),
        // so it covers the slot wholly while it is shown.
        const QRect over = SelectFontName[k - 1]->geometry();
        auto* edit = new QLineEdit(Frame1);
        edit->setObjectName(QStringLiteral("Text1(%1)").arg(k - 1));
        edit->setGeometry(QRect(over.topLeft(), twipsRect(0, 0, 2055, 285).size()));
        edit->setFont(slotFont);
        Text1[k - 1] = edit;
    }
    Command5 = makeButton<VerticalCaptionButton>(Frame1, "Command5", QStringLiteral("追　　加"),
                                                 twipsRect(2400, 360, 375, 1695), slotFont);

    Command3 = makeButton(this, "Command3", QStringLiteral("フォント名読込"),
                          twipsRect(1080, 3960, 1695, 375), designFont(kPGothic, 11.25));
    Command4 = makeButton(this, "Command4", QStringLiteral("フォント名保存"),
                          twipsRect(3360, 3960, 1695, 375), designFont(kPGothic, 11.25));

    connect(Command1, &QPushButton::clicked, this, &Fontset_form::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &Fontset_form::Command2_Click);
    connect(Command3, &QPushButton::clicked, this, &Fontset_form::Command3_Click);
    connect(Command4, &QPushButton::clicked, this, &Fontset_form::Command4_Click);
    connect(Command5, &QPushButton::clicked, this, &Fontset_form::Command5_Click);

    // Comes last, because Form_Load touches SetupFontName, Command5 and the edit boxes, which must
    // exist by then.
    Form_Load();
}

void Fontset_form::run(QWidget* parent)
{
    // The form lives on the stack for the length of exec(), and its controls go with it as child
    // widgets. The result of exec() is not needed: a handler that changes the font has already
    // written UserFontName.
    Fontset_form form(parent);
    form.setWindowModality(Qt::ApplicationModal);
    form.exec();
}

void Fontset_form::keyPressEvent(QKeyEvent* event)
{
    // Esc does not close this window; only its buttons and close box do.
    if (event->key() == Qt::Key_Escape) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void Fontset_form::caution(const QString& text)
{
    if (auto* messages = platform::services().messages)
        messages->caution(this, text);
}

void Fontset_form::Form_Load()
{
    PlayWave(QStringLiteral("font.wav"), 0, SharedSettings().SoundSwitch);
    SetupFontName->setText(SharedSettings().UserFontName);
    // Hidden before the window is first shown: a child hidden by an explicit call stays hidden
    // when its parent appears.
    Command5->hide();
    for (QLineEdit* edit : Text1) {
        edit->hide();
        edit->clear();
    }
}

void Fontset_form::SelectFontName_Click(int k)
{
    click();
    // The other slots go back to the plain colour, so at most one slot looks chosen. The name goes
    // no further than the text box here; UserFontName waits for Command1.
    for (int j = 1; j <= 10; ++j)
        if (j != k)
            setBackground(slot(j), kSlotColor);
    SetupFontName->setText(slot(k)->text());
    setBackground(slot(k), kChosenSlotColor);
}

void Fontset_form::SelectFontName_DblClick(int k)
{
    // Disabled labels get no mouse events, so no second slot can be opened while this one is
    // edited, and SelectNumber keeps naming the open edit box. Command5_Click enables them again.
    for (int j = 1; j <= 10; ++j)
        if (j != k)
            slot(j)->setEnabled(false);
    Text1[k - 1]->show();
    Text1[k - 1]->raise();
    Command5->show();
    SelectNumber = static_cast<qint16>(k);
}

void Fontset_form::Command5_Click()
{
    click();
    const int k = SelectNumber;
    // SelectNumber is 0 until the first double click and is a public field, so it is checked
    // before it serves as an index.
    if (k >= 1 && k <= 10) {
        Text1[k - 1]->hide();
        // A name is one line of the font-list file.
        QString name = Text1[k - 1]->text();
        name.remove(QLatin1Char('\r'));
        name.remove(QLatin1Char('\n'));
        slot(k)->setText(name);
    }
    Command5->hide();
    for (FontSlotLabel* label : SelectFontName)
        label->setEnabled(true);
}

void Fontset_form::Command1_Click()
{
    click();
    const QString name = SetupFontName->text();
    if (name.isEmpty()) {
        caution(QStringLiteral("フォント名が入力されていません。"));
        return;
    }
    bool exists = false;
    try {
        platform::FontLookup* lookup = platform::services().fontLookup;
        // With no lookup service the handler ends without a message and leaves the window and
        // UserFontName unchanged.
        if (!lookup)
            return;
        exists = lookup->exists(name);
    } catch (...) {
        return;   // a failed test is no verdict: the window stays as it is
    }
    if (!exists) {
        caution(QStringLiteral("存在しないフォント名を指定しました。"));
        return;
    }
    QFont font = SetupFontName->font();
    font.setFamily(name);
    SetupFontName->setFont(font);
    SharedSettings().UserFontName = name;
    accept();
}

void Fontset_form::Command2_Click()
{
    click();
    // This button stores a fixed font name, whatever UserFontName held before; the close box
    // leaves the setting as it was.
    SharedSettings().UserFontName = kMincho;
    reject();
}

void Fontset_form::Command3_Click()
{
    click();
    // All ten names are read before any slot changes.
    std::optional<QStringList> names = fontlist::readFontListFile();
    if (!names) {
        caution(QStringLiteral("フォント名一覧を読み込めませんでした。"));
        return;
    }
    // readFontListFile gives ten names or none, so at(0) to at(9) are in range. Slot colours and
    // the text box stay as they are.
    for (int k = 1; k <= 10; ++k)
        slot(k)->setText(names->at(k - 1));
}

void Fontset_form::Command4_Click()
{
    click();
    QStringList names;
    for (FontSlotLabel* label : SelectFontName)
        names << label->text();
    platform::MessageBoxes* messages = platform::services().messages;
    // No message service counts as a no: the file is not replaced unless the user has agreed.
    if (!messages || !messages->question(this, QStringLiteral("フォント名を保存してもよろしいですか？")))
        return;
    switch (fontlist::saveFontListFile(names)) {
    case fontlist::SaveResult::Saved:
        break;
    case fontlist::SaveResult::UnsavableName:
        caution(QStringLiteral("保存できない文字がフォント名に含まれています。"));
        break;
    case fontlist::SaveResult::WriteFailed:
        caution(QStringLiteral("フォント名一覧を保存できませんでした。"));
        break;
    }
}
