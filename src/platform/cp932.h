#pragma once
// Code page 932 (the Japanese Windows ANSI code page, Shift-JIS with
// Microsoft's extensions), through Qt's ICU converter. Unlike plain Shift-JIS,
// byte 5C is the backslash and 8160 is the full-width tilde U+FF5E.

#include <QByteArray>
#include <QString>
#include <optional>

namespace platform {

// nullopt when the text holds a character code page 932 has no code for;
// nothing is ever replaced by a substitute byte.
std::optional<QByteArray> encodeCp932(const QString& text);

// Bytes that are no code page 932 character decode to U+FFFD.
QString decodeCp932(const QByteArray& bytes);

} // namespace platform
