#pragma once

#include <QString>
#include <QValidator>

#include <functional>
#include <optional>

// Keeps a one-line box to one line: a pasted CR or LF is dropped, as is any
// character the box's owner refuses, while the rest of the text goes in;
// typing such a character changes nothing. The owner may also write a
// character in other letters. A box with a length limit is filtered first
// and cut after, so a paste full of refused characters keeps as much as fits;
// what does not fit is cut from the end of what was just put in.
class SingleLineValidator final : public QValidator {
    Q_OBJECT

public:
    // What `c` becomes in the box: itself, other characters, or nothing when
    // it is refused.
    using Spelling = std::function<std::optional<QString>(QChar c)>;

    // With no spelling, every character but the line breaks goes in as it
    // is. A `maxLength` of 0 sets no limit.
    explicit SingleLineValidator(QObject* parent, Spelling spelling = {}, int maxLength = 0);

    State validate(QString& input, int& position) const override;

    // What one edit lost or changed.
    struct Edit {
        std::optional<QChar> firstRefused;
        std::optional<QChar> firstRespelled;
        QString respelledAs; // what firstRespelled became
        bool cut = false;    // past the limit, and cut to it
    };

signals:
    // An edit lost or changed characters, or was cut.
    void edited(const SingleLineValidator::Edit& edit) const;

private:
    std::optional<QString> spell(QChar c) const;

    Spelling spelling_;
    int maxLength_;
};
