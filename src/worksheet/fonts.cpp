/*
 * Resolves the stored family name through QFontInfo and keeps the point size at 1 or more.
 */
#include "worksheet/fonts.h"

#include "settings/shared_settings.h"

#include <QFont>
#include <QFontInfo>
#include <QStringList>

QFont ShownUserFont()
{
    const SharedSettingsRecord& settings = SharedSettings();
    QFont font;
    font.setFamilies(QStringList{QFontInfo(QFont(settings.UserFontName)).family()});
    font.setPointSize(SheetFontSize(settings.UserFontSize, 0));
    return font;
}
