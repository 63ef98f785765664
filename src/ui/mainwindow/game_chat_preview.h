#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <vector>

// One line that shows the message as the game's chat draws it: coloured by
// its colour codes, with the live values of chat tokens as named
// placeholders, on a dark background like the chat's. A message longer than
// the line keeps its end in view, where the player is adding to it.
class GameChatPreview : public QWidget {
    Q_OBJECT

public:
    struct Piece {
        QString text;
        QColor colour;
        bool placeholder;
    };

    explicit GameChatPreview(QWidget* parent = nullptr);

    const std::vector<Piece>& pieces() const { return pieces_; }

public slots:
    void showMessage(const QString& message);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont fontOf(const Piece& piece) const;
    int widthOf(const Piece& piece) const;

    std::vector<Piece> pieces_;
};
