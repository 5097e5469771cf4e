// The print server's answer, from a real CUPS server of the test's own: a
// cupsd started here on a unix socket in a temporary folder, with raw queues
// that print to /dev/null. Each case prints a worksheet through the Print
// button with the real spooler, so what the user would see is checked: the
// message when the server did not take the job, nothing when it did.
// Those cases are skipped when cupsd is not installed or cannot start here;
// the PDF file and the status table need no server.
#include "platform/cups_print_spooler.h"
#include "support/doubles.h"
#include "support/testmain.h"
#include "support/worksheets.h"

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cups/cups.h>

namespace {

const QString kFailed = QString::fromUtf8("印刷できませんでした。");

// Hands back the system printer for one queue, as the dialog would after OK;
// what the test does "while the dialog is open" runs before it returns.
class QueueDialog : public platform::PrinterDialog {
public:
    std::unique_ptr<QPrinter> choose(QWidget*) override
    {
        auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setPrinterName(queue);
        chosen = printer->printerName();
        if (whileOpen)
            whileOpen();
        return printer;
    }
    QString queue;
    QString chosen;
    std::function<void()> whileOpen;
};

bool deleteQueue(const char* name)
{
    ipp_t* request = ippNewRequest(IPP_OP_CUPS_DELETE_PRINTER);
    const QByteArray uri = QByteArray("ipp://localhost/printers/") + name;
    ippAddString(request, IPP_TAG_OPERATION, IPP_TAG_URI, "printer-uri", nullptr, uri.constData());
    ippDelete(cupsDoRequest(CUPS_HTTP_DEFAULT, request, "/admin/"));
    return platform::ippStatusIsSuccess(cupsLastError());
}

// Points libcups (and Qt's print support, through the environment) at a
// server for as long as it lives; the former one comes back after.
class ServerOverride {
public:
    explicit ServerOverride(const QByteArray& server)
        : hadEnv_(qEnvironmentVariableIsSet("CUPS_SERVER")), env_(qgetenv("CUPS_SERVER")),
          server_(cupsServer())
    {
        qputenv("CUPS_SERVER", server);
        cupsSetServer(server.constData());
    }
    ~ServerOverride()
    {
        if (hadEnv_)
            qputenv("CUPS_SERVER", env_);
        else
            qunsetenv("CUPS_SERVER");
        cupsSetServer(server_.constData());
    }

private:
    bool hadEnv_;
    QByteArray env_;
    QByteArray server_;
};

} // namespace

class CupsPrintSpoolerTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QProcess cupsd_;
    QString noServer_;   // why the cases that need the server are skipped
    platform::CupsPrintSpooler spooler_;

    void writeFile(const QString& name, const QString& text)
    {
        QFile f(dir_.filePath(name));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(text.toUtf8());
    }

    static QStringList shownMessages(const doubles::TestServices& t)
    {
        QStringList texts;
        for (const auto& m : t.messages.shown)
            texts << m.kind + ": " + m.text;
        return texts;
    }

    // Prints b2 on queue; returns the messages shown.
    QStringList printOn(const QString& queue, std::function<void()> whileOpen = {})
    {
        doubles::TestServices t;
        QueueDialog dialog;
        dialog.queue = queue;
        dialog.whileOpen = std::move(whileOpen);
        platform::services().printerDialog = &dialog;
        platform::services().spooler = &spooler_;
        auto f = testsupport::openWorksheet("b2");
        f->printSheetClick();
        // The job really went to that queue, not to a stand-in.
        if (dialog.chosen != queue)
            return {"printer not found: " + dialog.chosen};
        return shownMessages(t);
    }

private slots:
    void initTestCase()
    {
        QVERIFY(dir_.isValid());
        const QString cupsd = QStandardPaths::findExecutable("cupsd", {"/usr/sbin", "/usr/local/sbin", "/sbin"});
        if (cupsd.isEmpty()) {
            noServer_ = "cupsd is not installed";
            return;
        }
        for (const char* sub : {"spool", "cache", "state", "tmp", "log"})
            QVERIFY(QDir(dir_.path()).mkdir(sub));
        const QString d = dir_.path();
        const QString socket = d + "/cups.sock";
        writeFile("cupsd.conf", QString("Listen %1\nLogLevel warn\nErrorLog %2/log/error_log\n"
                                        "AccessLog %2/log/access_log\nPageLog %2/log/page_log\n"
                                        "Browsing No\nBrowseLocalProtocols none\nWebInterface No\n"
                                        "DefaultAuthType None\n"
                                        "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                                        "<Policy default>\n  <Limit All>\n    Order allow,deny\n"
                                        "    Allow all\n  </Limit>\n</Policy>\n")
                                    .arg(socket, d));
        writeFile("cups-files.conf", QString("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\n"
                                             "StateDir %1/state\nTempDir %1/tmp\nServerBin /usr/lib/cups\n"
                                             "DataDir /usr/share/cups\nFileDevice Yes\nSandboxing Relaxed\n"
                                             "ErrorLog %1/log/error_log\nAccessLog %1/log/access_log\n"
                                             "PageLog %1/log/page_log\n")
                                         .arg(d));
        // Raw queues: the job is taken as it comes and goes to /dev/null.
        writeFile("printers.conf",
                  "<DefaultPrinter open>\nState Idle\nAccepting Yes\nDeviceURI file:///dev/null\n</DefaultPrinter>\n"
                  "<Printer rejecting>\nState Idle\nAccepting No\nDeviceURI file:///dev/null\n</Printer>\n"
                  "<Printer paused>\nState Stopped\nAccepting Yes\nDeviceURI file:///dev/null\n</Printer>\n"
                  "<Printer doomed>\nState Idle\nAccepting Yes\nDeviceURI file:///dev/null\n</Printer>\n");
        // Before anything asks libcups (or Qt's print support) for a server.
        qputenv("CUPS_SERVER", QFile::encodeName(socket));
        cupsSetServer(QFile::encodeName(socket).constData());

        cupsd_.setProcessChannelMode(QProcess::MergedChannels);
        cupsd_.start(cupsd, {"-f", "-c", d + "/cupsd.conf", "-s", d + "/cups-files.conf"});
        if (!cupsd_.waitForStarted(5000)) {
            noServer_ = "cupsd does not start here";
            return;
        }
        // Up once it answers with the queues.
        for (int i = 0; i < 100; ++i) {
            cups_dest_t* dests = nullptr;
            const int n = cupsGetDests2(CUPS_HTTP_DEFAULT, &dests);
            cupsFreeDests(n, dests);
            if (n == 4)
                return;
            if (cupsd_.state() != QProcess::Running)
                break;
            QTest::qWait(50);
        }
        noServer_ = "cupsd did not come up: " + cupsd_.readAll();
    }

    void cleanupTestCase()
    {
        if (cupsd_.state() == QProcess::Running) {
            cupsd_.terminate();
            cupsd_.waitForFinished(5000);
        }
    }

    // Which answers count as printed: IPP's successful class, nothing else.
    void successfulStatuses_data()
    {
        QTest::addColumn<int>("status");
        QTest::addColumn<bool>("success");
        for (int s = 0x0000; s <= 0x0007; ++s)
            QTest::addRow("0x%04x", s) << s << true;
        QTest::newRow("0x0008, unnamed") << 0x0008 << false;
        QTest::newRow("0x00ff, unnamed") << 0x00FF << false;
        QTest::newRow("0x0100, informational") << 0x0100 << false;
        QTest::newRow("0x0200, redirection") << 0x0200 << false;
        QTest::newRow("0x0400, bad request") << 0x0400 << false;
        QTest::newRow("0x0406, not found") << 0x0406 << false;
        QTest::newRow("0x0502, service unavailable") << 0x0502 << false;
        QTest::newRow("0x0506, not accepting jobs") << 0x0506 << false;
        QTest::newRow("-1, libcups' no status") << -1 << false;
    }
    void successfulStatuses()
    {
        QFETCH(int, status);
        QFETCH(bool, success);
        QCOMPARE(platform::ippStatusIsSuccess(status), success);
    }

    // A PDF file is written by the program itself: no server needs to be up,
    // and the last failed request to one does not make it a failure.
    void pdfFileNeedsNoServer()
    {
        const ServerOverride none(QFile::encodeName(dir_.filePath("no-such-server.sock")));
        cups_dest_t* dests = nullptr;
        cupsFreeDests(cupsGetDests2(CUPS_HTTP_DEFAULT, &dests), dests);
        QVERIFY2(!platform::ippStatusIsSuccess(cupsLastError()), "a server answered");

        doubles::TestServices t;
        doubles::PdfPrinterDialog dialog(dir_.path());
        platform::services().printerDialog = &dialog;
        platform::services().spooler = &spooler_;
        auto f = testsupport::openWorksheet("b2");
        f->printSheetClick();
        QCOMPARE(shownMessages(t), QStringList());
        QCOMPARE(dialog.files.size(), 1);
        QFile pdf(dialog.files.first());
        QVERIFY(pdf.open(QIODevice::ReadOnly));
        QVERIFY(pdf.readAll().startsWith("%PDF-"));

        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dialog.files.first());
        QVERIFY(!platform::ippStatusIsSuccess(cupsLastError()));
        QVERIFY(spooler_.jobAccepted(printer));
    }

    void serverAnswerDecides_data()
    {
        QTest::addColumn<QString>("queue");
        QTest::addColumn<bool>("accepted");
        QTest::newRow("queue takes the job") << "open" << true;
        QTest::newRow("stopped queue holds the job") << "paused" << true;
        QTest::newRow("queue rejects jobs") << "rejecting" << false;
        QTest::newRow("queue deleted while the dialog is open") << "doomed" << false;
    }
    void serverAnswerDecides()
    {
        if (!noServer_.isEmpty())
            QSKIP(qPrintable(noServer_));
        QFETCH(QString, queue);
        QFETCH(bool, accepted);
        std::function<void()> whileOpen;
        if (queue == "doomed")
            whileOpen = [] { QVERIFY(deleteQueue("doomed")); };
        const QStringList shown = printOn(queue, whileOpen);
        QCOMPARE(shown, accepted ? QStringList() : QStringList{"caution: " + kFailed});
    }

    // Last, as it ends the server: it stops between the dialog and the job.
    void stoppedServerRefusesTheJob()
    {
        if (!noServer_.isEmpty())
            QSKIP(qPrintable(noServer_));
        const QStringList shown = printOn("open", [this] {
            cupsd_.terminate();
            QVERIFY(cupsd_.waitForFinished(5000));
        });
        QCOMPARE(shown, QStringList{"caution: " + kFailed});
    }
};

VORNIKEL_TEST_MAIN(CupsPrintSpoolerTest)
#include "cups_print_spooler_test.moc"
