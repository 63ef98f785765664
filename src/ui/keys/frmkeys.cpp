/*
 * Draws a keyboard whose keys show what the first target file binds to them, and previews the
 * command of the key looked at. readBindings() reads the file, fills commands_ and the buttons and
 * renews the file watch, which calls it again on a change. current_ is the key chosen by click,
 * focus or key press; shown_ is the one described last, which the mouse can change without
 * choosing. Radio texts arrive later from a reader, whose signal describes shown_ again. Choices
 * and requests to unbind leave the window as signals.
 */
#include "ui/keys/frmkeys.h"

#include "core/composer/chat_preview.h"
#include "core/composer/key_binding.h"
#include "core/composer/vocabulary.h"
#include "core/console/config_file.h"
#include "core/console/console_text.h"
#include "core/console/key_names.h"
#include "core/console/settings.h"
#include "platform/ui/keyboard_labels.h"
#include "platform/ui/text_encoding.h"
#include "ui/keys/key_button.h"
#include "ui/keys/keyboard_layout.h"
#include "ui/mainwindow/radio_calls_reader.h"
#include "ui/look/window_look.h"
#include "ui/widgets/press_key_button.h"
#include "ui_frmkeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QStringList>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <tuple>

namespace {

constexpr int kQuarter = 8; // pixels in a quarter of a key's width

// The keys of the main window's key options, by the game's key numbers.
std::set<core::console::Key> listedOptionKeys()
{
    // Options the player types and tokens without a key number are left out.
    std::set<core::console::Key> keys;
    for (const core::KeyOption& option : core::kKeyTable)
        if (!option.typedByPlayer)
            if (const std::optional<core::console::Key> key = core::console::keyNamed(option.token))
                keys.insert(*key);
    return keys;
}

// The radio call a bind's command makes, when it is one vsay_team.
std::optional<std::string> radioCallOf(const std::string& command)
{
    core::console::Words words;
    core::console::splitWords(command, words);
    // Exactly two words are needed: "vsay_team Hold" gives Hold. A semicolon anywhere in the
    // command, even inside quotes, rules it out.
    if (words.size() != 2 || command.find(';') != std::string::npos
        || !core::console::sameName(words.front(), "vsay_team"))
        return std::nullopt;
    return std::string(words.back());
}

// The chat a bind's command says, when it is one say or say_team.
std::optional<std::pair<core::Tail, std::string>> chatOf(const std::string& command)
{
    core::console::Words words;
    core::console::splitWords(command, words);
    // "say" alone gives nothing, while "say_team go left" gives TeamChat with the words after the
    // first joined again.
    if (words.size() < 2 || command.find(';') != std::string::npos)
        return std::nullopt;
    const bool team = core::console::sameName(words.front(), "say_team");
    if (!team && !core::console::sameName(words.front(), "say"))
        return std::nullopt;
    return std::make_pair(team ? core::Tail::TeamChat : core::Tail::Chat,
                          core::console::joinWords(words.begin() + 1, words.end()));
}

} // namespace

frmKeys::frmKeys(const core::TargetList& targets) : targets_(targets), ui(std::make_unique<Ui::frmKeys>())
{
    ui->setupUi(this);
    setFixedSize(size());
    look::paintBlue(this);
    for (QLabel* line : {ui->lblBinding, ui->lblOthers, ui->pressNote})
        look::setTextColour(line, Qt::white);
    ui->KeyPreview->hide();
    // Small enough for "Backspace" and "PgDn" on their keys.
    ui->keyboard->setFont(look::windowFont(7.5));
    buildKeyboard();

    // The window does not change the file itself. It only asks for the change, and a changed file
    // comes back through the watcher.
    connect(ui->cmdUnbind, &QPushButton::clicked, this, [this] {
        if (current_ && current_->bound())
            emit unbindRequested(QString::fromStdString(current_->gameName()));
    });
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &frmKeys::readBindings);
    connect(ui->pressKeyButton, &PressKeyButton::keyPressed, this, &frmKeys::choosePressedKey);
    connect(ui->pressKeyButton, &PressKeyButton::refused, ui->pressNote, &QLabel::setText);
}

frmKeys::~frmKeys() = default;

void frmKeys::buildKeyboard()
{
    const std::set<core::console::Key> listed = listedOptionKeys();
    for (const DrawnKey& drawn : drawnKeyboard()) {
        const std::string name(drawn.gameName);
        const bool option = listed.count(core::console::keyNamed(name).value_or(-1)) > 0;
        // The label's length is passed along, so the text needs no closing null. The button
        // belongs to the keyboard widget; keys_ merely points to it.
        auto* key = new KeyButton(QString::fromLatin1(drawn.label.data(), qsizetype(drawn.label.size())), name,
                                  option, ui->keyboard);
        key->setObjectName(QStringLiteral("Key_") + QString::fromStdString(name));
        // Positions count in quarters of a key: a key 4 quarters wide is 32 pixels, and one at x 6
        // starts at pixel 48.
        key->setGeometry(drawn.x * kQuarter, drawn.y * kQuarter, drawn.width * kQuarter, drawn.height * kQuarter);
        key->installEventFilter(this);
        // current_ is set first, because showBindingOf() enables Unbind only for the chosen key.
        connect(key, &QAbstractButton::clicked, this, [this, key] {
            current_ = key;
            showBindingOf(key);
            emit keyChosen(QString::fromStdString(key->gameName()));
        });
        keys_.push_back(key);
    }
}

void frmKeys::showWindow()
{
    showBuilt([this] {
        // The layout may have changed since the window was last shown.
        showKeyboardLabels(&platform::keyboardLabel);
        readBindings();
    });
}

void frmKeys::showKeyboardLabels(const std::function<QString(core::console::KeyPlace)>& labelAt)
{
    for (KeyButton* key : keys_) {
        const std::optional<core::console::Key> number = core::console::keyNamed(key->gameName());
        const std::optional<core::console::KeyPlace> place =
            number ? core::console::placeOfGameKey(*number) : std::nullopt;
        // A key without a known place gets an empty label and so shows none, whatever labelNote()
        // answers.
        const QString label = place ? labelAt(*place) : QString();
        // Only a key that types another character than the game names it by.
        const bool differs = !core::console::labelNote(label.toStdString(), key->gameName()).empty();
        key->showLayoutLabel(differs ? label.toUpper() : QString());
    }
}

// A key pressed on "Press a key…": chosen as a click on its picture chooses it.
void frmKeys::choosePressedKey(const QString& gameName, const QString& labelNote)
{
    ui->pressNote->setText(labelNote);
    if (KeyButton* pressed = key(gameName.toStdString())) {
        current_ = pressed;
        // Gaining the focus would choose and describe the key through eventFilter(), but no such
        // event comes when the key already has it, so both are also done here.
        pressed->setFocus(Qt::OtherFocusReason);
        showBindingOf(pressed);
    }
    // Sent even when the pressed key is not drawn; in that case the window keeps its former
    // choice.
    emit keyChosen(gameName);
}

KeyButton* frmKeys::key(const std::string& name) const
{
    // Names are compared exactly, case included.
    const auto found = std::find_if(keys_.begin(), keys_.end(), [&name](const KeyButton* key) {
        return key->gameName() == name;
    });
    return found == keys_.end() ? nullptr : *found;
}

void frmKeys::readBindings()
{
    const std::optional<std::string> config = targets_.addrs.empty() ? std::nullopt
                                                                     : core::console::readConfigHead(targets_.addrs);
    // Without a target or a readable file the work goes on with an empty text, so bindings read
    // earlier do not linger on the keys.
    const std::string text = config.value_or(std::string());
    std::map<core::console::Key, std::string> bindings = core::bindingsIn(text);
    playerName_ = core::console::settingValue(text, "name").value_or(std::string(core::kDefaultPlayerName));

    // Holds bound keys only: showBindingOf() takes a missing entry as nothing to preview.
    commands_.clear();
    for (KeyButton* key : keys_) {
        const std::optional<core::console::Key> number = core::console::keyNamed(key->gameName());
        // end() stands both for a key without a number and for one without a bind, so the lines
        // below need a single test.
        const auto bound = number ? bindings.find(*number) : bindings.end();
        if (bound != bindings.end())
            commands_[key] = bound->second;
        key->showCommand(bound == bindings.end() ? QString() : platform::fromGameText(bound->second));
    }
    // What is bound but not drawn (joystick, AUX, keys by number) is named below.
    for (const KeyButton* key : keys_)
        if (const std::optional<core::console::Key> number = core::console::keyNamed(key->gameName()))
            bindings.erase(*number);
    // The drawn keys were taken out in a loop of their own, so two pictures of one key number
    // would both have found their command. What is left is listed by key number.
    QStringList others;
    for (const auto& [number, command] : bindings)
        others << QStringLiteral("%1: %2").arg(platform::fromGameText(core::console::nameOfKey(number)),
                                               platform::fromGameText(command));
    ui->lblOthers->setText(others.isEmpty() ? QString() : tr("Also bound: %1").arg(others.join(QLatin1String("; "))));
    // Returns to the chosen key, even if the mouse had another one described; with none chosen the
    // line is cleared.
    showBindingOf(current_);
    watchFirstTarget();
}

void frmKeys::watchFirstTarget()
{
    // A file replaced by renaming (as the game and this program write) is
    // watched anew each time it is read.
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    // The old path was removed first, so one file at most is watched, also after the first target
    // has changed.
    if (!targets_.addrs.empty())
        watcher_.addPath(platform::fromNativePath(targets_.addrs));
}

void frmKeys::showBindingOf(KeyButton* key)
{
    // Kept for the radio reader, whose signal may come after this call has ended.
    shown_ = key;
    // Unbind acts on current_, so describing another key under the mouse turns it off. The middle
    // test is for key and current_ both being null, which compare equal.
    ui->cmdUnbind->setEnabled(key == current_ && current_ && current_->bound());
    // Hidden before the early returns, so a key without a chat or radio command never keeps the
    // preview of the one before.
    ui->KeyPreview->hide();
    if (!key) {
        ui->lblBinding->clear();
        return;
    }
    ui->lblBinding->setText(QStringLiteral("%1 (%2): %3")
                                .arg(key->text(), QString::fromStdString(key->gameName()), key->accessibleDescription()));
    const auto command = commands_.find(key);
    if (command == commands_.end())
        return;
    if (const auto chat = chatOf(command->second)) {
        ui->KeyPreview->showMessage(chat->first, playerName_, platform::fromGameText(chat->second));
        ui->KeyPreview->show();
    } else if (const auto call = radioCallOf(command->second)) {
        showRadioCall(*call);
    }
}

void frmKeys::showRadioCall(const std::string& call)
{
    // Read on first need, on a thread of its own; shown when the read ends.
    if (!radioCalls_) {
        // Made and connected once, so each finished read describes the key once.
        radioCalls_ = new RadioCallsReader(this);
        // Describes shown_ and not the key that began the read, since the mouse may have moved on.
        // If that key has a radio call, the path leads back here with the calls at hand.
        connect(radioCalls_, &RadioCallsReader::read, this, [this] { showBindingOf(shown_); });
    }
    // The path is passed each time, as the first target may have changed since the last call.
    radioCalls_->readFor(targets_.addrs);
    const std::optional<core::RadioCallsRead>& read = radioCalls_->calls();
    // The preview stays hidden, as showBindingOf() left it.
    if (!read || read->problem)
        return;
    // A call without texts is passed on as an empty list, and the preview is shown all the same.
    const std::vector<std::string>* texts = read->calls.textsOf(call);
    ui->KeyPreview->showRadioCall(playerName_, texts ? *texts : std::vector<std::string>());
    ui->KeyPreview->show();
}

bool frmKeys::eventFilter(QObject* watched, QEvent* event)
{
    auto* key = qobject_cast<KeyButton*>(watched);
    if (key && (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn)) {
        // Focus chooses a key, while the mouse only has it described; otherwise crossing the
        // keyboard would change what Unbind acts on.
        if (event->type() == QEvent::FocusIn)
            current_ = key;
        showBindingOf(key);
    }
    // The filter swallows nothing itself, so the button still gets its own hover and focus
    // handling.
    return SecondaryWindow::eventFilter(watched, event);
}

void frmKeys::keyPressEvent(QKeyEvent* event)
{
    auto* from = qobject_cast<KeyButton*>(focusWidget());
    const int pressed = event->key();
    // Arrows are taken only while a drawn key has the focus, and are used up even when no key lies
    // that way.
    if (from && (pressed == Qt::Key_Left || pressed == Qt::Key_Right || pressed == Qt::Key_Up || pressed == Qt::Key_Down)) {
        moveFocus(from, pressed);
        return;
    }
    SecondaryWindow::keyPressEvent(event);
}

// To the nearest key that way: first the keys that stand in line with this
// one (overlapping it across the move), nearest first, then the others.
void frmKeys::moveFocus(KeyButton* from, int direction)
{
    const bool sideways = direction == Qt::Key_Left || direction == Qt::Key_Right;
    const bool backwards = direction == Qt::Key_Left || direction == Qt::Key_Up;
    const QRect start = from->geometry();
    KeyButton* best = nullptr;
    // Starts at the worst possible rank, so the first key that lies the right way replaces it.
    std::tuple<bool, int, int> bestRank{true, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    for (KeyButton* key : keys_) {
        const QRect to = key->geometry();
        const QPoint offset = to.center() - start.center();
        // Turned so that the wanted direction is positive: moving left, a centre 40 pixels to the
        // left has offset -40 and along 40. Zero or less means beside or behind, and such a key is
        // passed over.
        const int along = (sideways ? offset.x() : offset.y()) * (backwards ? -1 : 1);
        if (key == from || along <= 0)
            continue;
        // bottom() and right() are the last pixels inside, so keys that merely touch do not
        // overlap. Moving right from a key on pixel rows 32 to 63, one starting at 63 is in line
        // and one starting at 64 is not.
        const bool inLine = sideways ? to.top() <= start.bottom() && to.bottom() >= start.top()
                                     : to.left() <= start.right() && to.right() >= start.left();
        // Compared from the left, with false before true: an in-line key at (false, 96, 0) beats a
        // nearer one at (true, 16, 32). The last number, the sideways drift, settles equal
        // distances, and on a full tie the key earlier in keys_ stays.
        const std::tuple<bool, int, int> rank{!inLine, along, std::abs(sideways ? offset.y() : offset.x())};
        if (rank < bestRank) {
            bestRank = rank;
            best = key;
        }
    }
    // The focus event then chooses and describes the key through eventFilter(). At the edge of the
    // keyboard the focus stays where it is.
    if (best)
        best->setFocus(Qt::TabFocusReason);
}
