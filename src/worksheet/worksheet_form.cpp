/*
 * Builds a worksheet window from a kind's entry, then loads, scrolls, answers, prints and restyles
 * it. The constructor creates every label once in its design state; load() then fills and places
 * them, and may run again on the same labels. Loading records each element's Top, and scrolling
 * works from those records, so load() has to come before any scrolling. The answer flag and the
 * chosen font live in the shared settings: the answer and Font buttons write them, and loading,
 * printing and restyling read them. Row work is handed to the RowSheet, while the window keeps the
 * header, the instruction lines and the buttons.
 */
#include "worksheet/worksheet_form.h"

#include "platform/plain_background.h"
#include "platform/services.h"
#include "platform/step_scroll_bar.h"
#include "settings/shared_settings.h"
#include "worksheet/fonts.h"
#include "worksheet/numbers.h"
#include "page/print_page.h"
#include "page/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <stdexcept>

namespace {

// Twips, turned into pixels where the window is sized.
constexpr int kInnerWidth = 9375;
constexpr int kInnerHeight = 5880;
// Also in twips, because scrollTo subtracts the bar's value from a label's Top without converting
// it.
constexpr int kScrollMax = 6400;

const QString kClick = QStringLiteral("click.wav");

// Holds the labels' updates for a step that changes many of them, so each
// takes its final text and font once.
class LabelHold {
public:
    // Keeps a reference to the caller's list, so that list must outlive the hold.
    explicit LabelHold(const std::vector<PageLabel*>& labels) : labels_(labels)
    {
        for (PageLabel* l : labels_)
            l->setDeferred(true);
    }
    // Runs on an exception too, so a step that fails halfway does not leave the labels held.
    ~LabelHold()
    {
        for (PageLabel* l : labels_)
            l->setDeferred(false);
    }

private:
    const std::vector<PageLabel*>& labels_;
};

void click()
{
    PlayWave(kClick, 0, SharedSettings().SoundSwitch);
}

} // namespace

// The entry is kept by reference, here and inside rows_, so it must outlive the window. page_ has
// to exist before the first addLabel, and rows_.build calls back into this window to make its
// labels.
WorksheetForm::WorksheetForm(const KindEntry& entry, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      entry_(entry), rows_(entry.page, entry.rules)
{
    const KindWindow& window = entry_.window;
    setObjectName(QStringLiteral("Fourth_%1_sheet").arg(window.code));
    setWindowTitle(window.caption);
    const int w = twips::toPixels(kInnerWidth);
    const int h = twips::toPixels(kInnerHeight);
    setGeometry(twips::toPixels(window.innerLeft), twips::toPixels(window.innerTop), w, h);
    setFixedSize(w, h);
    platform::setPlainBackground(this, Qt::white);

    page_ = new QWidget(this);
    page_->setObjectName(QStringLiteral("page"));
    page_->setGeometry(0, 0, w, h);

    PageLabel* midasi = addLabel(QStringLiteral("midasi"));
    midasi->setCaption(window.heading);
    midasi->setLeft(window.midasiLeft);
    wakul_ = new PageRect(page_, QStringLiteral("wakul"), 0, 0, 8415, 735, 2);
    wakus_ = new PageRect(page_, QStringLiteral("wakus"), 3960, 0, 3615, 735, 1);
    PageLabel* sname = addLabel(QStringLiteral("sname"));
    sname->setWordWrap(true);
    sname->setCaption(QStringLiteral("名前"));
    sname->moveTwips(4080, 120);
    sname->setFixedTwipsSize(255, 495);
    // instructions_[k] belongs to entry_.lines[k]; loading, printing and restyling all pair the
    // two by this index.
    for (size_t k = 0; k < entry_.lines.size(); ++k) {
        PageLabel* line = addLabel(InstructionName(k));
        if (const auto& d = entry_.lineDesign)
            line->setDesign(d->caption, d->font, d->size);
        instructions_.push_back(line);
    }

    rows_.build(*this);
    midasi_ = midasi;
    sname_ = sname;
    // A kind without a kakko column leaves null pointers here, which loadSteps checks for.
    for (int i = 0; i < 10; ++i)
        brackets_[size_t(i)] = rows_.find(QStringLiteral("kakko"), i);
    buildFixedControls();
}

WorksheetForm::~WorksheetForm() = default;

QString WorksheetForm::elementName(const QString& name, int index)
{
    // A negative index means a single label, which keeps its plain name; ("Q", 3) gives "Q(3)".
    if (index < 0)
        return name;
    QString full;
    full.reserve(name.size() + 5);
    full.append(name).append(u'(').append(QString::number(index)).append(u')');
    return full;
}

PageLabel* WorksheetForm::addLabel(const QString& name, int index)
{
    const QString full = elementName(name, index);
    // page_ is the Qt parent and deletes the label; all_ and the name index just point to it.
    auto* l = new PageLabel(page_, full);
    l->setDeferred(true);   // measured once, at the end of the load
    all_.push_back(l);
    // Once the index has been made it must take in later labels as well, since label() fills it a
    // single time.
    if (indexed_)
        byName_.insert(full, l);
    return l;
}

PageLabel* WorksheetForm::label(const QString& name, int index) const
{
    // The window itself finds its labels by pointer; the index by name is
    // made for the first caller who asks.
    if (!indexed_) {
        indexed_ = true;
        byName_.reserve(qsizetype(all_.size()));
        for (PageLabel* l : all_)
            byName_.insert(l->objectName(), l);
    }
    return byName_.value(elementName(name, index), nullptr);
}

PageLabel* WorksheetForm::at(const QString& name, int index) const
{
    PageLabel* l = label(name, index);
    if (!l)
        throw std::logic_error("no page label " + elementName(name, index).toStdString());
    return l;
}

QPushButton* WorksheetForm::button(const QString& name) const
{
    // The buttons are direct children of the window, not of page_, so the search need not descend
    // into the labels. The result is nullptr for an unknown name.
    return findChild<QPushButton*>(name, Qt::FindDirectChildrenOnly);
}

void WorksheetForm::buildFixedControls()
{
    QFont buttonFont;
    buttonFont.setFamilies({QStringLiteral("ＭＳ Ｐゴシック")});
    buttonFont.setPointSizeF(12);
    buttonFont.setBold(true);
    buttonFont.setItalic(true);

    struct ButtonDef {
        const char* name;
        const char* text;
        int left, top, width, height;
        void (WorksheetForm::*action)();
    };
    // Places and sizes are in twips. The kind decides where Command2 stands and how high Command3
    // stands; the others are fixed.
    const ButtonDef defs[] = {
        {"Command6", "Font", 8640, 0, 735, 600, &WorksheetForm::fontClick},
        {"Printout", "印刷", 8640, 600, 735, 615, &WorksheetForm::printSheetClick},
        {"Command2", "解答", entry_.window.answerLeft, entry_.window.answerTop, 735, 615, &WorksheetForm::answer},
        {"Command3", "再生", 8640, entry_.window.regenerateTop, 735, 615, &WorksheetForm::regenerate},
        {"Command4", "戻る", 8640, 2400, 735, 615, &WorksheetForm::back},
        {"Command5", "終了", 8640, 3000, 735, 615, &WorksheetForm::end},
    };
    for (const ButtonDef& d : defs) {
        auto* b = new QPushButton(QString::fromUtf8(d.text), this);
        b->setObjectName(QString::fromUtf8(d.name));
        b->setFont(buttonFont);
        b->setAutoDefault(false);
        b->setGeometry(twips::toPixels(d.left), twips::toPixels(d.top), twips::toPixels(d.width),
                       twips::toPixels(d.height));
        connect(b, &QPushButton::clicked, this, d.action);
    }

    scroll_ = new platform::StepScrollBar(this);   // keys and track clicks step it
    scroll_->setObjectName(QStringLiteral("VScroll1"));
    scroll_->setGeometry(twips::toPixels(entry_.window.scrollLeft), 0, twips::toPixels(255), twips::toPixels(5895));
    scroll_->setRange(0, kScrollMax);
    scroll_->setSingleStep(300);
    scroll_->setPageStep(500);
    scroll_->setTracking(false);   // nothing moves while the thumb is dragged
    scroll_->setContextMenuPolicy(Qt::NoContextMenu);
    connect(scroll_, &QScrollBar::valueChanged, this, &WorksheetForm::scrollTo);
}

// Reads the stored size on every call, so a size just chosen with the Font button counts from the
// next call on.
int WorksheetForm::size(int offset)
{
    return SheetFontSize(SharedSettings().UserFontSize, offset);
}

void WorksheetForm::load()
{
    {
        // The inner block ends the hold before recordElements reads the Tops. It covers labels
        // that addLabel left deferred as well as those of a repeated load.
        const LabelHold hold(all_);
        loadSteps();
    }
    recordElements();
    // The labels already stand at their load Tops, so resetting the bar need not run scrollTo.
    const QSignalBlocker block(scroll_);
    scroll_->setValue(0);
}

void WorksheetForm::loadSteps()
{
    SharedSettingsRecord& settings = SharedSettings();

    // 1, 2: a fresh, unanswered page.
    settings.AnswerFlag = 0;
    ReseedRandomFraction();
    // 3: start texts.
    rows_.writeStartTexts();
    // 4: the brackets follow kakko(0).
    if (PageLabel* first = brackets_[0]) {
        for (int i = 1; i < 10; ++i) {
            PageLabel* k = brackets_[size_t(i)];
            if (!k)
                continue;
            k->setCaption(first->caption());
            // Without this switch the copies take the caption alone and keep their own font at
            // this step.
            if (entry_.window.bracketCopyTakesFont) {
                k->setFontName(first->font().family());
                k->setFontSize(first->fontSize());
            }
        }
    }
    // 5: header places.
    midasi_->setTop(120);
    wakul_->setTop(0);
    wakus_->setTop(0);
    sname_->setTop(120);
    for (size_t k = 0; k < instructions_.size(); ++k) {
        instructions_[k]->setTop(entry_.lines[k].top);
        instructions_[k]->setLeft(120);
    }
    // 6: the kind's rows.
    rows_.placeRows();
    // 7: fixed fonts.
    midasi_->setFontName(QStringLiteral("ＭＳ ゴシック"));
    midasi_->setFontSize(26);
    sname_->setFontName(QStringLiteral("ＭＳ 明朝"));
    sname_->setFontSize(13);
    // 8: instruction lines in the chosen font; the rows follow the font that
    // mondai1 really shows.
    for (size_t k = 0; k < instructions_.size(); ++k) {
        instructions_[k]->setFontName(settings.UserFontName);
        instructions_[k]->setFontSize(size(entry_.lines[k].sizeOffset));
    }
    // Has to follow the loop above, because it asks the label for its font name after the change.
    // With no instruction lines there is no label to ask, and the stored name is used.
    rows_.setRowFonts(instructions_.empty() ? settings.UserFontName : instructions_[0]->fontName());
    for (size_t k = 0; k < instructions_.size(); ++k)
        instructions_[k]->setCaption(entry_.lines[k].text);
    // 9: the problems.
    rows_.drawProblems();
}

// The elements that scrolling moves, each with the Top the load gave it.
void WorksheetForm::recordElements()
{
    // A repeated load would otherwise append a second set of records with the first still in
    // place.
    elements_.clear();
    // Exactly one of label and rect is set in a record, which scrollTo relies on. A null widget
    // fails both casts and is not recorded.
    auto record = [&](QWidget* w) {
        if (auto* l = qobject_cast<PageLabel*>(w))
            elements_.push_back({w, l->top(), l, nullptr});
        else if (auto* r = qobject_cast<PageRect*>(w))
            elements_.push_back({w, r->top(), nullptr, r});
    };
    for (QWidget* w : {static_cast<QWidget*>(midasi_), static_cast<QWidget*>(wakul_), static_cast<QWidget*>(wakus_),
                       static_cast<QWidget*>(sname_)})
        record(w);
    for (PageLabel* m : instructions_)
        record(m);
    for (QWidget* w : rows_.scrollOrder())
        record(w);
}

void WorksheetForm::scrollTo(int value)
{
    // Each Top is worked out from the load Top, not the current one, so moves do not add up: a
    // label loaded at 1200 stands at 900 for value 300, at 400 for 800, and at 1200 again for 0.
    for (const Element& e : elements_) {
        if (e.label)
            e.label->setTop(e.loadTop - value);
        else
            e.rect->setTop(e.loadTop - value);
    }
}

void WorksheetForm::answer()
{
    if (entry_.window.answerPrintRegenerateClick)
        click();
    // Set before the filling, so printing treats the sheet as answered even if fillAnswers stops
    // partway.
    SharedSettings().AnswerFlag = 1;
    try {
        const LabelHold hold(all_);
        rows_.fillAnswers();
    } catch (const std::exception&) {
        // Whatever answers were written stay; the window goes on.
    }
}

void WorksheetForm::regenerate()
{
    if (entry_.window.answerPrintRegenerateClick)
        click();
    // Nothing is redrawn here; the signal carries the kind's code, and the receiver decides what
    // follows.
    emit regenerateRequested(entry_.window.code);
}

void WorksheetForm::back()
{
    emit backRequested();
}

void WorksheetForm::end()
{
    emit endRequested();
}

// PrintHeader: the heading, the name box and the frame lines of every page.
static void PrintHeader(PrintPage& page, int x, const QString& heading)
{
    page.setFont(QStringLiteral("ＭＳ ゴシック"), 30);
    page.text(x, 12, heading);
    page.setFont(QStringLiteral("ＭＳ 明朝"), 14);
    page.text(82, 12, QStringLiteral("名"));
    page.text(82, 18, QStringLiteral("前"));
    // The thick frame runs from 8 to 155 mm across and 10 to 25 mm down, with a thick divider at
    // 80 left of the name. The thin line at 138 splits off the last 17 mm.
    page.setPenWidth(5);
    page.line(8, 10, 155, 10);
    page.line(8, 25, 155, 25);
    page.line(8, 10, 8, 25);
    page.line(155, 10, 155, 25);
    page.line(80, 10, 80, 25);
    page.setPenWidth(2);
    page.line(138, 10, 138, 25);
}

void WorksheetForm::printSheet(PrintPage& page)
{
    PrintHeader(page, entry_.window.printHeadingX, midasi_->caption());
    // The lines and rows print in UserFontName, as the first line leaves the page.
    std::vector<PrintedLine> further;
    for (size_t k = 0; k < instructions_.size(); ++k) {
        const InstructionLine& l = entry_.lines[k];
        const PrintedLine line{instructions_[k]->caption(), l.paperX, l.paperY, l.paperSizeOffset, l.beforeRow};
        // The first line goes to paper at once and sets the font. The others wait in further,
        // because each must come before its own row.
        if (k == 0) {
            page.setFont(SharedSettings().UserFontName, size(line.sizeOffset));
            page.text(line.x, line.y, line.text);
        } else {
            further.push_back(line);
        }
    }
    rows_.printRows(page, SharedSettings().AnswerFlag == 1, further);
}

void WorksheetForm::printSheetClick()
{
    if (entry_.window.answerPrintRegenerateClick)
        click();
    platform::Services& s = platform::services();
    try {
        std::unique_ptr<QPrinter> printer = s.printerDialog->choose(this);
        if (!printer)
            return;   // cancelled: nothing more
        // The whole page is built before anything reaches the printer.
        PrintPage page;
        printSheet(page);
        // The spooler is asked only when printTo succeeded. A failure of either, like an
        // exception, falls through to the one message below.
        if (page.printTo(*printer) && s.spooler->jobAccepted(*printer))
            return;
    } catch (const std::exception&) {
    }
    s.messages->caution(this, QStringLiteral("印刷できませんでした。"));
}

void WorksheetForm::fontClick()
{
    // Sounds for every kind, unlike the answer, print and regenerate clicks, which depend on the
    // entry.
    click();
    platform::Services& s = platform::services();
    SharedSettingsRecord& settings = SharedSettings();
    try {
        std::optional<platform::ChosenFont> chosen = s.fontDialog->choose(this, ShownUserFont());
        if (!chosen)
            return;   // cancelled: nothing changes
        settings.UserFontName = chosen->family;
        // A size given in pixels has no point size: the name stays stored, the size as it was.
        if (chosen->pointSize <= 0)
            return;
        settings.UserFontSize = RoundToInt16(static_cast<float>(chosen->pointSize));
        // Comes after both settings are stored, since restyle() reads the name and size from there
        // and takes no arguments.
        restyle();
    } catch (const std::exception&) {
        // Whatever was stored stays stored.
    }
}

void WorksheetForm::restyle()
{
    const QString name = SharedSettings().UserFontName;
    const LabelHold hold(all_);
    for (size_t k = 0; k < instructions_.size(); ++k)
        if (const std::optional<int> offset = entry_.lines[k].restyleOffset) {
            instructions_[k]->setFontName(name);
            instructions_[k]->setFontSize(size(*offset));
        }
    // The rows get the plain size S; offsets belong to their columns.
    rows_.restyleRows(name, size(0));
}

void WorksheetForm::closeEvent(QCloseEvent* e)
{
    // No close box: the window is left only through its buttons.
    e->ignore();
}

void WorksheetForm::keyPressEvent(QKeyEvent* e)
{
    // Escape is turned away before the base class handler sees it; other keys go through as usual.
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    QWidget::keyPressEvent(e);
}
