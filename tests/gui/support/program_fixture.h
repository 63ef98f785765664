#pragma once

#include "app/program.h"
#include "core/game/running_game.h"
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

#include <memory>
#include <string>
#include <vector>

// A process list that holds the names it is given, and no others unless
// it is told to see a real list's too.
class ListedProcesses final : public core::ProcessList {
public:
    bool anyProcessNamed(const NameTest& matches) const override
    {
        for (const std::string& name : names)
            if (matches(name))
                return true;
        return alsoSeen && alsoSeen->anyProcessNamed(matches);
    }

    std::vector<std::string> names;
    const core::ProcessList* alsoSeen = nullptr;
};

// The program as main() makes it, with its windows torn down as main()
// tears them down; and a home of its own for the settings file, the backups
// and the setup window's search, so tests never touch the player's. No game
// runs unless a test lists one, the start-up load waits for the test unless
// it asks for the real delay, and ending the process is only counted.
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

    explicit ProgramFixture(StartupLoad startupLoad = StartupLoad::byCaller)
        : ProgramFixture(startupLoad, new ListedProcesses)
    {
    }

    QString settingsFile() const { return home.filePath(QStringLiteral("config/") + QLatin1String(kSettingsInConfig)); }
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

    template <typename Control = QWidget> static Control* control(const QWidget& window, const char* name)
    {
        auto* found = window.findChild<Control*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s in %s", name, qPrintable(window.objectName()));
        return found;
    }

    QTemporaryDir home;
    // The running programs the main window sees.
    ListedProcesses& processes;
    // How many times the program would have ended.
    int exits = 0;

private:
    ProgramFixture(StartupLoad startupLoad, ListedProcesses* listed)
        : Program(startupLoad, std::unique_ptr<const core::ProcessList>(listed)), processes(*listed)
    {
        exitNow = [this] { ++exits; };
        qputenv(kConfigVariable, QFile::encodeName(QDir::toNativeSeparators(home.filePath(QStringLiteral("config")))));
        qputenv(kDataVariable, QFile::encodeName(QDir::toNativeSeparators(home.filePath(QStringLiteral("data")))));
        qputenv(kHomeVariable, QFile::encodeName(QDir::toNativeSeparators(home.path())));
        // The search looks in the Wine prefix this names before the home's own.
        qunsetenv("WINEPREFIX");
    }
};
