/*
 * Checks a font list of kNameCount names in both directions: bytes through parseFontList to names,
 * and names through formatFontList to code page 932 bytes, each giving no value when the input
 * will not do. The save and read tests then take the same data through real files in temporary
 * folders, where a failed save must leave what stood there before. The reader takes more than the
 * writer puts out: it knows quotes, commas and several line ends, while the writer uses one plain
 * CR LF line for each name. The data tables share the small builders at the top, so a change to
 * those moves many expected values at once.
 */
#include "support/testmain.h"
#include "settings/font_list_file.h"

#include <QRandomGenerator>
#include <QTemporaryDir>

using namespace fontlist;

namespace {

// A name that is not in the table comes back as empty bytes, not as an error, so a new Japanese
// name in a test needs its entry here first.
QByteArray sjis(const char* utf8)
{
    // The test's own known code page 932 bytes for the few Japanese names used.
    static const QHash<QString, QByteArray> table = {
        {QString::fromUtf8("ＭＳ 明朝"), QByteArray("\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9")},
        {QString::fromUtf8("ＭＳ ゴシック"), QByteArray("\x82\x6c\x82\x72\x20\x83\x53\x83\x56\x83\x62\x83\x4e")},
    };
    return table.value(QString::fromUtf8(utf8));
}

// Fills the list up with null strings, which compare equal to the empty names the parser gives. A
// list that already has ten or more names is returned as it is.
QStringList tenNames(QStringList first)
{
    while (first.size() < kNameCount)
        first << QString();
    return first;
}

// With the default line end this is 41 bytes: nine lines of four, "n1" to "n9", and one of five
// for "n10". The lines match numbered() name for name.
QByteArray tenLines(const QByteArray& lineEnd = "\r\n")
{
    QByteArray b;
    for (int k = 1; k <= kNameCount; ++k)
        b += "n" + QByteArray::number(k) + lineEnd;
    return b;
}

QStringList numbered(int first = 1)
{
    QStringList names;
    for (int k = first; k < first + kNameCount; ++k)
        names << "n" + QString::number(k);
    return names;
}

// The file is closed as f goes out of scope, so the bytes are written out before the caller reads
// the path.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// The marker text keeps a file that cannot be opened apart from an empty one, and shows up in the
// message of a failed comparison.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<unreadable>");
}

} // namespace

class FontListFileTest : public QObject {
    Q_OBJECT
private slots:
    void parses_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QStringList>("names");
        QTest::newRow("ten CR LF lines") << tenLines() << numbered();
        QTest::newRow("twelve lines give the first ten")
            << tenLines() + "n11\r\nn12\r\n" << numbered();
        QTest::newRow("no line end after the last line") << tenLines().chopped(2) << numbered();
        QTest::newRow("three names and seven empty lines")
            << QByteArray("a\r\nb\r\nc\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n") << tenNames({"a", "b", "c"});
        QTest::newRow("code page 932 names")
            << sjis("ＭＳ 明朝") + "\r\n" + sjis("ＭＳ ゴシック") + "\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n"
            << tenNames({QString::fromUtf8("ＭＳ 明朝"), QString::fromUtf8("ＭＳ ゴシック")});
        // Ten lines hold eleven fields here, so "k" is the one that finds no slot left.
        QTest::newRow("a comma splits a name and later slots take the next field")
            << QByteArray("a,b\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\nj\r\nk\r\n")
            << QStringList{"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"};
        // Nine lines are enough in this case, as fields are counted and not lines: "a", the empty
        // one after the comma, then "b" to "i" make ten.
        QTest::newRow("a trailing comma gives an empty field")
            << QByteArray("a,\r\nb\r\nc\r\nd\r\ne\r\nf\r\ng\r\nh\r\ni\r\n")
            << QStringList{"a", "", "b", "c", "d", "e", "f", "g", "h", "i"};
        QTest::newRow("fields after the tenth are ignored")
            << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9,10,11,12\r\n")
            << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
        // The line of blanks alone loses them all as leading ones and still fills the second slot
        // with an empty name.
        QTest::newRow("leading blanks skipped, trailing blanks kept")
            << QByteArray("  \tab  \r\n   \r\nc \r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n")
            << tenNames({"ab  ", "", "c "});
        QTest::newRow("quoted name keeps comma and blanks, drops quotes")
            << QByteArray("  \" x, y \"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n") << tenNames({" x, y "});
        // Again nine lines: the first gives "ab" and "e", the second "f", and seven empty lines
        // fill the rest.
        QTest::newRow("after the closing quote, text up to the comma is dropped")
            << QByteArray("\"ab\"cd,e\r\n\"f\"  \r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n")
            << tenNames({"ab", "e", "f"});
        QTest::newRow("a quote inside an unquoted name belongs to it")
            << QByteArray("a\"b\"\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n") << tenNames({"a\"b\""});
        // The comma stays in the name because the quote is still open, but the line end closes the
        // field all the same. Otherwise one missing quote would swallow the names after it.
        QTest::newRow("an unclosed quote runs to its line's end only")
            << QByteArray("\"ab,c\r\nd\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n") << tenNames({"ab,c", "d"});
        QTest::newRow("empty quotes give an empty name")
            << QByteArray("\"\"\r\nx\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n\r\n") << tenNames({"", "x"});
        QTest::newRow("lone LF ends lines") << tenLines("\n") << numbered();
        QTest::newRow("lone CR ends lines") << tenLines("\r") << numbered();
        // The first CR after n3 ends that line and the CR LF ends an empty one, which is why the
        // fourth name is empty and n5 still lands in the fifth slot.
        QTest::newRow("mixed line ends, CR CR LF is two lines")
            << QByteArray("n1\rn2\nn3\r\r\nn5\r\nn6\nn7\nn8\nn9\nn10")
            << QStringList{"n1", "n2", "n3", "", "n5", "n6", "n7", "n8", "n9", "n10"};
    }
    void parses()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QStringList, names);
        auto parsed = parseFontList(bytes);
        // QVERIFY leaves the function when it fails, so the dereference below is reached only with
        // a value.
        QVERIFY(parsed.has_value());
        QCOMPARE(*parsed, names);
    }

    void tooFewNames_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("empty file") << QByteArray();
        // The line end after the ninth name does not open a tenth, empty field; the same holds for
        // the nine empty lines below.
        QTest::newRow("nine lines") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9\r\n");
        QTest::newRow("nine lines, the ninth without line end") << QByteArray("1\r\n2\r\n3\r\n4\r\n5\r\n6\r\n7\r\n8\r\n9");
        QTest::newRow("nine empty lines") << QByteArray("\r\n").repeated(9);
    }
    void tooFewNames()
    {
        QFETCH(QByteArray, bytes);
        QVERIFY(!parseFontList(bytes).has_value());
    }

    void formatsExactBytes()
    {
        auto bytes = formatFontList(tenNames({QString::fromUtf8("ＭＳ 明朝"), "Arial", QString::fromUtf8("ＭＳ ゴシック")}));
        QVERIFY(bytes.has_value());
        // Compared as hex so that a difference can be read in the failure message. The seven
        // unused slots each still take a CR LF.
        QCOMPARE(bytes->toHex(' '),
                 (sjis("ＭＳ 明朝") + "\r\nArial\r\n" + sjis("ＭＳ ゴシック") + "\r\n" + QByteArray("\r\n").repeated(7)).toHex(' '));
        // Nothing is quoted: commas, quotes and blanks go out as they are.
        auto raw = formatFontList(tenNames({" a,\"b\" "}));
        QVERIFY(raw.has_value());
        // Since nothing is quoted, only names without a comma, a leading blank or a leading quote
        // come back the same from the reader; savedFileReadsBack keeps to such names.
        QVERIFY(raw->startsWith(" a,\"b\" \r\n"));
    }

    void refusesUnsavableNames_data()
    {
        QTest::addColumn<QStringList>("names");
        QTest::newRow("hangul") << tenNames({"ok", QString::fromUtf8("한글")});
        // Stands in the last slot, so a check that stops early would let it through.
        QTest::newRow("emoji in the tenth") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9", QString::fromUtf8("😀")};
        // A line end inside a name would split it in two when read back and push the later names
        // one slot on.
        QTest::newRow("line feed") << tenNames({"a\nb"});
        QTest::newRow("carriage return") << tenNames({"a\rb"});
        QTest::newRow("nine names") << QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "9"};
    }
    void refusesUnsavableNames()
    {
        QFETCH(QStringList, names);
        QVERIFY(!formatFontList(names).has_value());
    }

    void savedFileReadsBack()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(kFileName);
        const QStringList names = tenNames({QString::fromUtf8("ＭＳ 明朝"), "IPAGothic ", QString::fromUtf8("ｷｬﾝｾﾙ～\\"),
                                          QString::fromUtf8("檗 澤")});   // lead bytes 9F and E0
        QCOMPARE(saveFontListFile(names, path), SaveResult::Saved);
        auto back = readFontListFile(path);
        QVERIFY(back.has_value());
        QCOMPARE(*back, names);
        // A second save replaces the file.
        QCOMPARE(saveFontListFile(numbered(), path), SaveResult::Saved);
        // The first list takes 52 bytes and this one 41, so any tail left over from the longer
        // file would show here.
        QCOMPARE(fileBytes(path), tenLines());
    }

    void unsavableNameLeavesOldFile()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(kFileName);
        writeFile(path, "old\r\n");
        QCOMPARE(saveFontListFile(tenNames({QString::fromUtf8("한")}), path), SaveResult::UnsavableName);
        QCOMPARE(fileBytes(path), QByteArray("old\r\n"));
        // The listing must hold this one name, so a temporary file left beside it fails the test
        // too.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{kFileName});
    }

    // Tests run as root, which ignores permissions, so "cannot be written"
    // is made by a directory standing where the file should be, and by a
    // folder no one can create files in.
    void writeFailures_data()
    {
        QTest::addColumn<QString>("where");
        QTest::newRow("file name taken by a directory") << "dir";
        QTest::newRow("inside /proc") << "proc";
        QTest::newRow("folder missing") << "missing";
    }
    void writeFailures()
    {
        QFETCH(QString, where);
        QTemporaryDir dir;
        QString path = dir.filePath(kFileName);
        if (where == "dir")
            QVERIFY(QDir(dir.path()).mkdir(kFileName));
        else if (where == "proc")
            path = "/proc/" + kFileName;
        else
            path = dir.filePath("no/such/" + kFileName);
        QCOMPARE(saveFontListFile(numbered(), path), SaveResult::WriteFailed);
        if (where == "dir") {
            QVERIFY(QFileInfo(path).isDir());
            // QDir::Files passes over the directory itself, so the expected list is empty.
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList());   // no temporary left
        }
    }

    void unreadableFiles()
    {
        QTemporaryDir dir;
        QVERIFY(!readFontListFile(dir.filePath("missing.fnt")).has_value());
        QVERIFY(QDir(dir.path()).mkdir(kFileName));
        QVERIFY(!readFontListFile(dir.filePath(kFileName)).has_value());
    }

    // The largest list the slots can hold saves and reads back; one byte more
    // is no font list.
    void sizeLimitIsTheLargestSavableList()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(kFileName);
        // With two bytes for each character and CR LF after each name, kMaxFileBytes has to equal
        // kNameCount * (2 * kMaxNameLength + 2). Changing one of these constants means changing
        // the other with it.
        const QStringList longest(kNameCount, QString(kMaxNameLength, QChar(0x3042)));   // あ: two bytes each
        QCOMPARE(saveFontListFile(longest, path), SaveResult::Saved);
        QCOMPARE(QFileInfo(path).size(), kMaxFileBytes);
        auto back = readFontListFile(path);
        QVERIFY(back.has_value());
        QCOMPARE(*back, longest);
        QFile f(path);
        QVERIFY(f.open(QIODevice::Append));
        // By its content this would be an eleventh field, which the parser ignores, so it is the
        // size alone that makes the file refused.
        f.write("x");
        f.close();
        QVERIFY(!readFontListFile(path).has_value());
    }

    void everyTruncationOfAFile()
    {
        // Ten names need the tenth line to have begun.
        const QByteArray whole = tenLines();
        const qsizetype tenthStart = whole.indexOf("n10");
        for (qsizetype len = 0; len <= whole.size(); ++len) {
            auto parsed = parseFontList(whole.left(len));
            // The tenth line starts at byte 36. A cut at 36 leaves nine whole lines and gives no
            // list; a cut at 37 leaves "n" as the tenth name and does. The tenth may be cut short,
            // so only the first nine are compared.
            QCOMPARE(parsed.has_value(), len > tenthStart);
            if (parsed)
                QCOMPARE(parsed->mid(0, 9), numbered().mid(0, 9));
        }
    }

    void randomBytesNeverBreakTheReader()
    {
        // Weighted towards the bytes the reader cares about, and towards
        // code page 932 lead bytes whose second byte may be missing.
        static const char special[] = {'\r', '\n', ',', '"', ' ', '\t', '\x81', '\x82', '\x9f', '\xe0',
                                       '\xfc', '\x80', '\xa0', '\xff', '\0', 'a'};
        // The fixed seed gives the same inputs on each run, so a failure can be repeated.
        QRandomGenerator rng(20261221);
        int accepted = 0;
        for (int run = 0; run < 20000; ++run) {
            QByteArray bytes;
            const int len = rng.bounded(200);
            for (int i = 0; i < len; ++i)
                bytes += rng.bounded(2) ? special[rng.bounded(int(sizeof special))] : char(rng.bounded(256));
            // Each input is tried whole and cut at a random place. bounded() leaves out its upper
            // end, so len + 1 lets the cut fall anywhere from 0 to len.
            for (QByteArray b : {bytes, bytes.left(rng.bounded(len + 1))}) {
                auto parsed = parseFontList(b);
                if (!parsed)
                    continue;
                ++accepted;
                QCOMPARE(parsed->size(), kNameCount);
                for (const QString& name : *parsed)
                    QVERIFY(!name.contains('\r') && !name.contains('\n'));
            }
        }
        // Without this the test would pass even if the parser refused all 40000 inputs, as the
        // checks above would then never run.
        QVERIFY(accepted > 100);   // the run did reach the full path
        // And a file on disk of such bytes.
        QTemporaryDir dir;
        QByteArray junk(4096, '\0');
        for (char& c : junk)
            c = char(rng.bounded(256));
        writeFile(dir.filePath(kFileName), junk);
        auto parsed = readFontListFile(dir.filePath(kFileName));
        // Either answer will do for junk: no list, or one with exactly the full number of names.
        QVERIFY(!parsed || parsed->size() == kNameCount);
    }
};

VORNIKEL_TEST_MAIN(FontListFileTest)
#include "font_list_file_test.moc"
