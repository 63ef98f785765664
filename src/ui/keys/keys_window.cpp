/*
 * Shows the key binds of a config file as a drawn keyboard and as a sorted list, and keeps both on
 * the same key. readBindings() fills bindings_ from the file and refreshes everything that depends
 * on it, also when the watched file changes. chosen_ is the key number Edit and Unbind act on,
 * current_ its drawn button or null, and shown_ the button being described, which can follow the
 * mouse alone. Both actions only emit a request, so their effect appears here once the file is
 * read again.
 */
#include "ui/keys/keys_window.h"
#include "ui_keys_window.h"

#include "core/composer/bind_reading.h"
#include "core/composer/chat_preview.h"
#include "core/composer/key_binding.h"
#include "core/composer/vocabulary.h"
#include "core/console/config_file.h"
#include "core/console/console_text.h"
#include "core/console/key_names.h"
#include "core/console/settings.h"
#include "platform/ui/keyboard_labels.h"
#include "platform/ui/text_encoding.h"
#include "ui/keys/bind_list_model.h"
#include "ui/keys/key_button.h"
#include "ui/keys/keyboard_layout.h"
#include "ui/look/window_look.h"
#include "ui/widgets/fixed_window.h"
#include "ui/widgets/game_input.h"
#include "ui/widgets/press_key_button.h"
#include "ui/widgets/radio_calls_reader.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QSortFilterProxyModel>
#include <QStringList>

#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <tuple>

namespace ui {

namespace {

// A plain key of 4 quarters is 32 pixels square.
constexpr int kQuarter = 8; // pixels in a quarter of a key's width

// The keys of the main window's key options, by the game's key numbers.
std::set<core::console::Key> listedOptionKeys()
{
    // Holds numbers, so the test in buildKeyboard() does not depend on how a name is spelt. A
    // token that keyNamed() does not know is left out.
    std::set<core::console::Key> keys;
    for (const core::KeyOption& option : core::kKeyTable)
        if (!option.typedByPlayer)
            if (const std::optional<core::console::Key> key = core::console::keyNamed(option.token))
                keys.insert(*key);
    return keys;
}

// Why Edit is off for a bind read back, in the player's words.
QString whyNotEditable(const core::BindReading& reading)
{
    const QString detail = platform::fromGameText(reading.detail);
    // Call this only for a reading whose unshown is set, as it is dereferenced here.
    switch (*reading.unshown) {
    case core::Unshown::AnotherCommand:
        return KeysWindow::tr("Cannot edit: the key runs %1, which is not Name, Say, Say_Team or VSay_Team.")
            .arg(detail);
    case core::Unshown::SeveralCommands:
        return KeysWindow::tr("Cannot edit: the key runs more than one command.");
    case core::Unshown::RadioCallNotOneWord:
        return KeysWindow::tr("Cannot edit: the radio call is not one word.");
    case core::Unshown::RadioCallUnknown:
        return KeysWindow::tr("Cannot edit: %1 is not one of the ten radio calls.")
            .arg(platform::fromGameText(reading.radioCall));
    case core::Unshown::MessageCharacter: {
        // The detail must hold at least one byte. One below 32 has no readable shape and is named
        // by its number: a tab gives "the control character 9".
        const auto byte = static_cast<unsigned char>(reading.detail.front());
        const QString character = byte < ' ' ? KeysWindow::tr("the control character %1").arg(byte) : detail;
        return KeysWindow::tr("Cannot edit: the message box would drop %1 from the message.").arg(character);
    }
    case core::Unshown::MessageTooLong:
        return KeysWindow::tr("Cannot edit: the message has %1 characters and the message box holds %2.")
            .arg(reading.selection.message.size())
            .arg(core::kMessageBoxLength);
    }
    // showChosen() takes an empty text to mean that the bind can be edited, so a new Unshown value
    // needs a case with its own text above.
    return QString();
}

// The line `at` is on, counting CR LF, LF and a lone CR as line ends, as the game does.
int lineOf(const std::string& text, std::size_t at)
{
    // CR LF counts once, at its LF: for the text a, CR, LF, b, NUL the NUL is at 4 and the result
    // is 2. With `at` no greater than the text's size, the look one character ahead stays within
    // the string or its closing NUL.
    int line = 1;
    for (std::size_t each = 0; each < at; ++each)
        if (text[each] == '\n' || (text[each] == '\r' && text[each + 1] != '\n'))
            ++line;
    return line;
}

// The object name a drawn key is found by.
QString keyObjectName(const std::string& gameName) { return QStringLiteral("Key_") + QString::fromStdString(gameName); }

// What a bound key runs, command by command; a single command as the file holds it.
QStringList commandsShown(const std::string& bound)
{
    const std::vector<std::string> commands = core::console::commandsIn(bound);
    // An empty list is how KeyButton::showCommands() learns that a key is free.
    if (bound.empty())
        return {};
    // This also takes a text in which commandsIn() finds no command: it is shown as it stands, and
    // the key still counts as bound.
    if (commands.size() <= 1)
        return {platform::fromGameText(bound)};
    QStringList shown;
    for (const std::string& command : commands)
        shown << platform::fromGameText(command);
    return shown;
}

} // namespace

KeysWindow::KeysWindow(const core::TargetList& targets, RadioCallsReader& radioCalls)
    : targets_(targets), ui(std::make_unique<Ui::KeysWindow>()), radioCalls_(radioCalls)
{
    // Keys are not checkable; the group only gathers their clicks.
    keyGroup_.setExclusive(false);
    // Comes before the rest, which works on the form's widgets. The list must also exist before a
    // click or focus can arrive, because choose() uses it.
    ui->setupUi(this);
    keepFixedSize(*this, size());
    look::follow(this, [this] { look::paintBlue(this); });
    for (QLabel* line : {ui->bindingNote, ui->otherBindsNote, ui->pressNote})
        look::setTextColour(line, Qt::white);
    ui->keyPreview->hide();
    // Small enough for "Backspace" and "PgDn" on their keys.
    ui->keyboard->setFont(look::windowFont(7.5));
    KeyButton::colourKeyboard(*ui->keyboard);
    buildKeyboard();
    buildList();

    connect(ui->unbindButton, &QPushButton::clicked, this, [this] {
        // Nothing is removed from bindings_ here; that waits for the next readBindings().
        if (chosen_ && bindings_.count(*chosen_))
            emit unbindRequested(platform::fromGameText(core::console::nameOfKey(*chosen_)));
    });
    connect(ui->editButton, &QPushButton::clicked, this, &KeysWindow::edit);
    connect(&watcher_, &QFileSystemWatcher::fileChanged, this, &KeysWindow::readBindings);
    connect(ui->pressKeyButton, &PressKeyButton::keyPressed, this, &KeysWindow::choosePressedKey);
    connect(ui->pressKeyButton, &PressKeyButton::refused, ui->pressNote, &QLabel::setText);
    // Whichever window asked, calls read are shown in the list and the preview.
    connect(&radioCalls_, &RadioCallsReader::read, this, [this] {
        // The optional is taken as filled, since this runs only when a read has ended.
        list_->setRadioCalls(*radioCalls_.calls());
        // showRadioCall() gives up while the calls are missing; this second pass draws the preview
        // for the key still being described.
        showBindingOf(shown_);
    });
}

// Defined here, where the form's type is complete, as unique_ptr needs it to be for deleting.
KeysWindow::~KeysWindow() = default;

// The buttons are children of ui->keyboard, which owns and deletes them; keys_ only lists them.
void KeysWindow::buildKeyboard()
{
    const std::set<core::console::Key> listed = listedOptionKeys();
    for (const DrawnKey& drawn : drawnKeyboard()) {
        const std::string name(drawn.gameName);
        // The -1 stands for a name that keyNamed() does not know, so such a key gets no ring.
        const bool option = listed.count(core::console::keyNamed(name).value_or(-1)) > 0;
        auto* key = new KeyButton(tr(drawn.label), name, option, ui->keyboard);
        key->setObjectName(keyObjectName(name));
        // Space, at 12 and 21 with a size of 36 by 4, becomes 96, 168, 288 by 32 pixels.
        key->setGeometry(drawn.x * kQuarter, drawn.y * kQuarter, drawn.width * kQuarter, drawn.height * kQuarter);
        // Sends the key's hover and focus events to eventFilter().
        key->installEventFilter(this);
        keyGroup_.addButton(key);
        keys_.push_back(key);
    }
    // One group hears every key's click: a connection per key would cost each key its own.
    connect(&keyGroup_, &QButtonGroup::buttonClicked, this, [this](QAbstractButton* clicked) {
        // The cast holds because only KeyButtons are added to the group.
        auto* key = static_cast<KeyButton*>(clicked);
        current_ = key;
        choose(core::console::keyNamed(key->gameName()));
        // Comes after choose(), which can move the list's row and so run the list's handler. That
        // handler describes the button drawnKey() finds, which for Shift may be the other one of
        // the pair.
        showBindingOf(key);
        emit keyChosen(QString::fromStdString(key->gameName()));
    });
}

void KeysWindow::buildList()
{
    list_ = new BindListModel(this);
    sortedList_ = new QSortFilterProxyModel(this);
    sortedList_->setSourceModel(list_);
    sortedList_->setSortRole(BindListModel::SortRole);
    sortedList_->setSortCaseSensitivity(Qt::CaseInsensitive);
    QTableView* table = ui->bindList;
    // Comes before the connection below, since setModel() gives the table a new selection model,
    // and before the column widths, since the columns come from the model.
    table->setModel(sortedList_);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Tab leaves the list; the arrows reach every cell.
    table->setTabKeyNavigation(false);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setColumnWidth(BindListModel::KeyColumn, 110);
    table->setColumnWidth(BindListModel::KindColumn, 90);
    table->setSortingEnabled(true);
    table->sortByColumn(BindListModel::KeyColumn, Qt::AscendingOrder);

    connect(table->selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& row) {
        if (!row.isValid())
            return;
        // The table counts rows as sorted, while keyAt() wants the model's own row.
        const core::console::Key key = list_->keyAt(sortedList_->mapToSource(row).row());
        // Null for a key that is bound but not drawn, such as a joystick button; showBindingOf()
        // then clears the note.
        current_ = drawnKey(core::console::nameOfKey(key));
        choose(key);
        showBindingOf(current_);
    });
    // Enter or a double click on a row.
    connect(table, &QAbstractItemView::activated, this, &KeysWindow::edit);
}

// Makes `key` the one the buttons act on and brings the list to its row. Setting the current index
// runs the list's handler, which calls choose() again; that inner call finds the row already
// current and goes no further.
void KeysWindow::choose(std::optional<core::console::Key> key)
{
    chosen_ = key;
    showChosen();
    const int row = key ? list_->rowOf(*key) : -1;
    // A row that is already current is left alone, so moving down the second column with the
    // arrows does not throw the cursor back to the first.
    const QModelIndex current = ui->bindList->currentIndex();
    if (row < 0) {
        ui->bindList->clearSelection();
    } else if (!current.isValid() || sortedList_->mapToSource(current).row() != row) {
        const QModelIndex shown = sortedList_->mapFromSource(list_->index(row, BindListModel::KeyColumn));
        ui->bindList->setCurrentIndex(shown);
        ui->bindList->scrollTo(shown);
    }
}

void KeysWindow::showChosen()
{
    const auto bound = chosen_ ? bindings_.find(*chosen_) : bindings_.end();
    ui->unbindButton->setEnabled(bound != bindings_.end());
    // Cleared first, so that a key refused below cannot leave the previous key's bind open to
    // Edit.
    editable_.reset();
    QString why;
    if (bound == bindings_.end()) {
        why = tr("Choose a bound key to edit its bind.");
    } else {
        const core::BindReading reading = core::readBind(core::console::nameOfKey(bound->first), bound->second);
        if (reading.unshown)
            why = whyNotEditable(reading);
        // The box's own filter is the last word on what it keeps.
        else if (core::kKindTable[*reading.selection.kind].takesMessage())
            GameInput::bytesOf(GameInput::Box::Message, platform::fromGameText(reading.selection.message), &why);
        // No reason against it means it can be edited. The empty text also wipes the tooltip of
        // the key before.
        if (why.isEmpty())
            editable_ = reading.selection;
    }
    ui->editButton->setEnabled(editable_.has_value());
    ui->editButton->setToolTip(why);
    ui->editButton->setAccessibleDescription(why);
}

void KeysWindow::edit()
{
    // Enter or a double click in the list arrives here even while the button is off, so editable_
    // has to decide.
    if (editable_)
        emit editRequested(*editable_);
}

void KeysWindow::showWindow()
{
    showBuilt([this] {
        // The layout may have changed since the window was last shown.
        showKeyboardLabels(&platform::keyboardLabel);
        // Follows the labels, because showLayoutLabel() shows a key again with the commands it
        // already had.
        readBindings();
    });
}

void KeysWindow::showKeyboardLabels(const std::function<QString(core::console::KeyPlace)>& labelAt)
{
    for (KeyButton* key : keys_) {
        const std::optional<core::console::Key> number = core::console::keyNamed(key->gameName());
        const std::optional<core::console::KeyPlace> place =
            number ? core::console::placeOfGameKey(*number) : std::nullopt;
        // A key without a place gets an empty text, and so shows no label whatever labelNote()
        // answers.
        const QString label = place ? labelAt(*place) : QString();
        // Only a key that types another character than the game names it by.
        const bool differs = !core::console::labelNote(label.toStdString(), key->gameName()).empty();
        // Capitals match the captions of the letter keys. The empty text removes a label left from
        // an earlier layout.
        key->showLayoutLabel(differs ? label.toUpper() : QString());
    }
}

// A key pressed on "Press a key…": chosen as a click on its picture chooses it.
void KeysWindow::choosePressedKey(const QString& gameName, const QString& labelNote)
{
    ui->pressNote->setText(labelNote);
    if (KeyButton* pressed = drawnKey(gameName.toStdString())) {
        current_ = pressed;
        // The FocusIn this raises reaches eventFilter(), which calls choose() and so updates the
        // list and the buttons. A key that already has the focus raises none, hence the direct
        // call below.
        pressed->setFocus(Qt::OtherFocusReason);
        showBindingOf(pressed);
    }
    // Emitted for a key that is not drawn as well.
    emit keyChosen(gameName);
}

KeyButton* KeysWindow::drawnKey(const std::string& name) const
{
    // Null when no such key is drawn. Shift, Ctrl and Alt each have two buttons of one name, of
    // which one is returned.
    return ui->keyboard->findChild<KeyButton*>(keyObjectName(name), Qt::FindDirectChildrenOnly);
}

void KeysWindow::readBindings()
{
    // With an empty addrs or a failed read the text is empty, and everything below is refreshed
    // from that rather than left at the previous binds.
    const std::string text =
        (targets_.addrs.empty() ? std::nullopt : core::console::readConfigHead(targets_.addrs)).value_or(std::string());
    bindings_ = core::bindingsIn(text);
    playerName_ = core::console::settingValue(text, "name").value_or(std::string(core::kDefaultPlayerName));
    // Has to precede choose() below, which looks for the chosen key's row in the refilled list.
    list_->setBinds(bindings_, playerName_);
    if (list_->hasRadioCalls())
        readRadioCalls();

    std::set<core::console::Key> drawn;
    for (KeyButton* key : keys_) {
        const std::optional<core::console::Key> number = core::console::keyNamed(key->gameName());
        // Compared by number, so the two Shift keys count as one entry.
        if (number)
            drawn.insert(*number);
        const auto bound = number ? bindings_.find(*number) : bindings_.end();
        key->showCommands(bound == bindings_.end() ? QStringList() : commandsShown(bound->second));
    }
    // What is bound but not drawn (joystick, AUX, keys by number) is named below.
    QStringList others;
    // Name and command go into a single arg() call, which leaves a "%1" inside a command as it is.
    for (const auto& [number, command] : bindings_)
        if (!drawn.count(number))
            others << QStringLiteral("%1: %2").arg(platform::fromGameText(core::console::nameOfKey(number)),
                                                   platform::fromGameText(command));
    QStringList notes;
    // Binds past a NUL byte are not drawn: the game never reads them either.
    if (const std::size_t nul = text.find('\0'); nul != std::string::npos)
        notes << tr("Line %1 holds a NUL byte: the game stops reading the file there, so nothing after it is bound.")
                     .arg(lineOf(text, nul));
    if (!others.isEmpty())
        notes << tr("Also bound: %1").arg(others.join(QLatin1String("; ")));
    // Without notes this is empty and clears what the last read left.
    ui->otherBindsNote->setText(notes.join(QLatin1Char('\n')));
    // A key number outlives the refill where a row would not. Choosing it again settles its row
    // and both buttons by the new binds.
    choose(chosen_);
    // Needs the showCommands() calls above, as the note repeats the button's description. A key
    // that was only hovered over gives way to the current one.
    showBindingOf(current_);
    watchFirstTarget();
}

void KeysWindow::watchFirstTarget()
{
    // A file replaced by renaming (as the game and this program write) is
    // watched anew each time it is read.
    if (!watcher_.files().isEmpty())
        watcher_.removePaths(watcher_.files());
    // addPath() fails when the file does not exist; nothing is watched then until readBindings()
    // runs again.
    if (!targets_.addrs.empty())
        watcher_.addPath(platform::fromNativePath(targets_.addrs));
}

void KeysWindow::showBindingOf(KeyButton* key)
{
    shown_ = key;
    // Hidden first, so that each early return below leaves no preview of an earlier key.
    ui->keyPreview->hide();
    if (!key) {
        ui->bindingNote->clear();
        return;
    }
    ui->bindingNote->setText(
        QStringLiteral("%1 (%2): %3")
            .arg(key->text(), QString::fromStdString(key->gameName()), key->accessibleDescription()));
    const std::optional<core::console::Key> number = core::console::keyNamed(key->gameName());
    const auto bound = number ? bindings_.find(*number) : bindings_.end();
    if (bound == bindings_.end())
        return;
    const core::BindReading reading = core::readBind(key->gameName(), bound->second);
    // Only the kind is asked for, not unshown: a bind that Edit refuses is still previewed when
    // its kind could be read.
    if (!reading.selection.kind)
        return;
    const core::Delivery delivery = core::kKindTable[*reading.selection.kind].delivery;
    if (delivery != core::Delivery::Sound) {
        ui->keyPreview->showMessage(delivery, playerName_, platform::fromGameText(reading.selection.message));
        ui->keyPreview->show();
    } else if (!reading.radioCall.empty()) {
        showRadioCall(reading.radioCall);
    }
}

void KeysWindow::readRadioCalls()
{
    // Read on first need, in the background; shown when the read ends. Calls
    // the main window had read already are shown now.
    radioCalls_.readFor(targets_.addrs);
    if (radioCalls_.calls())
        list_->setRadioCalls(*radioCalls_.calls());
}

void KeysWindow::showRadioCall(const std::string& call)
{
    readRadioCalls();
    const std::optional<core::RadioCallsRead>& read = radioCalls_.calls();
    // While the calls are still being read, the handler of `read` in the constructor leads back
    // here later. After a read with a problem the preview stays hidden.
    if (!read || read->problem)
        return;
    // Null when there are no texts for this call; the preview then gets an empty list.
    const std::vector<std::string>* texts = read->calls.textsOf(call);
    ui->keyPreview->showRadioCall(playerName_, texts ? *texts : std::vector<std::string>());
    ui->keyPreview->show();
}

bool KeysWindow::eventFilter(QObject* watched, QEvent* event)
{
    auto* key = qobject_cast<KeyButton*>(watched);
    if (key && (event->type() == QEvent::Enter || event->type() == QEvent::FocusIn)) {
        // Hovering only describes a key, while focus also chooses it, so crossing the keyboard
        // with the mouse does not change what Edit and Unbind act on.
        if (event->type() == QEvent::FocusIn) {
            current_ = key;
            choose(core::console::keyNamed(key->gameName()));
        }
        showBindingOf(key);
    }
    // Handed on, since answering true here would keep the event from the button itself.
    return SecondaryWindow::eventFilter(watched, event);
}

void KeysWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    // Arrows come up to the window because KeyButton ignores them. With the focus on another
    // widget the cast gives null and the base class gets the key.
    auto* from = qobject_cast<KeyButton*>(focusWidget());
    const int pressed = event->key();
    if (from
        && (pressed == Qt::Key_Left || pressed == Qt::Key_Right || pressed == Qt::Key_Up || pressed == Qt::Key_Down)) {
        moveFocus(from, pressed);
        return;
    }
    SecondaryWindow::keyPressEvent(event);
}

// To the nearest key that way: first the keys that stand in line with this
// one (overlapping it across the move), nearest first, then the others.
void KeysWindow::moveFocus(KeyButton* from, int direction)
{
    const bool sideways = direction == Qt::Key_Left || direction == Qt::Key_Right;
    const bool backwards = direction == Qt::Key_Left || direction == Qt::Key_Up;
    const QRect start = from->geometry();
    KeyButton* best = nullptr;
    // The worst rank there is, so the first key that lies the right way replaces it.
    std::tuple<bool, int, int> bestRank{true, std::numeric_limits<int>::max(), std::numeric_limits<int>::max()};
    for (KeyButton* key : keys_) {
        const QRect to = key->geometry();
        const QPoint offset = to.center() - start.center();
        // Positive means ahead, whichever way the move goes. Zero drops the keys level with this
        // one: Down from Q never considers W.
        const int along = (sideways ? offset.x() : offset.y()) * (backwards ? -1 : 1);
        if (key == from || along <= 0)
            continue;
        // QRect's right() and bottom() are the last pixels inside, so keys that merely touch at an
        // edge do not count as in line.
        const bool inLine = sideways ? to.top() <= start.bottom() && to.bottom() >= start.top()
                                     : to.left() <= start.right() && to.right() >= start.left();
        // Compared from left to right, and false sorts before true. Down from Space, Mouse 2 to
        // Mouse 6 are in line and 48 pixels away; Mouse 4 wins with 16 to the side. Right from
        // Pause nothing is in line, and Num wins with 40 ahead and 40 to the side.
        const std::tuple<bool, int, int> rank{!inLine, along, std::abs(sideways ? offset.y() : offset.x())};
        if (rank < bestRank) {
            bestRank = rank;
            best = key;
        }
    }
    // Left from Esc finds no key, and the focus stays. Otherwise eventFilter() sees the FocusIn
    // and chooses the new key.
    if (best)
        best->setFocus(Qt::TabFocusReason);
}

} // namespace ui
