// The c2 window's own steps: its labels, their places and fonts, the draws,
// the answers and the printed rows.

#include "sheets/large_numbers/c2_sheet.h"
#include "sheets/design_labels.h"

#include "settings/shared_settings.h"
#include "worksheet/print_page.h"
#include "worksheet/worksheet_form.h"

namespace {

const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
const char* const kRowArrays[] = {"LQ", "waru", "RQ", "kakko", "ans"};

constexpr int kRowTop[10] = {1700, 2700, 3700, 4700, 5700, 7500, 8500, 9500, 10500, 11500};
constexpr double kRowY[10] = {45, 63, 81, 99, 117, 150, 168, 186, 204, 222};

struct RowLefts {
    int lq, waru, rq, kakko, ans;
};
// The second group's sign and right number stand 500 twips further right.
constexpr RowLefts kUpper = {1000, 2000, 2500, 4500, 5000};
constexpr RowLefts kLower = {1000, 2500, 3000, 4500, 5000};

} // namespace

void C2Sheet::build(WorksheetForm& form)
{
    for (const char* m : {"mondai1", "mondai2"}) {
        PageLabel* l = form.at(QString::fromLatin1(m));
        l->setDesign(QStringLiteral("☆"), QStringLiteral("ＭＳ 明朝"), 14.25);
    }
    // Array by array: the frame scrolls the elements in the order they are made.
    const QString design[] = {QStringLiteral("question"), QStringLiteral("÷"), QStringLiteral("question")};
    for (int a = 0; a < 3; ++a) {
        for (int i = 0; i < 10; ++i) {
            PageLabel* l = form.addLabel(QString::fromLatin1(kRowArrays[a]), i);
            l->setDesign(design[a], kPGothic, 9.75);
        }
    }
    AddDesignBrackets(form, QStringLiteral("（　　    　　　　　）"), QStringLiteral("（　　　　　　　　　　　　）"));
    AddDesignAnswers(form, kPGothic);
}

void C2Sheet::placeRows(WorksheetForm& form)
{
    for (int i = 0; i < 10; ++i) {
        const RowLefts& l = i < 5 ? kUpper : kLower;
        form.at("LQ", i)->setLeft(l.lq);
        form.at("waru", i)->setLeft(l.waru);
        form.at("RQ", i)->setLeft(l.rq);
        form.at("kakko", i)->setLeft(l.kakko);
        form.at("ans", i)->setLeft(l.ans);
    }
    for (int i = 0; i < 10; ++i)
        for (const char* name : kRowArrays)
            form.at(QString::fromLatin1(name), i)->setTop(kRowTop[i]);
}

void C2Sheet::setFontsAndTexts(WorksheetForm& form, const QString& rowFont)
{
    for (int i = 0; i < 10; ++i) {
        for (const char* name : {"LQ", "waru", "RQ", "ans"}) {
            PageLabel* l = form.at(QString::fromLatin1(name), i);
            l->setFontName(rowFont);
            l->setFontSize(WorksheetForm::size(0));
        }
    }
    form.at("mondai1")->setCaption(QStringLiteral("☆千の位までのがい数でもとめましょう。"));
    form.at("mondai2")->setCaption(QStringLiteral("☆十万の位までのがい数でもとめましょう。"));
}

void C2Sheet::drawProblems(WorksheetForm& form)
{
    for (int i = 0; i < 10; ++i) {
        const c2::Problem p = c2::DrawProblem(i);
        form.at("LQ", i)->setCaption(p.left);
        form.at("RQ", i)->setCaption(p.right);
        form.at("waru", i)->setCaption(p.sign);
    }
}

void C2Sheet::fillAnswers(WorksheetForm& form)
{
    for (int i = 0; i < 10; ++i)
        form.at("ans", i)->setCaption(
            c2::Answer(i, form.at("LQ", i)->caption(), form.at("RQ", i)->caption()));
}

void C2Sheet::printRows(WorksheetForm& form, PrintPage& page)
{
    // mondai1 is printed by the frame; mondai2 heads the second block.
    page.setFontSize(WorksheetForm::size(0));
    for (int i = 0; i < 10; ++i) {
        if (i == 5) {
            form.printInstruction(page, QStringLiteral("mondai2"));
            page.setFontSize(WorksheetForm::size(0));
        }
        page.text(23, kRowY[i], form.at("LQ", i)->caption());
        page.text(50, kRowY[i], form.at("waru", i)->caption());
        page.text(60, kRowY[i], form.at("RQ", i)->caption());
        page.text(90, kRowY[i], QStringLiteral("（"));
        page.text(150, kRowY[i], QStringLiteral("）"));
    }
    if (SharedSettings().AnswerFlag == 1) {
        page.setFontSize(WorksheetForm::size(0));
        for (int i = 0; i < 10; ++i)
            page.text(100, kRowY[i], form.at("ans", i)->caption());
    }
}
