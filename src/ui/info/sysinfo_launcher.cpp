/*
 * Finds and starts the system's information program, through registry values where there is a
 * registry and through the folders of PATH where there is none. Either way ends in a start()
 * helper or in a message to the player. Registry, file test and launcher are parameters of the
 * search, and the last StartSysInfo() fills in the first two from the running system.
 */
#include "ui/info/sysinfo_launcher.h"

#include "core/registry/registry.h"
#include "platform/ui/text_encoding.h"
#include "ui/services/player_messages.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

#include <string>

namespace ui {

namespace {

constexpr char kProgramKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kProgramValue[] = "PATH";
constexpr char kFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr char kFolderValue[] = "MSINFO";
// Begins with a separator because it is appended to the folder as read: C:\Info becomes
// C:\Info\MSINFO32.EXE.
constexpr char kProgramName[] = "\\MSINFO32.EXE";
// In order of preference: the desktops' own first.
constexpr const char* kSearchedPrograms[] = {"kinfocenter", "hardinfo2", "hardinfo", "lshw-gtk"};

void tellUnavailable(QWidget* parent) { player::tell(parent, player::sysInfoUnavailableMessage()); }

void start(QWidget* parent, const QString& program, const platform::ProgramStart& startProgram)
{
    if (!startProgram(program, platform::WindowState::Normal))
        tellUnavailable(parent);
}

void start(QWidget* parent, const std::string& path, const platform::ProgramStart& startProgram)
{
    start(parent, platform::fromNativePath(path), startProgram);
}

} // namespace

bool isNormalFile(const QString& path)
{
    // isFile() follows links, so a link to a regular file passes.
    const QFileInfo file(path);
    return file.isFile() && !file.isHidden();
}

void StartSysInfo(QWidget* parent, core::Registry& registry, const FileTest& fileExists,
                  const platform::ProgramStart& startProgram)
{
    using core::KeyRead;
    using core::Registry;

    // The first value names the program itself and is started as it stands.
    std::string path;
    switch (core::GetKeyValue(registry, Registry::kLocalMachine, kProgramKey, kProgramValue, path)) {
    case KeyRead::Found:
        start(parent, path, startProgram);
        return;
    // A value without data ends the search here; only Unreadable goes on to the folder value.
    case KeyRead::NoData:
        tellUnavailable(parent);
        return;
    case KeyRead::Unreadable:
        break;
    }

    // The second names the folder; the program in it must exist.
    if (core::GetKeyValue(registry, Registry::kLocalMachine, kFolderKey, kFolderValue, path) != KeyRead::Found) {
        tellUnavailable(parent);
        return;
    }
    path += kProgramName;
    if (!fileExists(platform::fromNativePath(path))) {
        tellUnavailable(parent);
        return;
    }
    start(parent, path, startProgram);
}

QString findSysInfoProgram(const QString& searchPath)
{
    // On Unix "/usr/bin::bin" splits into "/usr/bin" and "bin", and the relative "bin" is dropped
    // next.
    QStringList folders = searchPath.split(QDir::listSeparator(), Qt::SkipEmptyParts);
    // A relative folder would depend on the working folder.
    folders.removeIf([](const QString& folder) { return QDir::isRelativePath(folder); });
    // Given no folders, Qt would search PATH itself.
    if (folders.isEmpty())
        return {};
    // The order of programs outweighs that of folders: kinfocenter in the last folder is taken
    // before hardinfo2 in the first.
    for (const char* program : kSearchedPrograms) {
        const QString found = QStandardPaths::findExecutable(QString::fromLatin1(program), folders);
        if (!found.isEmpty())
            return found;
    }
    return {};
}

void StartSysInfoOnSearchPath(QWidget* parent, const QString& searchPath, const platform::ProgramStart& startProgram)
{
    const QString program = findSysInfoProgram(searchPath);
    if (program.isEmpty()) {
        tellUnavailable(parent);
        return;
    }
    start(parent, program, startProgram);
}

void StartSysInfo(QWidget* parent, const platform::ProgramStart& startProgram)
{
    // The registry stays held until the call returns; a null one selects the PATH search.
    if (const auto registry = core::systemRegistry())
        StartSysInfo(parent, *registry, isNormalFile, startProgram);
    else
        StartSysInfoOnSearchPath(parent, qEnvironmentVariable("PATH"), startProgram);
}

} // namespace ui
