#pragma once

#include "core/composer/chat_preview.h"
#include "core/composer/vocabulary.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

class QToolButton;

namespace ui {

// One line that shows what the game will show for the message: for a chat
// kind the chat line as every player sees it, the player's name first as the
// server cleans it, coloured by the colour codes, with the live values of
// chat tokens as named placeholders; for Name the name the player takes; for
// a radio call the line the team sees. Say is shown as in a game without
// teams; team lines as in a team game, in the team a small button at the
// line's right end picks (red or blue, for every preview of the window, kept
// while the window lives). What the game cuts off or never reads is struck
// through and dimmed. It stands on a dark background like the chat's; a line
// longer than the widget keeps its end in view, where the player is adding to
// it. A screen reader reads the whole line as the widget's accessible name.
class GameChatPreview : public QWidget {
    Q_OBJECT

public:
    struct Piece {
        QString text;
        QColor colour;
        bool placeholder = false;
        bool lost = false;
        bool ours = false; // words of this program between the game's pieces
    };

    explicit GameChatPreview(QWidget* parent = nullptr);

    // What the line shows now: a lead in words of this program, then the
    // game's pieces.
    const QString& lead() const { return lead_; }
    const std::vector<Piece>& pieces() const { return pieces_; }

    // The colours the line is drawn in, in the window's look: the ground,
    // the lead's and a piece's.
    QColor ground() const;
    QColor leadInk() const;
    QColor inkOf(const Piece& piece) const;

    // The team team lines are shown in: red or blue.
    core::Side team() const { return team_; }

    // The button that picks the team, for the window's tab order.
    QWidget* teamButton() const;

    // Shows what `message` becomes for a bind of that delivery, said by
    // a player whose name setting is `playerName` (the game's bytes).
    void showMessage(core::Delivery delivery, const std::string& playerName, const QString& message);

    // Shows the line the team sees when a player whose name setting is
    // `playerName` makes a radio call with `texts` (the voice file's texts,
    // the game's bytes; the game picks one each time): the first text, and
    // how many others there are. No texts: the game says nothing.
    void showRadioCall(const std::string& playerName, const std::vector<std::string>& texts);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // What was last asked for, drawn again when the team changes.
    struct Shown {
        bool radio = false;
        core::Delivery delivery = core::Delivery::Chat;
        std::string playerName;
        QString message;
        std::vector<std::string> texts;
    };

    void build();
    void buildMessage();
    void buildRadioCall();
    void addRuns(const std::vector<core::ChatRun>& runs);
    void switchTeam();
    void showTeam();
    void placeTeamButton();
    int lineWidth() const;
    QFont fontOf(const Piece& piece) const;
    int widthOf(const Piece& piece) const;

    Shown shown_;
    core::Side team_ = core::Side::RedTeam;
    QToolButton* teamButton_;
    QString lead_;
    std::vector<Piece> pieces_;
};

} // namespace ui
