#pragma once

#include "core/composer/bind_composer.h"
#include "core/files/file_error.h"
#include "core/game/radio_calls.h"
#include "core/settings/target_check.h"
#include "core/settings/target_files.h"
#include "core/settings/target_list.h"

#include <QString>

#include <optional>
#include <string>
#include <vector>

class QWidget;

namespace ui::player {

// A notice with an OK button, titled as every message box of the program.
void tell(QWidget* parent, const QString& text);

// A Yes/No question; true only for Yes. Yes is the default button unless
// `noByDefault`.
bool ask(QWidget* parent, const QString& question, bool noByDefault = false);

// One line per failure, "path: reason", for a message to the player.
QString failureList(const core::FileErrors& failures);

// What the player is told when something did not work: what happened, in
// plain words naming the files, and what to do about it.

// Create Bind refused to compose: what to choose or mend first, naming the
// window's numbered area.
QString bindGapMessage(core::BindGap gap);

// A bind that did not reach every configuration file named in `targets`.
QString bindNotAddedMessage(const core::TargetList& targets, const core::FileErrors& failures);

// Undo could not take the bind back from these files, which keep it.
QString bindNotTakenBackMessage(const core::FileErrors& failures);

// The question before an append: the files the line goes to (how many, and
// their paths when three or fewer).
QString appendFilesParagraph(const std::vector<core::TargetFile>& files);

// File > Exit: "Are you sure you want to exit?", then the files leaving
// would replace with a copy of `first`, when there are any.
QString exitQuestion(const std::string& first, const std::vector<std::string>& replaced);

// Leaving: the first file `first` could not be copied over the others. Ends
// with where the copies replaced files are kept, `backupFolder`, when known.
QString copiesNotMadeMessage(const std::string& first, const core::FileErrors& failures,
                             const std::optional<std::string>& backupFolder);

// File > High contrast: the choice could not be written to its file; the
// look stays for this run.
QString lookNotSavedMessage(const core::FileError& failure);

// File > Backups…: whether to put back the copy of `target` made `when`.
QString restoreQuestion(const std::string& target, const QString& when);

// The copy made `when` is back in `target`; `keptCopy` when what the file
// held was kept as a copy first.
QString backupRestoredMessage(const std::string& target, const QString& when, bool keptCopy);

// A copy could not be put back; the file was left as it was.
QString backupNotRestoredMessage(const core::FileError& failure);

// The system's file manager did not open the backups folder.
QString folderNotOpenedMessage(const std::string& folder);

// The setup window's Continue refuses names that are not full paths: which
// boxes, and what to do. `texts` are the boxes' names.
QString targetsRefusedMessage(const core::TargetCheck& check, const core::TargetList::Texts& texts);

// The setup window's Continue found names that may not be what the player
// meant: a question whether to store the list anyway.
QString unusableTargetsQuestion(const core::TargetCheck& check, const core::TargetList::Texts& texts);

// The setup window's Continue could not save the list.
QString listNotSavedMessage(const core::FileError& failure);

// Start-up left out these lines of the saved list, which are not full paths.
QString linesLeftOutMessage(const std::vector<core::LeftOutLine>& leftOut);

// Start-up could not read the saved list.
QString listNotReadMessage(const core::FileError& failure);

// The list is saved, but the new copy of the program did not start.
QString restartFailedMessage(const QString& program);

// About's System Info found no program to start, or could not start it.
QString sysInfoUnavailableMessage();

// The game's radio calls could not be read: why, naming the file or folder.
QString radioCallsNotReadMessage(const core::RadioCallsProblem& problem);

} // namespace ui::player
