#pragma once

#include "core/composer/vocabulary.h"

#include <QColor>
#include <QString>
#include <QWidget>

#include <string>
#include <vector>

// One line that shows what the game will show for the message: for a chat
// kind the chat line, the player's name first, coloured by the colour codes,
// with the live values of chat tokens as named placeholders; for Name the
// name the player takes. What the game cuts off or never reads is struck
// through and dimmed. It stands on a dark background like the chat's; a line
// longer than the widget keeps its end in view, where the player is adding
// to it.
class GameChatPreview : public QWidget {
    Q_OBJECT

public:
    struct Piece {
        QString text;
        QColor colour;
        bool placeholder = false;
        bool lost = false;
    };

    explicit GameChatPreview(QWidget* parent = nullptr);

    // What the line shows now: a lead in words of this program, then the
    // game's pieces.
    const QString& lead() const { return lead_; }
    const std::vector<Piece>& pieces() const { return pieces_; }

    // Shows what `message` becomes for a bind whose tail is `tail`, said by
    // a player named `playerName` (the game's bytes).
    void showMessage(core::Tail tail, const std::string& playerName, const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont fontOf(const Piece& piece) const;
    int widthOf(const Piece& piece) const;

    QString lead_;
    std::vector<Piece> pieces_;
};
