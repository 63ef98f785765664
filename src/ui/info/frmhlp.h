#pragma once

#include "ui/widgets/secondary_window.h"

#include <QWidget>

#include <memory>

namespace Ui {
class frmhlp;
}

namespace ui {

// The help window: one sentence on the choice beside the help icon clicked
// last. A tool window of its own, owned by no other window.
class frmhlp final : public SecondaryWindow<QWidget> {
    Q_OBJECT

public:
    frmhlp();
    ~frmhlp() override;

    // Shows the sentence on `topic`, the number of the help icon clicked
    // last, and brings the window to the front: another icon clicked while it
    // is open shows that icon's sentence.
    void showWindow(int topic);

private:
    void load(int topic);

    std::unique_ptr<Ui::frmhlp> ui;
};

} // namespace ui
