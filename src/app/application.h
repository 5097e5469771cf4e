#pragma once
// The program's start: the real platform services, the window factories of
// the navigator, then the splash window's load.

#include <functional>

class QApplication;

namespace application {

// Installs the services of the real system (sound, messages, dialogs, font
// lookup, single-copy lock, help viewer, random source) where they exist.
void installServices();
// Tells the navigator how to make the menu and the end window.
void installWindowFactories();
// The splash window's load and its showing. False when the program ended
// at once (another copy was running).
bool start();
// All of the above, then the event loop; the process's exit code.
int run();
// The whole process as main() runs it: the program's files found beside its
// real file, the QApplication, then run(). `ready` sees the QApplication
// before run() (a benchmark watches for the first window through it).
int runProcess(int argc, char** argv, const std::function<void(QApplication&)>& ready = {});

} // namespace application
