#pragma once

// A made-up game's archive, for the tests that read the player's radio calls.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>
#include <zip.h> // minizip's writer

// A male voice that knows "affirmative", twice over, and not "waitting_orders".
inline const QByteArray kMaleVoice = "male\n"
                                     "// the game's own calls\n"
                                     "affirmative { \"sound/radio/male/affirm.mp3\" \"Affirmative!\"\n"
                                     "              \"sound/radio/male/roger.mp3\" \"Roger that!\" }\n"
                                     "negative { \"sound/radio/male/neg.mp3\" \"Negative!\" }\n";

// An archive at `path` holding one `entry`.
inline void writeArchive(const QString& path, const char* entry, const QByteArray& bytes)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    zipFile archive = zipOpen64(QFile::encodeName(path).constData(), APPEND_STATUS_CREATE);
    QVERIFY(archive);
    QCOMPARE(zipOpenNewFileInZip64(archive, entry, nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                   Z_DEFAULT_COMPRESSION, 0),
             ZIP_OK);
    QCOMPARE(zipWriteInFileInZip(archive, bytes.constData(), static_cast<unsigned>(bytes.size())), ZIP_OK);
    QCOMPARE(zipCloseFileInZip(archive), ZIP_OK);
    QCOMPARE(zipClose(archive, nullptr), ZIP_OK);
}
