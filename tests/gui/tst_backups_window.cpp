// File > Backups…: the copies kept on leaving listed, and put back by mouse
// or keyboard; refusals, the empty list and the folder shown to the player.
#include "app/leaving.h"
#include "core/settings/user_folders.h"
#include "platform/ui/text_encoding.h"
#include "ui/backups/backups_window.h"
#include "window_test.h"

#include <QAccessible>
#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QTreeWidget>
#include <QUrl>

using Buttons = ShownMessage::Buttons;

// Takes the URLs QDesktopServices would hand to the system.
class UrlCatcher : public QObject {
    Q_OBJECT

public slots:
    // QDesktopServices finds this slot by the name given to setUrlHandler(), so it has to stay a
    // slot and keep its name and its single URL argument.
    void open(const QUrl& url) { opened.append(url); }

public:
    QList<QUrl> opened;
};

// Each test starts from two target files of equal length and different content. Tests that need a
// kept copy get one through leaveAndOpen(), which makes the second file match the first and
// thereby has its old content backed up.
class BackupsWindowTest : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void aCopyReplacedOnLeavingIsListed();
    void theChosenCopyIsPutBack_data();
    void theChosenCopyIsPutBack();
    void aRestoreThatCannotHappenIsToldAndChangesNothing();
    void anEmptyFolderSaysSo();
    void openFolderShowsTheBackupsFolder();
    void keyboardAndScreenReaders();

private:
    void leaveAndOpen();
    ui::BackupsWindow& window() { return program->backupsWindow(); }
    QTreeWidget* list() { return ProgramFixture::control<QTreeWidget>(window(), "backupList"); }
    QPushButton* restoreButton() { return ProgramFixture::control<QPushButton>(window(), "restoreButton"); }
    QString noteText() { return ProgramFixture::control<QLabel>(window(), "backupsNote")->text(); }
    // Turned from the native form into a QString so it can be compared with what the window shows
    // and with the URL it opens.
    QString backupFolder() const { return platform::fromNativePath(core::backupFolder().value()); }

    // The file whose content wins on leaving; init() names it as the first target.
    QString master;
    // The file that is overwritten on leaving, and so the one that gets a backup and is later
    // restored.
    QString copy;
};

// Runs before each test function and each data row. The base init() has to come first, because the
// lines after it already use program. The two files must differ, or leaving would have nothing to
// replace and the list would stay empty.
void BackupsWindowTest::init()
{
    WindowTest::init();
    master = program->path(QStringLiteral("SOF2/base/mp/sof2mp.cfg"));
    copy = program->path(QStringLiteral("Other SOF2/base/mp/sof2mp.cfg"));
    program->writeFile(master, "bind F5 \"say new\"\r\n");
    program->writeFile(copy, "bind F5 \"say old\"\r\n");
    program->targets.addrs = QFile::encodeName(master).toStdString();
    program->targets.filea = QFile::encodeName(copy).toStdString();
}

// Leaves as the program does, which replaces the copy, then opens File > Backups….
void BackupsWindowTest::leaveAndOpen()
{
    app::synchroniseTargets(program->targets, true, &main());
    // A failed check here returns from this helper only, and the calling test still goes on.
    QCOMPARE(ProgramFixture::contentOf(copy), QByteArray("bind F5 \"say new\"\r\n"));
    main().findChild<QAction*>(QStringLiteral("backupsAction"))->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
}

void BackupsWindowTest::aCopyReplacedOnLeavingIsListed()
{
    leaveAndOpen();
    QCOMPARE(list()->topLevelItemCount(), 1);
    const QTreeWidgetItem* row = list()->topLevelItem(0);
    QCOMPARE(row->text(0), QDir::toNativeSeparators(copy));
    // The time depends on the clock, so only its shape is checked, such as 2001-02-03 04:05:06.
    QVERIFY2(QRegularExpression(QStringLiteral("^\\d{4}-\\d\\d-\\d\\d \\d\\d:\\d\\d:\\d\\d$"))
                 .match(row->text(1))
                 .hasMatch(),
             qPrintable(row->text(1)));
    QCOMPARE(row->text(2), QStringLiteral("Replaced on leaving"));
    // The size is that of the old content: 17 characters of bind F5 "say old" plus CR and LF make
    // 19.
    QCOMPARE(row->text(3), QStringLiteral("19 bytes"));
    QVERIFY2(noteText().contains(backupFolder()), qPrintable(noteText()));
    QVERIFY(restoreButton()->isEnabled());
    // The only row is already the current one without a click, which is why Restore is enabled at
    // once.
    QCOMPARE(list()->currentItem(), row);
}

void BackupsWindowTest::theChosenCopyIsPutBack_data()
{
    QTest::addColumn<bool>("byKeyboard");
    QTest::addColumn<bool>("answerYes");
    QTest::newRow("mouse") << false << true;
    QTest::newRow("keyboard") << true << true;
    QTest::newRow("mouse, declined") << false << false;
}

void BackupsWindowTest::theChosenCopyIsPutBack()
{
    QFETCH(bool, byKeyboard);
    QFETCH(bool, answerYes);
    leaveAndOpen();
    // Read before the restore, because the restore adds a row on top and moves this one from index
    // 0 to index 1.
    const QString when = list()->topLevelItem(0)->text(1);
    // Set before the click, since the question is put and answered while the click is being
    // handled.
    dialogs->answer(answerYes ? QMessageBox::Yes : QMessageBox::No);

    if (byKeyboard) {
        window().activateWindow();
        // Window activation takes effect through the event loop, so focus is waited for before
        // keys are sent.
        QTRY_VERIFY(list()->hasFocus());
        QTest::keyClick(list(), Qt::Key_Home);
        QTest::keyClick(list(), Qt::Key_Tab);
        QVERIFY(restoreButton()->hasFocus());
        QTest::keyClick(restoreButton(), Qt::Key_Space);
    } else {
        QTest::mouseClick(restoreButton(), Qt::LeftButton);
    }

    // Guards the index on the next line: with no dialog shown, shown[0] would be out of range.
    QVERIFY(!dialogs->shown.isEmpty());
    QCOMPARE(dialogs->shown[0].buttons, Buttons::YesNo);
    QCOMPARE(dialogs->shown[0].text,
             QStringLiteral("Put back the copy of %1 made %2? What the file holds now is kept as a copy first.")
                 .arg(QDir::toNativeSeparators(copy), when));
    // Declining ends after the one question: the file keeps its new content and no further copy is
    // made.
    if (!answerYes) {
        QCOMPARE(dialogs->shown.size(), 1);
        QCOMPARE(ProgramFixture::contentOf(copy), QByteArray("bind F5 \"say new\"\r\n"));
        QCOMPARE(list()->topLevelItemCount(), 1);
        return;
    }
    QCOMPARE(ProgramFixture::contentOf(copy), QByteArray("bind F5 \"say old\"\r\n"));
    QCOMPARE(dialogs->shown.size(), 2);
    QCOMPARE(dialogs->shown[1].text, QStringLiteral("%1 was put back as it was at %2; what it held is kept as a copy.")
                                         .arg(QDir::toNativeSeparators(copy), when));
    // The list shows what the file held, kept before the restore, on top.
    QCOMPARE(list()->topLevelItemCount(), 2);
    QCOMPARE(list()->topLevelItem(0)->text(2), QStringLiteral("Before a restore"));
    QCOMPARE(list()->topLevelItem(1)->text(1), when);
}

void BackupsWindowTest::aRestoreThatCannotHappenIsToldAndChangesNothing()
{
    leaveAndOpen();
    // The game moved away: its folder is gone.
    QVERIFY(QDir(program->path(QStringLiteral("Other SOF2"))).removeRecursively());
    dialogs->answer(QMessageBox::Yes);
    QTest::mouseClick(restoreButton(), Qt::LeftButton);

    // The question still comes first and is answered Yes; the second message tells why the restore
    // failed.
    QCOMPARE(dialogs->shown.size(), 2);
    QCOMPARE(dialogs->shown[1].text,
             QStringLiteral("Quillet could not put the copy back, so the file was left as it was:\n%1: its folder "
                            "does not exist")
                 .arg(QDir::toNativeSeparators(copy)));
    // The restore must not recreate the missing folder, and the list must not gain a "Before a
    // restore" row for a restore that never took place.
    QVERIFY(!QFileInfo::exists(program->path(QStringLiteral("Other SOF2"))));
    QCOMPARE(list()->topLevelItemCount(), 1);
}

void BackupsWindowTest::anEmptyFolderSaysSo()
{
    // Opened without leaving first, so no file has been replaced and no copy exists.
    main().findChild<QAction*>(QStringLiteral("backupsAction"))->trigger();
    QVERIFY(QTest::qWaitForWindowExposed(&window()));
    QCOMPARE(list()->topLevelItemCount(), 0);
    QCOMPARE(noteText(), QStringLiteral("There are no copies yet. Quillet keeps them in %1.").arg(backupFolder()));
    QVERIFY(!restoreButton()->isEnabled());
}

void BackupsWindowTest::openFolderShowsTheBackupsFolder()
{
    UrlCatcher catcher;
    // The handler holds for the whole process. It is removed before the checks, because a failing
    // check returns early and would leave it pointing at a destroyed catcher.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &catcher, "open");
    main().findChild<QAction*>(QStringLiteral("backupsAction"))->trigger();
    QTest::mouseClick(ProgramFixture::control<QPushButton>(window(), "openFolderButton"), Qt::LeftButton);
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));

    QCOMPARE(catcher.opened, QList<QUrl>{QUrl::fromLocalFile(backupFolder())});
    // The folder has to exist by now although this test made no copy, or the system would have
    // nothing to open.
    QVERIFY(QFileInfo(backupFolder()).isDir());
    QVERIFY(dialogs->shown.isEmpty());
}

void BackupsWindowTest::keyboardAndScreenReaders()
{
    leaveAndOpen();
    window().activateWindow();
    QTRY_VERIFY(list()->hasFocus());
    // Three Tab presses go once round the window: from the list to Restore, to Open folder and
    // back to the list. The last step proves that focus is not caught on the way.
    for (const char* name : {"restoreButton", "openFolderButton", "backupList"}) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget()->objectName(), QString::fromLatin1(name));
    }
    for (const auto& [name, spoken] : {std::pair{"backupList", "Copies kept"}, std::pair{"restoreButton", "Restore"},
                                       std::pair{"openFolderButton", "Open folder"}}) {
        // Screen readers get the accessible name, which for the list has no visible text of its
        // own to come from.
        QAccessibleInterface* control = QAccessible::queryAccessibleInterface(ProgramFixture::control(window(), name));
        QCOMPARE(control->text(QAccessible::Name), QString::fromLatin1(spoken));
    }
    // A row is read with its columns' headers.
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(list());
    QVERIFY(table->tableInterface());
    QCOMPARE(table->tableInterface()->columnDescription(2), QStringLiteral("Why"));
    // Row 0, column 2 is the reason cell, the same text the item holds in its third column.
    QCOMPARE(table->tableInterface()->cellAt(0, 2)->text(QAccessible::Name), QStringLiteral("Replaced on leaving"));

    QTest::keyClick(list(), Qt::Key_Escape);
    QTRY_VERIFY(!window().isVisible());
}

QTEST_MAIN(BackupsWindowTest)
#include "tst_backups_window.moc"
