#pragma once

#include "ui/widgets/secondary_window.h"

#include <QWidget>

#include <memory>

namespace Ui {
class frmhlp;
}

// The help window: one sentence on the choice beside the help icon clicked
// last. A tool window of its own, owned by no other window.
class frmhlp final : public SecondaryWindow<QWidget> {
    Q_OBJECT

public:
    frmhlp();
    ~frmhlp() override;

    // Builds the window for display on `topic`, the number of the help icon
    // clicked last, when it is not built (first showing, or after its close
    // box); then brings it to the front, keeping the sentence it shows.
    void showWindow(int topic);

private:
    void load(int topic);

    std::unique_ptr<Ui::frmhlp> ui;
};
