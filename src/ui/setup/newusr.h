#pragma once

#include "core/settings/target_list.h"
#include "platform/ui/program_launcher.h"
#include "ui/widgets/secondary_window.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class QLineEdit;

namespace finder {
struct SearchResult;
}

namespace Ui {
class Newusr;
}

namespace ui {

class ConfigFinder;

// The setup window, where the player names the configuration files: typed,
// chosen with Browse, or filled in by Find. It holds no target list: it shows
// the settings file's lines, and Continue checks the names, stores them and
// starts the program anew, which reads them.
// A plain window rather than a dialog: Enter presses nothing here, and
// Escape is Cancel.
class Newusr final : public SecondaryWindow<QWidget> {
    Q_OBJECT

public:
    // `exitNow` ends the process once the new copy has started.
    explicit Newusr(std::function<void()> exitNow);
    ~Newusr() override;

    // What Continue starts the program's new copy with.
    platform::ProgramStart startProgram = platform::startDetached;

    // Shows the window, not modal, with the keyboard focus. Fills the boxes
    // from the settings file when the window is not built (first showing, or
    // after the title-bar close); after Cancel the edits are still there.
    // While the first box is empty, each showing starts a search in the
    // background and the line under the buttons offers what it finds.
    void showWindow();

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Fills the seven boxes from the settings file.
    void load();
    // Continue: refuses or questions the names, stores them, restarts.
    void storeAndRestart();

    std::array<QLineEdit*, core::TargetList::kSlotCount> boxes() const;
    void browseInto(QLineEdit* box);
    void restart();

    void find();
    void searchEnded(const finder::SearchResult& result);
    void fillIn(const finder::SearchResult& result);
    void offerFinds(const finder::SearchResult& result);
    // In the line under the buttons when it fits there, else in a message.
    void report(const QString& text);

    const std::function<void()> exitNow_;
    std::unique_ptr<Ui::Newusr> ui;
    ConfigFinder* finder_;
    bool fillWhenFound_ = false; // Find was pressed: the search's end fills the boxes
    bool findHadFocus_ = false;
    bool offeredThisShowing_ = false;
};

} // namespace ui
