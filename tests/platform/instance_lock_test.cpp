// The single-copy lock across real processes: the test program starts copies
// of itself in a helper mode that take the lock and hold it.
#include "support/testmain.h"
#include "platform/lockfile_instance_lock.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <unistd.h>
#include <iostream>
#include <string>

namespace {

// Helper mode: take the lock, say "held" or "busy", keep it until stdin closes.
int holdLock(const char* path)
{
    platform::LockFileInstanceLock lock(QString::fromLocal8Bit(path));
    bool held = lock.acquire();
    std::cout << (held ? "held" : "busy") << std::endl;
    if (held) {
        std::string line;
        while (std::getline(std::cin, line)) {}
    }
    return 0;
}

} // namespace

class InstanceLockTest : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    QString lockPath() const { return dir_.filePath("copies/vornikel.lock"); }

    // Starts a helper process and returns its first answer.
    QString startHolder(QProcess& p)
    {
        p.start(QCoreApplication::applicationFilePath(), {"--hold-lock", lockPath()});
        if (!p.waitForStarted(10000) || !p.waitForReadyRead(10000))
            return "no answer";
        return QString::fromLatin1(p.readLine()).trimmed();
    }
    static void stopHolder(QProcess& p)
    {
        p.closeWriteChannel();
        QVERIFY(p.waitForFinished(10000));
    }

private slots:
    void secondProcessIsRefusedWhileTheFirstRuns()
    {
        platform::LockFileInstanceLock mine(lockPath());
        QVERIFY(mine.acquire());
        QVERIFY(mine.acquire());   // asking again keeps it

        QProcess other;
        QCOMPARE(startHolder(other), QString("busy"));
        QVERIFY(other.waitForFinished(10000));
        QCOMPARE(other.exitCode(), 0);
        // The refused copy left our lock alone.
        QProcess third;
        QCOMPARE(startHolder(third), QString("busy"));
        QVERIFY(third.waitForFinished(10000));
    }

    void lockIsFreeAfterTheHolderEnds()
    {
        QProcess holder;
        QCOMPARE(startHolder(holder), QString("held"));
        {
            platform::LockFileInstanceLock mine(lockPath());
            QVERIFY(!mine.acquire());
        }
        stopHolder(holder);
        platform::LockFileInstanceLock mine(lockPath());
        QVERIFY(mine.acquire());
    }

    void killedHolderDoesNotKeepTheLock()
    {
        QProcess holder;
        QCOMPARE(startHolder(holder), QString("held"));
        holder.kill();   // SIGKILL: no clean-up runs
        QVERIFY(holder.waitForFinished(10000));
        QVERIFY(QFile::exists(lockPath()));   // the dead copy's file is still there

        platform::LockFileInstanceLock mine(lockPath());
        QVERIFY(mine.acquire());
        QProcess next;
        QCOMPARE(startHolder(next), QString("busy"));
        QVERIFY(next.waitForFinished(10000));
    }

    void defaultLockIsPerUser()
    {
        QString path = platform::LockFileInstanceLock::defaultPath();
        QVERIFY(path.endsWith(QString("vornikel-%1.lock").arg(getuid())));
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && std::string(argv[1]) == "--hold-lock") {
        QCoreApplication app(argc, argv);
        return holdLock(argv[2]);
    }
    testsupport::prepareProcess();
    QApplication app(argc, argv);
    InstanceLockTest tc;
    return QTest::qExec(&tc, argc, argv);
}

#include "instance_lock_test.moc"
