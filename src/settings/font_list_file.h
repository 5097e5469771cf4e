#pragma once
// The font-list file: ten font names, one a line, in code page 932, each line
// ended by CR LF. Written unquoted; read field by field, so a name holding a
// comma reads back as two names (the format has always worked that way).

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <optional>

namespace fontlist {

constexpr int kNameCount = 10;
inline const QString kFileName = QStringLiteral("vornikel.fnt");

// The longest name a slot can take: what its edit box lets the user type.
constexpr int kMaxNameLength = 32767;
// The largest file ten such names can make (two bytes a character in code
// page 932, CR LF after each). Nothing larger is read or written: a larger
// "font list" is a bad file, not a font list.
constexpr qint64 kMaxFileBytes = qint64(kNameCount) * (2 * kMaxNameLength + 2);

// The first ten names of the file's bytes; nullopt when it holds fewer.
//  - A line ends at CR LF, at a lone LF or at a lone CR; a line end at the
//    very end of the bytes starts no further line.
//  - Each line holds one or more fields separated by commas; a line with n
//    commas gives n + 1 fields, an empty line one empty field.
//  - Blanks (space, tab) at the start of a field are skipped; blanks at its
//    end belong to the name.
//  - A field that begins with a double quote runs to the next double quote
//    on the same line (or to the line's end when there is none); neither quote
//    belongs to the name, and whatever follows the closing quote up to the
//    next comma is dropped.
//  - Whatever follows the tenth field is ignored.
std::optional<QStringList> parseFontList(const QByteArray& bytes);

// The file's bytes for names (exactly kNameCount of them): nullopt when a name
// holds a line break or a character code page 932 cannot hold, or the whole
// would be larger than kMaxFileBytes.
std::optional<QByteArray> formatFontList(const QStringList& names);

// Reads path whole; nullopt when it cannot be read, is no regular file (a
// pipe, a device), is larger than kMaxFileBytes or holds fewer than ten names.
// Never waits for a writer and never reads more than kMaxFileBytes + 1 bytes.
std::optional<QStringList> readFontListFile(const QString& path = kFileName);

enum class SaveResult { Saved, UnsavableName, WriteFailed };

// Replaces path in one step: the new bytes go to a temporary file beside it,
// every write and the flush to disk are checked, and only then does the
// temporary take the file's name. The old file stays byte for byte when any
// step fails (a full disk, a file size limit, a failing fsync), and nothing
// is written when a name cannot be saved.
SaveResult saveFontListFile(const QStringList& names, const QString& path = kFileName);

} // namespace fontlist
