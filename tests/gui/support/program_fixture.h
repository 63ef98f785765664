#pragma once

#include "app/program.h"
#include "ui/info/frmabout.h"
#include "ui/info/frmhlp.h"
#include "ui/mainwindow/quillet.h"
#include "ui/setup/newusr.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QString>
#include <QTemporaryDir>
#include <QtTest>

// The program as main() makes it, with its windows torn down as main()
// tears them down; and a home of its own for the settings file, the backups
// and the setup window's search, so tests never touch the player's.
class ProgramFixture : public app::Program {
public:
#ifdef Q_OS_WIN
    static constexpr char kConfigVariable[] = "APPDATA";
    static constexpr char kDataVariable[] = "LOCALAPPDATA";
    static constexpr char kHomeVariable[] = "USERPROFILE";
    static constexpr char kSettingsInConfig[] = "Quillet/dims.dll";
#else
    static constexpr char kConfigVariable[] = "XDG_CONFIG_HOME";
    static constexpr char kDataVariable[] = "XDG_DATA_HOME";
    static constexpr char kHomeVariable[] = "HOME";
    static constexpr char kSettingsInConfig[] = "quillet/dims.dll";
#endif

    ProgramFixture()
    {
        qputenv(kConfigVariable, QFile::encodeName(QDir::toNativeSeparators(home.filePath(QStringLiteral("config")))));
        qputenv(kDataVariable, QFile::encodeName(QDir::toNativeSeparators(home.filePath(QStringLiteral("data")))));
        qputenv(kHomeVariable, QFile::encodeName(QDir::toNativeSeparators(home.path())));
    }

    QString settingsFile() const
    {
        return home.filePath(QStringLiteral("config/") + QLatin1String(kSettingsInConfig));
    }
    QString path(const QString& name) const { return home.filePath(name); }

    void writeFile(const QString& path, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }

    static QByteArray contentOf(const QString& path)
    {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // What a note says in full: its text, or, when the note had to cut it,
    // its accessible description.
    static QString wholeNote(const QLabel& note)
    {
        return note.accessibleDescription().isEmpty() ? note.text() : note.accessibleDescription();
    }

    // The main window with its start-up load held back, so a test sets the
    // target list itself.
    quillet& mainWindowWithoutLoad()
    {
        quillet& window = mainWindow();
        startupLoad.stop();
        return window;
    }

    template <typename Control = QWidget>
    static Control* control(const QWidget& window, const char* name)
    {
        auto* found = window.findChild<Control*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s in %s", name, qPrintable(window.objectName()));
        return found;
    }

    QTemporaryDir home;
};
