#pragma once
// Font names as the program sees them: the families fontconfig has installed,
// plus the Windows names that the program's alias file binds to installed
// families. Fontconfig itself substitutes some font for any name at all, so
// whether a name "works" cannot be told by applying it.

#include "platform/services.h"

#include <QString>
#include <optional>
#include <vector>

namespace platform {

struct FontAlias {
    QString name;     // the name the designs use, e.g. "ＭＳ 明朝"
    QString target;   // the installed family it stands for
};

// The name/target pairs of an alias file; empty when it cannot be read.
std::vector<FontAlias> readFontAliasFile(const QString& path);

// Loads the alias file into fontconfig's current configuration and remembers
// its pairs for FontconfigFontLookup. Call before the QApplication starts.
bool installFontAliases(const QString& path);
const std::vector<FontAlias>& installedFontAliases();

class FontconfigFontLookup : public FontLookup {
public:
    FontconfigFontLookup();   // with the aliases installed by installFontAliases, read when asked
    explicit FontconfigFontLookup(std::vector<FontAlias> aliases);
    bool exists(const QString& family) override;

    // Whether fontconfig has at least one font of exactly this family
    // (compared as fontconfig compares family names).
    static bool installedFamily(const QString& family);

private:
    std::optional<std::vector<FontAlias>> aliases_;   // none: the installed ones
};

} // namespace platform
