#include "ui/info/frmhlp.h"
#include "ui_frmhlp.h"

#include "ui/look/window_look.h"

#include <QKeySequence>
#include <QPalette>
#include <QShortcut>

#include <array>

namespace ui {

namespace {

// Indexed by the number of the help icon, 1 to 5.
const std::array<const char*, 5> kHelpTexts{
    "Use Name to change your name by a bind",
    "Use Say to say to all of the players in the current server",
    "Use Say_Team to say to all of your team mate's in the current server",
    "Use VSay_Team to talk with your team mate's by Radio Communication",
    "Write Any Letter/Number/Simble you would like",
};

} // namespace

frmhlp::frmhlp() : ui(std::make_unique<Ui::frmhlp>())
{
    ui->setupUi(this);
    // A small title bar with a close box only, and no task-bar button.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Qt::Tool turns this off; the help window must keep the program running
    // after the main window has closed.
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(size());

    // Escape closes the window as its close box does, wherever the focus is
    // in it, also after the window lost the focus and got it back.
    connect(new QShortcut(QKeySequence::Cancel, this), &QShortcut::activated, this, &QWidget::close);

    look::follow(this, [this] {
        look::paintBlue(this);
        look::setTextColour(ui->Label1, look::colours().heading);
    });
    ui->Label1->setFont(look::windowFont(12, true));
    ui->Label1->hide();
}

frmhlp::~frmhlp() = default;

void frmhlp::showWindow(int topic)
{
    // Loaded before showing, so the sentence never jumps in a shown window.
    load(topic);
    showBuilt([] {});
}

void frmhlp::load(int topic)
{
    // Closing discarded the last sentence: start again from the design.
    ui->retranslateUi(this);
    ui->Label1->hide();

    if (topic < 1 || topic > int(kHelpTexts.size()))
        return;
    // The frame's size is known only once a window manager has framed the
    // shown window, and the sentence must not jump after showing; so the
    // window's outer size becomes the client size.
    setFixedSize(look::twips(4800), look::twips(2750));
    ui->Label1->show();
    ui->Label1->setText(QString::fromLatin1(kHelpTexts[std::size_t(topic - 1)]));
}

} // namespace ui
