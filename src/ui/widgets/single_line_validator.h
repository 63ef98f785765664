#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QValidator>

#include <functional>
#include <optional>

namespace ui {

// Keeps a one-line box to one line: a pasted line break (CR, LF or both) or
// tab is dropped or, in a box of words, becomes one blank, so the words on
// either side never run together. Any character the box's owner refuses is dropped while the rest of the
// text goes in; typing such a character changes nothing. The owner may also write a
// character in other letters. A box with a length limit is filtered first
// and cut after, so a paste full of refused characters keeps as much as fits;
// what does not fit is cut from the end of what was just put in.
class SingleLineValidator final : public QValidator {
    Q_OBJECT

public:
    // What `c` becomes in the box: itself, other characters, or nothing when
    // it is refused.
    using Spelling = std::function<std::optional<QString>(QChar c)>;

    enum class Breaks { Dropped, Blanks };

    // With no spelling, every character but the line breaks goes in as it
    // is. A `maxLength` of 0 sets no limit.
    explicit SingleLineValidator(QObject* parent, Spelling spelling = {}, int maxLength = 0,
                                 Breaks breaks = Breaks::Dropped);

    State validate(QString& input, int& position) const override;

    // What one edit lost or changed: each character refused or written
    // otherwise once, in the order met.
    struct Edit {
        QList<QChar> refused;
        QList<QChar> respelled;
        QStringList respelledAs; // what each of `respelled` became
        bool blanked = false;    // a line break or tab became a blank or was dropped
        bool cut = false;        // past the limit, and cut to it
    };

signals:
    // An edit lost or changed characters, or was cut.
    void edited(const SingleLineValidator::Edit& edit) const;

private:
    std::optional<QString> spell(QChar c) const;

    Spelling spelling_;
    int maxLength_;
    Breaks breaks_;
};

} // namespace ui
