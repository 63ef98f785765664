#include "ui/info/frmabout.h"
#include "ui_frmabout.h"

#include "quillet_version.h"
#include "ui/info/sysinfo_launcher.h"
#include "ui/look/window_look.h"
#include "ui/services/app_info.h"

#include <QApplication>
#include <QIcon>
#include <QPushButton>

namespace ui {

namespace {

// Where the window opens, with the size of its client area.
const QRect kPlace{look::twips(2340), look::twips(1935), look::twips(5730), look::twips(3555)};

constexpr int kIconSize = 32;

} // namespace

frmAbout::frmAbout() : ui(std::make_unique<Ui::frmAbout>())
{
    ui->setupUi(this);
    // A tool window has no task-bar button, but Qt would then let the program
    // quit while it is still shown.
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_QuitOnClose, true);
    setFixedSize(kPlace.size());

    setFont(look::windowFont(8));
    look::follow(this, [this] {
        look::paintBlue(this);
        for (QWidget* label : {ui->lblTitle, ui->lblDescription, ui->lblDisclaimer})
            look::setTextColour(label, look::colours().aboutText);
    });
    look::fill(ui->Line1_1, QColor(128, 128, 128));
    look::fill(ui->Line1_0, Qt::white);
    ui->picIcon->setPixmap(QApplication::windowIcon().pixmap(kIconSize, kIconSize));

    connect(ui->cmdOK, &QPushButton::clicked, this, &frmAbout::accept);
    connect(ui->cmdSysInfo, &QPushButton::clicked, this, [this] { StartSysInfo(this, startProgram); });
}

frmAbout::~frmAbout() = default;

void frmAbout::showWindow()
{
    showBuilt([this] { load(); });
}

void frmAbout::load()
{
    const QString title = QString::fromLatin1(kApplicationTitle);
    setWindowTitle(tr("About %1").arg(title));
    ui->lblVersion->setText(tr("Version %1").arg(QStringLiteral(QUILLET_VERSION)));
    ui->lblTitle->setText(title);

    // Built anew: back at its place, with the focus on OK.
    setGeometry(kPlace);
    ui->cmdOK->setFocus();
}

// Closed rather than hidden, so that when this was the last window shown the
// program ends as it would after the title-bar close.
void frmAbout::accept() { closeKeepingBuilt(); }

void frmAbout::reject() { closeKeepingBuilt(); }

} // namespace ui
