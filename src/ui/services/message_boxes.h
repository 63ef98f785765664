#pragma once

#include <QString>

class QWidget;

namespace desktop {

// Every message box of the program goes through here, so tests can answer
// them in advance and see what the player would have been shown.
class MessageBoxes {
public:
    // Yes/No with Yes or with No as the default button.
    enum class Buttons { Ok, YesNo, YesNoDefaultNo };
    enum class Answer { Ok, Yes, No };

    virtual ~MessageBoxes() = default;

    // No icon.
    virtual Answer show(QWidget* parent, const QString& title, const QString& text, Buttons buttons) = 0;
};

class QtMessageBoxes final : public MessageBoxes {
public:
    Answer show(QWidget* parent, const QString& title, const QString& text, Buttons buttons) override;
};

} // namespace desktop
