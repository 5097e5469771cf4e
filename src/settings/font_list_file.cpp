#include "settings/font_list_file.h"
#include "platform/cp932.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

struct FileDescriptor {
    int fd = -1;
    ~FileDescriptor()
    {
        if (fd >= 0)
            ::close(fd);
    }
    // Closes now; false when the close reports an error (on some file
    // systems the last write errors only show here).
    bool close()
    {
        const int f = fd;
        fd = -1;
        return ::close(f) == 0;
    }
};

bool writeAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            return false;
        done += n;
    }
    return true;
}

// Writes bytes to a new file beside path and renames it over path once it is
// whole and on disk. The temporary is removed on every failure.
bool replaceFile(const QString& name, const QByteArray& bytes)
{
    // A link to the list keeps linking to it: the file it names is replaced.
    const QFileInfo info(name);
    const QString path = info.isSymLink() && !info.canonicalFilePath().isEmpty()
        ? info.canonicalFilePath() : name;
    const QByteArray target = QFile::encodeName(path);
    struct stat old {};
    const bool hadOld = ::stat(target.constData(), &old) == 0;
    if (hadOld && !S_ISREG(old.st_mode))
        return false;   // a directory or a device in the file's place stays as it is

    QByteArray temp;
    FileDescriptor file;
    for (int attempt = 0; attempt < 100 && file.fd < 0; ++attempt) {
        temp = target + ".new-" + QByteArray::number(qint64(::getpid())) + '-' + QByteArray::number(attempt);
        file.fd = ::open(temp.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (file.fd < 0 && errno != EEXIST)
            return false;
    }
    if (file.fd < 0)
        return false;
    bool ok = writeAll(file.fd, bytes);
    if (ok && hadOld)
        ::fchmod(file.fd, old.st_mode & 07777);   // keeps the file's permissions; not worth failing for
    ok = ok && ::fsync(file.fd) == 0;
    ok = file.close() && ok;
    ok = ok && ::rename(temp.constData(), target.constData()) == 0;
    if (!ok) {
        ::unlink(temp.constData());
        return false;
    }
    // The new name on disk too; the file itself is already safe, so a folder
    // that cannot be synced does not make the save a failure.
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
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
        if (bytes.size() > kMaxFileBytes)
            return std::nullopt;
    }
    return bytes;
}

std::optional<QStringList> readFontListFile(const QString& path)
{
    // Non-blocking, so a pipe in the file's place cannot hold the window up
    // waiting for a writer; then only a regular file of a font list's size
    // is read at all.
    const int fd = ::open(QFile::encodeName(path).constData(),
                          O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    FileDescriptor guard{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size > kMaxFileBytes)
        return std::nullopt;
    // The size can change while we read: one byte more than the limit is
    // enough to tell a file that grew too large.
    QByteArray bytes(qsizetype(st.st_size) + 1, Qt::Uninitialized);
    qsizetype got = 0;
    for (;;) {
        if (got == bytes.size()) {
            if (got > kMaxFileBytes)
                return std::nullopt;
            bytes.resize(std::min<qsizetype>(got * 2 + 1, kMaxFileBytes + 1));
        }
        const ssize_t n = ::read(fd, bytes.data() + got, size_t(bytes.size() - got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return std::nullopt;
        if (n == 0)
            break;
        got += n;
    }
    bytes.truncate(got);
    return parseFontList(bytes);
}

SaveResult saveFontListFile(const QStringList& names, const QString& path)
{
    std::optional<QByteArray> bytes = formatFontList(names);
    if (!bytes)
        return SaveResult::UnsavableName;
    return replaceFile(path, *bytes) ? SaveResult::Saved : SaveResult::WriteFailed;
}

} // namespace fontlist
