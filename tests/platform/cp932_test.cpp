/*
 * Checks the CP932 encoder and decoder against fixed byte strings, each slot fed by its own data
 * table. Encoding is all or nothing: it returns an empty optional if the text holds a character it
 * refuses. Decoding returns text even for damaged input, with U+FFFD in place of what it could not
 * read. Since the encoder refuses U+FFFD, text damaged in reading cannot be written back
 * unnoticed.
 */
#include "support/testmain.h"
#include "platform/cp932.h"

class Cp932Test : public QObject {
    Q_OBJECT
private slots:
    void roundTrips_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QByteArray>("bytes");
        QTest::newRow("backslash stays backslash") << QString("\\") << QByteArray("\x5c");
        QTest::newRow("full-width tilde") << QString::fromUtf8("～") << QByteArray("\x81\x60");
        QTest::newRow("full-width backslash") << QString::fromUtf8("＼") << QByteArray("\x81\x5f");
        QTest::newRow("font name") << QString::fromUtf8("ＭＳ 明朝")
                                   << QByteArray("\x82\x6c\x82\x72\x20\x96\xbe\x92\xa9");
        // Half-width katakana take one byte each, in the gap between the two lead byte ranges.
        QTest::newRow("half-width katakana") << QString::fromUtf8("ｷｬﾝｾﾙ")
                                             << QByteArray("\xb7\xac\xdd\xbe\xd9");
        QTest::newRow("NEC circled digit") << QString::fromUtf8("①") << QByteArray("\x87\x40");
        // The last lead byte of the first range and the first of the second.
        QTest::newRow("lead byte 9F") << QString::fromUtf8("檗") << QByteArray("\x9f\x40");
        QTest::newRow("lead byte E0") << QString::fromUtf8("澤") << QByteArray("\xe0\x56");
        QTest::newRow("IBM extension kanji") << QString::fromUtf8("髙") << QByteArray("\xfb\xfc");
        QTest::newRow("ascii with comma and quote") << QString("a,\"b") << QByteArray("a,\"b");
        QTest::newRow("control codes map to themselves")
            << QString::fromLatin1("\x1a\x1c\x7f\x01") << QByteArray("\x1a\x1c\x7f\x01");
        // Empty text encodes to an empty array, which is a success and not the empty optional.
        QTest::newRow("empty") << QString() << QByteArray();
    }
    void roundTrips()
    {
        QFETCH(QString, text);
        QFETCH(QByteArray, bytes);
        auto encoded = platform::encodeCp932(text);
        QVERIFY(encoded.has_value());
        // Compared as spaced hex, so a failure prints readable bytes.
        QCOMPARE(encoded->toHex(' '), bytes.toHex(' '));
        QCOMPARE(platform::decodeCp932(bytes), text);
    }

    void refusesWhatItCannotHold_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("hangul") << QString::fromUtf8("한");
        QTest::newRow("emoji") << QString::fromUtf8("😀");
        // Looks like the full-width tilde, but 81 60 decodes to U+FF5E, so accepting it would
        // change the text on the way back.
        QTest::newRow("wave dash U+301C") << QString::fromUtf8("〜");
        QTest::newRow("yen sign would read back as backslash") << QString::fromUtf8("¥");
        QTest::newRow("one bad char among good") << QString::fromUtf8("ＭＳ 明朝한");
        QTest::newRow("replacement char") << QString(QChar(0xFFFD));
    }
    void refusesWhatItCannotHold()
    {
        QFETCH(QString, text);
        QVERIFY(!platform::encodeCp932(text).has_value());
    }

    // A bad lead byte is replaced alone when the next byte cannot be a trail byte, and that next
    // byte is then read afresh. So 82 2C gives U+FFFD and a comma, and a separator is not
    // swallowed.
    void badBytesDecodeToReplacement_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("text");
        const QString bad(QChar(0xFFFD));
        QTest::newRow("lead byte at the end") << QByteArray("a\x82", 2) << "a" + bad;
        QTest::newRow("lead byte before comma keeps the comma") << QByteArray("\x82,x") << bad + ",x";
        QTest::newRow("bytes that are no character") << QByteArray("\xa0\xfd\xff") << bad + bad + bad;
        // 40 is a valid trail byte, so the pair is consumed whole and gives one replacement, not
        // U+FFFD and "@".
        QTest::newRow("unassigned pair") << QByteArray("\x85\x40z") << bad + "z";
        QTest::newRow("real control byte 1A stays") << QByteArray("\x1a\x82") << QString(QChar(0x1A)) + bad;
        // 7F is the gap in the trail byte range, so it stays a character of its own.
        QTest::newRow("ascii trail byte after bad lead") << QByteArray("\x81\x7f") << bad + QChar(0x7F);
        QTest::newRow("good pair after bad byte") << QByteArray("\xff\x82\xa0") << bad + QString::fromUtf8("あ");
    }
    void badBytesDecodeToReplacement()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, text);
        QCOMPARE(platform::decodeCp932(bytes), text);
        // Each row's text holds at least one U+FFFD, so none may encode.
        QVERIFY(!platform::encodeCp932(text).has_value());
    }
};

VORNIKEL_TEST_MAIN(Cp932Test)
#include "cp932_test.moc"
