#pragma once

#include "core/finder/search_environment.h"
#include "core/settings/target_list.h"
#include "ui/widgets/secondary_window.h"

#include <QWidget>

#include <array>
#include <functional>
#include <memory>

class ConfigFinder;
class QLineEdit;

namespace finder {
struct SearchResult;
}

namespace Ui {
class Newusr;
}

// The setup window, where the player names the configuration files. It
// shows the process's target list under its own name, but the list belongs
// to the program and outlives the window.
// A plain window rather than a dialog: Enter presses nothing here, and
// Escape is Cancel.
class Newusr final : public SecondaryWindow<QWidget> {
    Q_OBJECT

public:
    explicit Newusr(core::TargetList& targets);
    ~Newusr() override;

    // Filled once by the start-up load; read when binds are appended and
    // when the targets are synchronised on leaving.
    core::TargetList& targets;

    // Shows the window, not modal, with the keyboard focus. Fills the boxes
    // from the settings file when the window is not built (first showing, or
    // after the title-bar close); after Cancel the edits are still there.
    void showWindow();

    // Where "Find" and the search on showing look; this system by default.
    void setSearchEnvironment(std::function<finder::SearchEnvironment()> maker);

protected:
    void showEvent(QShowEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    // Fills the seven boxes from the settings file.
    void load();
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

    std::unique_ptr<Ui::Newusr> ui;
    ConfigFinder* finder_;
    bool fillWhenFound_ = false; // "Find" waits for the running search
    bool findHadFocus_ = false;
    bool offeredThisShowing_ = false;
};
