// What a screen reader hears for each control, and a whole bind made with
// the keyboard alone: colour labels, chat tokens, help and menus included.
#include "help_window_checks.h"
#include "window_test.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QApplication>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QSignalSpy>

#include <memory>
#include <utility>

namespace {

// Asks Qt for the name it hands to assistive tools. A control without an accessible interface
// gives an empty string, so the caller's comparison fails instead of following a null pointer.
QString nameOf(QWidget* control)
{
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(control);
    return accessible ? accessible->text(QAccessible::Name) : QString();
}

} // namespace

class AccessibilityTest : public WindowTest {
    Q_OBJECT

public:
    // The cases that press keys bring the window up through showActive(), because they need it
    // active and not just exposed; the ones that only read names can do without a shown window.
    AccessibilityTest() : WindowTest(MainWindow::leftToTheCase) {}

private slots:
    void namesAsAScreenReaderSaysThem_data();
    void namesAsAScreenReaderSaysThem();
    void everyFocusableControlHasANameOfItsOwn();
    void colourLabelIsAButtonThatSpaceEnterAndScreenReadersPress();
    void f1OnAControlShowsTheHelpOfItsIcon_data();
    void f1OnAControlShowsTheHelpOfItsIcon();
    void altKeysOpenTheMenusWithTheCaptionsUnchanged();
    void altCPressesCreateBindAndNothingElse();
    void wholeBindWithTheKeyboardAlone();
    void tabFollowsTheScreen_data();
    void tabFollowsTheScreen();
    void notesAndPreviewsSayWhatTheyShowNow();

private:
    QWidget& window(const QByteArray& name);
    void showActive(QWidget& form);
    // Null while no window of the program is active, so a case calls showActive() before press()
    // or tabTo().
    QWidget* focused() const { return QApplication::focusWidget(); }
    // Presses Tab until `name` has the focus, as a player would; fails when
    // the focus goes round the whole window without reaching it. Tab stops
    // once in a group of options: on the chosen one, else the first.
    bool tabTo(const char* name);
    // The target is looked up anew for each key, so in a run of presses the next key goes wherever
    // the last one moved the focus.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focused(), key, modifiers);
    }
};

// "quillet" has no branch of its own: a name other than the two tested here gives the main window,
// a misspelt one included.
QWidget& AccessibilityTest::window(const QByteArray& name)
{
    if (name == "Newusr")
        return program->setupWindow();
    if (name == "frmAbout")
        return program->aboutWindow();
    return main();
}

// Qt reports a focus widget only for an active window, and activation may come later than the call
// that asks for it, hence the wait.
void AccessibilityTest::showActive(QWidget& form)
{
    form.show();
    form.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&form));
}

// Looks for the target in the window that has the focus now. No key is pressed when the target
// already has it; the limit of 80 presses ends the loop when the target cannot be reached, and the
// last comparison tells the two outcomes apart.
bool AccessibilityTest::tabTo(const char* name)
{
    QWidget* target = ProgramFixture::control(*focused()->window(), name);
    for (int presses = 0; presses < 80 && focused() != target; ++presses)
        press(Qt::Key_Tab);
    return focused() == target;
}

// One row per control, labelled with window and control, so a wrong name is reported for the
// control it belongs to and the remaining rows still run.
void AccessibilityTest::namesAsAScreenReaderSaysThem_data()
{
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("name");

    // The string view takes both literals and the std::string names built in the loop further
    // down. It need not end in a zero byte, so it is copied into a QByteArray before "%s" reads
    // it.
    const auto row = [](const char* window, std::string_view control, const QString& name) {
        QTest::addRow("%s %s", window, QByteArray(control.data(), qsizetype(control.size())).constData())
            << QByteArray(window) << QByteArray(control.data(), qsizetype(control.size())) << name;
    };
    // Options and buttons say their captions.
    const std::pair<const char*, const char*> captioned[] = {
        {"Option7", "KeyPad - Home"},
        {"Option6", "KeyPad - 4"},
        {"Option8", "KeyPad - End"},
        {"Option9", "KeyPad - 8"},
        {"Option28", "Home"},
        {"Option10", "KeyPad - 5"},
        {"Option11", "KeyPad - 2"},
        {"Option12", "KeyPad - PgUp"},
        {"Option13", "KeyPad - 6"},
        {"Option29", "Delete"},
        {"Option14", "KeyPad - PgDn"},
        {"Option15", "KeyPad - Plus"},
        {"Option16", "KeyPad - Enter"},
        {"Option27", "Insert"},
        {"Option17", "Other"},
        {"Typ_name", "Name"},
        {"Typ_say", "Say"},
        {"Typ_sayteam", "Say_Team"},
        {"Typ_vsayteam", "VSay_Team"},
        {"Option5", "Affirmative"},
        {"Option18", "Negative"},
        {"Option19", "Cover Me"},
        {"Option20", "I need Backup"},
        {"Option21", "Advance"},
        {"Option22", "Waitting Orders"},
        {"Option23", "Be Carefull"},
        {"Option24", "Clear"},
        {"Option25", "Sniper"},
        {"Option26", "Take Cover"},
        {"Command2_2", "Health Stats"},
        {"Command2_3", "Armor Stats"},
        {"Command2_4", "Target Name"},
        {"Command2_5", "Died By"},
        {"Command2_6", "Heath Stats (vis)"},
        {"Command2_7", "Armor Stats (vis)"},
        {"Command2_8", "Friend"},
        {"Command2_9", "Prim Weapon"},
        {"Command2_10", "Sec Weapon"},
    };
    for (const auto& [control, caption] : captioned)
        row("quillet", control, QString::fromLatin1(caption));
    const std::pair<const char*, const char*> colours[] = {
        {"Label2", "Red"},   {"Label3", "Green"}, {"Label4", "Yellow"},  {"Label5", "Orange"},
        {"Label7", "White"}, {"Label13", "Blue"}, {"Label12", "Black"},  {"Label10", "Teal"},
        {"Label8", "Gray"},  {"Label14", "Pink"}, {"Label15", "Purple"},
    };
    // The spoken name says more than the caption: Label2 must be read as "Colour code Red", not as
    // "Red" alone.
    for (const auto& [control, colour] : colours)
        row("quillet", control, QStringLiteral("Colour code ") + QString::fromLatin1(colour));
    row("quillet", "Command10", QStringLiteral("More"));
    row("quillet", "Command1", QStringLiteral("Create Bind"));
    // Names are compared exactly, so the double space and the trailing space of the frame titles
    // are part of what is expected.
    row("quillet", "Frame1", QStringLiteral("Bind Type  (1) "));
    row("quillet", "Frame6", QStringLiteral("Bind Messege  (3) "));

    // Controls without a caption say what they are; the ones inside a
    // frame within a frame do not take the outer frame's title.
    row("quillet", "Text1", QStringLiteral("Other key"));
    row("quillet", "Text2", QStringLiteral("Bind preview"));
    row("quillet", "Text3", QStringLiteral("Message"));
    row("quillet", "Frame8", QStringLiteral("Colors"));
    // A help icon is named after the option or box it explains, which tells the five icons apart
    // by ear.
    row("quillet", "Image1_1", QStringLiteral("Help: Name"));
    row("quillet", "Image1_2", QStringLiteral("Help: Say"));
    row("quillet", "Image1_3", QStringLiteral("Help: Say_Team"));
    row("quillet", "Image1_4", QStringLiteral("Help: VSay_Team"));
    row("quillet", "Image1_5", QStringLiteral("Help: Other key"));

    // Slot 3 expects "sof2mp.cfg file 3" for Text3, while the seven buttons beside the boxes share
    // the name "Browse".
    for (int slot = 1; slot <= 7; ++slot) {
        row("Newusr", "Text" + std::to_string(slot), QStringLiteral("sof2mp.cfg file %1").arg(slot));
        row("Newusr", "Command" + std::to_string(slot), QStringLiteral("Browse"));
    }
    row("Newusr", "Command8", QStringLiteral("Continue"));
    row("Newusr", "Command9", QStringLiteral("Cancel"));

    row("frmAbout", "picIcon", QStringLiteral("Program icon"));
    row("frmAbout", "cmdOK", QStringLiteral("OK"));
    row("frmAbout", "cmdSysInfo", QStringLiteral("System Info..."));
}

void AccessibilityTest::namesAsAScreenReaderSaysThem()
{
    QFETCH(QByteArray, window);
    QFETCH(QByteArray, control);
    QFETCH(QString, name);
    // The fetched variable hides the method of the same name, so the method has to be called
    // through this.
    QCOMPARE(nameOf(ProgramFixture::control(this->window(window), control.constData())), name);
}

// Complements the fixed list of names: it walks whatever controls the three windows hold, so a
// control added later is checked without a new row.
void AccessibilityTest::everyFocusableControlHasANameOfItsOwn()
{
    for (const QByteArray form : {"quillet", "Newusr", "frmAbout"}) {
        for (QWidget* control : window(form).findChildren<QWidget*>()) {
            // Only what Tab can reach matters here. Names beginning with "qt_" belong to widgets
            // that Qt makes inside its own controls.
            if (!(control->focusPolicy() & Qt::TabFocus) || control->objectName().startsWith(QLatin1String("qt_")))
                continue;
            const QString name = nameOf(control);
            // A name made of spaces counts as no name.
            QVERIFY2(!name.trimmed().isEmpty(), qPrintable(control->objectName()));
            // Goes up through all the parents, since frames stand inside frames. A control that
            // merely repeats the title of a frame around it does not tell the user which control
            // it is.
            for (QWidget* around = control->parentWidget(); around; around = around->parentWidget()) {
                if (auto* frame = qobject_cast<QGroupBox*>(around))
                    QVERIFY2(name != frame->title(), qPrintable(control->objectName() + QLatin1String(": ") + name));
            }
        }
    }
}

// Presses the red label in each supported way and counts the codes in the message: one from the
// screen reader, one each from Space, Return and Enter, none from a repeated key.
void AccessibilityTest::colourLabelIsAButtonThatSpaceEnterAndScreenReadersPress()
{
    showActive(main());
    auto* red = ProgramFixture::control<QAbstractButton>(main(), "Label2");
    auto* message = ProgramFixture::control<QLineEdit>(main(), "Text3");

    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(red);
    QCOMPARE(accessible->role(), QAccessible::Button);
    QAccessibleActionInterface* actions = accessible->actionInterface();
    // The list of actions is checked before the press, because asking for an action that is not
    // offered would show up only as a missing code.
    QVERIFY(actions && actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(message->text(), QStringLiteral(" ^1")); // pressed as a click is shown: shortly after

    // The label is pictured before and after it gets the focus; any difference in the pixels
    // counts as a visible sign of focus.
    const QImage unfocused = red->grab().toImage();
    red->setFocus();
    QCOMPARE(focused(), red);
    QVERIFY2(red->grab().toImage() != unfocused, "the focus does not show");
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    press(Qt::Key_Enter);
    // The last argument marks the key as auto-repeated, which QTest::keyClick has no parameter
    // for, so the event is built by hand and sent straight to the label.
    QKeyEvent held(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(red, &held); // a key held down adds one code, not one per repeat
    // One code was there from the screen reader and three keys followed, which makes four; a fifth
    // would mean that the repeat was taken as a press.
    QCOMPARE(message->text(), QStringLiteral(" ^1 ^1 ^1 ^1"));
}

// The texts are compared as they stand, spelling included. The option "Other" and its box expect
// the same help, and an empty text means that F1 must open nothing.
void AccessibilityTest::f1OnAControlShowsTheHelpOfItsIcon_data()
{
    QTest::addColumn<QByteArray>("control");
    QTest::addColumn<QString>("text");
    QTest::newRow("Name") << QByteArray("Typ_name") << "Use Name to change your name by a bind";
    QTest::newRow("Say") << QByteArray("Typ_say") << "Use Say to say to all of the players in the current server";
    QTest::newRow("Say_Team") << QByteArray("Typ_sayteam")
                              << "Use Say_Team to say to all of your team mate's in the current server";
    QTest::newRow("VSay_Team") << QByteArray("Typ_vsayteam")
                               << "Use VSay_Team to talk with your team mate's by Radio Communication";
    QTest::newRow("Other option") << QByteArray("Option17") << "Write Any Letter/Number/Simble you would like";
    QTest::newRow("Other key box") << QByteArray("Text1") << "Write Any Letter/Number/Simble you would like";
    QTest::newRow("a key without help") << QByteArray("Option7") << QString();
}

void AccessibilityTest::f1OnAControlShowsTheHelpOfItsIcon()
{
    QFETCH(QByteArray, control);
    QFETCH(QString, text);
    showActive(main());
    // The focus is set directly, so this case depends on F1 alone and not on the Tab order.
    ProgramFixture::control(main(), control.constData())->setFocus();
    press(Qt::Key_F1);

    // Without help the window has to stay hidden; the case returns here because there is no text
    // to compare.
    if (text.isEmpty()) {
        QVERIFY(!program->helpWindow().isVisible());
        return;
    }
    QVERIFY(program->helpWindow().isVisible());
    QCOMPARE(ProgramFixture::control<QLabel>(program->helpWindow(), "Label1")->text(), text);
}

void AccessibilityTest::altKeysOpenTheMenusWithTheCaptionsUnchanged()
{
    showActive(main());
    QMenu* file = main().menuBar()->findChild<QMenu*>(QStringLiteral("File"));
    // The key goes to the focused control and not to the menu bar, so the menu opens only if its
    // access key works from anywhere in the window.
    press(Qt::Key_F, Qt::AltModifier);
    QTRY_VERIFY(file->isVisible());
    // The access key is only underlined: the captions read as they always have.
    QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(main().menuBar());
    // The name must come without the "&" that marks the access key, or a screen reader would say
    // something other than the caption.
    QCOMPARE(bar->child(0)->text(QAccessible::Name), QStringLiteral("File"));
    // An open menu takes the keys without becoming the focus widget, so Escape is sent to the menu
    // itself and not through press().
    QTest::keyClick(file, Qt::Key_Escape);
    QTRY_VERIFY(!file->isVisible());

    // Makes sure that the main window is active again after the menu has closed, since the next
    // key needs a focused control.
    showActive(main());
    press(Qt::Key_A, Qt::AltModifier);
    QTRY_VERIFY(program->aboutWindow().isVisible());
    QCOMPARE(bar->child(1)->text(QAccessible::Name), QStringLiteral("About"));
}

// First collects whatever claims Alt+C among the buttons, labels, frames and menu titles, then
// presses the keys and counts the clicks. With two takers Qt would treat the shortcut as ambiguous
// and would not simply press the button.
void AccessibilityTest::altCPressesCreateBindAndNothingElse()
{
    // No other caption or menu of the main window takes Alt+C.
    const QKeySequence altC(Qt::ALT | Qt::Key_C);
    QStringList takers;
    // QKeySequence::mnemonic() reads the letter after "&" and gives an empty sequence for a
    // caption without one, so such captions drop out. Radio buttons are covered here too, as they
    // are abstract buttons.
    for (const QAbstractButton* button : main().findChildren<QAbstractButton*>())
        if (QKeySequence::mnemonic(button->text()) == altC)
            takers << button->objectName();
    for (const QLabel* label : main().findChildren<QLabel*>())
        if (QKeySequence::mnemonic(label->text()) == altC)
            takers << label->objectName();
    for (const QGroupBox* frame : main().findChildren<QGroupBox*>())
        if (QKeySequence::mnemonic(frame->title()) == altC)
            takers << frame->objectName();
    for (const QAction* action : main().menuBar()->actions())
        if (QKeySequence::mnemonic(action->text()) == altC)
            takers << action->text();
    // Comparing the whole list fails both when another control claims the keys and when Create
    // Bind has lost them; the message then names the takers.
    QCOMPARE(takers, QStringList{QStringLiteral("Command1")});

    showActive(main());
    // The spy has to be connected before the key is pressed, or the click could pass uncounted.
    QSignalSpy pressed(ProgramFixture::control<QAbstractButton>(main(), "Command1"), &QAbstractButton::clicked);
    press(Qt::Key_C, Qt::AltModifier);
    // A mnemonic presses its button with a short animation, after the key.
    QTRY_COMPARE(pressed.count(), 1);
    // The caption reads as it always has.
    QCOMPARE(
        QAccessible::queryAccessibleInterface(ProgramFixture::control(main(), "Command1"))->text(QAccessible::Name),
        QStringLiteral("Create Bind"));
}

// Builds "bind KP_Home Say gg ^1 #h" from kind, key, text, colour and token without a mouse click,
// then confirms and reads the file back. The steps follow the Tab order, and each starts from the
// focus left by the one before.
void AccessibilityTest::wholeBindWithTheKeyboardAlone()
{
    const QString target = program->path(QStringLiteral("game/sof2mp.cfg"));
    program->writeFile(target, "seta name x\r\n");
    // The path is encoded as the file system expects it, so it still names the same file when the
    // temporary folder has letters outside ASCII.
    program->targets.addrs = QFile::encodeName(target).toStdString();
    showActive(main());
    // The walk relies on where the focus starts: one Down from Typ_name has to reach Typ_say.
    QCOMPARE(focused()->objectName(), QStringLiteral("Typ_name"));

    press(Qt::Key_Down);
    // Down moves within the group of options; Space then makes the choice explicit, and the check
    // below confirms it.
    press(Qt::Key_Space);
    QVERIFY(ProgramFixture::control<QRadioButton>(main(), "Typ_say")->isChecked());
    QVERIFY(tabTo("Option7")); // KeyPad - Home, the first key on the screen
    press(Qt::Key_Space);
    QVERIFY(ProgramFixture::control<QRadioButton>(main(), "Option7")->isChecked());
    QVERIFY(tabTo("Text3"));
    QTest::keyClicks(focused(), QStringLiteral("gg"));
    // The colour label adds " ^1" after the typed "gg", and the token button that follows brings
    // in "#h".
    QVERIFY(tabTo("Label2")); // Red
    press(Qt::Key_Space);
    QVERIFY(tabTo("Command2_2")); // Health Stats
    press(Qt::Key_Space);
    QVERIFY(tabTo("Command1"));
    // The answer has to be ready before the key, because the question opens while the press is
    // still being handled and would otherwise wait for a user.
    dialogs->answer(QMessageBox::Yes);
    press(Qt::Key_Space);

    // One box means that the question was asked once and that no further message, such as an
    // error, followed it.
    QCOMPARE(dialogs->shown.size(), 1);
    QCOMPARE(dialogs->shown[0].text,
             QStringLiteral("Are you want to continue?\n\nbind KP_Home Say gg ^1 #h \n\nIt goes to 1 file:\n%1\n\n"
                            "KP_Home is free now.")
                 .arg(target));
    // The line that was there stays untouched, and the new bind follows it with the same CR LF
    // line end.
    QCOMPARE(ProgramFixture::contentOf(target), QByteArray("seta name x\r\nbind KP_Home Say gg ^1 #h \r\n"));
}

// Each row lists the stops from the chosen kind onwards. No key is chosen, so the group of keys is
// entered at its first option, Option7, whereas every colour label and token button is a stop of
// its own.
void AccessibilityTest::tabFollowsTheScreen_data()
{
    QTest::addColumn<QByteArray>("kind");
    QTest::addColumn<QStringList>("stops");

    QTest::newRow("a message") << QByteArray("Typ_say")
                               << QStringList{"Typ_say",    "Option7",    "Text1",      "pressKeyButton", "keysButton",
                                              "Text3",      "Label2",     "Label3",     "Label4",         "Label5",
                                              "Label7",     "Label13",    "Label12",    "Label10",        "Label8",
                                              "Label14",    "Label15",    "Command2_2", "Command2_3",     "Command2_4",
                                              "Command2_5", "Command2_6", "Command2_7", "Command2_8",     "Command2_9",
                                              "Command10",  "Command1"};
    // The team kind differs by a second preview between the message and the colours; the list ends
    // at the first colour, since the rest is walked in the row above.
    QTest::newRow("a message to the team")
        << QByteArray("Typ_sayteam") << QStringList{"Typ_sayteam", "Option7", "Text1",           "pressKeyButton",
                                                    "keysButton",  "Text3",   "gamePreviewTeam", "Label2"};
    // For a radio call the stops of the message, colours and tokens give way to a single one, the
    // first of the radio options, and Create Bind follows directly.
    QTest::newRow("a radio call") << QByteArray("Typ_vsayteam")
                                  << QStringList{"Typ_vsayteam", "Option7", "Text1",   "pressKeyButton",
                                                 "keysButton",   "Option5", "Command1"};
}

// One Tab stop per group of options: the chosen one, else the first.
void AccessibilityTest::tabFollowsTheScreen()
{
    QFETCH(QByteArray, kind);
    QFETCH(QStringList, stops);
    showActive(main());
    auto* chosen = ProgramFixture::control<QRadioButton>(main(), kind.constData());
    // The kind is chosen before the walk begins, because it decides which controls Tab can reach.
    chosen->setChecked(true);
    chosen->setFocus(Qt::TabFocusReason);

    // The starting control counts as the first stop, so a row of 7 names takes 6 presses. The walk
    // ends at the length of the list and does not go round the window.
    QStringList walked{focused()->objectName()};
    while (walked.size() < stops.size()) {
        press(Qt::Key_Tab);
        walked << focused()->objectName();
    }
    QCOMPARE(walked, stops);
}

// Checks that the spoken names of the note and the previews change with their contents, using a
// file that already binds the chosen key and a message holding a character that cuts it short.
void AccessibilityTest::notesAndPreviewsSayWhatTheyShowNow()
{
    const QString target = program->path(QStringLiteral("sof2mp.cfg"));
    program->writeFile(target, "bind KP_Home \"say old\"\r\n");
    program->targets.addrs = QFile::encodeName(target).toStdString();
    showActive(main());
    auto* note = ProgramFixture::control<QLabel>(main(), "currentBinding");
    auto* preview = ProgramFixture::control(main(), "gamePreview");

    ProgramFixture::control<QRadioButton>(main(), "Typ_say")->click();
    ProgramFixture::control<QRadioButton>(main(), "Option7")->click();
    // The semicolon is there on purpose: it ends the message early and so brings up the warning
    // checked at the end.
    QTest::keyClicks(ProgramFixture::control<QLineEdit>(main(), "Text3"), QStringLiteral("gg;"));

    const QString replaces = QStringLiteral("KP_Home already does \"say old\"; the new bind replaces it.");
    QCOMPARE(note->text(), replaces);
    // The shown text and the spoken name are compared separately, since a name set once would stay
    // behind when the text changes.
    QCOMPARE(nameOf(note), replaces);
    // The preview stops before the semicolon: "gg;" is spoken as "Player: gg", which is what the
    // other players would see.
    QCOMPARE(nameOf(preview), QStringLiteral("Player: gg"));
    const QString refused = QStringLiteral("; would end the message and run the rest as a command");
    QCOMPARE(nameOf(ProgramFixture::control(main(), "messageNote")), refused);
}

// The test class is defined in this source file and not in a header, so the code that moc
// generates for it has to be included below, after the class.
QTEST_MAIN(AccessibilityTest)
#include "tst_accessibility.moc"
