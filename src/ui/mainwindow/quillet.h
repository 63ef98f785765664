#pragma once

#include "ui/widgets/one_instance.h"

#include "core/composer/bind_composer.h"

#include <QMainWindow>
#include <QtGlobal>

#include <memory>
#include <vector>

class QLineEdit;
class QRadioButton;
class QTimer;

namespace Ui {
class quillet;
}

// The main window: the bind composer, its menus, and the ways out of the
// program. One per process.
class quillet final : public QMainWindow, public OneInstance<quillet> {
    Q_OBJECT
    friend class OneInstance<quillet>;

public:

    ~quillet() override;

    // The help icon clicked last (1 to 5); 0 before the first click.
    qint16 picnum = 0;

protected:
    void closeEvent(QCloseEvent* event) override;

private slots:
    void on_Command1_clicked();
    void on_Timer1_timeout();
    void on_options_triggered();
    void on_About_triggered();
    void on_Exit_triggered();

private:
    quillet();

    void applyLook();
    void keepBoxesOnOneLine();
    void decorateMessages();
    void showGroupOfKind();
    core::Selection currentSelection() const;
    void appendToTargets(const std::string& line);
    void synchroniseOnce();

    std::unique_ptr<Ui::quillet> ui;
    QTimer* Timer1;
    std::vector<QRadioButton*> keyOptions_;
    std::vector<QRadioButton*> kindOptions_;
    std::vector<QRadioButton*> soundOptions_;
    core::BindComposer composer_;
    bool synchronised_ = false;
};
