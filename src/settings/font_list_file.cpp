#include "settings/font_list_file.h"
#include "platform/cp932.h"

#include <QFile>
#include <QSaveFile>

namespace fontlist {

namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

// The lines of bytes, without their line ends. Splitting on bytes is safe:
// no second byte of a code page 932 character is below 0x40, so CR, LF,
// comma, quote and blank bytes are always those characters.
QList<QByteArray> splitLines(const QByteArray& bytes)
{
    QList<QByteArray> lines;
    qsizetype start = 0, i = 0;
    const qsizetype n = bytes.size();
    while (i < n) {
        char c = bytes[i];
        if (c == '\r' || c == '\n') {
            lines << bytes.mid(start, i - start);
            i += (c == '\r' && i + 1 < n && bytes[i + 1] == '\n') ? 2 : 1;
            start = i;
        } else {
            ++i;
        }
    }
    if (start < n)
        lines << bytes.mid(start);
    return lines;
}

// Appends the fields of one line to names, stopping once there are enough.
void readFields(const QByteArray& line, QStringList& names)
{
    qsizetype pos = 0;
    const qsizetype n = line.size();
    while (names.size() < kNameCount) {
        while (pos < n && isBlank(line[pos]))
            ++pos;
        qsizetype comma;
        if (pos < n && line[pos] == '"') {
            qsizetype close = line.indexOf('"', pos + 1);
            if (close < 0) {
                names << platform::decodeCp932(line.mid(pos + 1));
                return;
            }
            names << platform::decodeCp932(line.mid(pos + 1, close - pos - 1));
            comma = line.indexOf(',', close + 1);
        } else {
            comma = line.indexOf(',', pos);
            names << platform::decodeCp932(line.mid(pos, comma < 0 ? -1 : comma - pos));
        }
        if (comma < 0)
            return;
        pos = comma + 1;
    }
}

} // namespace

std::optional<QStringList> parseFontList(const QByteArray& bytes)
{
    QStringList names;
    for (const QByteArray& line : splitLines(bytes)) {
        readFields(line, names);
        if (names.size() == kNameCount)
            return names;
    }
    return std::nullopt;
}

std::optional<QByteArray> formatFontList(const QStringList& names)
{
    if (names.size() != kNameCount)
        return std::nullopt;
    QByteArray bytes;
    for (const QString& name : names) {
        if (name.contains(QLatin1Char('\r')) || name.contains(QLatin1Char('\n')))
            return std::nullopt;
        std::optional<QByteArray> encoded = platform::encodeCp932(name);
        if (!encoded)
            return std::nullopt;
        bytes += *encoded;
        bytes += "\r\n";
    }
    return bytes;
}

std::optional<QStringList> readFontListFile(const QString& path)
{
    QByteArray bytes;
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return std::nullopt;
        bytes = file.readAll();
        if (file.error() != QFileDevice::NoError)
            return std::nullopt;
    }
    return parseFontList(bytes);
}

SaveResult saveFontListFile(const QStringList& names, const QString& path)
{
    std::optional<QByteArray> bytes = formatFontList(names);
    if (!bytes)
        return SaveResult::UnsavableName;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return SaveResult::WriteFailed;
    if (file.write(*bytes) != bytes->size()) {
        file.cancelWriting();
        file.commit();
        return SaveResult::WriteFailed;
    }
    return file.commit() ? SaveResult::Saved : SaveResult::WriteFailed;
}

} // namespace fontlist
