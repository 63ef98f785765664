#pragma once

#include <QAbstractButton>
#include <QStringList>

#include <string>

namespace ui {

// One key of the drawn keyboard: a button captioned as the key is, lit while
// the key is bound, ringed in white when it is one of the main window's key
// options, with the player's own label in its corner where the layout
// prints another. Screen readers hear its caption, and what the key does as its
// description. The arrow keys are left to the keyboard it sits in.
class KeyButton final : public QAbstractButton {
    Q_OBJECT

public:
    KeyButton(const QString& label, std::string gameName, bool listedOption, QWidget* parent);

    // Gives `keyboard` the keys' colours: its keys share its one palette, a
    // lit key drawing its face in the Light role, a free one in Button.
    static void colourKeyboard(QWidget& keyboard);

    const std::string& gameName() const { return gameName_; }
    bool bound() const { return bound_; }

    // What the key does now, command by command: none when it is free.
    void showCommands(const QStringList& commands);

    // What the player's keyboard prints on this key, where it differs from
    // the caption; empty to show none.
    void showLayoutLabel(const QString& label);
    const QString& layoutLabel() const { return layoutLabel_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::string gameName_;
    bool listedOption_;
    bool bound_ = false;
    QString layoutLabel_;
    QStringList commands_;
};

} // namespace ui
