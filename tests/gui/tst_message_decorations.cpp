// Colour codes and chat tokens: both add to the end of the message box.
#include "decor_fixture.h"
#include "ui/mainwindow/chat_token_pages.h"
#include "ui/mainwindow/colour_palette.h"

#include <QPalette>
#include <QTest>

#include <memory>

// Simulates clicks on colour labels and token buttons and compares what ends up in the message
// box, text3, with the code or token expected. Before each test init builds a fresh DecorFixture
// and attaches the palette and the token pages to it, and cleanup destroys it, so no text, kind or
// page carries over. The data-driven tests pass their rows through selectKind and click, several
// of them by way of appendsAtTheEnd. The last three tests leave the text alone and look at which
// token page is visible and how focus moves between the buttons.
class MessageDecorationsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void colourLabelAppendsItsCode_data();
    void colourLabelAppendsItsCode();
    void colourCodesAddUpWhateverTheKind_data();
    void colourCodesAddUpWhateverTheKind();
    void longMessagesAreCutAtTheBoxLimit_data();
    void longMessagesAreCutAtTheBoxLimit();

    void tokenButtonAppendsItsToken_data();
    void tokenButtonAppendsItsToken();
    void tokensAddUp();
    void tokensNeedAKindThatCarriesAMessage_data();
    void tokensNeedAKindThatCarriesAMessage();
    void pageButtonFlipsThePages();
    void pageButtonGoesByItsCaption();
    void tabOrderReachesThePageButtonBeforeTheSecondPage();

private:
    void click(const QString& controlName);
    void appendsAtTheEnd(const QString& controlName, const QString& piece);
    void selectKind(const QString& kindName);
    void showSecondPage();

    // Null between cleanup and the next init, so the helpers below may be called only from inside
    // a test function.
    std::unique_ptr<DecorFixture> window;
};

void MessageDecorationsTest::init()
{
    // The window comes first because the palette and the pages are both attached to its frames and
    // to its text3.
    window = std::make_unique<DecorFixture>();
    installColourPalette(window->frame8, window->text3);
    new ChatTokenPages(window->frame7, window->frame1, window->text3);
    window->show();
    // The page tests ask isVisible, which is true only when the window itself is shown. If this
    // check fails, Qt Test skips the test function that would have followed.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void MessageDecorationsTest::cleanup()
{
    // Runs after each data row as well as after each plain test, which is what gives every row an
    // empty text3 to start from.
    window.reset();
}

void MessageDecorationsTest::click(const QString& controlName)
{
    QWidget* control = window->control(controlName);
    // A wrong name stops here with that name in the report instead of clicking a null widget. The
    // macro returns from click only, so the calling test goes on although it is already marked as
    // failed.
    QVERIFY2(control, qPrintable(controlName));
    QTest::mouseClick(control, Qt::LeftButton);
}

// A click on the control adds piece to an empty message, and to the end of
// a message whatever the caret.
void MessageDecorationsTest::appendsAtTheEnd(const QString& controlName, const QString& piece)
{
    // Counts on text3 being empty, so a test that has already put text there cannot use this
    // helper.
    click(controlName);
    QCOMPARE(window->text3->text(), piece);

    window->text3->setText(QStringLiteral("hi"));
    // With the caret between h and i, an insertion at the caret would turn "hi" into "h ^1i" for
    // Label2. The check below accepts only "hi ^1".
    window->text3->setCursorPosition(1);
    click(controlName);
    QCOMPARE(window->text3->text(), QStringLiteral("hi") + piece);
}

void MessageDecorationsTest::selectKind(const QString& kindName)
{
    // An empty name leaves the kinds as the new window has them, which is how the "no kind" rows
    // are written.
    if (!kindName.isEmpty())
        window->control<QRadioButton>(kindName)->setChecked(true);
}

void MessageDecorationsTest::showSecondPage()
{
    // Command10 flips whichever page is showing, so this reaches the second page only from the
    // first. A second call in the same test would go back.
    click(QStringLiteral("Command10"));
}

void MessageDecorationsTest::colourLabelAppendsItsCode_data()
{
    QTest::addColumn<QString>("label");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("code");

    // Each code is three characters long: a space, a caret and one more. The rows of
    // longMessagesAreCutAtTheBoxLimit depend on that length.
    QTest::newRow("Red") << "Label2" << QColor(255, 0, 0) << " ^1";
    QTest::newRow("Green") << "Label3" << QColor(0, 255, 0) << " ^j";
    QTest::newRow("Yellow") << "Label4" << QColor(255, 255, 0) << " ^s";
    QTest::newRow("Orange") << "Label5" << QColor(255, 128, 0) << " ^b";
    QTest::newRow("White") << "Label7" << QColor(255, 255, 255) << " ^7";
    QTest::newRow("Blue, darker than the background") << "Label13" << QColor(0, 0, 128) << " ^4";
    // The third character is itself a space, so trimming the message after the click would break
    // this row.
    QTest::newRow("Black ends in a space") << "Label12" << QColor(0, 0, 0) << " ^ ";
    QTest::newRow("Teal") << "Label10" << QColor(0, 255, 255) << " ^a";
    QTest::newRow("Gray") << "Label8" << QColor(192, 192, 192) << " ^-";
    QTest::newRow("Pink") << "Label14" << QColor(255, 0, 255) << " ^e";
    QTest::newRow("Purple") << "Label15" << QColor(128, 0, 128) << " ^r";
}

void MessageDecorationsTest::colourLabelAppendsItsCode()
{
    QFETCH(QString, label);
    QFETCH(QColor, colour);
    QFETCH(QString, code);

    auto* control = window->control<QLabel>(label);
    // A QLabel paints its text with the WindowText role, so this is the colour the player sees.
    QCOMPARE(control->palette().color(QPalette::WindowText), colour);
    QVERIFY(!control->autoFillBackground());

    appendsAtTheEnd(label, code);
}

void MessageDecorationsTest::colourCodesAddUpWhateverTheKind_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("no kind") << QString();
    QTest::newRow("Name") << "Typ_name";
    QTest::newRow("Say") << "Typ_say";
    QTest::newRow("Say_Team") << "Typ_sayteam";
}

void MessageDecorationsTest::colourCodesAddUpWhateverTheKind()
{
    QFETCH(QString, kind);
    selectKind(kind);

    window->text3->setText(QStringLiteral("hi"));
    click(QStringLiteral("Label2"));
    click(QStringLiteral("Label13"));
    // Label13 is clicked twice on purpose: a repeated colour is added again, not merged with the
    // one before it.
    click(QStringLiteral("Label13"));
    QCOMPARE(window->text3->text(), QStringLiteral("hi ^1 ^4 ^4"));
}

void MessageDecorationsTest::longMessagesAreCutAtTheBoxLimit_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("control");
    QTest::addColumn<int>("length");
    QTest::addColumn<QString>("arrives");

    // The limit is 132 characters. A colour code has three, so 129 + 3 = 132 fits whole, 130
    // leaves room for two, 131 for one and 132 for none.
    QTest::newRow("colour at 129: whole") << QString() << "Label2" << 129 << " ^1";
    QTest::newRow("colour at 130: two characters") << QString() << "Label2" << 130 << " ^";
    QTest::newRow("colour at 131: the space only") << QString() << "Label2" << 131 << " ";
    QTest::newRow("colour at 132: nothing") << QString() << "Label2" << 132 << "";
    // A token such as " #f " has four characters, so 128 + 4 = 132 is the last whole fit. These
    // rows name a kind because a token button adds nothing without one.
    QTest::newRow("token at 128: whole") << "Typ_say" << "Command2_8" << 128 << " #f ";
    QTest::newRow("token at 130: two characters") << "Typ_say" << "Command2_8" << 130 << " #";
    QTest::newRow("token at 132: nothing") << "Typ_say" << "Command2_8" << 132 << "";
}

void MessageDecorationsTest::longMessagesAreCutAtTheBoxLimit()
{
    QFETCH(QString, kind);
    QFETCH(QString, control);
    QFETCH(int, length);
    QFETCH(QString, arrives);

    selectKind(kind);
    const QString message(length, QLatin1Char('x'));
    window->text3->setText(message);
    click(control);
    // The text already in the box must survive whole; only the added piece loses its tail.
    QCOMPARE(window->text3->text(), message + arrives);
}

void MessageDecorationsTest::tokenButtonAppendsItsToken_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("token");

    QTest::newRow("Health Stats") << "Typ_say" << 2 << " #h ";
    QTest::newRow("Armor Stats") << "Typ_say" << 3 << " #a ";
    QTest::newRow("Target Name") << "Typ_say" << 4 << " #t ";
    QTest::newRow("Died By") << "Typ_say" << 5 << " #d ";
    // Only the case of the letter tells this token from the next one. QCOMPARE on strings minds
    // case, so swapping the two buttons would be noticed.
    QTest::newRow("Heath Stats (vis): capital B") << "Typ_say" << 6 << " #B ";
    QTest::newRow("Armor Stats (vis): small b") << "Typ_say" << 7 << " #b ";
    QTest::newRow("Friend") << "Typ_say" << 8 << " #f ";
    QTest::newRow("Prim Weapon") << "Typ_say" << 9 << " #p ";
    QTest::newRow("Sec Weapon, second page") << "Typ_say" << 10 << " #s ";
    QTest::newRow("with Name") << "Typ_name" << 4 << " #t ";
    QTest::newRow("with Say_Team") << "Typ_sayteam" << 4 << " #t ";
    QTest::newRow("second page with Name") << "Typ_name" << 10 << " #s ";
}

void MessageDecorationsTest::tokenButtonAppendsItsToken()
{
    QFETCH(QString, kind);
    QFETCH(int, index);
    QFETCH(QString, token);

    selectKind(kind);
    // Command2_10 is hidden while the first page shows, so the page has to be flipped before it
    // can be clicked.
    if (index == 10)
        showSecondPage();
    appendsAtTheEnd(QStringLiteral("Command2_%1").arg(index), token);
}

void MessageDecorationsTest::tokensAddUp()
{
    selectKind(QStringLiteral("Typ_say"));
    click(QStringLiteral("Command2_2"));
    click(QStringLiteral("Command2_3"));
    // Each token brings a space on both sides, hence the two spaces in the middle: " #h " and then
    // " #a ".
    QCOMPARE(window->text3->text(), QStringLiteral(" #h  #a "));
}

void MessageDecorationsTest::tokensNeedAKindThatCarriesAMessage_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("VSay_Team") << "Typ_vsayteam";
    QTest::newRow("no kind") << QString();
}

void MessageDecorationsTest::tokensNeedAKindThatCarriesAMessage()
{
    QFETCH(QString, kind);
    selectKind(kind);
    window->text3->setText(QStringLiteral("hold"));

    // Tries the eight buttons of the first page and then the one on the second, so a single button
    // that ignores the kind changes "hold" and fails the test.
    for (int index = 2; index <= 9; ++index)
        click(QStringLiteral("Command2_%1").arg(index));
    showSecondPage();
    click(QStringLiteral("Command2_10"));
    QCOMPARE(window->text3->text(), QStringLiteral("hold"));

    // The colour labels still append.
    click(QStringLiteral("Label2"));
    QCOMPARE(window->text3->text(), QStringLiteral("hold ^1"));
}

void MessageDecorationsTest::pageButtonFlipsThePages()
{
    auto* page = window->control<QPushButton>(QStringLiteral("Command10"));
    auto* secWeapon = window->control<QPushButton>(QStringLiteral("Command2_10"));
    // Compares each of the eight buttons with the wanted state and stops at the first that
    // differs, so a page that is only half shown or half hidden fails either way.
    const auto firstPageShown = [this](bool shown) {
        for (int index = 2; index <= 9; ++index) {
            if (window->control(QStringLiteral("Command2_%1").arg(index))->isVisible() != shown)
                return false;
        }
        return true;
    };

    page->click();
    QVERIFY(firstPageShown(false));
    QVERIFY(secWeapon->isVisible());
    // The second page's button takes the exact place of the first page's first button, which works
    // because the flip hides one when it shows the other.
    QCOMPARE(secWeapon->geometry(), window->control(QStringLiteral("Command2_2"))->geometry());
    QCOMPARE(page->text(), QStringLiteral("Back"));
    QVERIFY(page->isVisible());

    page->click();
    QVERIFY(firstPageShown(true));
    QVERIFY(!secWeapon->isVisible());
    QCOMPARE(page->text(), QStringLiteral("More"));
}

void MessageDecorationsTest::pageButtonGoesByItsCaption()
{
    // The caption is the record of the page: compared exactly.
    auto* page = window->control<QPushButton>(QStringLiteral("Command10"));
    // Differs from "More" only in its first letter, yet the click must then change neither the
    // caption nor the pages.
    page->setText(QStringLiteral("more"));
    page->click();
    QCOMPARE(page->text(), QStringLiteral("more"));
    QVERIFY(window->control(QStringLiteral("Command2_2"))->isVisible());
    QVERIFY(!window->control(QStringLiteral("Command2_10"))->isVisible());
}

void MessageDecorationsTest::tabOrderReachesThePageButtonBeforeTheSecondPage()
{
    QStringList chain;
    QWidget* next = window->control(QStringLiteral("Command2_2"));
    // nextInFocusChain also walks over hidden widgets, so Command2_10 turns up as the tenth name
    // while its page is still hidden.
    for (int step = 0; step < 10; ++step) {
        chain.append(next->objectName());
        next = next->nextInFocusChain();
    }
    QCOMPARE(chain, QStringList({"Command2_2", "Command2_3", "Command2_4", "Command2_5", "Command2_6",
                                 "Command2_7", "Command2_8", "Command2_9", "Command10", "Command2_10"}));

    // Focus is given out only within an active window, so the Tab check below has to wait for
    // activation.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    // Tab passes over hidden widgets, so Command2_10 must be showing before it can receive the
    // focus.
    showSecondPage();
    window->control(QStringLiteral("Command10"))->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), window->control(QStringLiteral("Command2_10")));
}

QTEST_MAIN(MessageDecorationsTest)
#include "tst_message_decorations.moc"
