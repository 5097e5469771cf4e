#pragma once
// The program's end and its own directory, each behind one function that
// tests can redirect.

#include <QString>
#include <functional>

namespace program {

// Ends the program at once. Every way out (end window, splash close box,
// second copy) comes through here.
void end();
// True once end() has been called (main() checks it before the event loop,
// since an exit requested before the loop runs would be lost).
bool ended();
// Replaces what end() does (the default asks the event loop to exit); an
// empty function restores the default. Resets ended().
void setEndHook(std::function<void()> hook);

// The folder the program lies in, which the menu makes current; by default
// the real folder of the running file, where the font aliases were also
// found (platform::programDirectory). An empty text restores the default.
QString directory();
void setDirectory(const QString& dir);

} // namespace program
