#include "ui/mainwindow/quillet.h"

#include "ui/services/player_messages.h"
#include "core/composer/append_bind.h"
#include "core/composer/vocabulary.h"
#include "ui/mainwindow/chat_token_pages.h"
#include "ui/mainwindow/colour_palette.h"
#include "ui/mainwindow/current_binding.h"
#include "ui/widgets/find_control.h"
#include "ui/mainwindow/game_chat_preview.h"
#include "ui/mainwindow/help_icons.h"
#include "ui/mainwindow/menu_bar_keys.h"
#include "ui/widgets/single_line_validator.h"
#include "ui/services/services.h"
#include "platform/ui/text_encoding.h"
#include "ui/look/window_look.h"
#include "ui_quillet.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

namespace {


constexpr int kStartupDelayMs = 1000;
constexpr QSize kClientArea{642, 564};

template <typename Table>
std::vector<QRadioButton*> optionsOf(const QWidget* window, const Table& table)
{
    std::vector<QRadioButton*> options;
    for (const auto& row : table)
        options.push_back(findControl<QRadioButton>(window, row.objectName));
    return options;
}

std::optional<std::size_t> selectedRow(const std::vector<QRadioButton*>& options)
{
    for (std::size_t row = 0; row < options.size(); ++row)
        if (options[row]->isChecked())
            return row;
    return std::nullopt;
}

// The boxes' validators let only game characters in, so the conversion holds.
std::string gameText(const QLineEdit* box)
{
    return platform::toGameText(box->text()).value_or(std::string());
}

} // namespace

quillet::quillet(const core::TargetList& targets)
    : targets_(targets), ui(std::make_unique<Ui::quillet>()), Timer1(new QTimer(this))
{
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    // Set before the controls are made, so each is laid out once, in this
    // font. The widest option caption, "KeyPad - Home", fits its button from
    // here down.
    setFont(platform::windowFont(7.75));
    ui->setupUi(this);

    keyOptions_ = optionsOf(this, core::kKeyTable);
    kindOptions_ = optionsOf(this, core::kKindTable);
    soundOptions_ = optionsOf(this, core::kSoundTable);

    applyLook();
    keepBoxesOnOneLine();
    decorateMessages();
    addMenuBarKeys(*menuBar());
    resize(kClientArea.width(), kClientArea.height() + menuBar()->sizeHint().height());

    connect(ui->Typ_vsayteam, &QRadioButton::toggled, this, &quillet::showGroupOfKind);
    showGroupOfKind();
    connect(ui->Command1, &QPushButton::clicked, this, &quillet::createBind);
    connect(ui->options, &QAction::triggered, this, &quillet::optionsRequested);
    connect(ui->About, &QAction::triggered, this, &quillet::aboutRequested);
    connect(ui->Exit, &QAction::triggered, this, &quillet::exitAfterAsking);
    connect(Timer1, &QTimer::timeout, this, &quillet::startupLoadDue);

    ui->Typ_name->setFocus();
    Timer1->start(kStartupDelayMs);
}

quillet::~quillet() = default;

void quillet::applyLook()
{
    ui->Label1->setFont(platform::windowFont(12, true));
    ui->Text2->setFont(platform::windowFont(13.5, true));
    ui->Text3->setFont(platform::windowFont(12, true));

    // One palette for the client area, passed down to every control once;
    // the frames and option buttons only fill with its blue.
    platform::paintBlue(ui->clientArea);
    for (QGroupBox* frame : ui->clientArea->findChildren<QGroupBox*>())
        platform::fillWithWindowColour(frame);
    for (QRadioButton* option : ui->clientArea->findChildren<QRadioButton*>())
        platform::fillWithWindowColour(option);
    platform::paintSilverRed(ui->Text2);
    platform::paintSilverRed(ui->Text3);
    // The note on what a key already does is read on the blue, not a caption.
    QPalette note = ui->CurrentBinding->palette();
    note.setColor(QPalette::WindowText, Qt::white);
    ui->CurrentBinding->setPalette(note);
}

void quillet::decorateMessages()
{
    installColourPalette(ui->Frame8, ui->Text3);
    connect(ui->Text3, &QLineEdit::textChanged, ui->GamePreview, &GameChatPreview::showMessage);
    new ChatTokenPages(ui->Frame7, ui->Frame1, ui->Text3);

    auto* helpIcons = new HelpIcons(ui->clientArea, {ui->clientArea, ui->Frame1, ui->Frame3});
    connect(helpIcons, &HelpIcons::iconClicked, this, [this](int number) {
        picnum = static_cast<qint16>(number);
        emit helpRequested(picnum);
    });
}

void quillet::keepBoxesOnOneLine()
{
    ui->Text1->setValidator(new SingleLineValidator(ui->Text1, platform::isGameCharacter));
    ui->Text3->setValidator(new SingleLineValidator(ui->Text3, platform::isGameCharacter));
}

void quillet::showGroupOfKind()
{
    const bool sound = ui->Typ_vsayteam->isChecked();
    ui->Frame2->setVisible(sound);
    ui->Frame6->setVisible(!sound);
}

core::Selection quillet::currentSelection() const
{
    core::Selection selection;
    selection.key = selectedRow(keyOptions_);
    selection.kind = selectedRow(kindOptions_);
    selection.sound = selectedRow(soundOptions_);
    selection.keyText = gameText(ui->Text1);
    selection.message = gameText(ui->Text3);
    return selection;
}

void quillet::createBind()
{
    const std::string line = composer_.compose(currentSelection());
    ui->Text2->setText(platform::fromGameText(line));
    showCurrentBinding(*ui->CurrentBinding, composer_.keypart(), targets_.addrs);

    if (player::ask(this, tr("Are you want to continue?")))
        appendToTargets(line);
}

void quillet::appendToTargets(const std::string& line)
{
    const platform::FileErrors failures = core::appendBindLine(targets_, line);
    if (!failures.empty())
        player::tell(this, player::bindNotAddedMessage(targets_, failures));
}

void quillet::exitAfterAsking()
{
    if (!player::ask(this, tr("Are you sure you want to exit?")))
        return;
    leaveOnce();
    platform::services().exit->exitNow();
}

void quillet::closeEvent(QCloseEvent* event)
{
    leaveOnce();
    event->accept();
}

void quillet::leaveOnce()
{
    // Exit ends the process without closing the window, and a shutdown
    // signal may close it after that: copy the first target only once.
    if (left_)
        return;
    left_ = true;
    emit leaving();
}
