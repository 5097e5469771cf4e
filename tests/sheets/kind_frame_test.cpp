// What every worksheet window does alike, checked kind by kind against the
// hand-written table in kind_frames.h: scrolling, the Font button, the
// recorded page and the page on paper.

#include "sheets/kind_frames.h"
#include "support/doubles.h"
#include "support/pdf.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include "page/print_page.h"
#include "page/twips.h"
#include "settings/shared_settings.h"
#include "worksheet/worksheet_form.h"

#include <QImage>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTemporaryDir>
#include <algorithm>
#include <map>

using namespace frames;

namespace {

// The table is copied once into a static, so the returned reference stays valid for the whole run.
// An unknown code ends the program through qFatal, which does not return.
const KindFrame& frameOf(const QString& code)
{
    static const std::vector<KindFrame> all = kinds();
    for (const KindFrame& k : all)
        if (k.code == code)
            return k;
    qFatal("no frame row for %s", qPrintable(code));
}

// Gives a test one data row per kind. The _data slots below only call this, so a kind added to
// kinds() goes through the four tests without a change here.
void codes()
{
    QTest::addColumn<QString>("code");
    for (const KindFrame& k : kinds())
        QTest::newRow(qPrintable(k.code)) << k.code;
}

// "Q(3)" or "mondai1".
PageLabel* labelNamed(const WorksheetForm& f, const QString& element)
{
    // "Q(3)" matches and becomes at("Q", 3); "mondai1" has no bracketed number, so it is looked up
    // whole.
    static const QRegularExpression indexed("^(\\w+)\\((\\d+)\\)$");
    const auto m = indexed.match(element);
    return m.hasMatch() ? f.at(m.captured(1), m.captured(2).toInt()) : f.at(element);
}

// A pin with array set stands for ten labels, indexed from first to first + 9.
QStringList elementsOf(const FontPin& p)
{
    if (!p.array)
        return {p.name};
    QStringList l;
    for (int i = 0; i < 10; ++i)
        l << element(p.name, p.first + i);
    return l;
}

// With left 1000 and width 400 the results are 1000, 1200 and 1400. Right leaves the switch for
// the last return, so that every path gives a value.
double anchored(const PageLabel* l, Anchor a)
{
    switch (a) {
    case Anchor::Left: return l->left();
    case Anchor::Centre: return l->left() + l->widthTwips() / 2;
    case Anchor::Right: break;
    }
    return l->left() + l->widthTwips();
}

using NamedTops = QList<QPair<QString, double>>;

// Sorts by name and then by top where the order does not matter. Both sides of a comparison must
// pass through here with the same flag; with ordered set, the sequence itself is tested.
NamedTops sortedUnless(NamedTops t, bool ordered)
{
    if (!ordered)
        std::sort(t.begin(), t.end());
    return t;
}

// An element with top 1200 is expected at 900 when the bar stands at 300, and at -5200 when it
// stands at 6400.
NamedTops expectedTops(const Scroll& s, double value)
{
    NamedTops t;
    for (const Element& e : s.elements)
        t.append({e.name, e.top - value});
    return sortedUnless(t, s.ordered);
}

// ---- The page ----

QString opText(const PrintOp& op)
{
    // Pages are compared through these strings, so a field missing here goes unchecked: a line's
    // font, or a text's x2, y2 and pen width.
    if (op.kind == PrintOp::Kind::Line)
        return QString("line %1-%2 at %3/%4 pen %5").arg(op.x).arg(op.x2).arg(op.y).arg(op.y2).arg(op.penWidth);
    return QString("'%1' at %2,%3 in %4 %5").arg(op.text).arg(op.x).arg(op.y).arg(op.fontName).arg(op.fontSize);
}

struct Built {
    std::vector<PrintOp> ops;       // everything from mondai1 on
    std::vector<PrintOp> skipped;   // bars left out for an empty label
};

// The page the table and the window's captions call for, in font at size s.
Built expectedPage(const WorksheetForm& f, const PrintCase& p, bool answered, const QString& font, int s)
{
    Built b;
    // The table gives a text's size as an offset from the page's size s, so one table row serves
    // any stored font size.
    auto text = [&](double x, double y, const QString& t, int offset) {
        PrintOp op;
        op.text = t;
        op.x = x;
        op.y = y;
        op.fontName = font;
        op.fontSize = s + offset;
        b.ops.push_back(op);
    };
    auto items = [&](const std::vector<Item>& list, int row) {
        for (const Item& it : list) {
            // rows is a bit mask: an item may belong to some of the ten rows only.
            if (!(it.rows & rowsBit(row)))
                continue;
            const double y = p.ys[size_t(row)] + it.dy;
            // An item without a label prints its fixed text. A single label serves whichever rows
            // the item has; otherwise the row picks a label from the array, starting at first.
            const QString caption = it.label.isEmpty() ? it.fixed
                                    : it.single      ? f.at(it.label)->caption()
                                                     : f.at(it.label, it.first + row)->caption();
            if (!it.line) {
                // A negative wideX means there is no second position. Otherwise a caption of 10 or
                // more prints at wideX; "9", or a caption that is no number and so reads as 0,
                // stays at x.
                text(it.wideX >= 0 && caption.toInt() >= 10 ? it.wideX : it.x, y, caption, it.size);
                continue;
            }
            // Bars are horizontal. One marked whenCaptioned whose label is empty goes to skipped,
            // so that printedPdf can check the paper is blank there.
            PrintOp op;
            op.kind = PrintOp::Kind::Line;
            op.x = it.x;
            op.x2 = it.x2;
            op.y = op.y2 = y;
            op.penWidth = 2;
            (it.whenCaptioned && caption.isEmpty() ? b.skipped : b.ops).push_back(op);
        }
    };
    // The order of the ops is compared too, so an instruction must come directly before the
    // problem of its row.
    for (int i = 0; i < 10; ++i) {
        for (const Instruction& line : p.lines)
            if (line.beforeRow == i)
                text(10, line.y, f.at(line.label)->caption(), p.instructionSize);
        items(p.problem, i);
    }
    // Answers follow after all ten problems, not row by row, so the answered page is the
    // unanswered one with a tail. printedPdf cuts out the answers on that ground.
    for (int i = 0; answered && i < 10; ++i)
        items(p.answer, i);
    return b;
}

// Where the header ends: the first text at y 30 or below.
size_t headerEnd(const PrintPage& page)
{
    const auto& ops = page.ops();
    size_t k = 0;
    // Lines do not end the header, whatever their y. If no text qualifies, the result is
    // ops.size() and the rest of the page counts as empty.
    while (k < ops.size() && !(ops[k].kind == PrintOp::Kind::Text && ops[k].y >= 30))
        ++k;
    return k;
}

QStringList texts(const std::vector<PrintOp>& ops, size_t from = 0)
{
    QStringList l;
    for (size_t k = from; k < ops.size(); ++k)
        l << opText(ops[k]);
    return l;
}

// The heading where the table puts it, then every op after the header.
void checkPage(const PrintPage& page, const WorksheetForm& f, const PrintCase& p, bool answered,
               const QString& font, int s)
{
    // The loop does not stop at a match, so the last text equal to the heading's caption is the
    // one measured. A failed check here leaves only checkPage, and the calling test runs on.
    const PrintOp* heading = nullptr;
    for (const PrintOp& op : page.ops())
        if (op.kind == PrintOp::Kind::Text && op.text == f.at("midasi")->caption())
            heading = &op;
    QVERIFY(heading);
    QCOMPARE(QPointF(heading->x, heading->y), QPointF(p.headingX, 12));
    QCOMPARE(texts(page.ops(), headerEnd(page)), texts(expectedPage(f, p, answered, font, s).ops));
}

int linesAfterHeader(const PrintPage& page)
{
    int n = 0;
    for (size_t k = headerEnd(page); k < page.ops().size(); ++k)
        n += page.ops()[k].kind == PrintOp::Kind::Line;
    return n;
}

// ---- The page on paper ----

// Whether the PDF shows the text at (x, y) mm: on the words of that line
// from the one that starts there (after any leading blanks) or runs across
// x, the text without its blanks.
QString withoutBlanks(const QString& text)
{
    // \s alone does not match the ideographic space U+3000, so it is named separately.
    static const QRegularExpression blanks("[\\s\\x{3000}]+");
    return QString(text).remove(blanks);
}

bool shownAt(const std::vector<pdf::Word>& words, const PrintOp& op)
{
    const QString key = withoutBlanks(op.text);
    // A text of blanks leaves nothing to find and counts as shown. Checks that a text is absent
    // must therefore leave such texts out first.
    if (key.isEmpty())
        return true;
    int leading = 0;
    while (leading < op.text.size() && op.text[leading].isSpace())
        ++leading;
    // Leading blanks push the first visible word to the right of op.x, so the window grows with
    // them: two blanks at size 12 give 1 + 2 * 0.2 * 12 = 5.8 mm.
    const double slack = 1 + leading * 0.2 * op.fontSize;
    std::vector<pdf::Word> line;
    for (const pdf::Word& w : words)
        if (qAbs(w.yMin - op.y) < 1.5)
            line.push_back(w);
    // The words are joined from left to right below, so they must be in order of xMin first.
    std::sort(line.begin(), line.end(), [](const pdf::Word& a, const pdf::Word& b) { return a.xMin < b.xMin; });
    for (size_t s = 0; s < line.size(); ++s) {
        // A word within the window must begin the text; one that starts further left and runs
        // across x need only lead to it. The first word that fits either way decides, and later
        // ones are not tried.
        const bool starts = line[s].xMin > op.x - 1 && line[s].xMin < op.x + slack;
        const bool across = line[s].xMin < op.x && line[s].xMax > op.x;
        if (!starts && !across)
            continue;
        // Joining up to the end of the line makes it unimportant where the PDF text was split into
        // words; whatever follows the key is ignored.
        QString joined;
        for (size_t k = s; k < line.size(); ++k)
            joined += line[k].text;
        return starts ? joined.startsWith(key) : joined.contains(key);
    }
    return false;
}

// How dark the page is along a line, 0 black to 255 white, at 300 dpi.
int darkest(const QImage& page, const PrintOp& line)
{
    // The image must be rendered at the same 300 dpi, about 11.8 pixels to the millimetre.
    const double px = 300 / 25.4;
    int least = 255;
    // Two pixels are cut off at both ends, and two rows on either side allow for rounding: y 40 mm
    // gives row 472, so rows 470 to 474 are read. A bar too short to leave a pixel returns 255,
    // the same as blank paper.
    for (int x = int(line.x * px) + 2; x < int(line.x2 * px) - 2; ++x)
        for (int dy = -2; dy <= 2; ++dy)
            least = std::min(least, qGray(page.pixel(x, int(line.y * px) + dy)));
    return least;
}

QString where(const PrintOp& op) { return opText(op); }

} // namespace

// The tests open a real worksheet window with service doubles in place and compare it with the
// kind's row in the table. checkPage ties the recorded page to the table, and printedPdf then ties
// the recorded page to the printed file.
class KindFrameTest : public QObject {
    Q_OBJECT
private slots:
    // QtTest calls init before every data row, so the fonts stored by fontButton and printedPage
    // are reset before the next kind.
    void init() { testsupport::resetSettings(); }

    // Scrolling moves exactly the listed elements, each from its load Top;
    // Lefts, buttons and the scroll bar stay; answers written while scrolled
    // stand at the scrolled places.
    void scrolling_data() { codes(); }
    void scrolling()
    {
        QFETCH(QString, code);
        const Scroll& s = frameOf(code).scroll;
        doubles::TestServices t;
        auto f = testsupport::openWorksheet(code);
        QCOMPARE(f->scrollBar()->maximum(), 6400);
        const auto& elements = f->scrollElements();
        NamedTops loadTops;
        std::map<QWidget*, double> base;
        std::map<QWidget*, int> xs;
        for (const auto& e : elements) {
            loadTops.append({e.widget->objectName(), e.loadTop});
            base[e.widget] = e.loadTop;
            xs[e.widget] = e.widget->x();
        }
        QCOMPARE(int(elements.size()), int(s.elements.size()));
        QCOMPARE(sortedUnless(loadTops, s.ordered), expectedTops(s, 0));
        QList<QPair<QString, QPoint>> fixed;
        for (QPushButton* b : f->findChildren<QPushButton*>())
            fixed.append({b->objectName(), b->pos()});
        // A null point means the table gives no positions for this kind, so neither the button nor
        // the bar is compared with it.
        if (!s.command2.isNull()) {
            QCOMPARE(f->button("Command2")->pos(), s.command2);
            QCOMPARE(f->scrollBar()->pos(), s.scrollBar);
        }
        const QPoint barAt = f->scrollBar()->pos();

        // Checks the tops in twips first, then the widgets' pixel positions, which are worked out
        // from the load top rather than from the place before the last scroll.
        auto checkAt = [&](int v) {
            QCOMPARE(sortedUnless(testsupport::scrollTops(*f), s.ordered), expectedTops(s, v));
            for (const auto& e : elements) {
                QCOMPARE(e.widget->y(), twips::toPixels(base[e.widget] - v));
                QCOMPARE(e.widget->x(), xs[e.widget]);
            }
        };
        // Going to the end, most of the way back and to the end again would show an error that
        // adds up from one move to the next.
        for (int v : {6400, 300, 6400}) {
            f->scrollBar()->setValue(v);
            checkAt(v);
        }
        f->answer();
        // Filled answers may re-anchor; from now on they hold their new Lefts.
        for (const auto& e : elements)
            xs[e.widget] = e.widget->x();
        checkAt(6400);
        f->scrollBar()->setValue(0);
        checkAt(0);
        for (const auto& [name, pos] : fixed)
            QCOMPARE(f->button(name)->pos(), pos);
        QCOMPARE(f->scrollBar()->pos(), barAt);
    }

    // The Font button: the listed labels in the chosen font at their sizes,
    // the others as the load left them, also after the Answer button; the
    // places that hold; the page printed in the choice; the next load's sizes.
    void fontButton_data() { codes(); }
    void fontButton()
    {
        QFETCH(QString, code);
        const KindFrame& k = frameOf(code);
        const FontCase& c = k.font;
        doubles::TestServices t;
        SharedSettings().UserFontName = c.loadFont;
        auto f = testsupport::openWorksheet(code);
        const QString loadShown = f->at("mondai1")->fontName();
        // Labels that do not take the chosen font must keep these names, so they are noted before
        // the Font button is used.
        std::map<QString, QString> shownBefore;
        for (const FontPin& p : c.pins)
            for (const QString& e : elementsOf(p))
                shownBefore[e] = labelNamed(*f, e)->fontName();

        t.fontDialog.next = platform::ChosenFont{c.chosen, c.chosenSize};
        f->fontClick();
        QCOMPARE(SharedSettings().UserFontName, c.chosen);
        // The stored size has its own entry in the table and need not equal the size chosen in the
        // dialog.
        QCOMPARE(SharedSettings().UserFontSize, qint16(c.stored));
        const QString chosenShown = f->at("mondai1")->fontName();
        // If the font shown stayed the same, the later comparisons with chosenShown could not tell
        // a changed label from an unchanged one.
        if (c.chosen != c.loadFont)
            QVERIFY(chosenShown != loadShown);

        // The same pins are checked before and after answering, because filling in the answers
        // could undo a font or a position.
        for (int answered = 0; answered < 2; ++answered) {
            if (answered)
                f->answer();
            for (const FontPin& p : c.pins)
                for (const QString& e : elementsOf(p)) {
                    const PageLabel* l = labelNamed(*f, e);
                    QVERIFY2(l->fontSize() == p.size, qPrintable(e + " size " + QString::number(l->fontSize())));
                    if (p.chosen) {
                        QVERIFY2(l->font().family() == c.chosen && l->fontName() == chosenShown, qPrintable(e));
                    } else {
                        // An empty family in the table stands for the font that mondai1 showed at
                        // load.
                        const QString family = p.family.isEmpty() ? loadShown : p.family;
                        QVERIFY2(l->font().family() == family, qPrintable(e + " " + l->font().family()));
                        QVERIFY2(l->fontName() == shownBefore[e], qPrintable(e));
                    }
                }
            for (const Held& h : c.held)
                QVERIFY2(anchored(labelNamed(*f, h.name), h.anchor) == h.twips,
                         qPrintable(h.name + " at " + QString::number(anchored(labelNamed(*f, h.name), h.anchor))));
        }

        PrintPage page;
        f->printSheet(page);
        // The window has been answered in the second pass, so the answers are expected too. The
        // page uses the stored size, not the table's printSize.
        checkPage(page, *f, k.print, true, c.chosen, c.stored);

        // A second window opened now loads with the font stored above, and its label sizes may
        // differ from those in the first.
        auto again = testsupport::openWorksheet(code);
        for (const auto& [e, size] : c.nextLoad)
            QCOMPARE(labelNamed(*again, e)->fontSize(), size);
    }

    // The recorded page before and after the Answer button, then once another
    // font is stored: the page prints in it whatever the labels show.
    void printedPage_data() { codes(); }
    void printedPage()
    {
        QFETCH(QString, code);
        const PrintCase& p = frameOf(code).print;
        doubles::TestServices t;
        SharedSettings().UserFontSize = p.printSize;
        // The script goes in before the window opens, so that what the load draws comes from it.
        if (p.script)
            p.script(t.random);
        auto f = testsupport::openWorksheet(code);
        for (int pass = 0; pass < 3; ++pass) {
            if (pass == 1)
                f->answer();
            // Only the settings change here. The open window is not told, so the page must read
            // the font when it prints.
            if (pass == 2) {
                SharedSettings().UserFontName = "IPAGothic";
                SharedSettings().UserFontSize = 12;
            }
            PrintPage page;
            f->printSheet(page);
            checkPage(page, *f, p, pass > 0, pass == 2 ? "IPAGothic" : "ＭＳ 明朝", pass == 2 ? 12 : p.printSize);
            // expectedPage works out the bars from the window's captions; the table's fixed counts
            // check that result separately. They cover the first two passes only.
            if (pass < 2)
                QCOMPARE(linesAfterHeader(page), p.lineCount[size_t(pass)]);
        }
    }

    // The real print job before and after the Answer button: one page each,
    // every recorded text read back at its place, the answers only once
    // answered, and every recorded bar drawn, none where a bar is left out.
    void printedPdf_data() { codes(); }
    void printedPdf()
    {
        QFETCH(QString, code);
        const PrintCase& p = frameOf(code).print;
        QTemporaryDir dir;
        doubles::TestServices t;
        t.printerDialog = doubles::PdfPrinterDialog(dir.path());
        SharedSettings().UserFontSize = p.printSize;
        if (p.script)
            p.script(t.random);
        auto f = testsupport::openWorksheet(code);
        PrintPage pages[2];
        Built built[2];
        // Recording and printing follow each other with no change to the window in between, so
        // pages[n], built[n] and file n describe the same state.
        f->printSheet(pages[0]);
        built[0] = expectedPage(*f, p, false, "ＭＳ 明朝", p.printSize);
        f->printSheetClick();
        f->answer();
        f->printSheet(pages[1]);
        built[1] = expectedPage(*f, p, true, "ＭＳ 明朝", p.printSize);
        f->printSheetClick();
        QCOMPARE(t.printerDialog.files.size(), 2);
        QVERIFY(t.messages.shown.empty());
        // The answers are what the second page has beyond the length of the first.
        const std::vector<PrintOp> answers(pages[1].ops().begin() + long(pages[0].ops().size()), pages[1].ops().end());
        QVERIFY(!answers.empty());

        for (int n = 0; n < 2; ++n) {
            const QString file = t.printerDialog.files[n];
            QCOMPARE(pdf::pageCount(file), 1);
            const auto ws = pdf::words(file);
            for (const PrintOp& op : pages[n].ops())
                if (op.kind == PrintOp::Kind::Text)
                    QVERIFY2(shownAt(ws, op), qPrintable(where(op) + "\n" + pdf::text(file)));
            for (const PrintOp& op : answers)
                if (n == 0 && op.kind == PrintOp::Kind::Text && !withoutBlanks(op.text).isEmpty())
                    QVERIFY2(!shownAt(ws, op), qPrintable(where(op)));

            std::vector<PrintOp> drawn, blank = built[n].skipped;
            for (size_t k = headerEnd(pages[n]); k < pages[n].ops().size(); ++k)
                if (pages[n].ops()[k].kind == PrintOp::Kind::Line)
                    drawn.push_back(pages[n].ops()[k]);
            // The answers' bars must leave blank paper in the first file.
            for (const PrintOp& op : answers)
                if (n == 0 && op.kind == PrintOp::Kind::Line)
                    blank.push_back(op);
            if (drawn.empty() && blank.empty())
                continue;
            const QString png = dir.filePath(QString("page%1").arg(n));
            // With -singlefile the output is named png plus ".png", without a page number. If
            // pdftoppm cannot run, the image stays null and the next check fails.
            QProcess::execute("pdftoppm", {"-r", "300", "-gray", "-png", "-singlefile", file, png});
            const QImage image(png + ".png");
            QVERIFY(!image.isNull());
            // One pixel below 128 is enough for a drawn bar, while a blank place must have none in
            // the whole strip.
            for (const PrintOp& op : drawn)
                QVERIFY2(darkest(image, op) < 128, qPrintable(where(op)));
            for (const PrintOp& op : blank)
                QVERIFY2(darkest(image, op) >= 128, qPrintable(where(op)));
        }
    }
};

VORNIKEL_TEST_MAIN(KindFrameTest)
#include "kind_frame_test.moc"
