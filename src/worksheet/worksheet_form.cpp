#include "worksheet/worksheet_form.h"

#include "app/navigator.h"
#include "platform/plain_background.h"
#include "platform/services.h"
#include "settings/shared_settings.h"
#include "worksheet/fonts.h"
#include "worksheet/numbers.h"
#include "worksheet/print_page.h"
#include "worksheet/twips.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <stdexcept>

namespace {

constexpr int kInnerWidth = 9375;
constexpr int kInnerHeight = 5880;
constexpr int kScrollMax = 6400;

const QString kClick = QStringLiteral("click.wav");

void click()
{
    PlayWave(kClick, 0, SharedSettings().SoundSwitch);
}

} // namespace

void SheetKind::clearTexts(WorksheetForm& form)
{
    const KindSpec& kindSpec = form.kindSpec();
    for (int i = 0; i < 10; ++i)
        for (const StartText& s : kindSpec.startTexts)
            if (!s.single)
                if (PageLabel* l = form.label(s.name, i))
                    l->setCaption(s.text);
    if (kindSpec.clearAnswerBars)
        for (int i = 10; i < 20; ++i)
            if (PageLabel* l = form.label("bar", i))
                l->setCaption(QString());
    for (const StartText& s : kindSpec.startTexts)
        if (s.single)
            if (PageLabel* l = form.label(s.name))
                l->setCaption(s.text);
}

WorksheetForm::WorksheetForm(const KindSpec& kindSpec, std::unique_ptr<SheetKind> kind, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      spec_(kindSpec), kind_(std::move(kind))
{
    setObjectName(QStringLiteral("Fourth_%1_sheet").arg(spec_.code));
    setWindowTitle(spec_.caption);
    const int w = twips::toPixels(kInnerWidth);
    const int h = twips::toPixels(kInnerHeight);
    setGeometry(twips::toPixels(spec_.innerLeft), twips::toPixels(spec_.innerTop), w, h);
    setFixedSize(w, h);
    platform::setPlainBackground(this, Qt::white);

    page_ = new QWidget(this);
    page_->setObjectName(QStringLiteral("page"));
    page_->setGeometry(0, 0, w, h);

    // The header and the instruction lines come first: scrolling moves the
    // page elements in the order they were made.
    PageLabel* midasi = addLabel(QStringLiteral("midasi"));
    midasi->setCaption(spec_.heading);
    midasi->setLeft(spec_.midasiLeft);
    wakul_ = new PageRect(page_, QStringLiteral("wakul"), 0, 0, 8415, 735, 2);
    wakus_ = new PageRect(page_, QStringLiteral("wakus"), 3960, 0, 3615, 735, 1);
    pageOrder_.push_back(wakul_);
    pageOrder_.push_back(wakus_);
    PageLabel* sname = addLabel(QStringLiteral("sname"));
    sname->setWordWrap(true);
    sname->setCaption(QStringLiteral("名前"));
    sname->moveTwips(4080, 120);
    sname->setFixedTwipsSize(255, 495);
    for (size_t k = 0; k < spec_.instructionTops.size(); ++k)
        instructions_.push_back(addLabel(QStringLiteral("mondai%1").arg(k + 1)));

    kind_->build(*this);
    buildFixedControls();
}

WorksheetForm::~WorksheetForm() = default;

QString WorksheetForm::elementName(const QString& name, int index)
{
    if (index < 0)
        return name;
    return name + QLatin1Char('(') + QString::number(index) + QLatin1Char(')');
}

PageLabel* WorksheetForm::addLabel(const QString& name, int index)
{
    const QString full = elementName(name, index);
    auto* l = new PageLabel(page_, full);
    l->setDeferred(true);   // measured once, at the end of the load
    labels_.insert(full, l);
    pageOrder_.push_back(l);
    return l;
}

PageLabel* WorksheetForm::label(const QString& name, int index) const
{
    return labels_.value(elementName(name, index), nullptr);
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
    const ButtonDef defs[] = {
        {"Command6", "Font", 8640, 0, 735, 600, &WorksheetForm::fontClick},
        {"Printout", "印刷", 8640, 600, 735, 615, &WorksheetForm::printSheetClick},
        {"Command2", "解答", spec_.answerLeft, spec_.answerTop, 735, 615, &WorksheetForm::answer},
        {"Command3", "再生", 8640, spec_.regenerateTop, 735, 615, &WorksheetForm::regenerate},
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

    scroll_ = new QScrollBar(Qt::Vertical, this);
    scroll_->setObjectName(QStringLiteral("VScroll1"));
    scroll_->setGeometry(twips::toPixels(spec_.scrollLeft), 0, twips::toPixels(255), twips::toPixels(5895));
    scroll_->setRange(0, kScrollMax);
    scroll_->setSingleStep(300);
    scroll_->setPageStep(500);
    scroll_->setTracking(false);   // nothing moves while the thumb is dragged
    scroll_->setContextMenuPolicy(Qt::NoContextMenu);
    connect(scroll_, &QScrollBar::valueChanged, this, &WorksheetForm::scrollTo);
}

int WorksheetForm::size(int offset)
{
    return SheetFontSize(SharedSettings().UserFontSize, offset);
}

void WorksheetForm::load()
{
    SharedSettingsRecord& settings = SharedSettings();
    for (QWidget* w : pageOrder_) {
        if (auto* l = qobject_cast<PageLabel*>(w)) {
            l->setDeferred(true);
            l->clearPlaced();
        }
        else if (auto* r = qobject_cast<PageRect*>(w))
            r->clearPlaced();
    }

    // 1, 2: a fresh, unanswered page.
    settings.AnswerFlag = 0;
    ReseedRandomFraction();
    // 3: start texts.
    kind_->clearTexts(*this);
    // 4: the brackets follow kakko(0).
    if (PageLabel* first = label(QStringLiteral("kakko"), 0)) {
        for (int i = 1; i < 10; ++i) {
            PageLabel* k = label(QStringLiteral("kakko"), i);
            if (!k)
                continue;
            k->setCaption(first->caption());
            if (!spec_.bracketCaptionOnly) {
                k->setFontName(first->font().family());
                k->setFontSize(first->fontSize());
            }
        }
    }
    // 5: header places.
    at(QStringLiteral("midasi"))->setTop(120);
    wakul_->setTop(0);
    wakus_->setTop(0);
    at(QStringLiteral("sname"))->setTop(120);
    for (size_t k = 0; k < instructions_.size(); ++k) {
        instructions_[k]->setTop(spec_.instructionTops[k]);
        instructions_[k]->setLeft(120);
    }
    // 6: the kind's rows.
    kind_->placeRows(*this);
    // 7: fixed fonts.
    PageLabel* midasi = at(QStringLiteral("midasi"));
    midasi->setFontName(QStringLiteral("ＭＳ ゴシック"));
    midasi->setFontSize(26);
    PageLabel* sname = at(QStringLiteral("sname"));
    sname->setFontName(QStringLiteral("ＭＳ 明朝"));
    sname->setFontSize(13);
    // 8: instruction lines in the chosen font; the rows follow the font that
    // mondai1 really shows.
    for (PageLabel* m : instructions_) {
        m->setFontName(settings.UserFontName);
        m->setFontSize(size(spec_.instructionOffset));
    }
    kind_->setFontsAndTexts(*this, instructions_.empty() ? settings.UserFontName : instructions_[0]->fontName());
    // 9: the problems.
    kind_->drawProblems(*this);

    for (PageLabel* l : std::as_const(labels_))
        l->setDeferred(false);
    elements_.clear();
    for (QWidget* w : pageOrder_) {
        if (auto* l = qobject_cast<PageLabel*>(w)) {
            if (l->placed())
                elements_.push_back({l, l->top()});
        } else if (auto* r = qobject_cast<PageRect*>(w)) {
            if (r->placed())
                elements_.push_back({r, r->top()});
        }
    }
    const QSignalBlocker block(scroll_);
    scroll_->setValue(0);
}

void WorksheetForm::scrollTo(int value)
{
    for (const Element& e : elements_) {
        if (auto* l = qobject_cast<PageLabel*>(e.widget))
            l->setTop(e.loadTop - value);
        else if (auto* r = qobject_cast<PageRect*>(e.widget))
            r->setTop(e.loadTop - value);
    }
}

void WorksheetForm::answer()
{
    if (!spec_.silentButtons)
        click();
    SharedSettings().AnswerFlag = 1;
    kind_->fillAnswers(*this);
}

void WorksheetForm::regenerate()
{
    if (!spec_.silentButtons)
        click();
    Navigator& nav = Navigator::instance();
    const QString code = spec_.code;
    if (nav.current() != this) {
        hide();
        deleteLater();
    }
    nav.toWorksheet(code);
}

void WorksheetForm::back()
{
    Navigator& nav = Navigator::instance();
    if (nav.current() != this) {
        hide();
        deleteLater();
    }
    nav.toMenu();
}

void WorksheetForm::end()
{
    Navigator& nav = Navigator::instance();
    if (nav.current() != this) {
        hide();
        deleteLater();
    }
    nav.toEnd();
}

// PrintHeader: the heading, the name box and the frame lines of every page.
static void PrintHeader(PrintPage& page, int x, const QString& heading)
{
    page.setHighQuality();
    page.setFont(QStringLiteral("ＭＳ ゴシック"), 14);
    page.text(0, 0, QString());
    page.setFontSize(30);
    page.text(x, 12, heading);
    page.setFont(QStringLiteral("ＭＳ 明朝"), 14);
    page.text(82, 12, QStringLiteral("名"));
    page.text(82, 18, QStringLiteral("前"));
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
    PrintHeader(page, spec_.printHeadingX, at(QStringLiteral("midasi"))->caption());
    page.setFont(SharedSettings().UserFontName, size(spec_.printInstructionOffset));
    page.text(10, 30, at(QStringLiteral("mondai1"))->caption());
    kind_->printRows(*this, page);
}

void WorksheetForm::printInstruction(PrintPage& page, const QString& name)
{
    for (const PrintInstruction& p : spec_.printFurtherLines) {
        if (p.name == name) {
            page.setFontSize(size(spec_.printInstructionOffset));
            page.text(p.at.x(), p.at.y(), at(name)->caption());
            return;
        }
    }
    throw std::logic_error("no print place for " + name.toStdString());
}

void WorksheetForm::printSheetClick()
{
    if (!spec_.silentButtons)
        click();
    platform::Services& s = platform::services();
    try {
        std::unique_ptr<QPrinter> printer = s.printerDialog->choose(this);
        if (!printer)
            return;   // cancelled: nothing more
        // The whole page is built before anything reaches the printer.
        PrintPage page;
        printSheet(page);
        if (page.printTo(*printer) && s.spooler->jobAccepted(*printer))
            return;
    } catch (const std::exception&) {
    }
    s.messages->caution(this, QStringLiteral("印刷できませんでした。"));
}

void WorksheetForm::fontClick()
{
    click();
    platform::Services& s = platform::services();
    SharedSettingsRecord& settings = SharedSettings();
    try {
        std::optional<platform::ChosenFont> chosen = s.fontDialog->choose(this);
        if (!chosen)
            return;   // cancelled: nothing changes
        settings.UserFontName = chosen->family;
        // A size given in pixels has no point size: the name stays stored, the size as it was.
        if (chosen->pointSize <= 0)
            return;
        settings.UserFontSize = RoundToInt16(static_cast<float>(chosen->pointSize));
        restyle();
    } catch (const std::exception&) {
        // Whatever was stored stays stored.
    }
}

void WorksheetForm::restyle()
{
    const RestyleSpec& r = spec_.restyle;
    const QString name = SharedSettings().UserFontName;
    const int s = size(0);

    std::vector<PageLabel*> singles;
    for (const QString& n : r.singles)
        if (PageLabel* l = label(n))
            singles.push_back(l);
    for (PageLabel* l : singles)
        l->setFontName(name);
    for (PageLabel* l : singles)
        l->setFontSize(size(r.singleOffset));

    for (int i = 0; i < 10; ++i) {
        if (r.form == RestyleSpec::Form::PerArray) {
            for (const QString& a : r.arrays) {
                if (PageLabel* l = label(a, i)) {
                    l->setFontName(name);
                    l->setFontSize(s);
                }
            }
            continue;
        }
        auto passSingles = [&](auto apply) {
            for (const QString& n : r.passSingles)
                if (PageLabel* l = label(n))
                    apply(l);
        };
        for (const QString& a : r.arrays) {
            if (PageLabel* l = label(a, i))
                l->setFontName(name);
            if (a == QLatin1String("ans"))
                passSingles([&](PageLabel* l) { l->setFontName(name); });
        }
        for (const QString& a : r.arrays) {
            if (PageLabel* l = label(a, i))
                l->setFontSize(s);
            if (r.bars && a == QLatin1String("bunbo")) {
                for (int b : {i, i + 10})
                    if (PageLabel* bar = label(QStringLiteral("bar"), b))
                        bar->setFontSize(size(6));
            }
            if (a == QLatin1String("ans"))
                passSingles([&](PageLabel* l) { l->setFontSize(s); });
        }
    }
}

void WorksheetForm::closeEvent(QCloseEvent* e)
{
    // No close box: the window is left only through its buttons.
    e->ignore();
}

void WorksheetForm::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->ignore();
        return;
    }
    QWidget::keyPressEvent(e);
}
