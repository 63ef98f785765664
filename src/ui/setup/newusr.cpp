/*
 * Lets the player name the configuration files, then stores the list and restarts the program with
 * it. Names go from the seven boxes through a check, which may refuse them or ask, to the store;
 * only then is a new copy of the program started and this one ended. A background search serves
 * two purposes: on showing the window with an empty first box it merely offers its finds, while
 * Find writes them into the empty boxes. `fillWhenFound_` tells which of the two a finished search
 * is for.
 */
#include "ui/setup/newusr.h"
#include "ui_newusr.h"

#include "core/finder/slot_filling.h"
#include "core/settings/settings_store.h"
#include "core/settings/target_check.h"
#include "platform/ui/text_encoding.h"
#include "ui/look/window_look.h"
#include "ui/services/player_messages.h"
#include "ui/setup/config_finder.h"
#include "ui/widgets/fixed_window.h"
#include "ui/widgets/single_line_validator.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QPalette>
#include <QPushButton>
#include <QShowEvent>
#include <QStringList>

#include <utility>

namespace ui {

namespace {

#ifdef Q_OS_WIN
// Starts with a slash because it is joined straight onto the application's folder.
constexpr char kProgramFile[] = "/quillet.exe";
#else
constexpr char kProgramFile[] = "/quillet";
#endif

// A leading "~" means the player's home, as in a shell; the game and the
// program open names as they stand, so it is spelled out.
QString withHomeSpelledOut(const QString& typed)
{
    // With a home of /home/me, "~/a.cfg" becomes "/home/me/a.cfg", as mid(1) keeps the slash.
    // "~other/a.cfg" is left as typed, since only the player's own home is spelled out.
    if (typed != QLatin1String("~") && !typed.startsWith(QLatin1String("~/")))
        return typed;
    return QDir::toNativeSeparators(QDir::homePath() + typed.mid(1));
}

// Keeps each name at its box's index, empty ones included, so an index in a check or a filling can
// be used on the boxes directly.
core::TargetList::Texts textsOf(const std::array<QLineEdit*, core::TargetList::kSlotCount>& boxes)
{
    core::TargetList::Texts texts;
    for (std::size_t box = 0; box < boxes.size(); ++box)
        texts[box] = platform::toNativePath(withHomeSpelledOut(boxes[box]->text()));
    return texts;
}

QString countOfFiles(std::size_t count)
{
    return count == 1 ? Newusr::tr("1 sof2mp.cfg file") : Newusr::tr("%1 sof2mp.cfg files").arg(count);
}

} // namespace

// `exitNow` is called once a restarted copy is running. The finder is a child of this window, so
// destroying the window also stops a running search and waits for it.
Newusr::Newusr(std::function<void()> exitNow)
    : exitNow_(std::move(exitNow)), ui(std::make_unique<Ui::Newusr>()), finder_(new ConfigFinder(this))
{
    ui->setupUi(this);
    keepFixedSize(*this, size());

    setFont(look::windowFont(8));
    ui->Label1->setFont(look::windowFont(9.75));
    ui->Label2->setFont(look::windowFont(9.75));

    // Must be in the same order as boxes(): the loop pairs button and box by index.
    const std::array<QPushButton*, core::TargetList::kSlotCount> browseButtons{
        ui->Command1, ui->Command2, ui->Command3, ui->Command4, ui->Command5, ui->Command6, ui->Command7};
    const auto texts = boxes();
    for (std::size_t slot = 0; slot < texts.size(); ++slot) {
        QLineEdit* box = texts[slot];
        box->setFont(look::windowFont(9.75, true));
        box->setValidator(new SingleLineValidator(box));
        connect(browseButtons[slot], &QPushButton::clicked, this, [this, box] { browseInto(box); });
        // The whole path in the tool tip: the box shows its end, which tells
        // the installs apart. A note on a found file belongs to that path only.
        connect(box, &QLineEdit::textChanged, box, [box](const QString& text) { box->setToolTip(text); });
    }
    connect(ui->Command8, &QPushButton::clicked, this, &Newusr::storeAndRestart);
    connect(ui->Command9, &QPushButton::clicked, this, &Newusr::hide);

    // Sentences to read, not captions beside a box.
    for (QLabel* line : {ui->foundNote, ui->continueNote}) {
        line->setFont(look::windowFont(8));
        look::setTextColour(line, Qt::white);
    }
    look::follow(this, [this] {
        look::paintBlue(this);
        for (QLineEdit* box : boxes())
            look::paintSilverRed(box);
    });
    connect(ui->findButton, &QPushButton::clicked, this, &Newusr::find);
    connect(finder_, &ConfigFinder::finished, this, &Newusr::searchEnded);
}

// Defined here, where ui_newusr.h gives the complete Ui::Newusr that the unique_ptr needs to
// delete it.
Newusr::~Newusr() = default;

std::array<QLineEdit*, core::TargetList::kSlotCount> Newusr::boxes() const
{
    // The order is the slot order of the stored list, so Text1 is the first file, the one copied
    // over the others.
    return {ui->Text1, ui->Text2, ui->Text3, ui->Text4, ui->Text5, ui->Text6, ui->Text7};
}

void Newusr::showWindow()
{
    showBuilt([this] { load(); });
}

void Newusr::load()
{
    const core::TargetList::Texts stored = core::readStoredTargets().targets.texts();
    const auto texts = boxes();
    for (std::size_t box = 0; box < texts.size(); ++box)
        texts[box]->setText(platform::fromNativePath(stored[box]));
    ui->Text1->setFocus();
}

void Newusr::showEvent(QShowEvent* event)
{
    SecondaryWindow::showEvent(event);
    if (event->spontaneous())
        return; // back from being minimised: the same showing
    offeredThisShowing_ = false;
    // A search started by Find may still be running from before the window was hidden; its
    // progress text has to stay until the result comes.
    if (!fillWhenFound_)
        ui->foundNote->clear();
    // A player who has named no file yet is told when the search has something to offer.
    if (ui->Text1->text().isEmpty())
        finder_->start();
}

void Newusr::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        ui->Command9->click();
        return;
    }
    SecondaryWindow::keyPressEvent(event);
}

void Newusr::browseInto(QLineEdit* box)
{
    // The folder of the file the box names, where the player most likely
    // keeps the next one; else the home, where Wine and Steam keep theirs.
    const QFileInfo named(withHomeSpelledOut(box->text().trimmed()));
    // An empty or relative name gives no folder, a folder gives itself, and anything else its
    // parent: "/games/mp/sof2mp.cfg" gives "/games/mp". The next line falls back to the home when
    // that folder does not exist.
    const QString folder = box->text().trimmed().isEmpty() || !named.isAbsolute() ? QString()
                           : named.isDir()                                        ? named.absoluteFilePath()
                                                                                  : named.absolutePath();
    const QString start = !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QDir::homePath();
    QFileDialog dialog(this, QString(), QDir::toNativeSeparators(start));
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Games under Wine and Steam live in hidden folders: .wine, .steam, .local.
    dialog.setFilter(dialog.filter() | QDir::Hidden);
    if (dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty())
        // Written as the system writes paths, as Find writes them.
        box->setText(QDir::toNativeSeparators(dialog.selectedFiles().front()));
}

// Nothing is written until the names have passed the check or the player has answered Yes, and the
// restart comes only after the list is stored, as the new copy reads it when starting.
void Newusr::storeAndRestart()
{
    if (ui->Text1->text().isEmpty()) {
        player::tell(this, tr("You must spesific at least 1 sof2mp.cfg file!"));
        return;
    }
    // A refusal, or No, stays in the window, to mend the names.
    const core::TargetList::Texts texts = textsOf(boxes());
    // The check, the messages and the store all use this one reading of the boxes, so the indexes
    // and names agree.
    const core::TargetCheck check = core::checkTargets(texts);
    if (check.refused()) {
        player::tell(this, player::targetsRefusedMessage(check, texts));
        return;
    }
    if (!check.allUsable() && !player::ask(this, player::unusableTargetsQuestion(check, texts), true))
        return;
    hide();

    if (const auto failure = core::storeTargets(core::TargetList::fromTexts(texts))) {
        showWindow();
        player::tell(this, player::listNotSavedMessage(*failure));
        return;
    }
    player::tell(this, tr("You must Restart the program for settings take effect, For restart press ok"));
    restart();
}

void Newusr::restart()
{
    const QString program = QCoreApplication::applicationDirPath() + QLatin1String(kProgramFile);
    if (!startProgram(program, platform::WindowState::Minimised)) {
        // The list is saved; ending now would leave the player with no program at all.
        player::tell(this, player::restartFailedMessage(program));
        return;
    }
    exitNow_();
}

// If the search begun on showing the window is still running, start() does nothing and that
// search's result is used: setting `fillWhenFound_` is enough to turn its offer into a filling.
void Newusr::find()
{
    fillWhenFound_ = true;
    // Disabling Find moves the focus on; a keyboard player gets it back after.
    findHadFocus_ = ui->findButton->hasFocus();
    ui->findButton->setEnabled(false);
    setCursor(Qt::BusyCursor);
    ui->foundNote->setText(tr("Looking for sof2mp.cfg files..."));
    finder_->start();
}

void Newusr::searchEnded(const finder::SearchResult& result)
{
    if (!fillWhenFound_) {
        offerFinds(result);
        return;
    }
    // Cleared so that the next search started by showing the window only offers again.
    fillWhenFound_ = false;
    // Enabled before the focus is given back, as a disabled button cannot take it.
    ui->findButton->setEnabled(true);
    if (findHadFocus_)
        ui->findButton->setFocus(Qt::OtherFocusReason);
    unsetCursor();
    fillIn(result);
}

void Newusr::offerFinds(const finder::SearchResult& result)
{
    // Here fillEmptySlots serves as a trial: its result is only asked whether some file would find
    // a place, and no box is changed. Files already listed, or with no room, therefore lead to no
    // offer.
    if (offeredThisShowing_ || !isVisible() || finder::fillEmptySlots(textsOf(boxes()), result.found).placed.empty())
        return;
    offeredThisShowing_ = true;
    ui->foundNote->setText(tr("Press Find to fill in the sof2mp.cfg files Quillet found"));
}

void Newusr::fillIn(const finder::SearchResult& result)
{
    const auto texts = boxes();
    const finder::SlotFilling filling = finder::fillEmptySlots(textsOf(texts), result.found);
    // A placement holds two indexes, one into the search's finds and one into the boxes.
    for (const finder::Placement& placement : filling.placed) {
        const finder::FoundConfig& found = result.found[placement.found];
        QLineEdit* box = texts[placement.slot];
        const QString path = platform::fromNativePath(found.path);
        // The text must be set before the tool tip: textChanged puts the bare path in the tip and
        // would wipe out the VirtualStore note.
        box->setText(path);
        box->setToolTip(
            found.virtualStore
                ? path + QLatin1Char('\n')
                      + tr("The copy the game uses: Windows keeps it in VirtualStore in place of the original.")
                : path);
    }

    const QString stoppedEarly =
        result.stoppedEarly ? tr("The search stopped early, after %1 folders, so some places were not looked through.")
                                  .arg(result.foldersSearched)
                            : QString();
    if (result.found.empty()) {
        QStringList places;
        for (const std::string& place : result.lookedIn)
            places << platform::fromNativePath(place);
        QString text = tr("Quillet found no sof2mp.cfg file. It looked in:\n%1").arg(places.join(QLatin1Char('\n')));
        if (!stoppedEarly.isEmpty())
            text += QLatin1Char('\n') + stoppedEarly;
        report(text + QLatin1Char('\n') + tr("Name your file with Browse, or type its full path."));
        return;
    }

    QStringList outcome;
    if (!filling.placed.empty())
        outcome << tr("%1 filled in").arg(filling.placed.size());
    if (filling.alreadyNamed > 0)
        outcome << tr("%1 already listed").arg(filling.alreadyNamed);
    // Three reasons count as one number here and are told apart below. Four finds with one placed,
    // one already named, one hidden and one without room read "Found 4 sof2mp.cfg files: 1 filled
    // in, 1 already listed, 2 left out."
    const std::size_t leftOut = filling.noRoom.size() + filling.hidden.size() + filling.unreadCopies.size();
    if (leftOut > 0)
        outcome << tr("%1 left out").arg(leftOut);
    QString text = tr("Found %1: %2.").arg(countOfFiles(result.found.size()), outcome.join(QLatin1String(", ")));
    if (!stoppedEarly.isEmpty())
        text += QLatin1Char(' ') + stoppedEarly;
    // Each file left out by name, and why.
    for (const std::size_t file : filling.hidden)
        text += QLatin1Char('\n')
                + tr("Left out, as the game never reads it: %1 (Windows shows the game its VirtualStore copy %2 "
                     "in its place)")
                      .arg(platform::fromNativePath(result.found[file].path),
                           platform::fromNativePath(result.found[file].hiddenBy));
    for (const std::size_t file : filling.unreadCopies)
        text += QLatin1Char('\n')
                + tr("Left out, as the game never reads it: %1 (Wine has no VirtualStore, so the game reads %2)")
                      .arg(platform::fromNativePath(result.found[file].path),
                           platform::fromNativePath(result.found[file].unreadFor));
    for (const std::size_t file : filling.noRoom)
        text +=
            QLatin1Char('\n') + tr("Left out, no empty box: %1").arg(platform::fromNativePath(result.found[file].path));
    // Each file left out has added a line break, so such a report opens a box, while a short
    // outcome stays in the window.
    report(text);
}

// Uses the note line when the text is a single line that fits its width, and a message box
// otherwise, so nothing is cut off.
void Newusr::report(const QString& text)
{
    QLabel* line = ui->foundNote;
    if (!text.contains(QLatin1Char('\n'))
        && line->fontMetrics().horizontalAdvance(text) <= line->contentsRect().width()) {
        line->setText(text);
        return;
    }
    // Removes the "Looking for" text, which would otherwise stay behind the box after the search
    // has ended.
    line->clear();
    player::tell(this, text);
}

} // namespace ui
