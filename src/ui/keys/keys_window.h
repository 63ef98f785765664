#pragma once

#include "core/composer/bind_composer.h"
#include "core/console/key_names.h"
#include "core/console/key_places.h"
#include "core/settings/target_list.h"
#include "ui/widgets/secondary_window.h"

#include <QButtonGroup>
#include <QFileSystemWatcher>
#include <QWidget>

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QSortFilterProxyModel;

namespace Ui {
class KeysWindow;
}

namespace ui {

class BindListModel;
class KeyButton;
class RadioCallsReader;

// The Keys window: a keyboard and the mouse drawn with what each key does in
// the first target, read as the game reads it. Bound keys are lit; bound
// names the picture does not draw are listed under it. Pointing at a key or
// giving it the focus shows its bind: a chat bind as the chat line, a radio
// call as the line the team sees (read from the game's files when first
// needed); clicking it (or Space or Enter) chooses
// it for the next bind; Unbind asks for its bind to be taken off, and Edit
// for it to be shown in the main window's areas. Under the picture, a list
// of the binds that say something; choosing a row chooses its key, and
// Enter or a double click edits it. The picture and the list follow the
// file: when it is read again, and when it changes on disk.
class KeysWindow final : public SecondaryWindow<QWidget> {
    Q_OBJECT

public:
    // `radioCalls` is the program's one reader of the game's radio calls.
    KeysWindow(const core::TargetList& targets, RadioCallsReader& radioCalls);
    ~KeysWindow() override;

    // Builds the window on first use, reads the first target, and brings it
    // to the front.
    void showWindow();

    // Reads the first target again (after a bind was added or taken back,
    // or the list of targets changed).
    void readBindings();

    // Labels each key the player's layout prints otherwise than its caption
    // with that label; `labelAt` gives the layout's label at a place (empty
    // where it cannot tell). Done with the system's layout on every show.
    void showKeyboardLabels(const std::function<QString(core::console::KeyPlace)>& labelAt);

signals:
    // A key was chosen; `gameName` is the name a bind takes for it.
    void keyChosen(const QString& gameName);
    // Unbind was pressed on a bound key.
    void unbindRequested(const QString& gameName);
    // Edit was pressed on a key whose bind the main window can show as
    // `selection`.
    void editRequested(const core::Selection& selection);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildKeyboard();
    void choosePressedKey(const QString& gameName, const QString& labelNote);
    void buildList();
    // Makes `key` the key Unbind and Edit act on, and its row the list's.
    void choose(std::optional<core::console::Key> key);
    void showChosen();
    void edit();
    // The drawn key the game names `name`; null for a key not drawn.
    KeyButton* drawnKey(const std::string& name) const;
    void showBindingOf(KeyButton* key);
    void readRadioCalls();
    void showRadioCall(const std::string& call);
    void moveFocus(KeyButton* from, int key);
    void watchFirstTarget();

    const core::TargetList& targets_;
    std::unique_ptr<Ui::KeysWindow> ui;
    std::vector<KeyButton*> keys_;
    QButtonGroup keyGroup_;
    std::map<core::console::Key, std::string> bindings_; // every bound key's command, the game's bytes
    KeyButton* current_ = nullptr;
    std::optional<core::console::Key> chosen_; // drawn or not
    std::optional<core::Selection> editable_;  // the chosen bind, when the main window can show it
    BindListModel* list_ = nullptr;
    QSortFilterProxyModel* sortedList_ = nullptr;
    std::string playerName_;
    KeyButton* shown_ = nullptr;   // the key whose bind is shown
    RadioCallsReader& radioCalls_; // asked to read when a radio bind is first listed
    QFileSystemWatcher watcher_;
};

} // namespace ui
