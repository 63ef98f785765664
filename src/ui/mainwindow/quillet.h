#pragma once

#include "core/composer/append_bind.h"
#include "core/composer/bind_composer.h"
#include "core/composer/player_name.h"
#include "core/game/radio_calls.h"
#include "core/settings/target_list.h"
#include "ui/mainwindow/current_binding.h"

#include <QMainWindow>
#include <QStringList>
#include <QtGlobal>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class QLineEdit;
class QRadioButton;

namespace core {
class ProcessList;
}

namespace Ui {
class quillet;
}

namespace ui {

class RadioCallsReader;

// The main window: the bind composer, its menus, and the ways out of the
// program. It appends binds to the targets it is given; what lies beyond the
// window (the start-up load, the other windows, the copies made on leaving)
// it asks for through its signals.
class quillet final : public QMainWindow {
    Q_OBJECT

public:
    // `firstTargetHeldContentAtStart`: see core::synchroniseTargets; the
    // Exit question names the files leaving would replace. `processes` tells
    // whether the game runs as a bind is added; `radioCalls` is the program's
    // one reader of the game's radio calls; `exitNow` ends the process after
    // Exit, once the targets are synchronised.
    quillet(const core::TargetList& targets, const bool& firstTargetHeldContentAtStart,
            const core::ProcessList& processes, RadioCallsReader& radioCalls, std::function<void()> exitNow);
    ~quillet() override;

    // Chooses the key the game binds as `gameName` for the next bind: its
    // option when it has one, else Other with the name in the box.
    void chooseKey(const QString& gameName);
    // Shows a bind read back (core::readBind) in the window's areas for the
    // player to change: its kind, key, and sound or message as it stands.
    void editBind(const core::Selection& selection);
    // Appends "unbind KEY" as Create Bind appends a bind: asked first (from
    // `askingWindow`, the window the player pressed Unbind in), and undone by Undo.
    void unbindKey(const QString& gameName, QWidget* askingWindow);

    // The help icon clicked last (1 to 5); 0 before the first click.
    qint16 picnum = 0;

signals:
    // File > Options.
    void optionsRequested();
    // The About menu.
    void aboutRequested();
    // File > Keys, or the Keys button.
    void keysRequested();
    // File > Backups….
    void backupsRequested();
    // A bind was appended to the targets or taken back.
    void targetsWritten();
    // A help icon was clicked; `topic` is its number, as now in picnum.
    void helpRequested(int topic);
    // The player is leaving (File > Exit answered Yes, or the window closes):
    // the targets are to be synchronised now. Emitted once per window.
    void leaving();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void applyLook();
    void keepOutWhatTheGameRefuses();
    void decorateMessages();
    void showGroupOfKind();
    void showGamePreview();
    std::string playerName();
    void readRadioCalls();
    void showRadioCalls();
    void showRadioCallChoice();
    // The texts of the chosen sound's call in the player's game: nothing
    // while no sound is chosen or the calls are unread or unreadable; none
    // when the game has no such call.
    std::optional<std::vector<std::string>> chosenCallTexts() const;
    QStringList radioWarnings() const;
    // The tool tip of a sound option: what the team sees, as a male model's
    // call and, when it differs, as a female model's.
    QString radioCallTip(const core::RadioCalls& calls, std::string_view id) const;
    // Why a call with `texts` (null: the game has none) does nothing; empty
    // when it plays.
    static QString radioCallWarning(const std::vector<std::string>* texts, std::string_view id);
    // The choices as the game would take them; nothing, and `why`, while a
    // box holds a character that cannot go into a bind.
    std::optional<core::Selection> selectionInBoxes(QString* why) const;
    // Reads what the note tells of the files for the choice now: the
    // chosen key in the first target, and each target's size.
    void readTargetsForTheNote();
    // The line Create Bind would write now; nothing while a choice is missing.
    std::optional<std::string> lineNow() const;
    // What the bind chosen now does, as it follows "after this bind it only".
    QString newBindAction() const;
    // What the note says of the bind as chosen now, `line` when it is whole.
    KeyNoteWords noteWordsNow(const std::optional<std::string>& line) const;
    // Reads the files again and shows the line and the note for the choices
    // now, after `outcome` of the last Create Bind.
    void showNote(const QString& outcome = QString());
    // Shows the line and the note for the choices now, from the files as last read.
    void showChoice();
    void createBind();
    void focusAreaToMend(core::BindGap gap);
    void appendToTargets(const std::string& line, QWidget* askingWindow);
    // Asks, with what the key does now and the warnings of `words`, then appends.
    // The question and any failure belong to `askingWindow`, in front of it.
    void askAndAppend(const std::string& line, const KeyNoteWords& words, bool unbinds, QWidget* askingWindow);
    void undoLastBind();
    void offerUndo();
    void connectChoicesToTheNote();
    void connectPressKey();
    std::optional<int> keyChosenNow() const;
    void exitAfterAsking();
    void leaveOnce();

    const core::TargetList& targets_;
    const bool& firstTargetHeldContentAtStart_;
    const core::ProcessList& processes_;
    const std::function<void()> exitNow_;
    std::unique_ptr<Ui::quillet> ui;
    std::vector<QRadioButton*> keyOptions_;
    std::vector<QRadioButton*> kindOptions_;
    std::vector<QRadioButton*> soundOptions_;
    core::BindComposer composer_;
    core::PlayerNameReader playerNames_;
    // This run's appends, newest last, each with what every target got.
    struct Appended {
        std::string line;
        std::vector<core::AppendedBytes> written;
    };
    std::vector<Appended> appended_;
    RadioCallsReader& radioCalls_; // asked to read when VSay_Team is first chosen
    // What the files told when the choice last changed.
    std::optional<KeyFacts> keyFacts_;
    std::vector<TargetSize> targetSizes_;
    // What the last press on "Press a key…" has to tell (a label that differs,
    // a refusal), shown while the key chosen is the one it was said of.
    struct PressRemark {
        std::optional<int> key;
        QString text;
    };
    std::optional<PressRemark> pressRemark_;
    bool left_ = false;
};

} // namespace ui
