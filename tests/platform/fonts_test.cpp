/*
 * Checks two separate roads from a design name to a font: Qt's own matching, which must end in an
 * IPA family, and FontconfigFontLookup, which must say whether a name exists. Both lean on
 * process-wide font set-up, so the alias file must be loaded and the IPA fonts installed before
 * any slot runs. The remaining tests look at the alias table itself, as read from the installed
 * file, from a broken one, or as handed to the lookup by the test.
 */
#include "support/testmain.h"
#include "platform/fontconfig_font_lookup.h"

#include <QFont>
#include <QFontInfo>
#include <QTemporaryDir>

using platform::FontconfigFontLookup;

class FontsTest : public QObject {
    Q_OBJECT
private slots:
    // testmain's prepareProcess loaded the alias file from the build folder.
    void designNamesRenderAsIpaFamilies_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("family");
        QTest::newRow("mincho") << QString::fromUtf8("ＭＳ 明朝") << "IPAMincho";
        QTest::newRow("gothic") << QString::fromUtf8("ＭＳ ゴシック") << "IPAGothic";
        QTest::newRow("p-gothic") << QString::fromUtf8("ＭＳ Ｐゴシック") << "IPAPGothic";
        QTest::newRow("heisei mincho") << QString::fromUtf8("ＤＦ平成明朝体W5") << "IPAMincho";
        QTest::newRow("kanteiryu") << QString::fromUtf8("ＤＦ勘亭流") << "IPAMincho";
        QTest::newRow("kyokasho") << QString::fromUtf8("ＤＦＧ教科書体W4") << "IPAMincho";
    }
    void designNamesRenderAsIpaFamilies()
    {
        QFETCH(QString, name);
        QFETCH(QString, family);
        // QFontInfo tells which family was really matched. QFont::family() would only repeat the
        // requested name and pass without any alias.
        QCOMPARE(QFontInfo(QFont(name, 12)).family(), family);
    }

    void aliasFileListsEveryDesignName()
    {
        auto aliases = platform::installedFontAliases();
        QCOMPARE(int(aliases.size()), 6);
        // The first entry is checked by position, so the list has to keep this alias at its head.
        QCOMPARE(aliases[0].name, QString::fromUtf8("ＭＳ 明朝"));
        QCOMPARE(aliases[0].target, QString("IPAMincho"));
    }

    void lookup_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("exists");
        QTest::newRow("installed family") << "IPAMincho" << true;
        // The family is installed as IPAGothic, so the lookup must ignore case.
        QTest::newRow("installed, other case") << "ipagothic" << true;
        QTest::newRow("our alias") << QString::fromUtf8("ＭＳ 明朝") << true;
        QTest::newRow("our alias, decorative") << QString::fromUtf8("ＤＦ勘亭流") << true;
        QTest::newRow("unknown") << "No Such Font 123" << false;
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks only") << "   " << false;
        // The system maps Arial to a look-alike, but no such font is installed.
        QTest::newRow("system substitution only") << "Arial" << false;
    }
    void lookup()
    {
        QFETCH(QString, name);
        QFETCH(bool, exists);
        FontconfigFontLookup lookup;
        QCOMPARE(lookup.exists(name), exists);
    }

    void aliasWithMissingTargetDoesNotExist()
    {
        // A table given to the constructor stands in place of the installed aliases. An alias
        // counts only if its target is installed too.
        FontconfigFontLookup lookup({{"Made Up Alias", "Missing Family 9"}, {"Good Alias", "IPAGothic"}});
        QVERIFY(!lookup.exists("Made Up Alias"));
        QVERIFY(lookup.exists("Good Alias"));
        QVERIFY(!lookup.exists(QString::fromUtf8("ＭＳ 明朝")));   // not in this table
    }

    void unreadableAliasFileGivesNoAliases()
    {
        QTemporaryDir dir;
        QVERIFY(platform::readFontAliasFile(dir.filePath("missing.conf")).empty());
        QFile bad(dir.filePath("bad.conf"));
        QVERIFY(bad.open(QIODevice::WriteOnly));
        // The text ends inside the match element, after a whole A to B pair. A reader that kept
        // pairs as it met them would return one alias here instead of none.
        bad.write("<fontconfig><match><test><string>A</string></test><edit><string>B</string>");
        bad.close();
        QVERIFY(platform::readFontAliasFile(bad.fileName()).empty());
    }
};

VORNIKEL_TEST_MAIN(FontsTest)
#include "fonts_test.moc"
