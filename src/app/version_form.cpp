/*
 * Builds the version window from the splash art and an OK button, and shows it modal over the menu
 * until a click on that button reaches Command1_Click and dismisses it.
 */
#include "app/version_form.h"
#include "app/artwork.h"

#include <QFont>
#include <QPushButton>
#include "page/twips.h"

VersionForm::VersionForm(QWidget* menu)
    : ShellWindow(QStringLiteral("Version_form"), QStringLiteral("ﾊﾞｰｼﾞｮﾝ情報"),
                  {960, 1350, 7815, 5265, QColor(0x00, 0xFF, 0xFF), false, false}, menu)
{
    setWindowIcon(artwork::windowIcon());
    AddSplashArt(inner());
    auto* ok = new QPushButton(QStringLiteral("O  K"), inner());
    ok->setObjectName(QStringLiteral("Command1"));
    QFont f(QStringLiteral("ＭＳ 明朝"));
    f.setPointSizeF(15.75);
    ok->setFont(f);
    // At 15 twips to a pixel this is x 112, y 296, 97 wide and 25 high.
    ok->setGeometry(twips::toPixels(1680), twips::toPixels(4440), twips::toPixels(1455),
                    twips::toPixels(375));
    ok->setDefault(true);
    connect(ok, &QPushButton::clicked, this, &VersionForm::Command1_Click);
}

VersionForm* VersionForm::open(QWidget* menu)
{
    auto* v = new VersionForm(menu);
    // Modal to the menu alone: the help viewer beside it stays usable.
    v->setWindowModality(Qt::WindowModal);
    v->show();
    // Looks the button up by the object name set in the constructor, so the two strings must stay
    // the same.
    v->findChild<QPushButton*>(QStringLiteral("Command1"))->setFocus();
    return v;
}

void VersionForm::Command1_Click()
{
    dismiss();
}
