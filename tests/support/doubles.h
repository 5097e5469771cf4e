#pragma once
// Test doubles of the platform layer, and TestServices, which installs them
// for one test and puts the previous services back afterwards.

#include "platform/services.h"

#include <QDir>
#include <QFont>
#include <QPrinter>
#include <QSet>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <stdexcept>
#include <vector>

namespace doubles {

class RecordingSound : public platform::SoundPlayer {
public:
    void play(const QString& fileName, bool wait) override
    {
        played << fileName;
        waits.push_back(wait);
    }
    QStringList played;
    std::vector<bool> waits;
};

class RecordingMessages : public platform::MessageBoxes {
public:
    struct Shown {
        QString kind;   // "warning", "caution", "question"
        QString text;
    };
    void warning(QWidget*, const QString& text) override { shown.push_back({"warning", text}); }
    void caution(QWidget*, const QString& text) override { shown.push_back({"caution", text}); }
    bool question(QWidget*, const QString& text) override
    {
        shown.push_back({"question", text});
        return answerYes;
    }
    std::vector<Shown> shown;
    bool answerYes = true;
};

class ScriptedFontDialog : public platform::FontDialog {
public:
    std::optional<platform::ChosenFont> choose(QWidget*, const QFont& current) override
    {
        ++calls;
        opened.push_back(current);
        if (fail)
            throw std::runtime_error("font dialog failed");
        return next;
    }
    std::optional<platform::ChosenFont> next;   // nullopt: the user cancels
    bool fail = false;
    int calls = 0;
    std::vector<QFont> opened;   // the first choice of every opening
};

// Hands back an A4 PDF printer at a fixed 600 dpi without margins, writing into dir, or cancels,
// or gives a printer that cannot write its job.
class PdfPrinterDialog : public platform::PrinterDialog {
public:
    enum class Mode { Pdf, Cancel, FailingPrinter, Throw };
    explicit PdfPrinterDialog(QString dir = QDir::tempPath()) : dir_(std::move(dir)) {}
    std::unique_ptr<QPrinter> choose(QWidget*) override
    {
        ++calls;
        if (mode == Mode::Cancel)
            return nullptr;
        if (mode == Mode::Throw)
            throw std::runtime_error("no printer");
        auto p = std::make_unique<QPrinter>(QPrinter::HighResolution);
        p->setResolution(600);
        p->setOutputFormat(QPrinter::PdfFormat);
        p->setPageSize(QPageSize(QPageSize::A4));
        // No margins: a millimetre on the page is a millimetre from the PDF's corner.
        p->setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter);
        QString file = mode == Mode::FailingPrinter
            ? dir_ + "/no-such-folder/never/print.pdf"
            : dir_ + QString("/print-%1.pdf").arg(calls);
        p->setOutputFileName(file);
        files << file;
        return p;
    }
    Mode mode = Mode::Pdf;
    int calls = 0;
    QStringList files;

private:
    QString dir_;
};

// The print server's answer, as the test scripts it.
class ScriptedSpooler : public platform::PrintSpooler {
public:
    bool jobAccepted(const QPrinter&) override
    {
        ++calls;
        return accept;
    }
    bool accept = true;
    int calls = 0;
};

class SetFontLookup : public platform::FontLookup {
public:
    bool exists(const QString& family) override { return names.contains(family); }
    QSet<QString> names;
};

class FixedInstanceLock : public platform::InstanceLock {
public:
    bool acquire() override
    {
        ++calls;
        return free;
    }
    bool free = true;
    int calls = 0;
};

class RecordingHelp : public platform::HelpViewer {
public:
    void showContents(const QString& fileName, QWidget*) override { opened << fileName; }
    QStringList opened;
};

// Plays back scripted fractions; once they run out, a fixed pseudo-random
// sequence follows, so a test can script just the rows it is about.
class ScriptedRandom : public platform::RandomSource {
public:
    void reseed() override { ++reseeds; }
    float fraction() override
    {
        ++draws;
        if (!script.empty()) {
            float f = script.front();
            script.pop_front();
            return f;
        }
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<float>(state >> 40) * (1.0f / 16777216.0f);
    }
    std::deque<float> script;
    int reseeds = 0;
    long draws = 0;
    unsigned long long state = 12345;
};

// Installs a full set of doubles; real services stay out of tests unless a
// test puts one in itself.
class TestServices {
public:
    TestServices();
    ~TestServices();
    TestServices(const TestServices&) = delete;
    TestServices& operator=(const TestServices&) = delete;

    RecordingSound sound;
    RecordingMessages messages;
    ScriptedFontDialog fontDialog;
    PdfPrinterDialog printerDialog;
    ScriptedSpooler spooler;
    SetFontLookup fontLookup;
    FixedInstanceLock instanceLock;
    RecordingHelp help;
    ScriptedRandom random;

private:
    platform::Services saved_;
};

} // namespace doubles
