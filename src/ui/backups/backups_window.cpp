/*
 * Lists the kept copies of the configuration files and puts a chosen one back. Showing the window
 * first takes earlier copies into the store; refresh() then reads the store and fills copies_ and
 * the tree in the same order, so a row's number is also its copy's index, which copyAt() relies
 * on. A restore passes through a question, the store and another refresh() before the player hears
 * the outcome. folder_ is empty when there is no backup folder, and restoring and opening the
 * folder then do nothing.
 */
#include "ui/backups/backups_window.h"
#include "ui_backups_window.h"

#include "core/files/file_copy.h"
#include "core/settings/user_folders.h"
#include "platform/ui/text_encoding.h"
#include "ui/look/window_look.h"
#include "ui/services/player_messages.h"
#include "ui/widgets/fixed_window.h"

#include <QDate>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QHeaderView>
#include <QKeySequence>
#include <QLocale>
#include <QShortcut>
#include <QTime>
#include <QTreeWidgetItem>
#include <QUrl>

#include <filesystem>
#include <system_error>

namespace ui {

namespace {

// The values are the tree's column numbers, so their order must match the columns of the form.
enum Column { FileColumn, WhenColumn, WhyColumn, SizeColumn };

QString whyText(core::BackupReason reason)
{
    switch (reason) {
    case core::BackupReason::ReplacedOnLeaving:
        return BackupsWindow::tr("Replaced on leaving");
    case core::BackupReason::BeforeUndo:
        return BackupsWindow::tr("Before an Undo");
    case core::BackupReason::BeforeRestore:
        return BackupsWindow::tr("Before a restore");
    case core::BackupReason::Unknown:
        break;
    }
    return BackupsWindow::tr("Kept by an earlier version");
}

// An impossible date gives an empty text, while an impossible time on a real date counts as
// midnight.
QString backupTimeText(const core::LocalTime& time)
{
    const QDateTime made(QDate(time.year, time.month, time.day), QTime(time.hour, time.minute, time.second));
    // The same order as the copies' names, so the row and the file match.
    return made.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"));
}

} // namespace

BackupsWindow::BackupsWindow(const core::TargetList& targets)
    : targets_(targets), ui(std::make_unique<Ui::BackupsWindow>())
{
    ui->setupUi(this);
    keepFixedSize(*this, size());
    look::follow(this, [this] { look::paintBlue(this); });
    look::setTextColour(ui->backupsNote, Qt::white);
    // A tree view's header stretches its last section unless told not to; here the file column
    // takes the spare width instead.
    ui->backupList->header()->setStretchLastSection(false);
    ui->backupList->header()->setSectionResizeMode(FileColumn, QHeaderView::Stretch);
    for (const int column : {WhenColumn, WhyColumn, SizeColumn})
        ui->backupList->header()->setSectionResizeMode(column, QHeaderView::ResizeToContents);

    // Escape closes the window as its close box does, wherever the focus is.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);
    connect(ui->backupList, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* item) { ui->restoreButton->setEnabled(item != nullptr); });
    // Enter on a row asks to restore it, as the button would.
    connect(ui->backupList, &QTreeWidget::itemActivated, this, &BackupsWindow::restoreChosen);
    connect(ui->restoreButton, &QPushButton::clicked, this, &BackupsWindow::restoreChosen);
    connect(ui->openFolderButton, &QPushButton::clicked, this, &BackupsWindow::openFolder);
}

BackupsWindow::~BackupsWindow() = default;

void BackupsWindow::showWindow()
{
    showBuilt([this] {
        folder_ = core::backupFolder();
        if (folder_) {
            // Held in a variable because begin() and end() must come from one and the same object.
            const core::TargetList::Texts paths = targets_.texts();
            core::BackupStore(*folder_).adoptEarlierCopies({paths.begin(), paths.end()});
        }
        // Comes after the adoption, so copies just taken in are listed at once.
        refresh();
        ui->backupList->setFocus();
    });
}

void BackupsWindow::refresh()
{
    // Looked up anew, so the list and the note follow a folder that has changed since the window
    // was shown.
    folder_ = core::backupFolder();
    ui->backupList->clear();
    copies_.clear();
    if (folder_)
        for (core::BackupTarget& target : core::BackupStore(*folder_).list())
            for (core::BackupCopy& copy : target.copies)
                copies_.push_back(std::move(copy));

    // Each item is added after the last one and belongs to the tree, whose clear() deletes it. Two
    // files with 3 and 2 copies give rows 0 to 4, the first file's at 0 to 2.
    for (const core::BackupCopy& copy : copies_) {
        auto* item = new QTreeWidgetItem(ui->backupList);
        const QString path = platform::fromNativePath(copy.target);
        item->setText(FileColumn, path);
        item->setToolTip(FileColumn, path);
        item->setText(WhenColumn, backupTimeText(copy.made));
        item->setText(WhyColumn, whyText(copy.reason));
        // %L1 groups the digits as the locale does: 12345 reads "12,345 bytes" in English.
        item->setText(SizeColumn, tr("%L1 bytes").arg(static_cast<qulonglong>(copy.size)));
        item->setTextAlignment(SizeColumn, Qt::AlignRight | Qt::AlignVCenter);
    }

    const QString where = folder_ ? platform::fromNativePath(*folder_) : QString();
    if (!folder_)
        ui->backupsNote->setText(tr("No home folder is set for your account, so Quillet keeps no copies."));
    else if (copies_.empty())
        ui->backupsNote->setText(tr("There are no copies yet. Quillet keeps them in %1.").arg(where));
    else
        ui->backupsNote->setText(tr("Copies of your configuration files, newest first, kept in %1. "
                                    "Choose one and Restore to put it back.")
                                     .arg(where));
    ui->openFolderButton->setEnabled(folder_.has_value());
    if (!copies_.empty())
        ui->backupList->setCurrentItem(ui->backupList->topLevelItem(0));
    // Set here as well as in the signal's slot, since clearing the tree resets its selection
    // without a signal.
    ui->restoreButton->setEnabled(ui->backupList->currentItem() != nullptr);
}

std::optional<core::BackupCopy> BackupsWindow::copyAt(int row) const
{
    // The sign is tested before the cast, which would turn -1 into a huge index. restoreChosen()
    // passes -1 when no row is current.
    if (row < 0 || static_cast<std::size_t>(row) >= copies_.size())
        return std::nullopt;
    return copies_[static_cast<std::size_t>(row)];
}

void BackupsWindow::restoreChosen()
{
    // A copy of the entry, not a reference: refresh() below empties copies_, while the target and
    // the time are still needed for the signal and the messages.
    const std::optional<core::BackupCopy> copy =
        copyAt(ui->backupList->indexOfTopLevelItem(ui->backupList->currentItem()));
    if (!copy || !folder_)
        return;
    const QString when = backupTimeText(copy->made);
    if (!player::ask(this, player::restoreQuestion(copy->target, when)))
        return;

    // Told apart beforehand: a file that is missing or already equal is not kept again.
    std::error_code error;
    // Must be worked out before the restore, after which the file and the copy would be equal. A
    // file that cannot be looked up counts as missing, and a comparison without an answer counts
    // as different.
    const bool keepsCopy = std::filesystem::exists(std::filesystem::path(copy->target), error)
                           && !core::sameContent(copy->file.string(), copy->target).value_or(false);
    core::BackupStore store(*folder_);
    const std::optional<core::FileError> failure = core::restoreBackup(*copy, store);
    // Listed again whether or not the restore worked, and before either message.
    refresh();
    if (failure) {
        player::tell(this, player::backupNotRestoredMessage(*failure));
        return;
    }
    emit restored(platform::fromNativePath(copy->target));
    player::tell(this, player::backupRestoredMessage(copy->target, when, keepsCopy));
}

void BackupsWindow::openFolder()
{
    if (!folder_)
        return;
    // Made when missing, so the file manager has a folder to show.
    std::error_code error;
    // A failure lands in error instead of throwing. The folder is then opened all the same, and
    // that result decides whether the player is told.
    std::filesystem::create_directories(std::filesystem::path(*folder_), error);
    const QString folder = platform::fromNativePath(*folder_);
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        player::tell(this, player::folderNotOpenedMessage(*folder_));
}

} // namespace ui
