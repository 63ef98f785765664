#pragma once

#include "ui/widgets/one_instance.h"

#include <QWidget>

#include <functional>
#include <memory>

namespace Ui {
class frmhlp;
}

// The help window: one sentence on the choice beside the help icon clicked
// last. A tool window of its own, owned by no other window.
class frmhlp : public QWidget, public OneInstance<frmhlp> {
    Q_OBJECT
    friend class OneInstance<frmhlp>;

public:

    // Where load() reads the number of the help icon clicked last.
    using TopicSource = std::function<int()>;
    static void setTopicSource(TopicSource source);

    // Builds the window for display when it is not built (first showing, or
    // after its close box), then brings it to the front.
    void showWindow();

    ~frmhlp() override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    frmhlp();
    void load();

    std::unique_ptr<Ui::frmhlp> ui;
    bool built_ = false;
};
