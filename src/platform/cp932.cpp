#include "platform/cp932.h"

#include <QStringDecoder>
#include <QStringEncoder>
#include <stdexcept>

namespace platform {

namespace {

// ICU's name of Microsoft's table (IBM-943 with the Windows mappings).
constexpr const char* kCodec = "windows-31j";

// ICU's table keeps IBM's swap of the control codes 1A, 1C and 7F. Code page
// 932 maps bytes 00 to 7F to themselves, so that range never goes to ICU.
bool isAscii(uchar c)
{
    return c < 0x80;
}

bool isLead(uchar c)
{
    return (c >= 0x81 && c <= 0x9F) || (c >= 0xE0 && c <= 0xFC);
}

bool isTrail(uchar c)
{
    return c >= 0x40 && c <= 0xFC && c != 0x7F;
}

QStringDecoder makeDecoder()
{
    QStringDecoder decoder(kCodec, QStringConverter::Flag::Stateless);
    if (!decoder.isValid())
        throw std::runtime_error("code page 932 converter unavailable");
    return decoder;
}

// Decodes a run of non-ASCII characters. ICU puts U+001A where bytes are no
// character; here each such character becomes U+FFFD, which never encodes.
QString decodeRun(const QByteArray& run, const std::vector<qsizetype>& starts)
{
    QStringDecoder decoder = makeDecoder();
    QString whole = decoder.decode(run);
    if (!decoder.hasError())
        return whole;
    QString out;
    for (size_t k = 0; k < starts.size(); ++k) {
        qsizetype end = k + 1 < starts.size() ? starts[k + 1] : run.size();
        QStringDecoder one = makeDecoder();
        QString piece = one.decode(run.mid(starts[k], end - starts[k]));
        out += (one.hasError() || piece.isEmpty()) ? QString(QChar(0xFFFD)) : piece;
    }
    return out;
}

} // namespace

std::optional<QByteArray> encodeCp932(const QString& text)
{
    QStringEncoder encoder(kCodec, QStringConverter::Flag::Stateless);
    if (!encoder.isValid())
        throw std::runtime_error("code page 932 converter unavailable");
    QByteArray bytes;
    QString run;
    auto flush = [&] {
        if (run.isEmpty())
            return true;
        bytes += encoder.encode(run);
        run.clear();
        return !encoder.hasError();
    };
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            if (!flush())
                return std::nullopt;
            bytes += char(c.unicode());
        } else {
            run += c;
        }
    }
    if (!flush())
        return std::nullopt;
    // ICU may map a character to a near one (a "best fit"); such a name would
    // read back changed, so only an exact round trip counts.
    if (decodeCp932(bytes) != text)
        return std::nullopt;
    return bytes;
}

QString decodeCp932(const QByteArray& bytes)
{
    QString out;
    QByteArray run;
    std::vector<qsizetype> starts;   // where each character of run begins
    auto flush = [&] {
        if (!run.isEmpty())
            out += decodeRun(run, starts);
        run.clear();
        starts.clear();
    };
    for (qsizetype i = 0; i < bytes.size();) {
        uchar c = uchar(bytes[i]);
        if (isAscii(c)) {
            flush();
            out += QChar(c);
            ++i;
            continue;
        }
        qsizetype len = (isLead(c) && i + 1 < bytes.size() && isTrail(uchar(bytes[i + 1]))) ? 2 : 1;
        starts.push_back(run.size());
        run += bytes.mid(i, len);
        i += len;
    }
    flush();
    return out;
}

} // namespace platform
