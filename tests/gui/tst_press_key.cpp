// Choosing a key by pressing it: the key named by its place (the scan code
// the system reports), mouse buttons and the wheel, the keys refused, and the
// player's own labels on the Keys window's keyboard.
#include "platform/ui/keyboard_labels.h"
#include "ui/keys/key_button.h"
#include "ui/keys/keys_window.h"
#include "ui/widgets/press_key_button.h"
#include "window_test.h"

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QShortcut>
#include <QSignalSpy>
#include <QTest>
#include <QWheelEvent>

namespace {

// Sends made-up key, mouse and wheel events to a waiting PressKeyButton and reads back the checked
// option, the text of Text1 and the notes. startWaiting comes before each choice, because only a
// waiting button takes the press for itself. The main window is tested first; the last two tests
// open the Keys window, whose choices also end up in the main window's Text1. WindowTest supplies
// the program, and init adds a configuration file with one F9 bind that later checks read back.
// Keyboard labels come from azertyLabel, so they do not depend on the machine's own layout.
const QString kLabelNote =
    QStringLiteral("the key labelled A is q to the game: it names keys by their place on a US keyboard");

// A key press as the system delivers it: the scan code of this system's kind
// (Windows' scan code or the X key code for the same place).
void pressKey(QWidget* to, int qtKey, quint32 windowsCode, quint32 xCode, const QString& text = QString(),
              Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // Only one of the two codes suits the machine running the test: F9, for instance, is 0x43 as a
    // Windows scan code and 75 as an X key code. Callers pass both so that the same row works on
    // either system.
    const quint32 code = platform::nativeKeyCodes() == core::console::KeyCodes::WindowsScanCode ? windowsCode : xCode;
    // The scan code is set through this long constructor because QTest::keyClick has no way to
    // give one. The two zeros after it are the native virtual key and the native modifiers.
    QKeyEvent press(QEvent::KeyPress, qtKey, modifiers, code, 0, 0, text);
    QApplication::sendEvent(to, &press);
    QKeyEvent release(QEvent::KeyRelease, qtKey, modifiers, code, 0, 0, text);
    // Goes to the same widget as the press, even when the press has already moved the focus
    // elsewhere.
    QApplication::sendEvent(to, &release);
}

void turnWheel(QWidget* to, int delta)
{
    const QPointF centre = QRectF(to->rect()).center();
    // The turn is given as a vertical angle: 120 is one notch up on a common wheel and -120 one
    // notch down. The pixel distance is left empty.
    QWheelEvent wheel(centre, to->mapToGlobal(centre), QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(to, &wheel);
}

// An AZERTY keyboard: A and Q, Z and W swapped, M where the US layout has ';'.
QString azertyLabel(core::console::KeyPlace place)
{
    // An extended key can share its low code with an ordinary one, so it is switched on 0 instead,
    // which matches no case and gives no label.
    switch (place.extended ? 0 : place.scanCode) {
    case 0x10:
        return QStringLiteral("a");
    case 0x1E:
        return QStringLiteral("q");
    case 0x11:
        return QStringLiteral("z");
    case 0x2C:
        return QStringLiteral("w");
    case 0x27:
        return QStringLiteral("m");
    case 0x02:
        return QStringLiteral("&");
    case 0x43:
        return QStringLiteral("F9"); // no character key: never a label
    default:
        return {};
    }
}

// A key of the Keys window's drawing, by the name the game gives it.
ui::KeyButton* drawnKey(const ui::KeysWindow& keys, const char* gameName)
{
    // The drawn keys are named "Key_" plus the game's name, so "q" finds Key_q. The temporary
    // string lasts until the whole call is done, which keeps the pointer from qPrintable valid.
    return ProgramFixture::control<ui::KeyButton>(keys, qPrintable(QStringLiteral("Key_") + QLatin1String(gameName)));
}

} // namespace

class PressKeyTest : public WindowTest {
    Q_OBJECT

private slots:
    void init();
    void aPressedKeyIsChosenByItsPlace_data();
    void aPressedKeyIsChosenByItsPlace();
    void mouseButtonsAndTheWheel_data();
    void mouseButtonsAndTheWheel();
    void refusedKeysSayWhyAndChooseNothing_data();
    void refusedKeysSayWhyAndChooseNothing();
    void whileWaitingNoShortcutOrTabTakesTheKey();
    void reachedAndStartedByKeyboard();
    void theKeysWindowChoosesAndFocusesThePressedKey();
    void theKeysWindowShowsTheLayoutsLabels();

private:
    // Looked up by name on each call, so the class keeps no pointer to a button from an earlier
    // test's window.
    ui::PressKeyButton* mainButton() { return ProgramFixture::control<ui::PressKeyButton>(main(), "pressKeyButton"); }
    // What the note says, whole even where it is cut to fit.
    QString note() { return ProgramFixture::wholeNote(*ProgramFixture::control<QLabel>(main(), "currentBinding")); }
    QRadioButton* option(const char* name) { return ProgramFixture::control<QRadioButton>(main(), name); }
    // Holds the game's name of the key when Option17 is the one chosen. Options that name a key
    // themselves leave it empty, as the key pad rows show.
    QString typedKey() { return ProgramFixture::control<QLineEdit>(main(), "Text1")->text(); }
    void startWaiting(ui::PressKeyButton* button);
};

void PressKeyTest::init()
{
    // Names the base class outright, since a plain init() would call this function again. It runs
    // first because the lines below use the base's program.
    WindowTest::init();
    const QString first = program->path(QStringLiteral("sof2mp.cfg"));
    // The F9 bind is what the Keys window's note shows later. The refusal test compares the file
    // with these exact bytes, so a change here must be made there too.
    program->writeFile(first, "bind F9 \"say gg\"\r\n");
    program->targets.addrs = QFile::encodeName(first).toStdString();
}

void PressKeyTest::startWaiting(ui::PressKeyButton* button)
{
    // This click only begins the wait; it must not itself be taken as the chosen button.
    QTest::mouseClick(button, Qt::LeftButton);
    QVERIFY(button->waiting());
    QCOMPARE(button->text(), QStringLiteral("Press now…"));
}

void PressKeyTest::aPressedKeyIsChosenByItsPlace_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("windowsCode");
    QTest::addColumn<quint32>("xCode");
    QTest::addColumn<QByteArray>("chosen");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("told");

    // The columns hold modifiers as plain ints, and the test body casts them back to flags.
    const int none = Qt::NoModifier;
    const int pad = Qt::KeypadModifier;
    QTest::newRow("F9") << int(Qt::Key_F9) << none << QString() << 0x43u << 75u << QByteArray("Option17")
                        << QStringLiteral("F9") << QString();
    // This row and the next share the place 0x47. Num Lock changes the Qt key from Home to 7, but
    // both must choose Option7.
    QTest::newRow("key pad Home, Num Lock off")
        << int(Qt::Key_Home) << pad << QString() << 0x47u << 79u << QByteArray("Option7") << QString() << QString();
    QTest::newRow("key pad 7, Num Lock on") << int(Qt::Key_7) << pad << QStringLiteral("7") << 0x47u << 79u
                                            << QByteArray("Option7") << QString() << QString();
    // Qt reports the same Key_Home as for the key pad, but the code is 0x147, which is 0x47 with
    // 0x100 added for an extended key. The choice must therefore be Option28 and not Option7.
    QTest::newRow("Home above the arrows")
        << int(Qt::Key_Home) << none << QString() << 0x147u << 110u << QByteArray("Option28") << QString() << QString();
    QTest::newRow("key pad Enter") << int(Qt::Key_Enter) << pad << QStringLiteral("\r") << 0x11Cu << 104u
                                   << QByteArray("Option16") << QString() << QString();
    QTest::newRow("Q on a US keyboard") << int(Qt::Key_Q) << none << QStringLiteral("q") << 0x10u << 24u
                                        << QByteArray("Option17") << QStringLiteral("q") << QString();
    // The same place as the row above, 0x10, but this layout types "a" there. The game's name
    // stays q, and because label and name differ, the note is expected.
    QTest::newRow("A on an AZERTY keyboard") << int(Qt::Key_A) << none << QStringLiteral("a") << 0x10u << 24u
                                             << QByteArray("Option17") << QStringLiteral("q") << kLabelNote;
}

void PressKeyTest::aPressedKeyIsChosenByItsPlace()
{
    QFETCH(int, qtKey);
    QFETCH(int, modifiers);
    QFETCH(QString, text);
    QFETCH(quint32, windowsCode);
    QFETCH(quint32, xCode);
    QFETCH(QByteArray, chosen);
    QFETCH(QString, typed);
    QFETCH(QString, told);

    startWaiting(mainButton());
    pressKey(mainButton(), qtKey, windowsCode, xCode, text, Qt::KeyboardModifiers(modifiers));
    QVERIFY(!mainButton()->waiting());
    QVERIFY(option(chosen.constData())->isChecked());
    QCOMPARE(typedKey(), typed);
    // Checks both directions: the note must appear when the row expects it and must be absent when
    // it does not. Only whether told is empty matters here.
    QCOMPARE(note().contains(kLabelNote), !told.isEmpty());
    // The remark goes with the key it was said of.
    option("Option9")->setChecked(true);
    QVERIFY(!note().contains(kLabelNote));
}

void PressKeyTest::mouseButtonsAndTheWheel_data()
{
    QTest::addColumn<int>("button"); // 0 for the wheel
    QTest::addColumn<int>("turn");
    QTest::addColumn<QString>("typed");
    // startWaiting has already clicked with the left button, so this is a second left click, and
    // the one that counts as the choice.
    QTest::newRow("left") << int(Qt::LeftButton) << 0 << QStringLiteral("MOUSE1");
    QTest::newRow("right") << int(Qt::RightButton) << 0 << QStringLiteral("MOUSE2");
    QTest::newRow("middle") << int(Qt::MiddleButton) << 0 << QStringLiteral("MOUSE3");
    QTest::newRow("back") << int(Qt::BackButton) << 0 << QStringLiteral("MOUSE4");
    QTest::newRow("forward") << int(Qt::ForwardButton) << 0 << QStringLiteral("MOUSE5");
    QTest::newRow("wheel up") << 0 << 120 << QStringLiteral("MWHEELUP");
    QTest::newRow("wheel down") << 0 << -120 << QStringLiteral("MWHEELDOWN");
}

void PressKeyTest::mouseButtonsAndTheWheel()
{
    QFETCH(int, button);
    QFETCH(int, turn);
    QFETCH(QString, typed);
    startWaiting(mainButton());
    // The wheel rows have 0 here, which is Qt::NoButton, so they send a turn instead of a click.
    if (button)
        QTest::mouseClick(mainButton(), Qt::MouseButton(button));
    else
        turnWheel(mainButton(), turn);
    QVERIFY(!mainButton()->waiting());
    QVERIFY(option("Option17")->isChecked());
    QCOMPARE(typedKey(), typed);
    // The click that chose the button did not start another wait.
    QCOMPARE(mainButton()->text(), QStringLiteral("Press a key…"));
}

void PressKeyTest::refusedKeysSayWhyAndChooseNothing_data()
{
    QTest::addColumn<int>("qtKey");
    QTest::addColumn<QString>("text");
    QTest::addColumn<quint32>("windowsCode");
    QTest::addColumn<quint32>("xCode");
    QTest::addColumn<QString>("reason");
    QTest::newRow("console key") << int(Qt::Key_QuoteLeft) << QStringLiteral("`") << 0x29u << 49u
                                 << QStringLiteral("The console key (` and ~) opens the game's console");
    QTest::newRow("Escape") << int(Qt::Key_Escape) << QString() << 0x01u << 9u
                            << QStringLiteral("Escape goes to the game's menus");
    // An Escape the layout puts elsewhere still only cancels.
    QTest::newRow("Escape elsewhere") << int(Qt::Key_Escape) << QString() << 0x3Au << 66u
                                      << QStringLiteral("Escape goes to the game's menus");
    QTest::newRow("Scroll Lock") << int(Qt::Key_ScrollLock) << QString() << 0x46u << 78u
                                 << QStringLiteral("The game reads no key there");
    QTest::newRow("the key left of Z") << int(Qt::Key_Less) << QStringLiteral("<") << 0x56u << 94u
                                       << QStringLiteral("The game reads no key there");
}

void PressKeyTest::refusedKeysSayWhyAndChooseNothing()
{
    QFETCH(int, qtKey);
    QFETCH(QString, text);
    QFETCH(quint32, windowsCode);
    QFETCH(quint32, xCode);
    QFETCH(QString, reason);
    // Checked beforehand so that there is an earlier choice to lose; the refused key must leave it
    // in place.
    option("Option14")->setChecked(true);
    startWaiting(mainButton());
    pressKey(mainButton(), qtKey, windowsCode, xCode, text);
    QVERIFY(!mainButton()->waiting());
    QVERIFY(option("Option14")->isChecked());
    QVERIFY2(note().contains(reason), qPrintable(note()));
    // Compares the whole file byte for byte, so a refusal that still wrote something would show,
    // even if only a line ending changed.
    QCOMPARE(ProgramFixture::contentOf(program->path(QStringLiteral("sof2mp.cfg"))),
             QByteArray("bind F9 \"say gg\"\r\n"));
}

void PressKeyTest::whileWaitingNoShortcutOrTabTakesTheKey()
{
    main().activateWindow();
    // A shortcut fires only in the active window, so without this wait the first count below could
    // stay at 0.
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    // A shortcut on a key of its own, as F1 is for help.
    QShortcut shortcut(QKeySequence(Qt::Key_F9), &main());
    QSignalSpy used(&shortcut, &QShortcut::activated);
    mainButton()->setFocus();
    // Shows that the shortcut works while the button is not waiting; without this, an unchanged
    // count later would prove nothing. keyClick goes through Qt's shortcut handling, which
    // pressKey's direct sendEvent passes by.
    QTest::keyClick(mainButton(), Qt::Key_F9);
    QCOMPARE(used.size(), 1);

    startWaiting(mainButton());
    // keyClick carries no scan code, so the place of the key is unknown here. The test therefore
    // asks only that the shortcut stayed quiet and the wait ended, not which key was chosen.
    QTest::keyClick(mainButton(), Qt::Key_F9);
    QCOMPARE(used.size(), 1);
    QVERIFY(!mainButton()->waiting());

    startWaiting(mainButton());
    // Tab normally moves the focus on from a widget, even when the event is sent to it directly.
    // Here the button has to keep it and choose TAB.
    pressKey(mainButton(), Qt::Key_Tab, 0x0F, 23, QStringLiteral("\t"));
    QCOMPARE(typedKey(), QStringLiteral("TAB"));
}

void PressKeyTest::reachedAndStartedByKeyboard()
{
    main().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&main()));
    QLineEdit* other = ProgramFixture::control<QLineEdit>(main(), "Text1");
    other->setFocus();
    QTest::keyClick(other, Qt::Key_Tab);
    QVERIFY(mainButton()->hasFocus());
    // Qt owns this interface, so it is not deleted here. It reads the name afresh at each call,
    // which lets the same pointer show the change once the wait begins.
    QAccessibleInterface* button = QAccessible::queryAccessibleInterface(mainButton());
    // The spoken name has no ellipsis, unlike the visible caption "Press a key…".
    QCOMPARE(button->text(QAccessible::Name), QStringLiteral("Press a key"));
    // Sends both the press and the release of Space. The press or release that starts the wait
    // must not be taken as the chosen key, so the button still has to be waiting afterwards.
    QTest::keyClick(mainButton(), Qt::Key_Space);
    QVERIFY(mainButton()->waiting());
    QVERIFY(button->text(QAccessible::Name).contains(QStringLiteral("Escape to cancel")));
    pressKey(mainButton(), Qt::Key_F9, 0x43, 75);
    QCOMPARE(typedKey(), QStringLiteral("F9"));
    // The focus goes where the key was chosen.
    QVERIFY(other->hasFocus());
}

void PressKeyTest::theKeysWindowChoosesAndFocusesThePressedKey()
{
    main().findChild<QAction*>(QStringLiteral("keysAction"))->trigger();
    ui::KeysWindow& keys = program->keysWindow();
    keys.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&keys));
    auto* button = ProgramFixture::control<ui::PressKeyButton>(keys, "pressKeyButton");
    startWaiting(button);
    pressKey(button, Qt::Key_A, 0x10, 24, QStringLiteral("a"));
    // typedKey reads the main window, so this shows that a press made in the Keys window reaches
    // the other window too.
    QCOMPARE(typedKey(), QStringLiteral("q"));
    // The focus goes to the key at the pressed place, q, and not to the drawn key named after the
    // letter that was typed.
    QVERIFY(drawnKey(keys, "q")->hasFocus());
    QCOMPARE(ProgramFixture::control<QLabel>(keys, "pressNote")->text(), kLabelNote);

    startWaiting(button);
    pressKey(button, Qt::Key_F9, 0x43, 75);
    QCOMPARE(typedKey(), QStringLiteral("F9"));
    // The "say gg" part comes from the bind that init wrote to the first configuration file.
    QCOMPARE(ProgramFixture::control<QLabel>(keys, "bindingNote")->text(), QStringLiteral("F9 (F9): say gg"));
    // The label note left by the previous press has to go, since F9 has nothing to remark on.
    QVERIFY(ProgramFixture::control<QLabel>(keys, "pressNote")->text().isEmpty());

    startWaiting(button);
    QTest::mouseClick(button, Qt::MiddleButton);
    QCOMPARE(typedKey(), QStringLiteral("MOUSE3"));
}

void PressKeyTest::theKeysWindowShowsTheLayoutsLabels()
{
    main().findChild<QAction*>(QStringLiteral("keysAction"))->trigger();
    ui::KeysWindow& keys = program->keysWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&keys));
    // The offscreen platform has no keyboard map to read: no labels.
    QVERIFY(drawnKey(keys, "q")->layoutLabel().isEmpty());

    // Replaces the system's answer with a fixed one, so the checks below hold whatever keyboard
    // the machine has.
    keys.showKeyboardLabels(&azertyLabel);
    // azertyLabel gives a small "a" for the place 0x10, and the drawn q key shows it as a capital.
    QCOMPARE(drawnKey(keys, "q")->layoutLabel(), QStringLiteral("A"));
    QCOMPARE(drawnKey(keys, "a")->layoutLabel(), QStringLiteral("Q"));
    QCOMPARE(drawnKey(keys, "SEMICOLON")->layoutLabel(), QStringLiteral("M"));
    // A label that is not a letter is shown just as the layout gives it.
    QCOMPARE(drawnKey(keys, "1")->layoutLabel(), QStringLiteral("&"));
    // Where the layout agrees, or the key types no character, nothing is added.
    QVERIFY(drawnKey(keys, "e")->layoutLabel().isEmpty());
    // azertyLabel does answer "F9" for this place, so the empty label shows that the window left
    // it out, not that there was no answer.
    QVERIFY(drawnKey(keys, "F9")->layoutLabel().isEmpty());
    // A screen reader hears both.
    QCOMPARE(QAccessible::queryAccessibleInterface(drawnKey(keys, "q"))->text(QAccessible::Name),
             QStringLiteral("Q, labelled A"));
    // Only the beginning is compared, because the tool tip carries on after the colon.
    QVERIFY(drawnKey(keys, "q")->toolTip().startsWith(QStringLiteral("Q, labelled A: ")));
}

QTEST_MAIN(PressKeyTest)
#include "tst_press_key.moc"
