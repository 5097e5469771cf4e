#include "worksheet/numbers.h"

#include "platform/random_source.h"
#include "platform/services.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>

namespace {

// Rounds to the given significant digits and writes the result in plain
// notation. to_chars works on the exact binary value of the given type, so a
// single value is rounded as a single, never first widened and misread.
template <typename Float>
QString plainDecimal(Float value, int significant)
{
    // The number texts hold only blank, "-", digits and the point; nothing
    // the worksheets compute is infinite or NaN, and an exponent-free text of
    // such a value does not exist.
    if (value == 0 || !std::isfinite(value))
        return QStringLiteral("0");   // negative zero too
    // A whole number of at most `significant` digits is its own text: the
    // common case of the draws, written without the general rounding.
    double limit = 1;
    for (int i = 0; i < significant; ++i)
        limit *= 10;
    if (std::trunc(value) == value && std::fabs(static_cast<double>(value)) < limit)
        return QString::number(static_cast<qint64>(value));

    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, value,
                                   std::chars_format::scientific, significant - 1);
    std::string_view s(buf, static_cast<std::size_t>(res.ptr - buf));   // "-d.dddde+XX"

    std::string out;
    if (s.front() == '-') {
        out += '-';
        s.remove_prefix(1);
    }
    const std::size_t e = s.find('e');
    std::string digits;
    for (char c : s.substr(0, e))
        if (c != '.')
            digits += c;
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string_view expText = s.substr(e + 1);
    if (expText.front() == '+')
        expText.remove_prefix(1);
    int exponent = 0;
    std::from_chars(expText.data(), expText.data() + expText.size(), exponent);

    // The digits stand for 0.d1d2d3... times 10^(exponent + 1).
    const int before = exponent + 1;
    const int count = static_cast<int>(digits.size());
    if (before <= 0) {
        out += "0.";
        out.append(static_cast<std::size_t>(-before), '0');
        out += digits;
    } else if (before >= count) {
        out += digits;
        out.append(static_cast<std::size_t>(before - count), '0');
    } else {
        out.append(digits, 0, static_cast<std::size_t>(before));
        out += '.';
        out.append(digits, static_cast<std::size_t>(before));
    }
    return QString::fromLatin1(out.data(), static_cast<qsizetype>(out.size()));
}

QString signPosition(bool negative)
{
    return negative ? QString() : QStringLiteral(" ");   // "-" comes with PlainText
}

template <typename Int>
Int roundHalfEven(double value)
{
    if (std::isnan(value))
        return 0;
    double whole = std::floor(value);
    const double rest = value - whole;   // exact: whole lies in value's binade or above
    if (rest > 0.5 || (rest == 0.5 && std::fmod(whole, 2.0) != 0))
        whole += 1;
    if (whole >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    if (whole <= static_cast<double>(std::numeric_limits<Int>::min()))
        return std::numeric_limits<Int>::min();
    return static_cast<Int>(whole);
}

platform::RandomSource& randomSource()
{
    platform::RandomSource* source = platform::services().random;
    if (source)
        return *source;
    // The application installs its source first; this only keeps a draw made
    // before that from crashing.
    static platform::ClockRandomSource fallback;
    return fallback;
}

} // namespace

QString SignedText(qint16 value) { return signPosition(value < 0) + PlainText(value); }
QString SignedText(qint32 value) { return signPosition(value < 0) + PlainText(value); }
QString SignedText(double value) { return signPosition(value < 0) + PlainText(value); }

QString PlainText(qint16 value) { return QString::number(value); }
QString PlainText(qint32 value) { return QString::number(value); }
QString PlainText(float value) { return plainDecimal(value, 7); }
QString PlainText(double value) { return plainDecimal(value, 15); }

double TextValue(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text[i] == u' ')
        ++i;
    bool negative = false;
    if (i < n && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    std::string number;
    bool point = false;
    bool anyDigit = false;
    bool wholePartNonZero = false;
    for (; i < n; ++i) {
        const char16_t c = text[i].unicode();
        if (c >= u'0' && c <= u'9') {
            anyDigit = true;
            if (!point && c != u'0')
                wholePartNonZero = true;
            number += static_cast<char>(c);
        } else if (c == u'.' && !point) {
            point = true;
            number += '.';
        } else {
            break;
        }
    }
    if (!anyDigit)
        return 0;
    double value = 0;
    const auto res = std::from_chars(number.data(), number.data() + number.size(), value);
    if (res.ec == std::errc::result_out_of_range)
        value = wholePartNonZero ? std::numeric_limits<double>::infinity() : 0.0;
    // "-0" reads as 0: a negative zero would print as "-0" again.
    return negative && value != 0 ? -value : value;
}

qint16 RoundToInt16(double value) { return roundHalfEven<qint16>(value); }
qint32 RoundToInt32(double value) { return roundHalfEven<qint32>(value); }

QuotientRemainder WholeDivide(double dividend, double divisor)
{
    const qint64 a = RoundToInt32(dividend);
    const qint64 b = RoundToInt32(divisor);
    if (b == 0)
        return {0, static_cast<qint32>(a)};
    // In 64 bits the one overflowing case, the least value divided by -1,
    // stays defined; its quotient then saturates.
    const qint64 q = a / b;
    const qint64 r = a % b;
    const qint64 qMax = std::numeric_limits<qint32>::max();
    return {static_cast<qint32>(q > qMax ? qMax : q), static_cast<qint32>(r)};
}

int TextCompare(const QString& a, const QString& b)
{
    const qsizetype n = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < n; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x != y)
            return x < y ? -1 : 1;
    }
    if (a.size() == b.size())
        return 0;
    return a.size() < b.size() ? -1 : 1;
}

QString kansuji(qint16 number)
{
    static const char16_t numerals[] = u"一二三四五六七八九";
    if (number < 1 || number > 9)
        return QString();
    return QString(QChar(numerals[number - 1]));
}

float RandomFraction()
{
    return randomSource().fraction();
}

void ReseedRandomFraction()
{
    randomSource().reseed();
}

qint32 RandomWhole(qint32 n, qint32 m)
{
    const double scaled = std::floor(static_cast<double>(n) * static_cast<double>(RandomFraction()));
    return static_cast<qint32>(scaled) + m;
}
