/*
 * Lets the player edit the stored list of target files, one text box for each slot. A single
 * window is created on first use and kept; built_ tells whether its boxes already hold the list,
 * so showing it again reads the file only when needed. Saving writes all boxes at once, then
 * starts a new copy of the program and ends this one.
 */
#include "setup/newusr.h"

#include "app/player_messages.h"
#include "app/settings_store.h"
#include "mainwindow/single_line_validator.h"
#include "platform/services.h"
#include "platform/text_encoding.h"
#include "platform/window_look.h"
#include "ui_newusr.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QPushButton>

namespace {

Newusr* theWindow = nullptr;

#ifdef Q_OS_WIN
constexpr char kProgramFile[] = "/quillet.exe";
#else
constexpr char kProgramFile[] = "/quillet";
#endif

// Box n holds slot n of the target list. Qt code cannot call
// TargetList::slots(), whose name Qt takes for a macro.
constexpr std::array<std::string core::TargetList::*, core::TargetList::kSlotCount> kSlotOfBox{
    &core::TargetList::addrs, &core::TargetList::filea, &core::TargetList::fileb, &core::TargetList::filec,
    &core::TargetList::filed, &core::TargetList::filee, &core::TargetList::filef};

} // namespace

Newusr& Newusr::instance()
{
    if (!theWindow)
        theWindow = new Newusr;
    return *theWindow;
}

void Newusr::destroyInstance()
{
    // Deleting null does nothing, so this may run when no window was made; a later instance()
    // would create a new one.
    delete theWindow;
    theWindow = nullptr;
}

Newusr::Newusr() : ui(std::make_unique<Ui::Newusr>())
{
    ui->setupUi(this);

    // Child widgets inherit this font; the labels and boxes then get larger ones of their own.
    setFont(platform::windowFont(8));
    ui->Label1->setFont(platform::windowFont(9.75));
    ui->Label2->setFont(platform::windowFont(9.75));
    platform::paintBlue(this);

    // Must keep the order of boxes(), as the loop pairs button and box by index.
    const std::array<QPushButton*, core::TargetList::kSlotCount> browseButtons{
        ui->Command1, ui->Command2, ui->Command3, ui->Command4, ui->Command5, ui->Command6, ui->Command7};
    const auto texts = boxes();
    for (std::size_t slot = 0; slot < texts.size(); ++slot) {
        QLineEdit* box = texts[slot];
        box->setFont(platform::windowFont(9.75, true));
        platform::paintSilverRed(box);
        // setValidator does not take ownership; the box deletes the validator as its parent.
        box->setValidator(new SingleLineValidator(box));
        // The box pointer is captured by value because the loop variable is gone when the click
        // comes.
        connect(browseButtons[slot], &QPushButton::clicked, this, [this, box] { browseInto(box); });
    }
}

Newusr::~Newusr() = default;

std::array<QLineEdit*, core::TargetList::kSlotCount> Newusr::boxes() const
{
    // This order must match kSlotOfBox, or paths would be loaded from and saved to the wrong
    // slots.
    return {ui->Text1, ui->Text2, ui->Text3, ui->Text4, ui->Text5, ui->Text6, ui->Text7};
}

void Newusr::showWindow()
{
    // Edits survive a hide, which leaves built_ set; only after a close are the boxes filled
    // again.
    if (!built_)
        load();
    show();
    raise();
    activateWindow();
}

void Newusr::load()
{
    const core::TargetList stored = app::readStoredTargets().targets;
    const auto texts = boxes();
    for (std::size_t box = 0; box < texts.size(); ++box)
        texts[box]->setText(platform::fromNativePath(stored.*kSlotOfBox[box]));
    ui->Text1->setFocus();
    built_ = true;
}

void Newusr::closeEvent(QCloseEvent* event)
{
    // The title-bar close discards the edits: the next showing reads the file again.
    built_ = false;
    event->accept();
}

void Newusr::browseInto(QLineEdit* box)
{
    // An empty path means no file was chosen, and the box keeps its text.
    const QString path = platform::services().files->openFileName(this);
    if (!path.isEmpty())
        box->setText(path);
}

void Newusr::on_Command8_clicked()
{
    // Only the master file is required; the other boxes may stay empty and are stored as empty
    // slots.
    if (ui->Text1->text().isEmpty()) {
        app::tell(this, tr("You must spesific at least 1 sof2mp.cfg file!"));
        return;
    }
    hide();

    core::TargetList edited;
    const auto texts = boxes();
    for (std::size_t box = 0; box < texts.size(); ++box)
        edited.*kSlotOfBox[box] = platform::toNativePath(texts[box]->text());
    // On failure the window returns with the player's edits still in the boxes, because hiding it
    // did not clear built_. The restart is reached only once the list is stored.
    if (const auto failure = app::storeTargets(edited)) {
        showWindow();
        app::tell(this, tr("The list of files could not be saved to %1: %2\nNothing was changed.")
                       .arg(platform::fromNativePath(failure->path), QString::fromStdString(failure->reason)));
        return;
    }
    app::tell(this, tr("You must Restart the program for settings take effect, For restart press ok"));
    restart();
}

void Newusr::restart()
{
    // Built from the running program's own folder, so the working folder does not matter.
    const QString program = QCoreApplication::applicationDirPath() + QLatin1String(kProgramFile);
    if (!platform::services().launcher->startDetached(program, platform::ProgramLauncher::WindowState::Minimised)) {
        // The list is saved; ending now would leave the player with no program at all.
        app::tell(this, tr("Quillet could not be started again from %1.\n"
                      "Your files are saved: please start Quillet again yourself to use them.")
                       .arg(program));
        return;
    }
    // Reached only after the new copy has been started.
    platform::services().exit->exitNow();
}

void Newusr::on_Command9_clicked()
{
    // Hiding sends no close event, so the text in the boxes is still there at the next showing.
    hide();
}
