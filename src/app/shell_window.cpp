/*
 * Gives the program's windows a frame of fixed size around an inner area that has the design's
 * size and colour, with an optional menu bar above it. Close requests arrive in closeEvent, which
 * refuses them or passes them to closeBoxPressed according to the design. closeAndEndProgram takes
 * the window away, through the navigator if it is the current one, and then ends the program. Two
 * helper functions fill an inner area with labels and splash pictures placed in twips.
 */
#include "app/shell_window.h"
#include "app/program.h"
#include "app/navigator.h"
#include "app/artwork.h"
#include "page/page_label.h"
#include "page/twips.h"
#include "platform/plain_background.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QPixmap>
#include <QVBoxLayout>
#include <tuple>

namespace {

// CustomizeWindowHint switches off the default title bar buttons, so a close button appears only
// when the design asks for one.
Qt::WindowFlags flagsFor(const ShellWindow::Design& d)
{
    Qt::WindowFlags f = (d.toolWindow ? Qt::Tool : Qt::Window) | Qt::CustomizeWindowHint
        | Qt::WindowTitleHint | Qt::MSWindowsFixedSizeDialogHint;
    if (d.closeBox)
        f |= Qt::WindowCloseButtonHint;
    return f;
}

} // namespace

ShellWindow::ShellWindow(const QString& objectName, const QString& caption, const Design& design,
                         QWidget* parent)
    : QWidget(parent, flagsFor(design)), design_(design)
{
    setObjectName(objectName);
    setWindowTitle(caption);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    inner_ = new QWidget(this);
    inner_->setObjectName(QStringLiteral("inner"));
    inner_->setFixedSize(twips::toPixels(design.width), twips::toPixels(design.height));
    // Only the inner area takes the colour, so a menu bar keeps the system's.
    platform::setPlainBackground(inner_, design.background);
    layout->addWidget(inner_);
    applyGeometry();
}

void ShellWindow::setMenuBar(QMenuBar* bar)
{
    menuBar_ = bar;
    layout()->setMenuBar(bar);
    applyGeometry();
}

// Adds the bar's height to the window and raises the top by the same amount, so the inner area
// stays where the design puts it. With a bar of 22 pixels the window is 22 taller and starts 22
// higher. Without a bar both terms are 0.
void ShellWindow::applyGeometry()
{
    int barHeight = menuBar_ ? menuBar_->heightForWidth(inner_->width()) : 0;
    // A negative result means that the bar gives no height for a width, so its size hint is used.
    if (menuBar_ && barHeight < 0)
        barHeight = menuBar_->sizeHint().height();
    int w = inner_->width();
    int h = inner_->height() + barHeight;
    setFixedSize(w, h);
    setGeometry(twips::toPixels(design_.left), twips::toPixels(design_.top) - barHeight, w, h);
}

// Deletion waits for the event loop, so a window can dismiss itself from within its own handler.
void ShellWindow::dismiss()
{
    hide();
    deleteLater();
}

// Going through the navigator also clears its current pointer; a window it does not hold is
// dismissed directly. Either way the object still exists while program::end runs.
void ShellWindow::closeAndEndProgram()
{
    if (Navigator::instance().current() == this)
        Navigator::instance().closeCurrent();
    else
        dismiss();
    program::end();
}

void ShellWindow::closeEvent(QCloseEvent* e)
{
    // This refuses every close request, including Alt+F4 and a call of close(), not just a click
    // on a button.
    if (!design_.closeBox) {
        e->ignore();
        return;
    }
    e->accept();
    closeBoxPressed();
}

void ShellWindow::keyPressEvent(QKeyEvent* e)
{
    if (e->key() == Qt::Key_Escape) {
        e->accept();   // no window of the shell closes on Esc
        return;
    }
    QWidget::keyPressEvent(e);
}

// The parent owns the returned label. Callers may still adjust it, as buildEntries does with the
// anchor and alignment of the stacked fraction.
PageLabel* AddDesignLabel(QWidget* parent, const QString& name, const QString& caption,
                          double left, double top, const QString& fontName, double points,
                          const QColor& colour, bool italic, std::optional<QSizeF> fixedSize)
{
    auto* l = new PageLabel(parent, name);
    // Font, style and text reach the widget together, and it is measured once
    // (a label of a fixed size not at all).
    l->setDeferred(true);
    if (fixedSize)
        l->setFixedTwipsSize(fixedSize->width(), fixedSize->height());
    l->setFontName(fontName);
    l->setFontSize(points);
    l->setFontStyle(false, italic);
    l->setColor(colour);
    l->setCaption(caption);
    l->moveTwips(left, top);
    l->setAttribute(Qt::WA_TransparentForMouseEvents);   // design labels take no clicks
    l->setDeferred(false);
    return l;
}

void AddSplashArt(QWidget* inner)
{
    // Only the position is converted from twips. The size is the image's own in pixels, so the
    // picture is shown unscaled.
    auto picture = [inner](const QString& name, const QImage& img, double left, double top) {
        auto* l = new QLabel(inner);
        l->setObjectName(name);
        l->setPixmap(QPixmap::fromImage(img));
        l->setGeometry(twips::toPixels(left), twips::toPixels(top), img.width(), img.height());
    };
    picture(QStringLiteral("Image1"), artwork::banner(), 240, 240);
    picture(QStringLiteral("Image2"), artwork::picture(), 4920, 2160);
    // The shadow first, so the edition label lies over it.
    const QString edition = QStringLiteral("ソラミネ");
    const QString font = QStringLiteral("ＤＦ勘亭流");
    // Later siblings lie over earlier ones, so the order of the two entries matters. The shadow at
    // 1170, 2745 sits 90 twips right of and 60 below the label at 1080, 2685, and both have the
    // same fixed size.
    for (auto [name, left, top, colour] :
         {std::tuple{"Label2(0)", 1170, 2745, QColor(0xC0, 0xC0, 0xFF)},
          std::tuple{"Label2(1)", 1080, 2685, QColor(0xC0, 0x00, 0xC0)}}) {
        AddDesignLabel(inner, QString::fromLatin1(name), edition, left, top, font, 27.75, colour, true,
                       QSizeF(2535, 615));
    }
}
