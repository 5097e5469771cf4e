#include "sheets/division/division_sheet.h"
#include "sheets/design_labels.h"

#include "settings/shared_settings.h"
#include "sheets/division/division_rules.h"
#include "worksheet/print_page.h"
#include "worksheet/worksheet_form.h"

namespace {

const QString kLQ = QStringLiteral("LQ");
const QString kRQ = QStringLiteral("RQ");
const QString kKakko = QStringLiteral("kakko");
const QString kAns = QStringLiteral("ans");
const QString kDivide = QStringLiteral("÷");
// "（", two ideographic spaces, four blanks, five ideographic spaces, "）".
const QString kBracket = QStringLiteral("（\u3000\u3000    \u3000\u3000\u3000\u3000\u3000）");

// Ten evenly spaced rows: screen Tops in twips, paper y in millimetres.
template <typename T>
std::array<T, 10> evenRows(T first, T step)
{
    std::array<T, 10> t{};
    for (size_t i = 0; i < t.size(); ++i)
        t[i] = first + step * static_cast<T>(i);
    return t;
}

DivisionPage twoDigitDivisorPage(const char* code, int signLeft, int rqLeft, double signX, double rqX)
{
    DivisionPage p;
    p.code = QString::fromLatin1(code);
    p.sign = QStringLiteral("batu");
    p.signDesign = QStringLiteral("×");
    p.rowDesignFont = QStringLiteral("ＭＳ 明朝");
    p.lefts = {1000, signLeft, rqLeft, 4500, 5000};
    p.tops = evenRows(2000, 1000);
    p.printX = {30, signX, rqX};
    p.printY = evenRows(45.0, 20.0);
    p.instruction1 = QStringLiteral("☆次のわり算をしましょう。");
    return p;
}

std::vector<DivisionPage> makePages()
{
    DivisionPage b1;
    b1.code = QStringLiteral("b1");
    b1.sign = QStringLiteral("waru");
    b1.signCentred = false;
    b1.signDesign = kDivide;
    b1.rowDesignFont = QStringLiteral("ＭＳ Ｐゴシック");
    b1.lefts = {1000, 2000, 2500, 4500, 5000};
    b1.tops = {1700, 2700, 3700, 4700, 5700, 7500, 8500, 9500, 10500, 11500};
    b1.printX = {25, 40, 50};
    b1.printY = {45, 63, 81, 99, 117, 150, 168, 186, 204, 222};
    b1.instruction1 = QStringLiteral("☆暗算でしましょう。");
    b1.instruction2 = QStringLiteral("☆暗算で商とあまりをもとめましょう。");

    // b6 stands like b4 and b5, one kind of division per row.
    return {b1,
            twoDigitDivisorPage("b2", 2000, 2500, 40, 50),
            twoDigitDivisorPage("b3", 2000, 2500, 45, 55),
            twoDigitDivisorPage("b4", 2300, 2800, 50, 60),
            twoDigitDivisorPage("b5", 2300, 2800, 50, 60),
            twoDigitDivisorPage("b6", 2300, 2800, 50, 60)};
}

} // namespace

const DivisionPage* FindDivisionPage(const QString& code)
{
    static const std::vector<DivisionPage> pages = makePages();
    for (const DivisionPage& p : pages)
        if (p.code == code)
            return &p;
    return nullptr;
}

std::unique_ptr<SheetKind> MakeDivisionSheet(const QString& code)
{
    const DivisionPage* page = FindDivisionPage(code);
    if (!page)
        return nullptr;
    return std::make_unique<DivisionSheet>(*page);
}

void DivisionSheet::build(WorksheetForm& form)
{
    for (const char* m : {"mondai1", "mondai2"}) {
        if (PageLabel* l = form.label(QString::fromLatin1(m))) {
            l->setDesign(QStringLiteral("☆"), QStringLiteral("ＭＳ 明朝"), 14.25);
        }
    }
    // Array by array: scrolling moves the page elements in the order made.
    auto rowLabels = [&](const QString& name, const QString& caption, const QString& font) {
        for (int i = 0; i < 10; ++i) {
            PageLabel* l = form.addLabel(name, i);
            l->setFontName(font);
            l->setFontSize(9.75);
            l->setCaption(caption);
        }
    };
    rowLabels(kLQ, QStringLiteral("question"), page_.rowDesignFont);
    rowLabels(kRQ, QStringLiteral("question"), page_.rowDesignFont);
    for (int i = 0; i < 10; ++i) {
        PageLabel* l = form.addLabel(page_.sign, i);
        if (page_.signCentred)
            l->setAnchor(PageLabel::Anchor::Centre);
        l->setFontName(page_.rowDesignFont);
        l->setFontSize(9.75);
        l->setCaption(page_.signDesign);
    }
    AddDesignBrackets(form, kBracket, kBracket + QStringLiteral("\u3000\u3000"));
    AddDesignAnswers(form, QStringLiteral("ＤＦＧ教科書体W4"));
}

void DivisionSheet::placeRows(WorksheetForm& form)
{
    const QString names[5] = {kLQ, page_.sign, kRQ, kKakko, kAns};
    for (int i = 0; i < 10; ++i)
        for (size_t k = 0; k < 5; ++k)
            form.at(names[k], i)->setLeft(page_.lefts[k]);
    for (const QString& name : {kLQ, kRQ, page_.sign, kKakko, kAns})
        for (int i = 0; i < 10; ++i)
            form.at(name, i)->setTop(page_.tops[static_cast<size_t>(i)]);
}

void DivisionSheet::setFontsAndTexts(WorksheetForm& form, const QString& rowFont)
{
    const int size = WorksheetForm::size(0);
    for (int i = 0; i < 10; ++i) {
        for (const QString& name : {kLQ, page_.sign, kRQ, kAns}) {
            PageLabel* l = form.at(name, i);
            l->setFontName(rowFont);
            l->setFontSize(size);
        }
    }
    form.at(QStringLiteral("mondai1"))->setCaption(page_.instruction1);
    if (!page_.instruction2.isEmpty())
        form.at(QStringLiteral("mondai2"))->setCaption(page_.instruction2);
}

void DivisionSheet::drawProblems(WorksheetForm& form)
{
    const DivisionRows rows = DrawDivisionRows(page_.code);
    for (int i = 0; i < 10; ++i) {
        const DivisionProblem& p = rows[static_cast<size_t>(i)];
        form.at(kLQ, i)->setCaption(p.dividend);
        form.at(kRQ, i)->setCaption(p.divisor);
        form.at(page_.sign, i)->setCaption(kDivide);
    }
}

void DivisionSheet::fillAnswers(WorksheetForm& form)
{
    for (int i = 0; i < 10; ++i) {
        const DivisionProblem p{form.at(kLQ, i)->caption(), form.at(kRQ, i)->caption()};
        form.at(kAns, i)->setCaption(DivisionAnswer(page_.code, i, p));
    }
}

void DivisionSheet::printRows(WorksheetForm& form, PrintPage& page)
{
    const int size = WorksheetForm::size(0);
    page.setFontSize(size);
    for (int i = 0; i < 10; ++i) {
        if (i == 5 && !page_.instruction2.isEmpty()) {
            form.printInstruction(page, QStringLiteral("mondai2"));
            page.setFontSize(size);
        }
        const double y = page_.printY[static_cast<size_t>(i)];
        page.text(page_.printX[0], y, form.at(kLQ, i)->caption());
        page.text(page_.printX[1], y, form.at(page_.sign, i)->caption());
        page.text(page_.printX[2], y, form.at(kRQ, i)->caption());
        page.text(90, y, QStringLiteral("（"));
        page.text(150, y, QStringLiteral("）"));
    }
    if (SharedSettings().AnswerFlag != 1)
        return;
    for (int i = 0; i < 10; ++i)
        page.text(100, page_.printY[static_cast<size_t>(i)], form.at(kAns, i)->caption());
}
