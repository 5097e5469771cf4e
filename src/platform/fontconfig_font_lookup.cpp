/*
 * Answers whether a font name can be used: either fontconfig lists a family of that name, or an
 * alias pair leads from it to a listed one. installFontAliases() loads one file into fontconfig
 * and then parses the same file again into a process-wide table. A lookup built without aliases of
 * its own goes to that table when asked, so it also sees pairs installed after it was made. The
 * table has no lock, so an install has to be finished before another thread asks.
 */
#include "platform/fontconfig_font_lookup.h"

#include <QFile>
#include <QXmlStreamReader>
#include <fontconfig/fontconfig.h>

namespace platform {

namespace {

std::vector<FontAlias>& aliasTable()
{
    static std::vector<FontAlias> table;
    return table;
}

// Fontconfig's own rule for family names: case and blanks do not count.
bool sameFamily(QString a, QString b)
{
    a.remove(QLatin1Char(' '));
    b.remove(QLatin1Char(' '));
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

} // namespace

std::vector<FontAlias> readFontAliasFile(const QString& path)
{
    // Each <match> of the file tests one family and puts one family first.
    std::vector<FontAlias> result;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return result;
    QXmlStreamReader xml(&file);
    QString element, name, target;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            element = xml.name().toString();
            if (element == u"match") {
                name.clear();
                target.clear();
            } else if (element == u"string") {
                QString text = xml.readElementText();
                // The first non-empty string after a match opens is the name and a later one
                // overwrites the target, so the strings A, B, C give the pair A and C.
                if (name.isEmpty())
                    name = text;
                else
                    target = text;
            }
        } else if (xml.isEndElement() && xml.name() == u"match") {
            if (!name.isEmpty() && !target.isEmpty())
                result.push_back({name, target});
        }
    }
    // A file that turns out malformed half way gives no pairs at all, not the ones collected so
    // far.
    if (xml.hasError())
        result.clear();
    return result;
}

bool installFontAliases(const QString& path)
{
    FcConfig* config = FcConfigGetCurrent();   // the system configuration, loaded now
    if (!config)
        return false;
    QByteArray file = QFile::encodeName(path);
    if (!FcConfigParseAndLoad(config, reinterpret_cast<const FcChar8*>(file.constData()), FcFalse))
        return false;
    // Replaced only once fontconfig has taken the file; after a failed load the earlier pairs stay
    // in force.
    aliasTable() = readFontAliasFile(path);
    return true;
}

const std::vector<FontAlias>& installedFontAliases()
{
    return aliasTable();
}

FontconfigFontLookup::FontconfigFontLookup() = default;

FontconfigFontLookup::FontconfigFontLookup(std::vector<FontAlias> aliases)
    : aliases_(std::move(aliases))
{
}

bool FontconfigFontLookup::installedFamily(const QString& family)
{
    if (family.isEmpty())
        return false;
    QByteArray name = family.toUtf8();
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(name.constData()));
    FcObjectSet* objects = FcObjectSetBuild(FC_FAMILY, nullptr);
    // FcFontList matches the pattern without any substitution.
    FcFontSet* fonts = FcFontList(nullptr, pattern, objects);
    bool found = fonts && fonts->nfont > 0;
    if (fonts)
        FcFontSetDestroy(fonts);
    FcObjectSetDestroy(objects);
    FcPatternDestroy(pattern);
    return found;
}

bool FontconfigFontLookup::exists(const QString& family)
{
    if (family.isEmpty())
        return false;
    if (installedFamily(family))
        return true;
    // An alias is followed one step: its target must itself be installed, not be another alias.
    // When several pairs share a name, one installed target is enough.
    for (const FontAlias& alias : aliases_ ? *aliases_ : installedFontAliases())
        if (sameFamily(alias.name, family) && installedFamily(alias.target))
            return true;
    return false;
}

} // namespace platform
