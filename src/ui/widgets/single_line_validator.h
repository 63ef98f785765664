#pragma once

#include <QValidator>

#include <functional>

// Keeps a one-line box to one line: a pasted CR or LF is dropped, as is any
// character the box's owner does not accept, while the rest of the text goes
// in. Typing such a character changes nothing.
class SingleLineValidator final : public QValidator {
    Q_OBJECT

public:
    using CharacterTest = std::function<bool(QChar)>;

    // With no test, every character but the line breaks is accepted.
    explicit SingleLineValidator(QObject* parent, CharacterTest accepts = {});

    State validate(QString& input, int& position) const override;

signals:
    // An edit lost characters; `first` is the first of them.
    void refused(QChar first) const;

private:
    bool accepts(QChar c) const;

    CharacterTest accepts_;
};
