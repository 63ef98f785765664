#pragma once

#include "core/composer/append_bind.h"
#include "core/composer/bind_composer.h"
#include "core/composer/player_name.h"
#include "core/settings/target_list.h"
#include "ui/mainwindow/current_binding.h"

#include <QMainWindow>
#include <QStringList>
#include <QtGlobal>

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLineEdit;
class QRadioButton;
class RadioCallsReader;

namespace Ui {
class quillet;
}

// The main window: the bind composer, its menus, and the ways out of the
// program. It appends binds to the targets it is given; what lies beyond the
// window (the start-up load, the other windows, the copies made on leaving)
// it asks for through its signals.
class quillet final : public QMainWindow {
    Q_OBJECT

public:
    // `firstTargetHeldContentAtStart`: see core::synchroniseTargets; the
    // Exit question names the files leaving would replace.
    quillet(const core::TargetList& targets, const bool& firstTargetHeldContentAtStart);
    ~quillet() override;

    // Chooses the key the game binds as `gameName` for the next bind: its
    // option when it has one, else Other with the name in the box.
    void chooseKey(const QString& gameName);
    // Appends "unbind KEY" as Create Bind appends a bind: asked first, and
    // undone by Undo.
    void unbindKey(const QString& gameName);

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
    // The choices as the game would take them; nothing, and `why`, while a
    // box holds a character that cannot go into a bind.
    std::optional<core::Selection> selectionInBoxes(QString* why) const;
    // What the note says of the bind as chosen now.
    KeyNoteWords noteWordsNow() const;
    // Shows the note for the choices now, after `outcome` of the last Create Bind.
    void showNote(const QString& outcome = QString());
    void createBind();
    void focusAreaToMend(core::BindGap gap);
    void appendToTargets(const std::string& line);
    void askAndAppend(const std::string& line, const QStringList& warnings);
    void undoLastBind();
    void offerUndo();
    void connectChoicesToTheNote();
    void exitAfterAsking();
    void leaveOnce();

    const core::TargetList& targets_;
    const bool& firstTargetHeldContentAtStart_;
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
    RadioCallsReader* radioCalls_ = nullptr; // made when VSay_Team is first chosen
    bool left_ = false;
};
