// The floor of the desktop benchmarks: the least a Qt 6 program with a main
// window like Quillet's costs. Same client size (642 x 564), same menus, no
// content.
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    QMenu* file = window.menuBar()->addMenu(QStringLiteral("File"));
    file->addAction(QStringLiteral("Options"));
    file->addAction(QStringLiteral("Exit"));
    window.menuBar()->addAction(QStringLiteral("About"));
    window.setCentralWidget(new QWidget);
    window.resize(642, 564 + window.menuBar()->sizeHint().height());
    window.show();
    return QApplication::exec();
}
