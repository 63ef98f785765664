#include "app/program.h"

#include "app/leaving.h"
#include "app/target_loading.h"
#include "core/settings/look_choice.h"
#include "core/settings/user_folders.h"
#include "ui/backups/backups_window.h"
#include "ui/info/frmabout.h"
#include "ui/info/frmhlp.h"
#include "ui/keys/keys_window.h"
#include "ui/look/application_icon.h"
#include "ui/look/window_look.h"
#include "ui/mainwindow/quillet.h"
#include "ui/services/player_messages.h"
#include "ui/setup/newusr.h"
#include "ui/widgets/radio_calls_reader.h"

#include <QApplication>

#include <utility>

namespace app {
namespace {

// The setup window of a first run opens this long after the main window.
constexpr int kStartupDelayMs = 1000;

} // namespace

Program::Program(StartupLoad startupLoad, std::unique_ptr<const core::ProcessList> processes)
    : exitNow([] {
          // exit(), not quit(): quit() would first ask every window to close.
          QCoreApplication::exit(0);
      }),
      startupLoad_(startupLoad),
      processes_(std::move(processes)),
      icon_(ui::look::applicationIcon()),
      radioCalls_(std::make_unique<ui::RadioCallsReader>())
{
    startupDelay_.setSingleShot(true);
    startupDelay_.setInterval(kStartupDelayMs);
    QObject::connect(&startupDelay_, &QTimer::timeout, &startupDelay_, [this] { loadTargets(); });
    // Lets Wayland desktops match the windows to the installed desktop entry.
    QGuiApplication::setDesktopFileName(QStringLiteral(QUILLET_APP_ID));
}

Program::~Program()
{
    main_.reset();
    setup_.reset();
    help_.reset();
    about_.reset();
    keys_.reset();
    backups_.reset();
}

ui::quillet& Program::mainWindow()
{
    if (main_)
        return *main_;
    // The look the player chose last time, before the first window is made.
    const std::optional<std::string> lookFile = core::lookFile();
    ui::look::setScheme(lookFile && core::readHighContrast(*lookFile) ? ui::look::Scheme::HighContrast
                                                                      : ui::look::Scheme::Specified);
    main_ = std::make_unique<ui::quillet>(targets, firstTargetHeldContentAtStart, *processes_, *radioCalls_,
                                          [this] { exitNow(); });
    ui::quillet* window = main_.get();
    QObject::connect(&ui::look::schemeSignal(), &ui::look::SchemeSignal::changed, window,
                     [window](ui::look::Scheme scheme) {
                         const std::optional<std::string> file = core::lookFile();
                         const std::optional<core::FileError> failure =
                             file ? core::storeHighContrast(*file, scheme == ui::look::Scheme::HighContrast)
                                  : core::FileError{"look.txt", "no home folder is set for your user account"};
                         if (failure)
                             ui::player::tell(window, ui::player::lookNotSavedMessage(*failure));
                     });
    window->setWindowIcon(icon_);
    QObject::connect(window, &ui::quillet::optionsRequested, window, [this] { setupWindow().showWindow(); });
    QObject::connect(window, &ui::quillet::aboutRequested, window, [this] { aboutWindow().showWindow(); });
    QObject::connect(window, &ui::quillet::helpRequested, window,
                     [this](int topic) { helpWindow().showWindow(topic); });
    QObject::connect(window, &ui::quillet::leaving, window,
                     [this, window] { synchroniseTargets(targets, firstTargetHeldContentAtStart, window); });
    QObject::connect(window, &ui::quillet::keysRequested, window, [this] { keysWindow().showWindow(); });
    QObject::connect(window, &ui::quillet::backupsRequested, window, [this] { backupsWindow().showWindow(); });
    QObject::connect(window, &ui::quillet::targetsWritten, window, [this] {
        if (keys_)
            keys_->readBindings();
        // An Undo keeps a copy first: an open list shows it.
        if (backups_ && backups_->isVisible())
            backups_->refresh();
    });
    if (startupLoad_ == StartupLoad::afterASecond)
        startupDelay_.start();
    return *window;
}

void Program::loadTargets()
{
    loadTargetList(*this);
    // A Keys window opened in the first second shows the list's first file now.
    if (keys_)
        keys_->readBindings();
}

void Program::showMainWindow()
{
    mainWindow().show();
    // Every later window takes the application's icon when it is made, and
    // the About window copies it into its picture. Set before the main window
    // was shown, Qt would hand that window's icon to the desktop twice.
    QApplication::setWindowIcon(icon_);
}

ui::Newusr& Program::setupWindow()
{
    if (!setup_)
        setup_ = std::make_unique<ui::Newusr>([this] { exitNow(); });
    return *setup_;
}

ui::frmhlp& Program::helpWindow()
{
    if (!help_)
        help_ = std::make_unique<ui::frmhlp>();
    return *help_;
}

ui::KeysWindow& Program::keysWindow()
{
    if (keys_)
        return *keys_;
    keys_ = std::make_unique<ui::KeysWindow>(targets, *radioCalls_);
    QObject::connect(keys_.get(), &ui::KeysWindow::keyChosen, keys_.get(), [this](const QString& gameName) {
        ui::quillet& window = mainWindow();
        window.chooseKey(gameName);
        window.raise();
        window.activateWindow();
    });
    QObject::connect(keys_.get(), &ui::KeysWindow::editRequested, keys_.get(),
                     [this](const core::Selection& selection) {
                         ui::quillet& window = mainWindow();
                         window.editBind(selection);
                         window.raise();
                         window.activateWindow();
                     });
    QObject::connect(keys_.get(), &ui::KeysWindow::unbindRequested, keys_.get(),
                     [this](const QString& gameName) { mainWindow().unbindKey(gameName, keys_.get()); });
    return *keys_;
}

ui::BackupsWindow& Program::backupsWindow()
{
    if (backups_)
        return *backups_;
    backups_ = std::make_unique<ui::BackupsWindow>(targets);
    // The Keys window draws the first target, which a restore may have replaced.
    QObject::connect(backups_.get(), &ui::BackupsWindow::restored, backups_.get(), [this] {
        if (keys_)
            keys_->readBindings();
    });
    return *backups_;
}

ui::frmAbout& Program::aboutWindow()
{
    if (!about_)
        about_ = std::make_unique<ui::frmAbout>();
    return *about_;
}

} // namespace app
