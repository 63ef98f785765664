/*
 * Checks the conversions between Qt strings and the bytes used for game text and file paths. Game
 * text must come back unchanged or be refused as a whole, and isGameCharacter() must agree with
 * toGameText() on single characters. Paths are also tried on a real file. Some rows depend on the
 * platform, because the euro fits the Windows ANSI code page but not Latin-1.
 */
#include "platform/ui/text_encoding.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QtTest>

#include <fstream>

class TestTextEncoding : public QObject {
    Q_OBJECT

private slots:
    void gameTextRoundTrips_data();
    void gameTextRoundTrips();
    void gameTextRefusesWhatItCannotHold_data();
    void gameTextRefusesWhatItCannotHold();
    void pathsRoundTripThroughTheFileSystem_data();
    void pathsRoundTripThroughTheFileSystem();
};

void TestTextEncoding::gameTextRoundTrips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("codes and tokens") << QStringLiteral("hi ^1 #h ") << QByteArray("hi ^1 #h ");
    // Each accented letter becomes one byte, such as U+00E9 to E9. In the byte literal a hex
    // escape runs on over following hex digits; here the letter t and the space end it.
    QTest::newRow("accents") << QStringLiteral("\u00e9t\u00e9 \u00ff") << QByteArray("\xe9t\xe9 \xff");
    QTest::newRow("tab kept") << QStringLiteral("a\tb") << QByteArray("a\tb");
#ifdef Q_OS_WIN
    // The ANSI code page (1252 in the West) holds the euro where Latin-1 has none.
    QTest::newRow("euro in the ANSI code page") << QStringLiteral("5\u20ac") << QByteArray("5\x80");
#endif
}

void TestTextEncoding::gameTextRoundTrips()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    const std::optional<std::string> game = platform::toGameText(text);
    QVERIFY(game);
    QCOMPARE(QByteArray::fromStdString(*game), bytes);
    QCOMPARE(platform::fromGameText(*game), text);
    // The per-character check must accept whatever the whole-text conversion accepted.
    for (QChar c : text)
        QVERIFY(platform::isGameCharacter(c));
}

void TestTextEncoding::gameTextRefusesWhatItCannotHold_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QChar>("refused");

    QTest::newRow("carriage return") << QStringLiteral("a\rb") << QChar(u'\r');
    QTest::newRow("line feed") << QStringLiteral("a\nb") << QChar(u'\n');
    QTest::newRow("nul") << QString(QStringLiteral("a") + QChar(u'\0') + QStringLiteral("b")) << QChar(u'\0');
    QTest::newRow("cjk") << QStringLiteral("hi \u65e5") << QChar(u'\u65e5');
    // The emoji takes two QChars, and isGameCharacter() sees one at a time, so the row names the
    // first half, D83D.
    QTest::newRow("surrogate pair") << QStringLiteral("hi \U0001F600") << QStringLiteral("\U0001F600").at(0);
    // Windows would write a look-alike ('A'), which is not what the player typed.
    QTest::newRow("letter with a look-alike") << QStringLiteral("\u0100") << QChar(u'\u0100');
#ifndef Q_OS_WIN
    QTest::newRow("euro outside Latin-1") << QStringLiteral("5\u20ac") << QChar(u'\u20ac');
#endif
}

void TestTextEncoding::gameTextRefusesWhatItCannotHold()
{
    QFETCH(QString, text);
    QFETCH(QChar, refused);

    // One character that does not fit refuses the whole text; nothing is dropped or replaced.
    QVERIFY(!platform::toGameText(text));
    QVERIFY(!platform::isGameCharacter(refused));
}

void TestTextEncoding::pathsRoundTripThroughTheFileSystem_data()
{
    QTest::addColumn<QString>("folderName");

    QTest::newRow("accents") << QStringLiteral("\u00dcberpr\u00fcfung");
#ifdef Q_OS_WIN
    // Windows paths go through the ANSI code page, which holds the euro.
    QTest::newRow("euro") << QStringLiteral("Spiele 5\u20ac");
#else
    QTest::newRow("accents and CJK") << QStringLiteral("\u00dcberpr\u00fcfung \u65e5\u672c");
#endif
}

void TestTextEncoding::pathsRoundTripThroughTheFileSystem()
{
    QFETCH(QString, folderName);
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(folderName + QStringLiteral("/sof2mp.cfg"));
    // Creates the folder only; the file is made below through the converted bytes.
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));

    const std::string native = platform::toNativePath(path);
    QCOMPARE(platform::fromNativePath(native), path);

    // The bytes name the same file for the core as the QString does for Qt.
    std::ofstream(native, std::ios::binary) << "bind";
    // The stream above is a temporary, closed and flushed at the end of its statement, so its four
    // bytes are on disk before Qt opens the file. A conversion that was wrong in both directions
    // would pass the round trip but fail here.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("bind"));
}

QTEST_GUILESS_MAIN(TestTextEncoding)
#include "tst_text_encoding.moc"
