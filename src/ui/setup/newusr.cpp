#include "ui/setup/newusr.h"

#include "ui/services/player_messages.h"
#include "core/settings/settings_store.h"
#include "ui/widgets/single_line_validator.h"
#include "ui/services/services.h"
#include "platform/ui/text_encoding.h"
#include "ui/look/window_look.h"
#include "ui_newusr.h"

#include <QCoreApplication>
#include <QPushButton>

namespace {

#ifdef Q_OS_WIN
constexpr char kProgramFile[] = "/quillet.exe";
#else
constexpr char kProgramFile[] = "/quillet";
#endif

} // namespace

Newusr::Newusr(core::TargetList& targets) : targets(targets), ui(std::make_unique<Ui::Newusr>())
{
    ui->setupUi(this);

    setFont(platform::windowFont(8));
    ui->Label1->setFont(platform::windowFont(9.75));
    ui->Label2->setFont(platform::windowFont(9.75));
    platform::paintBlue(this);

    const std::array<QPushButton*, core::TargetList::kSlotCount> browseButtons{
        ui->Command1, ui->Command2, ui->Command3, ui->Command4, ui->Command5, ui->Command6, ui->Command7};
    const auto texts = boxes();
    for (std::size_t slot = 0; slot < texts.size(); ++slot) {
        QLineEdit* box = texts[slot];
        box->setFont(platform::windowFont(9.75, true));
        platform::paintSilverRed(box);
        box->setValidator(new SingleLineValidator(box));
        connect(browseButtons[slot], &QPushButton::clicked, this, [this, box] { browseInto(box); });
    }
    connect(ui->Command8, &QPushButton::clicked, this, &Newusr::storeAndRestart);
    connect(ui->Command9, &QPushButton::clicked, this, &Newusr::hide);
}

Newusr::~Newusr() = default;

std::array<QLineEdit*, core::TargetList::kSlotCount> Newusr::boxes() const
{
    return {ui->Text1, ui->Text2, ui->Text3, ui->Text4, ui->Text5, ui->Text6, ui->Text7};
}

void Newusr::showWindow()
{
    showBuilt([this] { load(); });
}

void Newusr::load()
{
    const core::TargetList::Texts stored = core::readStoredTargets().targets.texts();
    const auto texts = boxes();
    for (std::size_t box = 0; box < texts.size(); ++box)
        texts[box]->setText(platform::fromNativePath(stored[box]));
    ui->Text1->setFocus();
}

void Newusr::browseInto(QLineEdit* box)
{
    const QString path = platform::services().files->openFileName(this);
    if (!path.isEmpty())
        box->setText(path);
}

void Newusr::storeAndRestart()
{
    if (ui->Text1->text().isEmpty()) {
        player::tell(this, tr("You must spesific at least 1 sof2mp.cfg file!"));
        return;
    }
    hide();

    core::TargetList::Texts edited;
    const auto texts = boxes();
    for (std::size_t box = 0; box < texts.size(); ++box)
        edited[box] = platform::toNativePath(texts[box]->text());
    if (const auto failure = core::storeTargets(core::TargetList::fromTexts(edited))) {
        showWindow();
        player::tell(this, player::listNotSavedMessage(*failure));
        return;
    }
    player::tell(this, tr("You must Restart the program for settings take effect, For restart press ok"));
    restart();
}

void Newusr::restart()
{
    const QString program = QCoreApplication::applicationDirPath() + QLatin1String(kProgramFile);
    if (!platform::services().launcher->startDetached(program, platform::ProgramLauncher::WindowState::Minimised)) {
        // The list is saved; ending now would leave the player with no program at all.
        player::tell(this, player::restartFailedMessage(program));
        return;
    }
    platform::services().exit->exitNow();
}
