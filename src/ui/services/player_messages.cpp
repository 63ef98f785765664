/*
 * Builds the sentences the player reads and shows them in modal boxes. tell() and ask() open a box
 * through one shared helper and block until it is answered; the other exported functions only
 * return text, so the caller decides when it is shown and what follows from the answer. Failures,
 * checks and gaps reported by core come in as data and leave as translated text. Paths held as
 * std::string are converted from the file system's encoding on the way in, and slot indexes, which
 * count from 0, are shown counting from 1.
 */
#include "ui/services/player_messages.h"

#include "platform/ui/text_encoding.h"
#include "ui/services/app_info.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QStringList>

#include <algorithm>

namespace ui::player {

namespace {

// Every box of the program: titled with its name, no icon.
QMessageBox::StandardButton showBox(QWidget* parent, const QString& text, QMessageBox::StandardButtons buttons,
                                    QMessageBox::StandardButton defaultButton)
{
    // The box belongs to the window it was asked from, so the system keeps it
    // above that window: a box behind a window leaves the window looking frozen.
    QMessageBox box(QMessageBox::NoIcon, QString::fromLatin1(kApplicationTitle), text, buttons,
                    parent ? parent->window() : nullptr);
    // Enter presses this button, so the caller's choice decides what a hasty key press answers.
    box.setDefaultButton(defaultButton);
    // Shown and brought to the front before it waits: some window managers
    // (Wine's among them) leave a new box behind the active window.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    box.raise();
    box.activateWindow();
    // exec() waits in its own event loop until the box, already on screen, is answered. The cast
    // holds because the box has only standard buttons, whose values exec() returns as an int.
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

} // namespace

void tell(QWidget* parent, const QString& text) { showBox(parent, text, QMessageBox::Ok, QMessageBox::Ok); }

bool ask(QWidget* parent, const QString& question, bool noByDefault)
{
    // Closing the box with Escape or its title bar answers No.
    return showBox(parent, question, QMessageBox::Yes | QMessageBox::No,
                   noByDefault ? QMessageBox::No : QMessageBox::Yes)
           == QMessageBox::Yes;
}

// An empty list gives an empty string, and there is no line break after the last line, so callers
// can put the result at the end of a sentence of their own.
QString failureList(const core::FileErrors& failures)
{
    QStringList lines;
    // Path and reason go in with one arg() call, which fills both places in a single pass. With
    // two chained calls a path holding the characters "%2" would have the reason written into it.
    for (const core::FileError& failure : failures)
        lines << QStringLiteral("%1: %2").arg(platform::fromNativePath(failure.path),
                                              QString::fromStdString(failure.reason));
    return lines.join(QLatin1Char('\n'));
}

namespace {

// Every message's words go through tr(), as the windows' captions do.
struct Messages {
    // Free functions have no tr() of their own; this macro gives the struct a static one. The name
    // passed to it is the context under which translations are looked up, so changing it detaches
    // the existing ones.
    Q_DECLARE_TR_FUNCTIONS(Messages)
};

// A path as the player reads it, from the bytes the file system uses.
QString pathText(const std::string& path) { return platform::fromNativePath(path); }

// Reasons are decoded as UTF-8, unlike paths, which go through platform::fromNativePath.
QString reasonOf(const core::FileError& failure) { return QString::fromStdString(failure.reason); }

} // namespace

// Splits the failures by whether they concern the first file, since that one is copied over the
// others on leaving: a failure there matters for all of them, while a failure elsewhere may still
// mend itself. Call it only with at least one failure, or the text ends in an empty list.
QString bindNotAddedMessage(const core::TargetList& targets, const core::FileErrors& failures)
{
    // Paths are compared as exact strings, so a failure must carry the first file's path spelled
    // as it is in the targets. When that path is empty, a failure with an empty path matches it.
    const auto first = std::find_if(failures.begin(), failures.end(), [&targets](const core::FileError& failure) {
        return failure.path == targets.addrs;
    });
    // Holds every failure but the first file's, which gets a sentence of its own and must not be
    // listed twice.
    core::FileErrors others;
    std::copy_if(failures.begin(), failures.end(), std::back_inserter(others),
                 [&targets](const core::FileError& failure) { return failure.path != targets.addrs; });

    if (first == failures.end()) {
        // The copy made on leaving can still bring the bind to these files.
        return Messages::tr("Quillet added the bind to your first configuration file but could not add it to:\n%1\n\n"
                            "When you leave, Quillet copies your first file over these, which brings the bind to them "
                            "if that copy works. Check these files under File > Options.")
            .arg(failureList(others));
    }

    // From here on `first` points at a real failure, so it can be dereferenced. An unnamed file
    // has no path to show, so that wording leaves out both path and reason.
    QString text =
        targets.addrs.empty()
            ? Messages::tr("Your first configuration file is not named yet, so the bind was not added to it.\n"
                           "Name your sof2mp.cfg under File > Options, then create the bind again.")
            : Messages::tr("Quillet could not add the bind to your first configuration file, %1: %2.\n"
                           "When you leave, Quillet copies that file over your other configuration files, so check it "
                           "under File > Options, then create the bind again.")
                  .arg(pathText(targets.addrs), reasonOf(*first));
    // The list is filled into its own sentence before the two are joined, so a percent sign in a
    // path already in `text` is not taken for a place to fill.
    if (!others.empty())
        text += Messages::tr("\n\nQuillet could not add the bind to these files either:\n%1").arg(failureList(others));
    return text;
}

QString bindNotTakenBackMessage(const core::FileErrors& failures)
{
    return Messages::tr("Quillet could not take the bind back from these files, which keep it as they are:\n%1")
        .arg(failureList(failures));
}

QString restoreQuestion(const std::string& target, const QString& when)
{
    // `when` is shown as the caller wrote it; no date is formatted here.
    return Messages::tr("Put back the copy of %1 made %2? What the file holds now is kept as a copy first.")
        .arg(pathText(target), when);
}

QString backupRestoredMessage(const std::string& target, const QString& when, bool keptCopy)
{
    // The longer wording promises the player a copy to go back to, so `keptCopy` must be true only
    // when that copy was really made.
    return keptCopy ? Messages::tr("%1 was put back as it was at %2; what it held is kept as a copy.")
                          .arg(pathText(target), when)
                    : Messages::tr("%1 was put back as it was at %2.").arg(pathText(target), when);
}

QString backupNotRestoredMessage(const core::FileError& failure)
{
    // Wrapped in a list of one to get the same "path: reason" form as the messages about several
    // files.
    return Messages::tr("Quillet could not put the copy back, so the file was left as it was:\n%1")
        .arg(failureList({failure}));
}

QString folderNotOpenedMessage(const std::string& folder)
{
    return Messages::tr("Quillet could not open %1 in the file manager.").arg(pathText(folder));
}

// Three forms by count: no file gives advice, one to three files give their paths, and more give
// the number alone, to keep the question short. So 3 files are listed, while 4 read "It goes to 4
// files."
QString appendFilesParagraph(const std::vector<core::TargetFile>& files)
{
    constexpr std::size_t kPathsShown = 3;
    if (files.empty())
        return Messages::tr("It goes to no file: name your sof2mp.cfg under File > Options.");
    if (files.size() > kPathsShown)
        return Messages::tr("It goes to %1 files.").arg(files.size());
    QStringList paths;
    for (const core::TargetFile& file : files)
        paths << pathText(file.path);
    // The last arg() fills whichever place is still open. For one file that is %1; for two, the
    // count has already taken %1, giving "It goes to 2 files:" with the paths going into %2.
    return (files.size() == 1 ? Messages::tr("It goes to 1 file:\n%1")
                              : Messages::tr("It goes to %1 files:\n%2").arg(files.size()))
        .arg(paths.join(QLatin1Char('\n')));
}

QString exitQuestion(const std::string& first, const std::vector<std::string>& replaced)
{
    QString text = Messages::tr("Are you sure you want to exit?");
    // Nothing would be overwritten, so the plain question is enough and `first` is not mentioned.
    if (replaced.empty())
        return text;
    QStringList paths;
    for (const std::string& path : replaced)
        paths << pathText(path);
    // arg() applies to the second text only, as a member call binds before the plus sign.
    return text
           + Messages::tr("\n\nLeaving copies your first file, %1, over these files, which differ from it:\n%2\n\n"
                          "Quillet keeps a copy of each first: File > Backups… puts one back.")
                 .arg(pathText(first), paths.join(QLatin1Char('\n')));
}

// Tells two outcomes apart by the failures: a single one carrying the path of `first` means the
// source could not be copied, so no other file changed; anything else lists the files that were
// missed. With two failures the list is used, even when one of them is for `first`.
QString copiesNotMadeMessage(const std::string& first, const core::FileErrors& failures,
                             const std::optional<std::string>& backupFolder)
{
    // The window is going away: say where the old copies are, not where to look next time.
    const QString backups =
        backupFolder
            ? Messages::tr("\n\nQuillet keeps a copy of each file before it replaces it, in %1. File > Backups… puts "
                           "one back.")
                  .arg(pathText(*backupFolder))
            : QString();
    // The first file itself failed: no copy was made at all.
    if (failures.size() == 1 && failures.front().path == first) {
        // An empty `first` gets here when the single failure has an empty path too. There is no
        // name to print, so the sentence says that instead of giving the reason.
        if (first.empty())
            return Messages::tr(
                       "Quillet could not copy your first configuration file over the others: it is not named. "
                       "Your other configuration files were left as they were.")
                   + backups;
        return Messages::tr("Quillet could not copy %1 over your other configuration files: %2. "
                            "They were left as they were.")
                   .arg(pathText(first), reasonOf(failures.front()))
               + backups;
    }
    return Messages::tr("Quillet copied %1 over your other configuration files, except these, which were left as they "
                        "were:\n%2")
               .arg(pathText(first), failureList(failures))
           + backups;
}

// `texts` must be the same names the check was made on, as the check gives only indexes into them.
// Each refused box gets one line; index 0 is shown as box 1.
QString targetsRefusedMessage(const core::TargetCheck& check, const core::TargetList::Texts& texts)
{
    QStringList lines;
    for (const std::size_t box : check.notFullPath) {
        const std::string& name = texts[box];
        lines << (core::hasBlanksAround(name)
                      ? Messages::tr("%1 in box %2 starts with a blank, so it is not a full path: take the blank out")
                      : Messages::tr("%1 in box %2 is not a full path: name the folder too, or press Find"))
                     .arg(pathText(name))
                     .arg(box + 1);
    }
    return lines.join(QLatin1Char('\n'));
}

// Gathers one paragraph for each box with odd blanks, a repeated file or another file name, but a
// single paragraph for all missing folders and another for all folders named as files. As with a
// refusal, the indexes in `check` refer to `texts`.
QString unusableTargetsQuestion(const core::TargetCheck& check, const core::TargetList::Texts& texts)
{
    const auto listed = [](const std::vector<std::string>& paths) {
        QStringList lines;
        for (const std::string& path : paths)
            lines << pathText(path);
        return lines.join(QLatin1Char('\n'));
    };
    QStringList paragraphs;
    for (const std::size_t box : check.blanksAround)
        paragraphs << Messages::tr(
                          "The name in box %1 starts or ends with a blank, which would be part of the file's name.")
                          .arg(box + 1);
    // Chained arg() calls fill the lowest open number first: the pair (2, 0) gives "box 3 names
    // the same file as box 1."
    for (const auto& [box, earlier] : check.sameFile)
        paragraphs << Messages::tr("box %1 names the same file as box %2.").arg(box + 1).arg(earlier + 1);
    // Taken from slot 0 whichever box is at fault, because that file is the source of the copies
    // in both wordings below.
    const QString firstName = pathText(core::fileNameOf(texts[0]));
    // A wrong name in slot 0 affects all the other files, so it is worded for them together; a
    // wrong name in a later slot affects that file alone.
    for (const std::size_t box : check.notSof2mpCfg)
        paragraphs << (box == 0
                           ? Messages::tr("Quillet copies the first file over the others when you leave: they would "
                                          "become copies of %1, which is not sof2mp.cfg.")
                                 .arg(firstName)
                           : Messages::tr("Quillet copies the first file over the others when you leave: %1 would "
                                          "become a copy of %2.")
                                 .arg(pathText(core::fileNameOf(texts[box])), firstName));
    if (!check.missingFolder.empty())
        paragraphs << Messages::tr("These files' folders do not exist:\n%1").arg(listed(check.missingFolder));
    if (!check.folders.empty())
        paragraphs << Messages::tr("These are folders, not files:\n%1").arg(listed(check.folders));
    // Counts the findings, not the paragraphs: two missing folders share one paragraph but count
    // as 2, so the question speaks of the list. A count of 1 also guarantees exactly one
    // paragraph, which makes front() valid.
    const std::size_t findings = check.blanksAround.size() + check.sameFile.size() + check.notSof2mpCfg.size()
                                 + check.missingFolder.size() + check.folders.size();
    // One finding reads as one sentence: "…: autoexec.cfg would become a copy of sof2mp.cfg. Store it anyway?"
    if (findings == 1)
        return paragraphs.front() + QLatin1Char(' ') + Messages::tr("Store it anyway?");
    paragraphs << Messages::tr("Store the list anyway?");
    return paragraphs.join(QLatin1String("\n\n"));
}

QString listNotSavedMessage(const core::FileError& failure)
{
    return Messages::tr("Quillet could not save your list of configuration files in %1: %2.\n"
                        "The list saved before is unchanged. Put that right, then press Continue again.")
        .arg(pathText(failure.path), reasonOf(failure));
}

QString lookNotSavedMessage(const core::FileError& failure)
{
    return Messages::tr("Quillet could not remember the look you chose in %1: %2.\n"
                        "The windows keep it until Quillet closes.")
        .arg(pathText(failure.path), reasonOf(failure));
}

QString linesLeftOutMessage(const std::vector<core::LeftOutLine>& leftOut)
{
    // Slot 0 is noted while the lines are built, since losing the first file has a further effect:
    // there is nothing to copy from on leaving.
    QStringList lines;
    bool firstLine = false;
    for (const core::LeftOutLine& line : leftOut) {
        // The number goes in before the text, so a percent sign in the player's line is not taken
        // for a place to fill.
        lines << Messages::tr("line %1: %2").arg(line.slot + 1).arg(pathText(line.text));
        firstLine = firstLine || line.slot == 0;
    }
    QString text =
        Messages::tr("Quillet left out these lines of your list of configuration files, as they are not full "
                     "paths, and writes to no file for them:\n%1")
            .arg(lines.join(QLatin1Char('\n')));
    if (firstLine)
        text += Messages::tr("\n\nYour first line is one of them, so which file is your master is unknown: when you "
                             "leave, Quillet copies no file over the others.");
    return text + Messages::tr("\n\nName each file with its folder under File > Options, or press Find there.");
}

QString listNotReadMessage(const core::FileError& failure)
{
    return Messages::tr("Quillet could not read your list of configuration files from %1: %2.\n"
                        "Name your sof2mp.cfg files here and press Continue to save them again.")
        .arg(pathText(failure.path), reasonOf(failure));
}

QString restartFailedMessage(const QString& program)
{
    // `program` is already a QString, so it needs no conversion from native bytes.
    return Messages::tr("Your list of configuration files is saved, but Quillet could not start itself again from %1.\n"
                        "Leave Quillet (File > Exit) and start it again yourself to use the new list.")
        .arg(program);
}

QString bindGapMessage(core::BindGap gap)
{
    // The place for the reason stays open here; each case below fills it with its own sentence.
    const QString refused = Messages::tr("The bind was not created: %1");
    switch (gap) {
    case core::BindGap::NoKind:
        return refused.arg(Messages::tr("Choose a bind type (1) first."));
    case core::BindGap::NoKey:
        return refused.arg(Messages::tr("Choose a key (2) first."));
    case core::BindGap::NoKeyName:
        return refused.arg(Messages::tr("Other is chosen, but its box is empty: type the key's name there (2) first."));
    case core::BindGap::KeyNameNotOneWord:
        return refused.arg(Messages::tr("the Other key (2) must be one key name: one word of plain characters, with no "
                                        "blank, no ; or \" and nothing beyond plain ASCII. The game would bind "
                                        "another key."));
    case core::BindGap::NoSound:
        return refused.arg(Messages::tr("Choose a radio sound (3) first."));
    case core::BindGap::NoMessage:
        return refused.arg(Messages::tr("Type a message (3) first."));
    }
    // Reached only by a value outside the cases above. With no default label, a compiler can warn
    // when a new gap is added without its text.
    return refused.arg(QString());
}

QString sysInfoUnavailableMessage() { return Messages::tr("System Information Is Unavailable At This Time"); }

// What `problem.path` names depends on the kind: the first configuration file for noGameFolder,
// the game's base folder for noArchives and noVoiceFile.
QString radioCallsNotReadMessage(const core::RadioCallsProblem& problem)
{
    const QString path = pathText(problem.path);
    switch (problem.kind) {
    case core::RadioCallsProblem::Kind::noGameFolder:
        return Messages::tr(
                   "Quillet could not read your game's radio calls: your first configuration file, %1, is not in "
                   "the mp folder of the game's base folder. Check it under File > Options.")
            .arg(path);
    case core::RadioCallsProblem::Kind::noArchives:
        return Messages::tr(
                   "Quillet could not read your game's radio calls: there is no .pk3 archive in %1 or in its mp "
                   "folder.")
            .arg(path);
    case core::RadioCallsProblem::Kind::noVoiceFile:
        return Messages::tr(
                   "Quillet could not read your game's radio calls: no archive in %1 or in its mp folder holds "
                   "scripts/male1.voice or scripts/female1.voice.")
            .arg(path);
    // Leaves the switch for the general text below, the only one that uses `problem.reason`. A
    // kind not listed here would end there as well.
    case core::RadioCallsProblem::Kind::unreadable:
        break;
    }
    return Messages::tr("Quillet could not read your game's radio calls: %1: %2.")
        .arg(path, QString::fromStdString(problem.reason));
}

} // namespace ui::player
