#pragma once

// A made-up game's archive, for the tests that read the player's radio calls.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

#include <zip.h>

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
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    QVERIFY(archive);
    zip_source_t* source = zip_source_buffer(archive, bytes.constData(), static_cast<zip_uint64_t>(bytes.size()), 0);
    QVERIFY(zip_file_add(archive, entry, source, ZIP_FL_ENC_RAW) >= 0);
    QCOMPARE(zip_close(archive), 0);
}
