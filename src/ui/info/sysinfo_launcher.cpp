#include "ui/info/sysinfo_launcher.h"

#include "ui/services/app_info.h"
#include "core/registry/registry.h"
#include "ui/services/services.h"
#include "platform/ui/text_encoding.h"

#include <QFileInfo>
#include <QString>

#include <string>

namespace {

constexpr char kProgramKey[] = "SOFTWARE\\Microsoft\\Shared Tools\\MSINFO";
constexpr char kProgramValue[] = "PATH";
constexpr char kFolderKey[] = "SOFTWARE\\Microsoft\\Shared Tools Location";
constexpr char kFolderValue[] = "MSINFO";
constexpr char kProgramName[] = "\\MSINFO32.EXE";

void tellUnavailable(QWidget* parent)
{
    desktop::services().messages->show(parent, QString::fromLatin1(kApplicationTitle),
                                       QStringLiteral("System Information Is Unavailable At This Time"),
                                       desktop::MessageBoxes::Buttons::Ok);
}

void start(QWidget* parent, const std::string& path)
{
    using desktop::ProgramLauncher;
    if (!desktop::services().launcher->startDetached(platform::fromNativePath(path),
                                                     ProgramLauncher::WindowState::Normal))
        tellUnavailable(parent);
}

} // namespace

bool isNormalFile(const QString& path)
{
    const QFileInfo file(path);
    return file.isFile() && !file.isHidden();
}

void StartSysInfo(QWidget* parent, core::Registry& registry, const FileTest& fileExists)
{
    using core::KeyRead;
    using core::Registry;

    // The first value names the program itself and is started as it stands.
    std::string path;
    switch (core::GetKeyValue(registry, Registry::kLocalMachine, kProgramKey, kProgramValue, path)) {
    case KeyRead::Found:
        start(parent, path);
        return;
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
    start(parent, path);
}

void StartSysInfo(QWidget* parent)
{
    const auto registry = core::systemRegistry();
    StartSysInfo(parent, *registry, isNormalFile);
}
