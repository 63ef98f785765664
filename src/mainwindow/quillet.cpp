/*
 * Runs the main window, which turns the player's choice of key, kind, sound and message into a
 * bind line for the target files. The constructor builds the form, gathers the option buttons and
 * starts a timer that loads the target list. Command1 gathers the controls into a core::Selection,
 * composes and shows the line and, after a yes, appends it to the targets held by Newusr. Exit and
 * closing the window both go through synchroniseOnce. The window is a single object, made on first
 * use and kept in theWindow.
 */
#include "mainwindow/quillet.h"

#include "app/player_messages.h"
#include "app/leaving.h"
#include "app/target_loading.h"
#include "composer/append_bind.h"
#include "composer/vocabulary.h"
#include "info/frmabout.h"
#include "info/frmhlp.h"
#include "mainwindow/chat_token_pages.h"
#include "mainwindow/colour_palette.h"
#include "mainwindow/find_control.h"
#include "mainwindow/help_icons.h"
#include "mainwindow/single_line_validator.h"
#include "platform/services.h"
#include "platform/text_encoding.h"
#include "platform/window_look.h"
#include "setup/newusr.h"
#include "ui_quillet.h"

#include <QCloseEvent>
#include <QGroupBox>
#include <QRadioButton>
#include <QTimer>

#include <algorithm>

namespace {

quillet* theWindow = nullptr;

constexpr int kStartupDelayMs = 1000;
constexpr QSize kClientArea{642, 564};

// Keeps the table's row order, so a button's index in the result is also its row in the table.
template <typename Table>
std::vector<QRadioButton*> optionsOf(const QWidget* window, const Table& table)
{
    std::vector<QRadioButton*> options;
    for (const auto& row : table)
        options.push_back(findControl<QRadioButton>(window, row.objectName));
    return options;
}

// Gives the row of the first checked button; nothing checked gives an empty result, which is not
// the same as row 0.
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

quillet& quillet::instance()
{
    if (!theWindow)
        theWindow = new quillet;
    return *theWindow;
}

void quillet::destroyInstance()
{
    delete theWindow;
    // Without this, instance() would hand out the deleted window.
    theWindow = nullptr;
}

quillet::quillet() : ui(std::make_unique<Ui::quillet>()), Timer1(new QTimer(this))
{
    // Named before setupUi so its timeout reaches on_Timer1_timeout.
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setSingleShot(true);
    ui->setupUi(this);

    // The buttons exist only once setupUi has run, so the lists are gathered after it.
    keyOptions_ = optionsOf(this, core::kKeyTable);
    kindOptions_ = optionsOf(this, core::kKindTable);
    soundOptions_ = optionsOf(this, core::kSoundTable);

    applyLook();
    keepBoxesOnOneLine();
    decorateMessages();
    // The menu bar takes its height from the window, so it is added: a bar of 22 pixels gives 642
    // by 586.
    resize(kClientArea.width(), kClientArea.height() + menuBar()->sizeHint().height());

    connect(ui->Typ_vsayteam, &QRadioButton::toggled, this, &quillet::showGroupOfKind);
    // toggled fires only on a change, so the first state has to be applied by hand.
    showGroupOfKind();

    ui->Typ_name->setFocus();
    Timer1->start(kStartupDelayMs);
}

// Defined here because deleting ui needs the complete Ui::quillet from ui_quillet.h.
quillet::~quillet() = default;

void quillet::applyLook()
{
    // The widest option caption, "KeyPad - Home", fits its button from here down.
    setFont(platform::windowFont(7.75));
    ui->Label1->setFont(platform::windowFont(12, true));
    ui->Text2->setFont(platform::windowFont(13.5, true));
    ui->Text3->setFont(platform::windowFont(12, true));

    platform::paintBlue(ui->clientArea);
    for (QGroupBox* frame : ui->clientArea->findChildren<QGroupBox*>())
        platform::paintBlue(frame);
    for (QRadioButton* option : ui->clientArea->findChildren<QRadioButton*>())
        platform::paintBlue(option);
    platform::paintSilverRed(ui->Text2);
    platform::paintSilverRed(ui->Text3);
}

void quillet::decorateMessages()
{
    installColourPalette(ui->Frame8, ui->Text3);
    new ChatTokenPages(ui->Frame7, ui->Frame1, ui->Text3);

    auto* helpIcons = new HelpIcons(ui->clientArea, {ui->clientArea, ui->Frame1, ui->Frame3});
    connect(helpIcons, &HelpIcons::iconClicked, this, [this](int number) {
        // Set before the help window is shown, because the topic source below reads picnum.
        picnum = static_cast<qint16>(number);
        frmhlp::instance().showWindow();
    });
    // Looks theWindow up on each call instead of capturing `this`, so after destroyInstance it
    // gives 0 and does not read a deleted window.
    frmhlp::setTopicSource([] { return theWindow ? int(theWindow->picnum) : 0; });
}

void quillet::keepBoxesOnOneLine()
{
    ui->Text1->setValidator(new SingleLineValidator(ui->Text1, platform::isGameCharacter));
    ui->Text3->setValidator(new SingleLineValidator(ui->Text3, platform::isGameCharacter));
}

// Leaves one of the two frames shown: Frame2 while Typ_vsayteam is checked, Frame6 otherwise.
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

void quillet::on_Command1_clicked()
{
    const std::string line = composer_.compose(currentSelection());
    // Shown before the question, so the player sees what a yes would add; a no leaves the line on
    // display and writes nothing.
    ui->Text2->setText(platform::fromGameText(line));

    if (app::ask(this, tr("Are you want to continue?")))
        appendToTargets(line);
}

void quillet::appendToTargets(const std::string& line)
{
    const core::TargetList& targets = Newusr::instance().targets;
    platform::FileErrors failures = core::appendBindLine(targets, line);
    if (failures.empty())
        return;

    if (!targets.addrs.empty()) {
        app::tell(this, tr("The bind was not added to these files:\n%1").arg(app::failureList(failures)));
        return;
    }
    // An empty first slot is no file the player named: say what to do instead.
    failures.erase(std::remove_if(failures.begin(), failures.end(),
                                  [](const platform::FileError& failure) { return failure.path.empty(); }),
                   failures.end());
    QString text = tr("No configuration file is named yet.\n"
                      "Name your sof2mp.cfg under File > Options, then create the bind again.");
    // Only failures that carry a path are left by now; they follow the advice.
    if (!failures.empty())
        text += tr("\n\nThe bind was not added to these files either:\n%1").arg(app::failureList(failures));
    app::tell(this, text);
}

void quillet::on_Timer1_timeout()
{
    app::loadTargetList();
}

void quillet::on_options_triggered()
{
    Newusr::instance().showWindow();
}

void quillet::on_About_triggered()
{
    frmAbout::instance().showWindow();
}

void quillet::on_Exit_triggered()
{
    if (!app::ask(this, tr("Are you sure you want to exit?")))
        return;
    // Has to come before exitNow, since no closeEvent will follow to do it.
    synchroniseOnce();
    platform::services().exit->exitNow();
}

void quillet::closeEvent(QCloseEvent* event)
{
    synchroniseOnce();
    event->accept();
}

void quillet::synchroniseOnce()
{
    // Exit ends the process without closing the window, and a shutdown
    // signal may close it after that: copy the first target only once.
    if (synchronised_)
        return;
    // Raised before the work starts, so a close that arrives while synchroniseTargets is still
    // running returns at once.
    synchronised_ = true;
    app::synchroniseTargets(this);
}
