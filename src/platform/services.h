#pragma once
// The few things of the operating system the program needs, behind small
// interfaces. The application hands in the real ones; tests hand in doubles
// (tests/support/doubles.h), so everything runs headless.

#include <QString>
#include <memory>
#include <optional>

class QFont;
class QWidget;
class QPrinter;

namespace platform {

// Stands in for the Windows wave call: plays a file named relative to the
// current directory at the moment of the call, never blocks, is silent for a
// missing or unplayable file, and a new sound cuts off the one playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString& fileName, bool wait) = 0;
};

// The program's three kinds of message box.
class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // "警告 !!", OK only, no icon.
    virtual void warning(QWidget* parent, const QString& text) = 0;
    // "注意!!", exclamation icon, OK only.
    virtual void caution(QWidget* parent, const QString& text) = 0;
    // "問い合わせ", question icon, Yes (default) and No. True on Yes.
    virtual bool question(QWidget* parent, const QString& text) = 0;
};

struct ChosenFont {
    QString family;
    double pointSize = -1;   // -1 when the dialog reported the size in pixels
};

class FontDialog {
public:
    virtual ~FontDialog() = default;
    // Opened with current as its first choice, so OK without a change gives
    // it back. nullopt on cancel; throws on failure.
    virtual std::optional<ChosenFont> choose(QWidget* parent, const QFont& current) = 0;
};

class PrinterDialog {
public:
    virtual ~PrinterDialog() = default;
    // The printer the user chose, or nullptr on cancel. Throws when no
    // printer can be offered at all.
    virtual std::unique_ptr<QPrinter> choose(QWidget* parent) = 0;
};

// Whether the print server took the job that ending a document just handed
// it. Ending the painter succeeds even when the server refuses the job (a
// queue that rejects jobs, a queue deleted while the dialog was open, a
// server that is not running): only the server knows.
class PrintSpooler {
public:
    virtual ~PrintSpooler() = default;
    // Asked right after the document on printer has ended. True when the job
    // is in the queue, also in a stopped queue that holds it; false when the
    // server refused it or could not be reached.
    virtual bool jobAccepted(const QPrinter& printer) = 0;
};

// Whether a font of the given name exists: an installed family, or one of the
// program's own aliases whose target is installed.
class FontLookup {
public:
    virtual ~FontLookup() = default;
    virtual bool exists(const QString& family) = 0;
};

// Only one copy of the program per user.
class InstanceLock {
public:
    virtual ~InstanceLock() = default;
    // True when this process is now the only running copy.
    virtual bool acquire() = 0;
};

class HelpViewer {
public:
    virtual ~HelpViewer() = default;
    // Shows the contents page of the help file, found from the current directory.
    virtual void showContents(const QString& fileName, QWidget* parent) = 0;
};

// The random source behind RandomFraction.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual void reseed() = 0;
    // Uniform in [0, 1), never 1.
    virtual float fraction() = 0;
};

struct Services {
    SoundPlayer* sound = nullptr;
    MessageBoxes* messages = nullptr;
    FontDialog* fontDialog = nullptr;
    PrinterDialog* printerDialog = nullptr;
    PrintSpooler* spooler = nullptr;
    FontLookup* fontLookup = nullptr;
    InstanceLock* instanceLock = nullptr;
    HelpViewer* help = nullptr;
    RandomSource* random = nullptr;
};

// The services in force. Every pointer is set before the first window opens.
Services& services();

} // namespace platform
