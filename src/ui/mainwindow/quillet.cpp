#include "ui/mainwindow/quillet.h"
#include "ui_quillet.h"

#include "core/composer/append_bind.h"
#include "core/composer/chat_preview.h"
#include "core/composer/undo_append.h"
#include "core/composer/vocabulary.h"
#include "core/console/config_file.h"
#include "core/console/key_names.h"
#include "core/files/backup_store.h"
#include "core/files/synchronise.h"
#include "core/settings/target_files.h"
#include "core/settings/user_folders.h"
#include "platform/ui/text_encoding.h"
#include "ui/look/window_look.h"
#include "ui/mainwindow/append_question.h"
#include "ui/mainwindow/chat_token_pages.h"
#include "ui/mainwindow/colour_palette.h"
#include "ui/mainwindow/current_binding.h"
#include "ui/mainwindow/help_icons.h"
#include "ui/mainwindow/refusal_note.h"
#include "ui/services/player_messages.h"
#include "ui/widgets/fixed_window.h"
#include "ui/widgets/game_chat_preview.h"
#include "ui/widgets/game_input.h"
#include "ui/widgets/press_key_button.h"
#include "ui/widgets/radio_calls_reader.h"
#include "ui/widgets/single_line_validator.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QRadioButton>

#include <algorithm>
#include <utility>

namespace ui {

namespace {

constexpr QSize kClientArea{642, 564};
const QColor kNoteColour{255, 255, 128};

// The id `vsay_team` sends for a row of the sound table: its token without the leading space.
std::string_view soundId(std::size_t row) { return core::kSoundTable[row].substr(1); }

std::optional<std::size_t> selectedRow(const std::vector<QRadioButton*>& options)
{
    for (std::size_t row = 0; row < options.size(); ++row)
        if (options[row]->isChecked())
            return row;
    return std::nullopt;
}

} // namespace

quillet::quillet(const core::TargetList& targets, const bool& firstTargetHeldContentAtStart,
                 const core::ProcessList& processes, RadioCallsReader& radioCalls, std::function<void()> exitNow)
    : targets_(targets),
      firstTargetHeldContentAtStart_(firstTargetHeldContentAtStart),
      processes_(processes),
      exitNow_(std::move(exitNow)),
      ui(std::make_unique<Ui::quillet>()),
      radioCalls_(radioCalls)
{
    // Set before the controls are made, so each is laid out once, in this
    // font. The widest option caption, "KeyPad - Home", fits its button from
    // here down.
    setFont(look::windowFont(7.75));
    {
        // A line edit lays out its text in the application's font before it
        // takes the window's. While the controls are made the window's font is
        // the application's, so that first layout loads no other font.
        const QFont applicationFont = QGuiApplication::font();
        QGuiApplication::setFont(font());
        ui->setupUi(this);
        QGuiApplication::setFont(applicationFont);
    }

    // The options row by row of the core's key, kind and sound tables.
    keyOptions_ = {ui->Option7,  ui->Option6,  ui->Option8,  ui->Option9,  ui->Option28,
                   ui->Option10, ui->Option11, ui->Option12, ui->Option13, ui->Option29,
                   ui->Option14, ui->Option15, ui->Option16, ui->Option27, ui->Option17};
    kindOptions_ = {ui->Typ_name, ui->Typ_say, ui->Typ_sayteam, ui->Typ_vsayteam};
    soundOptions_ = {ui->Option5,  ui->Option18, ui->Option19, ui->Option20, ui->Option21,
                     ui->Option22, ui->Option23, ui->Option24, ui->Option25, ui->Option26};
    Q_ASSERT(keyOptions_.size() == core::kKeyTable.size());
    Q_ASSERT(kindOptions_.size() == core::kKindTable.size());
    Q_ASSERT(soundOptions_.size() == core::kSoundTable.size());

    // Each preview's team button right after what the preview shows.
    setTabOrder(ui->Option24, ui->radioPreview->teamButton());
    setTabOrder(ui->radioPreview->teamButton(), ui->Text3);
    setTabOrder(ui->Text3, ui->gamePreview->teamButton());
    setTabOrder(ui->gamePreview->teamButton(), ui->Label2);

    look::follow(this, [this] { applyLook(); });
    keepOutWhatTheGameRefuses();
    decorateMessages();
    keepFixedSize(*this, QSize(kClientArea.width(), kClientArea.height() + menuBar()->sizeHint().height()));

    // Whichever window asked, calls read are shown on the sound options.
    connect(&radioCalls_, &RadioCallsReader::read, this, &quillet::showRadioCalls);
    connect(ui->Typ_vsayteam, &QRadioButton::toggled, this, &quillet::showGroupOfKind);
    showGroupOfKind();
    for (QRadioButton* sound : soundOptions_)
        connect(sound, &QRadioButton::toggled, this, &quillet::showRadioCallChoice);
    connect(ui->Command1, &QPushButton::clicked, this, &quillet::createBind);
    // A typed key goes to the bind: never to a key ticked before.
    connect(ui->Text1, &QLineEdit::textEdited, ui->Option17, [this](const QString& text) {
        if (!text.isEmpty())
            ui->Option17->setChecked(true);
    });
    connectChoicesToTheNote();
    connectPressKey();
    connect(ui->options, &QAction::triggered, this, &quillet::optionsRequested);
    connect(ui->About, &QAction::triggered, this, &quillet::aboutRequested);
    connect(ui->Exit, &QAction::triggered, this, &quillet::exitAfterAsking);
    connect(ui->highContrast, &QAction::toggled, this,
            [](bool on) { look::setScheme(on ? look::Scheme::HighContrast : look::Scheme::Specified); });
    connect(ui->undoBindAction, &QAction::triggered, this, &quillet::undoLastBind);
    connect(ui->keysAction, &QAction::triggered, this, &quillet::keysRequested);
    connect(ui->backupsAction, &QAction::triggered, this, &quillet::backupsRequested);
    connect(ui->keysButton, &QPushButton::clicked, this, &quillet::keysRequested);

    ui->Typ_name->setFocus();
}

quillet::~quillet() = default;

void quillet::applyLook()
{
    ui->Label1->setFont(look::windowFont(12, true));
    ui->Text2->setFont(look::windowFont(13.5, true));
    ui->Text3->setFont(look::windowFont(12, true));

    // One palette for the client area, passed down to every control once;
    // the frames and option buttons only fill with its blue.
    look::paintBlue(ui->clientArea);
    for (QGroupBox* frame : ui->clientArea->findChildren<QGroupBox*>())
        look::fillWithWindowColour(frame);
    for (QRadioButton* option : ui->clientArea->findChildren<QRadioButton*>())
        look::fillWithWindowColour(option);
    look::paintSilverRed(ui->Text2);
    look::paintSilverRed(ui->Text3);
    // The tick follows the look, however it was chosen.
    ui->highContrast->setChecked(look::scheme() == look::Scheme::HighContrast);
    // The note on what a key already does is read on the blue, not a caption.
    look::setTextColour(ui->currentBinding, Qt::white);
    // The notes on refused characters stand out from the captions.
    for (QLabel* note : {ui->keyNameNote, ui->messageNote})
        look::setTextColour(note, kNoteColour);
}

void quillet::decorateMessages()
{
    // The labels and token buttons row by row of the core's tables.
    installColourPalette({ui->Label2, ui->Label3, ui->Label4, ui->Label5, ui->Label7, ui->Label13, ui->Label12,
                          ui->Label10, ui->Label8, ui->Label14, ui->Label15},
                         ui->Text3, ui->Typ_name);
    connect(ui->Text3, &QLineEdit::textChanged, this, &quillet::showGamePreview);
    for (QRadioButton* kind : kindOptions_)
        connect(kind, &QRadioButton::toggled, this, &quillet::showGamePreview);
    QList<const QAbstractButton*> messageKinds;
    for (std::size_t row = 0; row < core::kKindTable.size(); ++row)
        if (core::kKindTable[row].takesMessage())
            messageKinds.append(kindOptions_[row]);
    new ChatTokenPages(this,
                       {ui->Command2_2, ui->Command2_3, ui->Command2_4, ui->Command2_5, ui->Command2_6, ui->Command2_7,
                        ui->Command2_8, ui->Command2_9},
                       {ui->Command2_10}, ui->Command10, messageKinds, ui->Text3);

    auto* helpIcons = new HelpIcons(ui->clientArea, {ui->clientArea, ui->Frame1, ui->Frame3},
                                    {{{ui->Image1_1, {ui->Typ_name}},
                                      {ui->Image1_2, {ui->Typ_say}},
                                      {ui->Image1_3, {ui->Typ_sayteam}},
                                      {ui->Image1_4, {ui->Typ_vsayteam}},
                                      {ui->Image1_5, {ui->Option17, ui->Text1}}}});
    connect(helpIcons, &HelpIcons::iconClicked, this, [this](int number) {
        picnum = static_cast<qint16>(number);
        emit helpRequested(picnum);
    });
}

void quillet::keepOutWhatTheGameRefuses()
{
    new RefusalNote(ui->Text1, ui->keyNameNote, GameInput::Box::KeyName);
    auto* messageRefusals = new RefusalNote(ui->Text3, ui->messageNote, GameInput::Box::Message);
    // Under the team line: the SDK's G_SayTo sends team chat only to
    // OnSameTeam players, and without teams no one is, the speaker neither.
    connect(ui->Typ_sayteam, &QRadioButton::toggled, messageRefusals, [messageRefusals](bool on) {
        messageRefusals->setRestingText(on ? tr("In a game without teams, no one sees this.") : QString());
    });
}

void quillet::connectChoicesToTheNote()
{
    // Only the option turned on: turning the other off would tell twice.
    for (const auto* options : {&keyOptions_, &kindOptions_, &soundOptions_})
        for (QRadioButton* option : *options)
            connect(option, &QRadioButton::toggled, this, [this](bool on) {
                if (on)
                    showNote();
            });
    connect(ui->Text1, &QLineEdit::textChanged, this, [this] { showNote(); });
    // The message changes the line and what the note says of it, but never
    // what the files hold: they are not read again for each character.
    connect(ui->Text3, &QLineEdit::textChanged, this, &quillet::showChoice);
}

void quillet::connectPressKey()
{
    connect(ui->pressKeyButton, &PressKeyButton::keyPressed, this,
            [this](const QString& gameName, const QString& labelNote) {
                pressRemark_.reset();
                chooseKey(gameName);
                if (!labelNote.isEmpty()) {
                    pressRemark_ = PressRemark{keyChosenNow(), labelNote};
                    showNote();
                }
            });
    connect(ui->pressKeyButton, &PressKeyButton::refused, this, [this](const QString& reason) {
        pressRemark_ = PressRemark{keyChosenNow(), reason};
        showNote();
    });
}

// The game's number of the key the boxes choose now, if any.
std::optional<int> quillet::keyChosenNow() const
{
    QString why;
    const std::optional<core::Selection> selection = selectionInBoxes(&why);
    const std::optional<std::string> key = selection ? core::keyOf(*selection) : std::nullopt;
    return key ? core::console::keyNamed(*key) : std::nullopt;
}

void quillet::showGroupOfKind()
{
    const bool sound = ui->Typ_vsayteam->isChecked();
    ui->Frame2->setVisible(sound);
    ui->Frame6->setVisible(!sound);
    ui->messageNote->setVisible(!sound);
    // Off the start-up path: only a player who makes radio binds waits for the archives.
    if (sound)
        readRadioCalls();
}

void quillet::showGamePreview()
{
    // With no kind selected the message is previewed as said to everyone.
    const std::optional<std::size_t> kind = selectedRow(kindOptions_);
    const core::Delivery delivery = kind ? core::kKindTable[*kind].delivery : core::Delivery::Chat;
    ui->gamePreview->showMessage(delivery, playerName(), ui->Text3->text());
}

std::string quillet::playerName()
{
    // A name set empty is the game's to clean; a file that sets none gets ours.
    const std::optional<std::string> name = playerNames_.nameIn(targets_.addrs);
    return name ? *name : std::string(core::kDefaultPlayerName);
}

void quillet::readRadioCalls()
{
    // Calls the Keys window had read already arrived through showRadioCalls.
    radioCalls_.readFor(targets_.addrs);
}

void quillet::showRadioCalls()
{
    const core::RadioCallsRead& read = *radioCalls_.calls();
    for (std::size_t row = 0; row < soundOptions_.size(); ++row) {
        const QString told = read.problem ? QString() : radioCallTip(read.calls, soundId(row));
        soundOptions_[row]->setToolTip(told);
        soundOptions_[row]->setAccessibleDescription(told);
    }
    showRadioCallChoice();
    showNote();
}

QString quillet::radioCallTip(const core::RadioCalls& calls, std::string_view id) const
{
    const auto seenAs = [](const std::vector<std::string>& texts) {
        QStringList seen;
        for (const std::string& text : texts)
            seen << QStringLiteral("\"%1\"").arg(platform::fromGameText(text));
        return seen.join(tr(" or "));
    };
    // What a male model's team gets, which is every model but the female one.
    const std::vector<std::string>* male = calls.textsOf(id);
    QString told = radioCallWarning(male, id);
    if (told.isEmpty())
        told = tr("Your team sees %1").arg(seenAs(*male));
    const std::vector<std::string>* female = calls.femaleTextsOf(id);
    if ((female && male && *female == *male) || (!female && !male))
        return told;
    if (!female)
        return told
               + tr("\nWith a female model, your game has no radio call %1: it does nothing")
                     .arg(QString::fromLatin1(id));
    if (female->empty())
        return told + tr("\nWith a female model, it plays nothing");
    return told + tr("\nWith a female model, your team sees %1").arg(seenAs(*female));
}

QString quillet::radioCallWarning(const std::vector<std::string>* texts, std::string_view id)
{
    const QString name = QString::fromLatin1(id);
    if (!texts)
        return tr("Your game has no radio call %1: this bind would do nothing").arg(name);
    if (texts->empty())
        return tr("Your game has the radio call %1 with no sound: it plays nothing").arg(name);
    return QString();
}

void quillet::showRadioCallChoice()
{
    if (const std::optional<std::vector<std::string>> texts = chosenCallTexts())
        ui->radioPreview->showRadioCall(playerName(), *texts);
    else
        ui->radioPreview->showMessage(core::Delivery::Sound, playerName(), QString());
}

std::optional<std::vector<std::string>> quillet::chosenCallTexts() const
{
    const std::optional<std::size_t> sound = selectedRow(soundOptions_);
    if (!sound || !radioCalls_.calls() || radioCalls_.calls()->problem)
        return std::nullopt;
    const std::vector<std::string>* texts = radioCalls_.calls()->calls.textsOf(soundId(*sound));
    return texts ? *texts : std::vector<std::string>();
}

QStringList quillet::radioWarnings() const
{
    const std::optional<std::size_t> sound = selectedRow(soundOptions_);
    if (!ui->Typ_vsayteam->isChecked() || !sound || !radioCalls_.calls() || radioCalls_.calls()->problem)
        return {};
    const QString warning = radioCallWarning(radioCalls_.calls()->calls.textsOf(soundId(*sound)), soundId(*sound));
    if (warning.isEmpty())
        return {};
    return {warning + QLatin1Char('.')};
}

std::optional<core::Selection> quillet::selectionInBoxes(QString* why) const
{
    const std::optional<std::string> keyText = GameInput::bytesOf(GameInput::Box::KeyName, ui->Text1->text(), why);
    const std::optional<std::string> message =
        keyText ? GameInput::bytesOf(GameInput::Box::Message, ui->Text3->text(), why) : std::nullopt;
    if (!keyText || !message)
        return std::nullopt;

    core::Selection selection;
    selection.key = selectedRow(keyOptions_);
    selection.kind = selectedRow(kindOptions_);
    selection.sound = selectedRow(soundOptions_);
    selection.typedKeyName = *keyText;
    selection.message = *message;
    return selection;
}

void quillet::readTargetsForTheNote()
{
    keyFacts_.reset();
    QString why;
    if (const std::optional<core::Selection> selection = selectionInBoxes(&why)) {
        if (const std::optional<std::string> key = core::keyOf(*selection)) {
            const bool typed = core::kKeyTable[*selection->key].typedByPlayer;
            keyFacts_ = keyFactsFor(*key, targets_.addrs, typed ? selection->typedKeyName : std::string());
        }
    }
    targetSizes_.clear();
    for (const core::TargetFile& target : core::distinctTargets(targets_))
        targetSizes_.push_back({target.path, target.slot == 0, core::console::configSize(target.path)});
}

std::optional<std::string> quillet::lineNow() const
{
    QString why;
    const std::optional<core::Selection> selection = selectionInBoxes(&why);
    if (!selection || core::gapIn(*selection))
        return std::nullopt;
    // A composer of its own: the window's keeps the pieces of the last bind.
    return core::BindComposer().compose(*selection);
}

QString quillet::newBindAction() const
{
    const std::optional<std::size_t> kind = selectedRow(kindOptions_);
    if (!kind)
        return QString();
    QString why;
    const std::optional<std::string> message = GameInput::bytesOf(GameInput::Box::Message, ui->Text3->text(), &why);
    const std::string said = message ? core::saidMessage(*message).said : std::string();
    switch (core::kKindTable[*kind].delivery) {
    case core::Delivery::NewName:
        return said.empty() ? QString() : tr("changes your name");
    case core::Delivery::Chat:
        return said.empty() ? QString() : tr("says \"%1\"").arg(platform::fromGameText(said));
    case core::Delivery::TeamChat:
        return said.empty() ? QString() : tr("says \"%1\" to your team").arg(platform::fromGameText(said));
    case core::Delivery::Sound:
        if (const std::optional<std::size_t> sound = selectedRow(soundOptions_))
            return tr("makes the radio call %1").arg(QString::fromLatin1(soundId(*sound)));
        return QString();
    }
    return QString();
}

KeyNoteWords quillet::noteWordsNow(const std::optional<std::string>& line) const
{
    KeyNoteWords words;
    if (keyFacts_)
        words = keyNoteWords(*keyFacts_, newBindAction());
    // A line end follows the line; the appender may end an unfinished last line first.
    words.warnings << configSizeWarnings(targetSizes_, line ? line->size() + 4 : 0);
    const std::optional<std::size_t> kind = selectedRow(kindOptions_);
    QString why;
    const std::optional<std::string> message = GameInput::bytesOf(GameInput::Box::Message, ui->Text3->text(), &why);
    if (kind && core::kKindTable[*kind].takesMessage() && message && core::saysPercent(*message))
        words.warnings << tr("Every % arrives as . in the game.");
    if (pressRemark_ && pressRemark_->key == keyChosenNow())
        words.told << pressRemark_->text;
    if (ui->Typ_vsayteam->isChecked()) {
        // Radio binds are still made, only without the game's texts.
        if (radioCalls_.calls() && radioCalls_.calls()->problem)
            words.told << player::radioCallsNotReadMessage(*radioCalls_.calls()->problem);
        words.warnings << radioWarnings();
    }
    return words;
}

void quillet::showNote(const QString& outcome)
{
    readTargetsForTheNote();
    const std::optional<std::string> line = lineNow();
    ui->Text2->setText(line ? platform::fromGameText(*line) : QString());
    showBindNote(*ui->currentBinding, outcome, noteWordsNow(line));
}

void quillet::showChoice()
{
    const std::optional<std::string> line = lineNow();
    ui->Text2->setText(line ? platform::fromGameText(*line) : QString());
    showBindNote(*ui->currentBinding, QString(), noteWordsNow(line));
}

void quillet::createBind()
{
    pressRemark_.reset();
    QString why;
    const std::optional<core::Selection> selection = selectionInBoxes(&why);
    if (!selection) {
        // Never a bind with the key or the message silently left out.
        player::tell(this, tr("The bind was not created: %1").arg(why));
        return;
    }
    if (const std::optional<core::BindGap> gap = core::gapIn(*selection)) {
        // Never a line that binds another key, no key, no radio call or says nothing.
        player::tell(this, player::bindGapMessage(*gap));
        focusAreaToMend(*gap);
        return;
    }
    const std::string line = composer_.compose(*selection);
    ui->Text2->setText(platform::fromGameText(line));
    readTargetsForTheNote();
    const KeyNoteWords words = noteWordsNow(line);
    showBindNote(*ui->currentBinding, QString(), words);

    askAndAppend(line, words, false, this);
}

void quillet::askAndAppend(const std::string& line, const KeyNoteWords& words, bool unbinds, QWidget* askingWindow)
{
    AppendDetails details;
    details.line = platform::fromGameText(line);
    details.files = player::appendFilesParagraph(core::distinctTargets(targets_));
    details.keyNow = words.questionLine(unbinds);
    details.keyDoesMoreThanTalk = words.doesMoreThanTalk;
    details.warnings = words.warnings;
    const AppendQuestion question = appendQuestion(processes_, details);
    if (player::ask(askingWindow, question.text, question.warns))
        appendToTargets(line, askingWindow);
}

void quillet::chooseKey(const QString& gameName)
{
    const std::optional<core::console::Key> wanted =
        core::console::keyNamed(platform::toGameText(gameName).value_or(""));
    for (std::size_t row = 0; row < core::kKeyTable.size(); ++row) {
        const core::KeyOption& option = core::kKeyTable[row];
        if (!option.typedByPlayer && wanted && core::console::keyNamed(option.token) == wanted) {
            keyOptions_[row]->setChecked(true);
            keyOptions_[row]->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    ui->Option17->setChecked(true);
    ui->Text1->setText(gameName);
    ui->Text1->setFocus(Qt::OtherFocusReason);
}

void quillet::editBind(const core::Selection& selection)
{
    if (!selection.kind || !selection.key)
        return;
    kindOptions_[*selection.kind]->setChecked(true);
    if (core::kKeyTable[*selection.key].typedByPlayer) {
        ui->Option17->setChecked(true);
        ui->Text1->setText(platform::fromGameText(selection.typedKeyName));
    } else {
        keyOptions_[*selection.key]->setChecked(true);
    }
    if (selection.sound) {
        soundOptions_[*selection.sound]->setChecked(true);
        soundOptions_[*selection.sound]->setFocus(Qt::OtherFocusReason);
    } else {
        // setText skips the box's filter: the message stays as the bind holds it.
        ui->Text3->setText(platform::fromGameText(selection.message));
        ui->Text3->setFocus(Qt::OtherFocusReason);
        ui->Text3->end(false);
    }
}

void quillet::unbindKey(const QString& gameName, QWidget* askingWindow)
{
    const std::optional<std::string> key = platform::toGameText(gameName);
    if (!key)
        return;
    const std::string line = "unbind " + *key;
    ui->Text2->setText(platform::fromGameText(line));
    KeyNoteWords words = keyNoteWords(keyFactsFor(*key, targets_.addrs, std::string()), QString());
    // What the key loses is told by the line on what it does now.
    words.warnings.clear();
    askAndAppend(line, words, true, askingWindow);
}

void quillet::focusAreaToMend(core::BindGap gap)
{
    switch (gap) {
    case core::BindGap::NoKind:
        ui->Typ_name->setFocus(Qt::OtherFocusReason);
        break;
    case core::BindGap::NoKey:
        ui->Option7->setFocus(Qt::OtherFocusReason);
        break;
    case core::BindGap::NoKeyName:
    case core::BindGap::KeyNameNotOneWord:
        ui->Text1->setFocus(Qt::OtherFocusReason);
        ui->Text1->selectAll();
        break;
    case core::BindGap::NoSound:
        ui->Option5->setFocus(Qt::OtherFocusReason);
        break;
    case core::BindGap::NoMessage:
        ui->Text3->setFocus(Qt::OtherFocusReason);
        break;
    }
}

void quillet::appendToTargets(const std::string& line, QWidget* askingWindow)
{
    std::vector<core::AppendedBytes> written;
    const core::FileErrors failures = core::appendBindLine(targets_, line, &written);
    if (!written.empty()) {
        appended_.push_back({line, written});
        offerUndo();
        emit targetsWritten();
    }
    // Files, not names: two names of one file got the line once.
    const std::size_t added = written.size();
    showNote(added == 0   ? tr("The bind was not added to any file.")
             : added == 1 ? tr("Added to 1 file.")
                          : tr("Added to %1 files.").arg(added));
    if (!failures.empty())
        player::tell(askingWindow, player::bindNotAddedMessage(targets_, failures));
}

void quillet::undoLastBind()
{
    if (appended_.empty())
        return;
    const std::optional<std::string> folder = core::backupFolder();
    if (!folder) {
        player::tell(this, player::bindNotTakenBackMessage({{targets_.addrs, core::kNoBackupFolderReason}}));
        return;
    }
    const Appended last = std::move(appended_.back());
    appended_.pop_back();
    offerUndo();
    core::BackupStore backups(*folder);
    const core::FileErrors failures = core::undoAppend(last.written, backups);
    emit targetsWritten();
    showNote(tr("Took back %1.").arg(platform::fromGameText(last.line)));
    if (!failures.empty())
        player::tell(this, player::bindNotTakenBackMessage(failures));
}

void quillet::offerUndo()
{
    // The item says what it would take back; Ctrl+Z stays with the boxes' typing.
    ui->undoBindAction->setEnabled(!appended_.empty());
    ui->undoBindAction->setText(
        appended_.empty()
            ? tr("&Undo Last Bind")
            : tr("&Undo %1")
                  .arg(platform::fromGameText(appended_.back().line).replace(QLatin1Char('&'), QLatin1String("&&"))));
}

void quillet::exitAfterAsking()
{
    const std::vector<std::string> replaced = core::filesLeavingReplaces(targets_, firstTargetHeldContentAtStart_);
    if (!player::ask(this, player::exitQuestion(targets_.addrs, replaced)))
        return;
    leaveOnce();
    exitNow_();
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

} // namespace ui
