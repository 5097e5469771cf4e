// The c1 window's own steps: its labels, their places and fonts, the draws,
// the answers and the printed rows.

#include "sheets/large_numbers/c1_sheet.h"
#include "sheets/design_labels.h"

#include "settings/shared_settings.h"
#include "worksheet/print_page.h"
#include "worksheet/worksheet_form.h"

namespace {

const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");

// Screen Tops and paper ys of the rows; the three groups stand under their
// instruction lines.
constexpr int kRowTop[10] = {1500, 2400, 3300, 4200, 6000, 6900, 7800, 9600, 10500, 11400};
constexpr double kRowY[10] = {40, 58, 76, 94, 122, 140, 158, 186, 204, 222};

} // namespace

void C1Sheet::build(WorksheetForm& form)
{
    for (const char* m : {"mondai1", "mondai2", "mondai3"}) {
        PageLabel* l = form.at(QString::fromLatin1(m));
        l->setDesign(QStringLiteral("☆"), QStringLiteral("ＭＳ 明朝"), 14.25);
    }
    // Array by array: the frame scrolls the elements in the order they are made.
    for (int i = 0; i < 10; ++i) {
        PageLabel* q = form.addLabel(QStringLiteral("Q"), i);
        q->setDesign(QStringLiteral("question"), kPGothic, 9.75);
    }
    // Room for a nine-digit answer between "（" and "）".
    AddDesignBrackets(form, QStringLiteral("（　　  　　　　　　）"), QStringLiteral("（　　　　　　　　　　　　）"));
    AddDesignAnswers(form, kPGothic);
}

void C1Sheet::placeRows(WorksheetForm& form)
{
    for (int i = 0; i < 10; ++i) {
        form.at("kakko", i)->setLeft(4500);
        form.at("Q", i)->setLeft(300);
        form.at("ans", i)->setLeft(5000);
        for (const char* name : {"Q", "kakko", "ans"})
            form.at(QString::fromLatin1(name), i)->setTop(kRowTop[i]);
    }
}

void C1Sheet::setFontsAndTexts(WorksheetForm& form, const QString& rowFont)
{
    for (int i = 0; i < 10; ++i) {
        for (const char* name : {"Q", "ans"}) {
            PageLabel* l = form.at(QString::fromLatin1(name), i);
            l->setFontName(rowFont);
            l->setFontSize(WorksheetForm::size(0));
        }
    }
    form.at("mondai1")->setCaption(QStringLiteral("☆千の位で四捨五入しましょう。"));
    form.at("mondai2")->setCaption(QStringLiteral("☆四捨五入して、十万の位までのがい数にしましょう。"));
    form.at("mondai3")->setCaption(QStringLiteral("☆四捨五入して、上から２けたのがい数にしましょう。"));
}

void C1Sheet::drawProblems(WorksheetForm& form)
{
    for (int i = 0; i < 10; ++i)
        form.at("Q", i)->setCaption(c1::DrawNumber(i));
}

void C1Sheet::fillAnswers(WorksheetForm& form)
{
    for (int i = 0; i < 10; ++i)
        form.at("ans", i)->setCaption(c1::Answer(i, form.at("Q", i)->caption()));
}

void C1Sheet::printRows(WorksheetForm& form, PrintPage& page)
{
    // mondai1 is printed by the frame; mondai2 and mondai3 head their blocks.
    int line = 1;
    page.setFontSize(WorksheetForm::size(0));
    for (int i = 0; i < 10; ++i) {
        const int instruction = c1::Rows()[size_t(i)].instruction;
        if (instruction != line) {
            line = instruction;
            form.printInstruction(page, QStringLiteral("mondai%1").arg(line));
            page.setFontSize(WorksheetForm::size(0));
        }
        page.text(15, kRowY[i], form.at("Q", i)->caption());
        page.text(90, kRowY[i], QStringLiteral("（"));
        page.text(150, kRowY[i], QStringLiteral("）"));
    }
    if (SharedSettings().AnswerFlag == 1) {
        page.setFontSize(WorksheetForm::size(0));
        for (int i = 0; i < 10; ++i)
            page.text(100, kRowY[i], form.at("ans", i)->caption());
    }
}
