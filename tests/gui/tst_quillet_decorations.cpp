// The colour labels, chat tokens and help icons as wired into the real main
// window, and the help window they open. Colour codes and chat tokens both
// add to the end of the message box.
#include "help_window_checks.h"
#include "ui/mainwindow/help_icons.h"
#include "window_test.h"

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

// QPixmap has no comparison of its own, and QImage takes the pixel format into account when
// comparing. Bringing a grabbed icon and a built-in picture to the same format leaves only the
// pixels to differ.
QImage imageOf(const QPixmap& picture) { return picture.toImage().convertToFormat(QImage::Format_RGB32); }

} // namespace

// Qt Test calls init before each test function and again before each data row, so a row does not
// build on what an earlier one typed or clicked. The tests then drive the window through its
// object names: choose a kind of bind with selectKind, click labels or buttons, and read the
// result back from message() or from the help window.
class QuilletDecorationsTest : public WindowTest {
    Q_OBJECT

private slots:
    void init();

    void colourLabelAppendsItsCode_data();
    void colourLabelAppendsItsCode();
    void colourCodesAddUpWhateverTheKind_data();
    void colourCodesAddUpWhateverTheKind();
    void typingGoesOnInTheMessageAfterAClick();
    void longMessagesAreCutAtTheBoxLimit_data();
    void longMessagesAreCutAtTheBoxLimit();
    void tokenButtonAppendsItsToken_data();
    void tokenButtonAppendsItsToken();
    void tokensAddUpAcrossBothPages();
    void tokensWaitForAKindThatCarriesAMessage_data();
    void tokensWaitForAKindThatCarriesAMessage();
    void pageButtonFlipsThePages();
    void pageButtonGoesByThePageShown();
    void tabOrderReachesThePageButtonBeforeTheSecondPage();
    void iconClickOpensHelpOnItsTopic_data();
    void iconClickOpensHelpOnItsTopic();
    void hoverLightsIconsAndOnlyBackgroundsReset();
    void helpWindowOutlivesTheMainWindow();

private:
    // Looks a control up by object name and type. A wrong name, or a right name on a control of
    // another type, ends the whole test program through qFatal, so callers can use the result
    // without testing it for null.
    template <typename Control = QWidget> Control* control(const QString& name) const
    {
        auto* found = program->mainWindow().findChild<Control*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QLineEdit* message() const { return control<QLineEdit>(QStringLiteral("Text3")); }
    // With no position given, Qt Test clicks the middle of the control.
    void click(const QString& name) const { QTest::mouseClick(control(name), Qt::LeftButton); }
    // An empty kind leaves the radio buttons as they are, which is how the "no kind" rows test a
    // window where nothing has been chosen yet. setChecked emits toggled but not clicked, so the
    // window has to react to the change of state itself.
    void selectKind(const QString& kind) const
    {
        if (!kind.isEmpty())
            control<QRadioButton>(kind)->setChecked(true);
    }
    // A click adds piece to an empty message, and to the end of a message
    // whatever the caret.
    void appendsAtTheEnd(const QString& name, const QString& piece) const;
};

void QuilletDecorationsTest::init()
{
    // The base set-up has to come first: the move below already looks for a control in the main
    // window.
    WindowTest::init();
    // Qt drops a move to where the pointer already is: start from the title.
    QTest::mouseMove(control(QStringLiteral("Label1")), QPoint(1, 1));
}

// A failed QCOMPARE in here returns from this helper only, not from the test that called it. The
// test is still marked as failed, but its next lines would run, so both callers make this their
// last step.
void QuilletDecorationsTest::appendsAtTheEnd(const QString& name, const QString& piece) const
{
    message()->clear();
    click(name);
    QCOMPARE(message()->text(), piece);

    message()->setText(QStringLiteral("hi"));
    // setText leaves the caret at the end, where inserting and appending look alike. With the
    // caret between "h" and "i", inserting Red would give "h ^1i", while appending gives "hi ^1".
    message()->setCursorPosition(1);
    click(name);
    QCOMPARE(message()->text(), QStringLiteral("hi") + piece);
}

void QuilletDecorationsTest::colourLabelAppendsItsCode_data()
{
    // Each row ties a label to the colour it is drawn in and the exact text it adds. These rows
    // run with no kind chosen, so each code starts with a blank that keeps it apart from the word
    // before it.
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("code");

    QTest::newRow("Red") << "Label2" << QColor(255, 0, 0) << " ^1";
    QTest::newRow("Green") << "Label3" << QColor(0, 255, 0) << " ^j";
    QTest::newRow("Yellow") << "Label4" << QColor(255, 255, 0) << " ^s";
    QTest::newRow("Orange") << "Label5" << QColor(255, 128, 0) << " ^b";
    QTest::newRow("White") << "Label7" << QColor(255, 255, 255) << " ^7";
    QTest::newRow("Blue, darker than the background") << "Label13" << QColor(0, 0, 128) << " ^4";
    // This code is a caret followed by a blank, so its last character counts: trimming the message
    // or the expected text would lose part of the code.
    QTest::newRow("Black ends in a space") << "Label12" << QColor(0, 0, 0) << " ^ ";
    QTest::newRow("Teal") << "Label10" << QColor(0, 255, 255) << " ^a";
    QTest::newRow("Gray") << "Label8" << QColor(192, 192, 192) << " ^-";
    QTest::newRow("Pink") << "Label14" << QColor(255, 0, 255) << " ^e";
    QTest::newRow("Purple") << "Label15" << QColor(128, 0, 128) << " ^r";
}

void QuilletDecorationsTest::colourLabelAppendsItsCode()
{
    QFETCH(QString, label);
    QFETCH(QColor, colour);
    QFETCH(QString, code);

    // The this-> is needed because the new variable is already in scope in its own initialiser and
    // hides the member function of the same name.
    auto* control = this->control<QWidget>(label);
    // The label shows its colour through its text, not through a filled background, so the text
    // colour of the palette is compared and the fill must be off.
    QCOMPARE(control->palette().color(QPalette::WindowText), colour);
    QVERIFY(!control->autoFillBackground());
    appendsAtTheEnd(label, code);
}

void QuilletDecorationsTest::colourCodesAddUpWhateverTheKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("text");
    QTest::newRow("no kind") << QString() << QStringLiteral("hi ^1 ^4 ^4");
    // A name is one word: with the blanks the game would set the name "hi".
    QTest::newRow("Name") << "Typ_name" << QStringLiteral("hi^1^4^4");
    QTest::newRow("Say") << "Typ_say" << QStringLiteral("hi ^1 ^4 ^4");
    QTest::newRow("Say_Team") << "Typ_sayteam" << QStringLiteral("hi ^1 ^4 ^4");
}

void QuilletDecorationsTest::colourCodesAddUpWhateverTheKind()
{
    QFETCH(QString, kind);
    QFETCH(QString, text);
    // The kind is chosen before the clicks because it decides what a click adds: with Name, the
    // same three clicks give "^1^4^4" without the blanks.
    selectKind(kind);

    message()->setText(QStringLiteral("hi"));
    click(QStringLiteral("Label2"));
    click(QStringLiteral("Label13"));
    // Blue is clicked twice on purpose: a code equal to the one just added is added again, not
    // dropped or merged.
    click(QStringLiteral("Label13"));
    QCOMPARE(message()->text(), text);
}

// A colour or token clicked with the mouse leaves the focus in the message:
// what the player types next goes on there, and a blank presses nothing.
void QuilletDecorationsTest::typingGoesOnInTheMessageAfterAClick()
{
    // Only an active window has a focus widget, so without this wait the focusWidget() calls below
    // could return null.
    program->mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program->mainWindow()));
    // A token goes in only with a kind that carries a message; without this choice the Command2_2
    // click below would add nothing.
    selectKind(QStringLiteral("Typ_say"));
    message()->setFocus();
    QTest::keyClicks(message(), QStringLiteral("a"));
    click(QStringLiteral("Label2"));
    // The keys go to whatever holds the focus, not to message() directly. Had the click moved the
    // focus to a button, the letters would be missing from the message and the blank would press
    // that button.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("b c"));
    click(QStringLiteral("Command2_2"));
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral(" d"));
    // Built up as "a", " ^1", "b c", " #h " and " d". The two blanks before the last letter are
    // the one that ends the token and the one that was typed.
    QCOMPARE(message()->text(), QStringLiteral("a ^1b c #h  d"));
}

void QuilletDecorationsTest::longMessagesAreCutAtTheBoxLimit_data()
{
    // The box holds 132 characters, so a piece has 132 minus length places left: at 130 the three
    // characters of " ^1" are cut to " ^". pieceLength is the uncut length, which lets the test
    // tell a cut piece from a whole one. The token rows choose Say, since tokens do not go in
    // without a kind.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("arrives");
    QTest::addColumn<int>("pieceLength");

    QTest::newRow("colour at 129: whole") << QString() << "Label2" << 129 << " ^1" << 3;
    QTest::newRow("colour at 130: two characters") << QString() << "Label2" << 130 << " ^" << 3;
    QTest::newRow("colour at 131: the space only") << QString() << "Label2" << 131 << " " << 3;
    QTest::newRow("colour at 132: nothing") << QString() << "Label2" << 132 << "" << 3;
    QTest::newRow("token at 128: whole") << "Typ_say"
                                         << "Command2_8" << 128 << " #f " << 4;
    QTest::newRow("token at 130: two characters") << "Typ_say"
                                                  << "Command2_8" << 130 << " #" << 4;
    QTest::newRow("token at 132: nothing") << "Typ_say"
                                           << "Command2_8" << 132 << "" << 4;
}

void QuilletDecorationsTest::longMessagesAreCutAtTheBoxLimit()
{
    QFETCH(QString, kind);
    QFETCH(QString, control);
    QFETCH(int, length);
    QFETCH(QString, arrives);
    QFETCH(int, pieceLength);

    selectKind(kind);
    const QString text(length, QLatin1Char('x'));
    message()->setText(text);
    // The fetched string named control hides the member function here, which is why the note below
    // is looked up through ProgramFixture.
    click(control);
    QCOMPARE(message()->text(), text + arrives);
    // A click that does not go in whole says so.
    QCOMPARE(ProgramFixture::control<QLabel>(main(), "messageNote")->text(),
             arrives.size() == pieceLength ? QString()
                                           : QStringLiteral("The message is full: the box holds 132 characters."));
}

void QuilletDecorationsTest::tokenButtonAppendsItsToken_data()
{
    // Each token has a blank on both sides, and unlike the colour codes it keeps them with Name
    // too, as the Typ_name rows show. The index is the number at the end of the button's object
    // name.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("token");
    QTest::addColumn<QString>("toolTip");

    QTest::newRow("Health Stats") << "Typ_say" << 2 << " #h "
                                  << "Your Health Stats";
    QTest::newRow("Armor Stats") << "Typ_say" << 3 << " #a "
                                 << "Your Armor Stats";
    QTest::newRow("Target Name") << "Typ_say" << 4 << " #t "
                                 << "The name of who you killed";
    QTest::newRow("Died By") << "Typ_say" << 5 << " #d "
                             << "The name of who killed you";
    QTest::newRow("Heath Stats (vis): capital B") << "Typ_say" << 6 << " #B "
                                                  << "Your Health Stats (Visual)";
    // This token and the one in the row above differ only in upper and lower case, so the
    // comparison must stay case sensitive.
    QTest::newRow("Armor Stats (vis): small b") << "Typ_say" << 7 << " #b "
                                                << "Your Armor Stats (Visual)";
    QTest::newRow("Friend") << "Typ_say" << 8 << " #f "
                            << "Closest mate to you";
    QTest::newRow("Prim Weapon") << "Typ_say" << 9 << " #p "
                                 << "Your Primary Weapon";
    QTest::newRow("Sec Weapon, second page") << "Typ_say" << 10 << " #s "
                                             << "Your Secondary Weapon";
    QTest::newRow("with Name") << "Typ_name" << 4 << " #t "
                               << "The name of who you killed";
    QTest::newRow("with Say_Team") << "Typ_sayteam" << 4 << " #t "
                                   << "The name of who you killed";
    QTest::newRow("second page with Name") << "Typ_name" << 10 << " #s "
                                           << "Your Secondary Weapon";
}

void QuilletDecorationsTest::tokenButtonAppendsItsToken()
{
    QFETCH(QString, kind);
    QFETCH(int, index);
    QFETCH(QString, token);
    QFETCH(QString, toolTip);

    selectKind(kind);
    // Button 10 is on the second page and hidden at first, so the page has to be flipped before it
    // can be clicked.
    if (index == 10)
        click(QStringLiteral("Command10"));
    const QString button = QStringLiteral("Command2_%1").arg(index);
    QCOMPARE(control(button)->toolTip(), toolTip);
    appendsAtTheEnd(button, token);
}

void QuilletDecorationsTest::tokensAddUpAcrossBothPages()
{
    selectKind(QStringLiteral("Typ_sayteam"));
    for (int index = 2; index <= 9; ++index)
        click(QStringLiteral("Command2_%1").arg(index));
    click(QStringLiteral("Command10"));
    click(QStringLiteral("Command2_10"));
    // Neighbouring tokens each bring their own blank, hence two blanks between them and a single
    // one at either end. The order is that of the clicks, 2 to 9 and then 10.
    QCOMPARE(message()->text(), QStringLiteral(" #h  #a  #t  #d  #B  #b  #f  #p  #s "));
}

void QuilletDecorationsTest::tokensWaitForAKindThatCarriesAMessage_data()
{
    QTest::addColumn<QString>("kind");
    // VSay_Team sends a radio call and not the typed text, so it is treated here like having no
    // kind chosen.
    QTest::newRow("VSay_Team") << "Typ_vsayteam";
    QTest::newRow("no kind") << QString();
}

void QuilletDecorationsTest::tokensWaitForAKindThatCarriesAMessage()
{
    QFETCH(QString, kind);
    selectKind(kind);
    message()->setText(QStringLiteral("hold"));

    for (int index = 2; index <= 9; ++index)
        click(QStringLiteral("Command2_%1").arg(index));
    // The page is flipped even though tokens are not let in yet. It stays flipped, so the last
    // click of this test reaches Command2_10 without another flip.
    click(QStringLiteral("Command10"));
    click(QStringLiteral("Command2_10"));
    // Nine clicks, one on each token button, have left the text as it was.
    QCOMPARE(message()->text(), QStringLiteral("hold"));

    // A kind that carries a message lets the same button in.
    selectKind(QStringLiteral("Typ_name"));
    click(QStringLiteral("Command2_10"));
    QCOMPARE(message()->text(), QStringLiteral("hold #s "));
}

void QuilletDecorationsTest::pageButtonFlipsThePages()
{
    auto* page = control<QPushButton>(QStringLiteral("Command10"));
    auto* secWeapon = control<QPushButton>(QStringLiteral("Command2_10"));
    // Gives up at the first of the eight buttons that does not match. So firstPageShown(false)
    // means that all of them are hidden, which is more than the first page not being fully shown.
    const auto firstPageShown = [this](bool shown) {
        for (int index = 2; index <= 9; ++index) {
            if (control(QStringLiteral("Command2_%1").arg(index))->isVisible() != shown)
                return false;
        }
        return true;
    };

    // No kind has been chosen in this test, so the pages can be flipped even while the tokens
    // themselves are not let in.
    page->click();
    QVERIFY(firstPageShown(false));
    QVERIFY(secWeapon->isVisible());
    // The second page's button takes the very place of the first button of the first page.
    QCOMPARE(secWeapon->geometry(), control(QStringLiteral("Command2_2"))->geometry());
    QCOMPARE(page->text(), QStringLiteral("Back"));
    QVERIFY(page->isVisible());

    page->click();
    QVERIFY(firstPageShown(true));
    QVERIFY(!secWeapon->isVisible());
    QCOMPARE(page->text(), QStringLiteral("More"));
}

void QuilletDecorationsTest::pageButtonGoesByThePageShown()
{
    // The page shown is kept apart from the caption: a caption changed
    // behind its back still flips the pages, and is put right.
    auto* page = control<QPushButton>(QStringLiteral("Command10"));
    // The real captions are "More" and "Back". A flip that went by the caption would find neither
    // in "more".
    page->setText(QStringLiteral("more"));
    page->click();
    QCOMPARE(page->text(), QStringLiteral("Back"));
    QVERIFY(!control(QStringLiteral("Command2_2"))->isVisible());
    QVERIFY(control(QStringLiteral("Command2_10"))->isVisible());
}

void QuilletDecorationsTest::tabOrderReachesThePageButtonBeforeTheSecondPage()
{
    QStringList chain;
    QWidget* next = control(QStringLiteral("Command2_2"));
    // nextInFocusChain also returns widgets that are hidden, so Command2_10 appears in the chain
    // while the first page is shown. Ten steps from Command2_2 must give exactly these ten names,
    // which proves that no other widget sits between them.
    for (int step = 0; step < 10; ++step) {
        chain.append(next->objectName());
        next = next->nextInFocusChain();
    }
    QCOMPARE(chain, QStringList({"Command2_2", "Command2_3", "Command2_4", "Command2_5", "Command2_6", "Command2_7",
                                 "Command2_8", "Command2_9", "Command10", "Command2_10"}));

    // The chain alone does not show what the Tab key does, since Tab passes over hidden widgets.
    // The second half presses the real key, and that needs an active window with a focus widget.
    program->mainWindow().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&program->mainWindow()));
    selectKind(QStringLiteral("Typ_say"));
    click(QStringLiteral("Command10"));
    // The focus is set by hand so that Tab starts from the page button, whatever the mouse click
    // did with the focus.
    control(QStringLiteral("Command10"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), control(QStringLiteral("Command2_10")));
}

void QuilletDecorationsTest::iconClickOpensHelpOnItsTopic_data() { addHelpSentenceRows(); }

void QuilletDecorationsTest::iconClickOpensHelpOnItsTopic()
{
    QFETCH(int, icon);
    QFETCH(QString, text);
    // The number starts at 0, so finding the icon's own number after the click shows that the
    // click set it.
    QCOMPARE(program->mainWindow().picnum, qint16(0));

    auto* image = control<ui::HelpIcon>(QStringLiteral("Image1_%1").arg(icon));
    QTest::mouseMove(image, QPoint(11, 11));
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(11, 11));

    QCOMPARE(program->mainWindow().picnum, qint16(icon));
    // Opening a window takes a while on some platforms, so the text is read only once the help
    // window is on the screen.
    QVERIFY(QTest::qWaitForWindowExposed(&program->helpWindow()));
    QCOMPARE(program->helpWindow().findChild<QLabel*>(QStringLiteral("Label1"))->text(), text);
    // The clicked icon was lit by the moves that led to it.
    QCOMPARE(imageOf(image->grab()), imageOf(ui::HelpPictures::builtInLit()));
}

void QuilletDecorationsTest::hoverLightsIconsAndOnlyBackgroundsReset()
{
    // The test program's folder holds no pictures: the built-in ones stand in.
    const QImage normal = imageOf(ui::HelpPictures::builtIn());
    const QImage lit = imageOf(ui::HelpPictures::builtInLit());
    auto* icon3 = control<ui::HelpIcon>(QStringLiteral("Image1_3"));
    auto* icon5 = control<ui::HelpIcon>(QStringLiteral("Image1_5"));

    // The pointer goes from one icon straight to the next. The first must still be lit afterwards:
    // leaving an icon does not put it out.
    QTest::mouseMove(icon3, QPoint(11, 11));
    QTest::mouseMove(icon5, QPoint(11, 11));
    QCOMPARE(imageOf(icon3->grab()), lit);

    // Moving over other controls puts no icon out either. The control's name is passed as the
    // failure message, since the line number would be the same for each of them.
    for (const char* name : {"Typ_name", "Typ_vsayteam", "Option17", "Text1", "Frame7", "Command2_2"}) {
        QTest::mouseMove(control(QString::fromLatin1(name)), QPoint(5, 5));
        QVERIFY2(imageOf(icon3->grab()) == lit, name);
        QVERIFY2(imageOf(icon5->grab()) == lit, name);
    }

    // A single move over the frame's own background puts out both icons at once, not just the last
    // one lit.
    QTest::mouseMove(control(QStringLiteral("Frame1")), QPoint(190, 100));
    QCOMPARE(imageOf(icon3->grab()), normal);
    QCOMPARE(imageOf(icon5->grab()), normal);
}

void QuilletDecorationsTest::helpWindowOutlivesTheMainWindow()
{
    QTest::mouseClick(control(QStringLiteral("Image1_2")), Qt::LeftButton);
    // Help has to be on the screen before the main window closes; otherwise the check could not
    // tell a window that stayed open from one that had not opened yet.
    QVERIFY(QTest::qWaitForWindowExposed(&program->helpWindow()));

    QCOMPARE(closeMainWindowThenHelp(program->mainWindow(), program->helpWindow()), kHelpOutlivesMainWindow);
}

QTEST_MAIN(QuilletDecorationsTest)
#include "tst_quillet_decorations.moc"
