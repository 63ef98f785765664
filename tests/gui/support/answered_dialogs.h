#pragma once

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QString>

#include <deque>

// Answers the program's real message boxes and open-file dialogs as each is
// shown, with answers given in advance, and records what the player saw.
// Once the answers run out a box answers Ok, or No to a question, and a
// dialog is cancelled, so a test that forgot one writes nothing.

struct ShownMessage {
    // OK alone, or Yes and No with Yes or with No the default.
    enum class Buttons { Ok, YesNo, YesNoDefaultNo, Other };

    QPointer<QWidget> parent; // the window it belongs to
    QString title;
    QString text;
    Buttons buttons;
    bool hasIcon;
};

struct ShownFileDialog {
    QPointer<QWidget> parent;
    QString folder; // where it opened, in the system's separators
    bool showsHidden;
};

class AnsweredDialogs final : public QObject {
public:
    AnsweredDialogs() { QCoreApplication::instance()->installEventFilter(this); }
    ~AnsweredDialogs() override { QCoreApplication::instance()->removeEventFilter(this); }
    AnsweredDialogs(const AnsweredDialogs&) = delete;
    AnsweredDialogs& operator=(const AnsweredDialogs&) = delete;

    // The next box's answer. Each box takes the next one; a box without that
    // button answers as if none was given.
    void answer(QMessageBox::StandardButton next) { answers_.push_back(next); }
    // The file the next open-file dialog chooses (it must exist); an empty
    // name cancels the dialog.
    void choose(const QString& file) { files_.push_back(file); }

    QList<ShownMessage> shown;
    QList<ShownFileDialog> fileDialogs;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A box is shown before it waits: the answer is queued for its loop.
        if (event->type() != QEvent::Show || watched->property(kAnswered).toBool())
            return false;
        if (auto* box = qobject_cast<QMessageBox*>(watched))
            answerBox(box);
        else if (auto* dialog = qobject_cast<QFileDialog*>(watched))
            answerDialog(dialog);
        return false;
    }

private:
    static constexpr char kAnswered[] = "answeredByTest";

    void answerBox(QMessageBox* box)
    {
        box->setProperty(kAnswered, true);
        shown.append({box->parentWidget(), box->windowTitle(), box->text(), buttonsOf(*box),
                      box->icon() != QMessageBox::NoIcon});
        QMessageBox::StandardButton choice = box->button(QMessageBox::No) ? QMessageBox::No : QMessageBox::Ok;
        if (!answers_.empty()) {
            if (box->button(answers_.front()))
                choice = answers_.front();
            answers_.pop_front();
        }
        QMetaObject::invokeMethod(
            box,
            [box, choice] {
                box->button(choice)->click();
                // The window the box belonged to is active again, as a window
                // manager makes it; the offscreen platform has none.
                QWidget* owner = box->parentWidget();
                if (owner && owner->isVisible())
                    owner->activateWindow();
            },
            Qt::QueuedConnection);
    }

    static ShownMessage::Buttons buttonsOf(const QMessageBox& box)
    {
        using Buttons = ShownMessage::Buttons;
        if (box.standardButtons() == QMessageBox::Ok)
            return Buttons::Ok;
        if (box.standardButtons() != (QMessageBox::Yes | QMessageBox::No))
            return Buttons::Other;
        const QMessageBox::StandardButton byDefault = box.standardButton(box.defaultButton());
        return byDefault == QMessageBox::Yes  ? Buttons::YesNo
               : byDefault == QMessageBox::No ? Buttons::YesNoDefaultNo
                                              : Buttons::Other;
    }

    void answerDialog(QFileDialog* dialog)
    {
        dialog->setProperty(kAnswered, true);
        fileDialogs.append({dialog->parentWidget(), QDir::toNativeSeparators(dialog->directory().absolutePath()),
                            dialog->filter().testFlag(QDir::Hidden)});
        QString file;
        if (!files_.empty()) {
            file = files_.front();
            files_.pop_front();
        }
        QMetaObject::invokeMethod(
            dialog,
            [dialog, file] {
                if (file.isEmpty()) {
                    dialog->reject();
                    return;
                }
                dialog->selectFile(file);
                static_cast<QDialog*>(dialog)->accept(); // QFileDialog hides it; it checks the file
            },
            Qt::QueuedConnection);
    }

    std::deque<QMessageBox::StandardButton> answers_;
    std::deque<QString> files_;
};
