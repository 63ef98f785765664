#pragma once

#include "core/files/backup_store.h"
#include "core/settings/target_list.h"
#include "ui/widgets/secondary_window.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class BackupsWindow;
}

namespace ui {

// File > Backups…: the copies Quillet kept of the targets, one row each,
// grouped by file and newest first, with when and why each was made. Restore
// puts the chosen copy back over its file after asking, keeping what the file
// held as a copy first; Open folder shows the backups folder in the system's
// file manager.
class BackupsWindow final : public SecondaryWindow<QWidget> {
    Q_OBJECT

public:
    // `targets` names the files whose copies an earlier version kept in its
    // own layout; those are taken into the listing when the window is shown.
    explicit BackupsWindow(const core::TargetList& targets);
    ~BackupsWindow() override;

    // Builds the window on first use, lists the copies and brings it to the front.
    void showWindow();

    // Lists the copies again, as they are on disk now.
    void refresh();

    // The copy a row shows; nothing for a row that is none.
    std::optional<core::BackupCopy> copyAt(int row) const;

signals:
    // A copy was put back over `path`.
    void restored(const QString& path);

private:
    void restoreChosen();
    void openFolder();

    const core::TargetList& targets_;
    std::unique_ptr<Ui::BackupsWindow> ui;
    std::optional<std::string> folder_;
    std::vector<core::BackupCopy> copies_; // in the rows' order
};

} // namespace ui
