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
    void pathsRoundTripThroughTheFileSystem();
};

void TestTextEncoding::gameTextRoundTrips_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QByteArray>("bytes");

    QTest::newRow("empty") << QString() << QByteArray();
    QTest::newRow("codes and tokens") << QStringLiteral("hi ^1 #h ") << QByteArray("hi ^1 #h ");
    QTest::newRow("accents") << QStringLiteral("\u00e9t\u00e9 \u00ff") << QByteArray("\xe9t\xe9 \xff");
    QTest::newRow("tab kept") << QStringLiteral("a\tb") << QByteArray("a\tb");
}

void TestTextEncoding::gameTextRoundTrips()
{
    QFETCH(QString, text);
    QFETCH(QByteArray, bytes);

    const std::optional<std::string> game = platform::toGameText(text);
    QVERIFY(game);
    QCOMPARE(QByteArray::fromStdString(*game), bytes);
    QCOMPARE(platform::fromGameText(*game), text);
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
    QTest::newRow("surrogate pair") << QStringLiteral("hi \U0001F600") << QStringLiteral("\U0001F600").at(0);
#ifndef Q_OS_WIN
    QTest::newRow("euro outside Latin-1") << QStringLiteral("5\u20ac") << QChar(u'\u20ac');
#endif
}

void TestTextEncoding::gameTextRefusesWhatItCannotHold()
{
    QFETCH(QString, text);
    QFETCH(QChar, refused);

    QVERIFY(!platform::toGameText(text));
    QVERIFY(!platform::isGameCharacter(refused));
}

void TestTextEncoding::pathsRoundTripThroughTheFileSystem()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("\u00dcberpr\u00fcfung \u65e5\u672c/sof2mp.cfg"));
    QVERIFY(QDir().mkpath(QFileInfo(path).path()));

    const std::string native = platform::toNativePath(path);
    QCOMPARE(platform::fromNativePath(native), path);

    // The bytes name the same file for the core as the QString does for Qt.
    std::ofstream(native, std::ios::binary) << "bind";
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), QByteArray("bind"));
}

QTEST_GUILESS_MAIN(TestTextEncoding)
#include "tst_text_encoding.moc"
