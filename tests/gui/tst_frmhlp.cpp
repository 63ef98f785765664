// The help window: its look, the sentence per help icon, when the sentence
// is chosen, and that it outlives the main window.
#include "help_window_checks.h"
#include "ui/info/frmhlp.h"
#include "ui/look/window_look.h"

#include <QAccessible>
#include <QLabel>
#include <QPalette>
#include <QTest>

#include <memory>

// Drives one help window from outside: a test opens it for a topic number, then reads the window
// and the label found inside it by object name. Qt Test runs init and cleanup around each test
// function, and around each data row of one, so every row starts with a newly built window and no
// earlier topic. Tests open the window through showTopic, which waits for it to be exposed, since
// visibility and activation mean little before that. The tests on activation and closing add a
// second plain window to take the focus away or to stand in for the main window.
class FrmhlpTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void helpWindowLooksAsDesigned();
    void eachIconHasItsSentence_data();
    void eachIconHasItsSentence();
    void unknownTopicShowsNoSentence_data();
    void unknownTopicShowsNoSentence();
    void eachShowingShowsItsOwnTopic();
    void announcedAsADialogWithItsTitle();
    void helpWindowOutlivesTheMainWindow();
    void escapeClosesTheWindow_data();
    void escapeClosesTheWindow();

private:
    void showTopic(int topic);
    QLabel* sentence() const;

    std::unique_ptr<ui::frmhlp> help;
};

void FrmhlpTest::init() { help = std::make_unique<ui::frmhlp>(); }

// Runs after a failed check too, so a window left open by one row is gone before init builds the
// next.
void FrmhlpTest::cleanup() { help.reset(); }

void FrmhlpTest::showTopic(int topic)
{
    help->showWindow(topic);
    // QVERIFY returns from this helper alone: on a timeout the row is marked failed, yet the
    // calling test goes on with its next line.
    QVERIFY(QTest::qWaitForWindowExposed(help.get()));
}

// Searched for on each call, so no test keeps a label pointer across a close and a new showing.
QLabel* FrmhlpTest::sentence() const { return help->findChild<QLabel*>(QStringLiteral("Label1")); }

void FrmhlpTest::helpWindowLooksAsDesigned()
{
    showTopic(2);

    QCOMPARE(help->objectName(), QStringLiteral("frmhlp"));
    QCOMPARE(help->windowTitle(), QStringLiteral("Help"));
    QCOMPARE(help->parentWidget(), nullptr);
    QVERIFY(help->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!help->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!help->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!help->isModal());
    // No frame under the offscreen platform: the client has the outer size.
    QCOMPARE(help->size(), QSize(320, 183));
    // Equal minimum and maximum sizes mean the user cannot resize the window.
    QCOMPARE(help->minimumSize(), help->maximumSize());
    QCOMPARE(help->palette().color(QPalette::Window), ui::look::kWindowBlue);
    QVERIFY(help->autoFillBackground());

    QLabel* label = sentence();
    QCOMPARE(label->geometry(), QRect(16, 48, 281, 57));
    QCOMPARE(label->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    QVERIFY(!label->autoFillBackground());
    QVERIFY(label->font().bold());
    QCOMPARE(label->font().pointSizeF(), 12.0);
    QVERIFY(label->wordWrap());
    QVERIFY(label->alignment().testFlag(Qt::AlignLeft));
    // The sentence is wrapped inside the label's width.
    QVERIFY(label->heightForWidth(label->width()) > label->fontMetrics().height());
}

// The shared rows have to supply columns named "icon" (int) and "text" (QString), because QFETCH
// looks them up by name and type.
void FrmhlpTest::eachIconHasItsSentence_data() { addHelpSentenceRows(); }

void FrmhlpTest::eachIconHasItsSentence()
{
    QFETCH(int, icon);
    QFETCH(QString, text);

    showTopic(icon);
    QVERIFY(sentence()->isVisible());
    QCOMPARE(sentence()->text(), text);
    QCOMPARE(help->size(), QSize(320, 183));
}

void FrmhlpTest::unknownTopicShowsNoSentence_data()
{
    QTest::addColumn<int>("icon");
    QTest::newRow("none clicked yet") << 0;
    QTest::newRow("above the icons") << 6;
    QTest::newRow("negative") << -1;
}

void FrmhlpTest::unknownTopicShowsNoSentence()
{
    QFETCH(int, icon);

    // Also after a sentence was shown and the window closed.
    showTopic(3);
    help->close();
    showTopic(icon);
    QVERIFY(help->isVisible());
    // A child of a hidden window reports itself invisible too, so the window is checked first:
    // here the label itself must be hidden.
    QVERIFY(!sentence()->isVisible());
    QCOMPARE(sentence()->text(), QStringLiteral("Label1"));
}

void FrmhlpTest::eachShowingShowsItsOwnTopic()
{
    showTopic(1);
    QWidget other;
    other.show();
    QVERIFY(QTest::qWaitForWindowExposed(&other));
    // The help window has to lose activation first; otherwise the wait after the second showTopic
    // would pass even if showing an open window did not bring it forward.
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));

    // Open already: to the front, with the sentence of the icon clicked.
    showTopic(4);
    QVERIFY(QTest::qWaitForWindowActive(help.get()));
    QCOMPARE(sentence()->text(), QStringLiteral("Use VSay_Team to talk with your team mate's by Radio Communication"));

    // Closed with its close box: built anew.
    QVERIFY(help->close());
    QVERIFY(!help->isVisible());
    showTopic(4);
    QCOMPARE(sentence()->text(), QStringLiteral("Use VSay_Team to talk with your team mate's by Radio Communication"));
}

void FrmhlpTest::announcedAsADialogWithItsTitle()
{
    showTopic(1);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(help.get());
    QCOMPARE(window->role(), QAccessible::Dialog);
    QCOMPARE(window->text(QAccessible::Name), help->windowTitle());
    // Two empty strings would pass the comparison above, so the title is also checked for having
    // text.
    QVERIFY(!help->windowTitle().isEmpty());
}

void FrmhlpTest::helpWindowOutlivesTheMainWindow()
{
    QVERIFY(QApplication::quitOnLastWindowClosed());
    QWidget mainWindow;
    mainWindow.show();
    showTopic(2);
    // Qt sets this attribute by default for plain windows but not for tool windows, so the help
    // window needs it set explicitly to count as a window that keeps the program running.
    QVERIFY(help->testAttribute(Qt::WA_QuitOnClose));

    QCOMPARE(closeMainWindowThenHelp(mainWindow, *help), kHelpOutlivesMainWindow);
}

void FrmhlpTest::escapeClosesTheWindow_data()
{
    QTest::addColumn<bool>("focusLostFirst");

    QTest::newRow("as it opens") << false;
    QTest::newRow("after another window had the focus") << true;
}

void FrmhlpTest::escapeClosesTheWindow()
{
    QFETCH(bool, focusLostFirst);

    showTopic(3);
    // The key goes to the window as a whole and Qt passes it to the focus widget, so activation
    // has to be settled first.
    QVERIFY(QTest::qWaitForWindowActive(help.get()));
    QWidget other;
    if (focusLostFirst) {
        other.show();
        other.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&other));
        help->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(help.get()));
    }

    // As the keyboard sends it: to the active window, not to a chosen widget.
    QTest::keyClick(help->windowHandle(), Qt::Key_Escape);
    QTRY_VERIFY(!help->isVisible());
}

QTEST_MAIN(FrmhlpTest)
#include "tst_frmhlp.moc"
