#pragma once

#include "ui/services/services.h"

#include <QList>
#include <QPointer>
#include <QWidget>
#include <QString>
#include <QStringList>

#include <deque>
#include <string>
#include <vector>

// Test doubles for the system interfaces: answered in advance, recording
// what the player would have seen.

struct ShownMessage {
    QPointer<QWidget> parent; // the window it was asked from
    QString title;
    QString text;
    desktop::MessageBoxes::Buttons buttons;
};

class ScriptedMessageBoxes final : public desktop::MessageBoxes {
public:
    // Answers given in order; once they run out, Ok boxes answer Ok and
    // questions answer No, so a test that forgot one writes nothing.
    void answer(Answer next) { answers_.push_back(next); }

    Answer show(QWidget* parent, const QString& title, const QString& text, Buttons buttons) override
    {
        shown.append({parent, title, text, buttons});
        if (!answers_.empty()) {
            const Answer next = answers_.front();
            answers_.pop_front();
            return next;
        }
        return buttons == Buttons::Ok ? Answer::Ok : Answer::No;
    }

    QList<ShownMessage> shown;

private:
    std::deque<Answer> answers_;
};

class ScriptedFileDialogs final : public desktop::FileDialogs {
public:
    void answer(const QString& path) { answers_.push_back(path); }

    QString openFileName(QWidget*, const QString& startFolder) override
    {
        ++opened;
        startFolders << startFolder;
        if (answers_.empty())
            return QString();
        const QString next = answers_.front();
        answers_.pop_front();
        return next;
    }

    int opened = 0;
    QStringList startFolders;

private:
    std::deque<QString> answers_;
};

class RecordingLauncher final : public desktop::ProgramLauncher {
public:
    struct Start {
        QString program;
        WindowState state;
    };

    bool startDetached(const QString& program, WindowState state) override
    {
        started.append({program, state});
        return succeeds;
    }

    bool succeeds = true;
    QList<Start> started;
};

class RecordingExit final : public desktop::ProcessExit {
public:
    void exitNow() override { ++calls; }
    int calls = 0;
};

// A process list that holds the names it is given, and no others.
class ListedProcesses final : public core::ProcessList {
public:
    bool anyProcessNamed(const NameTest& matches) const override
    {
        for (const std::string& name : names)
            if (matches(name))
                return true;
        return false;
    }

    std::vector<std::string> names;
};

// All the doubles, installed for the lifetime of the object. No game runs
// unless a test lists one.
struct FakeServices {
    ScriptedMessageBoxes messages;
    ScriptedFileDialogs files;
    RecordingLauncher launcher;
    RecordingExit exit;
    ListedProcesses processes;
    desktop::ScopedServices installed{desktop::Services{&messages, &files, &launcher, &exit, &processes}};
};
