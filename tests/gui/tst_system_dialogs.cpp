// The system's dialogs: a message box belongs to the window it was asked
// from and stands in front of it, whichever window was active before; the
// open-file dialog starts where it is told and shows hidden folders.
#include "ui/services/file_dialogs.h"
#include "ui/services/message_boxes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QScopeGuard>
#include <QTest>
#include <QTimer>
#include <QWidget>

using desktop::MessageBoxes;

class SystemDialogsTest : public QObject {
    Q_OBJECT

private slots:
    void theBoxBelongsToTheAskingWindowAndComesToTheFront_data();
    void theBoxBelongsToTheAskingWindowAndComesToTheFront();
    void openFileStartsInItsFolderAndShowsHiddenOnes();
};

void SystemDialogsTest::theBoxBelongsToTheAskingWindowAndComesToTheFront_data()
{
    QTest::addColumn<MessageBoxes::Buttons>("buttons");
    QTest::addColumn<MessageBoxes::Answer>("answer");
    QTest::newRow("a message") << MessageBoxes::Buttons::Ok << MessageBoxes::Answer::Ok;
    QTest::newRow("a question, No by default") << MessageBoxes::Buttons::YesNoDefaultNo << MessageBoxes::Answer::No;
}

void SystemDialogsTest::theBoxBelongsToTheAskingWindowAndComesToTheFront()
{
    QFETCH(MessageBoxes::Buttons, buttons);
    QFETCH(MessageBoxes::Answer, answer);
    QWidget asking;
    auto* control = new QLineEdit(&asking);
    asking.show();
    // Another window is in front when the question is asked.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    QPointer<QWidget> owner;
    bool visible = false;
    bool active = false;
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        QVERIFY(box);
        // Answered however the checks end, so the box never waits on.
        const auto answerIt = qScopeGuard([box] {
            box->defaultButton() ? box->defaultButton()->click() : box->button(QMessageBox::Ok)->click();
        });
        owner = box->parentWidget();
        visible = box->isVisible();
        QTRY_VERIFY(QApplication::activeWindow() == box);
        active = true;
    });
    desktop::QtMessageBoxes boxes;
    QCOMPARE(boxes.show(control, QStringLiteral("Project1"), QStringLiteral("Text"), buttons), answer);

    QCOMPARE(owner.data(), &asking);
    QVERIFY(visible);
    QVERIFY(active);
}

void SystemDialogsTest::openFileStartsInItsFolderAndShowsHiddenOnes()
{
    QTemporaryDir home;
    QVERIFY(QDir(home.path()).mkpath(QStringLiteral(".wine/base")));
    const QString file = home.filePath(QStringLiteral(".wine/base/sof2mp.cfg"));
    QFile made(file);
    QVERIFY(made.open(QIODevice::WriteOnly));
    made.close();

    QString shownFolder;
    bool showsHidden = false;
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        QVERIFY(dialog);
        const auto chooseIt = qScopeGuard([dialog, &file] {
            dialog->selectFile(file);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        shownFolder = dialog->directory().absolutePath();
        showsHidden = dialog->filter().testFlag(QDir::Hidden);
    });
    desktop::QtFileDialogs dialogs;
    const QString chosen = dialogs.openFileName(nullptr, QDir::toNativeSeparators(home.path()));

    QCOMPARE(shownFolder, QDir(home.path()).absolutePath());
    QVERIFY(showsHidden);
    // In the system's own separators, as Find writes paths.
    QCOMPARE(chosen, QDir::toNativeSeparators(file));
}

QTEST_MAIN(SystemDialogsTest)
#include "tst_system_dialogs.moc"
