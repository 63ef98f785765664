/*
 * Checks how the windows look and are arranged: positions, captions, fonts, colours, menus, tab
 * order and fixed size. Expected positions stand in one table in twips, which becomes one data row
 * per control. Each test function, and each of its data rows, gets a new ProgramFixture from
 * init(), so resizing a window or checking a button does not reach the next one. Windows are
 * picked by object name through window(), and controls within them by ProgramFixture::control().
 * Caption widths are measured with the running style and font, so that result depends on the
 * system the test runs on.
 */
#include "program_fixture.h"
#include "ui/backups/backups_window.h"
#include "ui/keys/keys_window.h"
#include "ui/look/window_look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>

#include <memory>

using ui::look::twips;

namespace {

// One control as designed. The texts are plain C strings, so the table needs no construction at
// start; they become Qt types when the data rows are made.
struct Placement {
    // The key that WindowLayoutTest::window() understands. Window and name are joined by a dot to
    // form the row's tag and split there again, so neither may contain a dot.
    const char* window;
    const char* name;
    // Object name of the direct parent, which is the window itself for the controls of Newusr.
    const char* container;
    // Compared with the text as set, including the & of a shortcut and any spaces at the ends. It
    // is not compared for line edits.
    const char* caption;
    // The position counts from the container's corner and not from the window's: Typ_name at 600,
    // 360 lies inside Frame1, which is itself at 360, 1080.
    int left, top, width, height; // twips
};

// Some controls share a rectangle because they take turns: Frame2 and Frame6 have the same one,
// and so do Command2_2 and Command2_10. Captions are expected exactly as spelled here, so changing
// one in a window means changing its row too.
const Placement kPlacements[] = {
    {"quillet", "Label1", "clientArea", "Quillet", 3840, 240, 1815, 375},
    {"quillet", "Image2", "clientArea", "", 360, 360, 135, 15},
    {"quillet", "Frame1", "clientArea", "Bind Type  (1) ", 360, 1080, 3255, 2895},
    {"quillet", "Typ_name", "Frame1", "Name", 600, 360, 1695, 375},
    {"quillet", "Typ_say", "Frame1", "Say", 600, 960, 1695, 375},
    {"quillet", "Typ_sayteam", "Frame1", "Say_Team", 600, 1560, 1695, 375},
    {"quillet", "Typ_vsayteam", "Frame1", "VSay_Team", 600, 2160, 1695, 375},
    {"quillet", "Image1_1", "Frame1", "", 120, 360, 345, 345},
    {"quillet", "Image1_2", "Frame1", "", 120, 960, 345, 345},
    {"quillet", "Image1_3", "Frame1", "", 120, 1560, 345, 345},
    {"quillet", "Image1_4", "Frame1", "", 120, 2160, 345, 345},
    {"quillet", "Frame3", "clientArea", "Key Select  (2) ", 3840, 1080, 5655, 2895},
    {"quillet", "Option7", "Frame3", "KeyPad - Home", 480, 360, 1455, 375},
    {"quillet", "Option6", "Frame3", "KeyPad - 4", 480, 840, 1335, 375},
    {"quillet", "Option8", "Frame3", "KeyPad - End", 480, 1320, 1335, 375},
    {"quillet", "Option9", "Frame3", "KeyPad - 8", 480, 1800, 1335, 375},
    {"quillet", "Option28", "Frame3", "Home", 480, 2280, 1215, 375},
    {"quillet", "Option10", "Frame3", "KeyPad - 5", 2280, 360, 1215, 375},
    {"quillet", "Option11", "Frame3", "KeyPad - 2", 2280, 840, 1215, 375},
    {"quillet", "Option12", "Frame3", "KeyPad - PgUp", 2280, 1320, 1455, 375},
    {"quillet", "Option13", "Frame3", "KeyPad - 6", 2280, 1800, 1335, 375},
    {"quillet", "Option29", "Frame3", "Delete", 2280, 2280, 1215, 375},
    {"quillet", "Option14", "Frame3", "KeyPad - PgDn", 4080, 360, 1455, 375},
    {"quillet", "Option15", "Frame3", "KeyPad - Plus", 4080, 840, 1455, 375},
    {"quillet", "Option16", "Frame3", "KeyPad - Enter", 4080, 1320, 1455, 375},
    {"quillet", "Option27", "Frame3", "Insert", 4080, 1800, 1455, 375},
    {"quillet", "Option17", "Frame3", "Other", 4080, 2280, 735, 375},
    {"quillet", "Text1", "Frame3", "", 5040, 2280, 495, 375},
    {"quillet", "Image1_5", "Frame3", "", 3600, 2280, 345, 345},
    {"quillet", "Frame2", "clientArea", "Bind Sound  (3) ", 3840, 4080, 5655, 2415},
    {"quillet", "Option5", "Frame2", "Affirmative", 360, 360, 1695, 375},
    {"quillet", "Option18", "Frame2", "Negative", 360, 840, 1695, 375},
    {"quillet", "Option19", "Frame2", "Cover Me", 360, 1320, 1695, 375},
    {"quillet", "Option20", "Frame2", "I need Backup", 360, 1800, 1695, 375},
    {"quillet", "Option21", "Frame2", "Advance", 2160, 360, 1695, 375},
    {"quillet", "Option22", "Frame2", "Waitting Orders", 2160, 840, 1695, 375},
    {"quillet", "Option23", "Frame2", "Be Carefull", 2160, 1320, 1695, 375},
    {"quillet", "Option24", "Frame2", "Clear", 2160, 1800, 1695, 375},
    {"quillet", "Option25", "Frame2", "Sniper", 3840, 360, 1695, 375},
    {"quillet", "Option26", "Frame2", "Take Cover", 3840, 840, 1695, 375},
    {"quillet", "Frame6", "clientArea", "Bind Messege  (3) ", 3840, 4080, 5655, 2415},
    {"quillet", "Frame8", "Frame6", "Colors", 240, 240, 5175, 1215},
    {"quillet", "Label2", "Frame8", "Red", 240, 360, 375, 255},
    {"quillet", "Label3", "Frame8", "Green", 720, 360, 495, 255},
    {"quillet", "Label4", "Frame8", "Yellow", 1320, 360, 495, 255},
    {"quillet", "Label5", "Frame8", "Orange", 1920, 360, 615, 255},
    {"quillet", "Label7", "Frame8", "White", 2640, 360, 495, 255},
    {"quillet", "Label13", "Frame8", "Blue", 3240, 360, 375, 255},
    {"quillet", "Label12", "Frame8", "Black", 3720, 360, 495, 255},
    {"quillet", "Label10", "Frame8", "Teal", 4320, 360, 375, 255},
    {"quillet", "Label8", "Frame8", "Gray", 1440, 720, 375, 255},
    {"quillet", "Label14", "Frame8", "Pink", 2160, 720, 375, 255},
    {"quillet", "Label15", "Frame8", "Purple", 2880, 720, 495, 255},
    {"quillet", "Text3", "Frame6", "", 240, 1680, 5175, 375},
    {"quillet", "Frame7", "clientArea", "Extra Options  (3) ", 360, 4080, 3255, 2415},
    {"quillet", "Command2_2", "Frame7", "Health Stats", 240, 240, 1335, 375},
    {"quillet", "Command2_3", "Frame7", "Armor Stats", 1680, 240, 1335, 375},
    {"quillet", "Command2_4", "Frame7", "Target Name", 240, 720, 1335, 375},
    {"quillet", "Command2_5", "Frame7", "Died By", 1680, 720, 1335, 375},
    {"quillet", "Command2_6", "Frame7", "Heath Stats (vis)", 240, 1200, 1335, 375},
    {"quillet", "Command2_7", "Frame7", "Armor Stats (vis)", 1680, 1200, 1335, 375},
    {"quillet", "Command2_8", "Frame7", "Friend", 240, 1680, 1335, 375},
    {"quillet", "Command2_9", "Frame7", "Prim Weapon", 1680, 1680, 1335, 375},
    {"quillet", "Command2_10", "Frame7", "Sec Weapon", 240, 240, 1335, 375},
    {"quillet", "Command10", "Frame7", "More", 1320, 2160, 615, 255},
    {"quillet", "Frame4", "clientArea", "Create Bind  (4) ", 6720, 6720, 2775, 1455},
    {"quillet", "Command1", "Frame4", "&Create Bind", 600, 480, 1695, 615},
    {"quillet", "Frame5", "clientArea", " Current States ", 360, 6720, 6135, 1455},
    {"quillet", "Text2", "Frame5", "", 360, 480, 5415, 510},
    {"Newusr", "Label1", "Newusr", "Write here your sof2mp.cfg file in ur SOF2 Root Dir", 480, 120, 3975, 495},
    {"Newusr", "Text1", "Newusr", "", 720, 840, 2775, 435},
    {"Newusr", "Command1", "Newusr", "Browse", 3720, 840, 855, 375},
    {"Newusr", "Label2", "Newusr", "If you got more sof2mp.cfg files please write in below", 480, 1320, 3975, 495},
    {"Newusr", "Text2", "Newusr", "", 720, 2040, 2775, 435},
    {"Newusr", "Command2", "Newusr", "Browse", 3720, 2040, 855, 375},
    {"Newusr", "Text3", "Newusr", "", 720, 2640, 2775, 435},
    {"Newusr", "Command3", "Newusr", "Browse", 3720, 2640, 855, 375},
    {"Newusr", "Text4", "Newusr", "", 720, 3240, 2775, 435},
    {"Newusr", "Command4", "Newusr", "Browse", 3720, 3240, 855, 375},
    {"Newusr", "Text5", "Newusr", "", 720, 3840, 2775, 435},
    {"Newusr", "Command5", "Newusr", "Browse", 3720, 3840, 855, 375},
    {"Newusr", "Text6", "Newusr", "", 720, 4440, 2775, 435},
    {"Newusr", "Command6", "Newusr", "Browse", 3720, 4440, 855, 375},
    {"Newusr", "Text7", "Newusr", "", 720, 5040, 2775, 435},
    {"Newusr", "Command7", "Newusr", "Browse", 3720, 5040, 855, 375},
    {"Newusr", "Command9", "Newusr", "Cancel", 960, 5640, 1335, 375},
    {"Newusr", "Command8", "Newusr", "Continue", 2400, 5640, 1335, 375},
};

// Reads the caption from whichever property the kind of control keeps it in. The control must be a
// group box, a button, a label or a line edit, since the last cast is used without a check;
// callers with mixed widgets have to filter first, as noCaptionIsClipped() does.
QString captionOf(const QWidget* control)
{
    if (auto* frame = qobject_cast<const QGroupBox*>(control))
        return frame->title();
    // Radio buttons and push buttons both come through here, as QAbstractButton is their common
    // base.
    if (auto* button = qobject_cast<const QAbstractButton*>(control))
        return button->text();
    if (auto* label = qobject_cast<const QLabel*>(control))
        return label->text();
    return qobject_cast<const QLineEdit*>(control)->text();
}

// How wide the caption may be inside its control, by the style's measures.
int roomForCaption(const QWidget* control)
{
    const QStyle* style = control->style();
    // A radio button loses the width of its indicator and the gap beside it. If it is 97 px wide,
    // with an indicator of 13 and a gap of 6, 78 px are left for the caption.
    if (auto* option = qobject_cast<const QRadioButton*>(control)) {
        QStyleOptionButton styleOption;
        styleOption.initFrom(option);
        return option->width() - style->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, &styleOption, option)
               - style->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, &styleOption, option);
    }
    // For a push button the style itself says where the contents go, inside its frame and margins.
    if (auto* button = qobject_cast<const QPushButton*>(control)) {
        QStyleOptionButton styleOption;
        styleOption.initFrom(button);
        // initFrom() takes over the widget's general state, such as its rectangle and font
        // metrics, but not the button's text.
        styleOption.text = button->text();
        return style->subElementRect(QStyle::SE_PushButtonContents, &styleOption, button).width();
    }
    // Labels and group boxes are given their full width.
    return control->width();
}

// What goes wrong with a caption in its control; empty when it fits.
QString clipping(const QWidget* control)
{
    // Works on the caption as set, so the & of a shortcut is measured as a character in
    // single-line captions. That makes the check slightly stricter than what is drawn.
    const QString caption = captionOf(control);
    const QFontMetrics metrics = control->fontMetrics();
    if (auto* label = qobject_cast<const QLabel*>(control); label && label->wordWrap()) {
        // The text is wrapped at the label's own width with 10000 px of height to spare, so the
        // height that comes back is what the text needs. The width can still be too large, when a
        // single word is wider than the label.
        const QRect needed = metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, caption);
        if (needed.width() > label->width() || needed.height() > label->height())
            return QStringLiteral("%1 needs %2x%3 in %4x%5")
                .arg(caption)
                .arg(needed.width())
                .arg(needed.height())
                .arg(label->width())
                .arg(label->height());
        return {};
    }
    // A caption that does not wrap needs its full advance on one line. With 80 px needed and 78
    // available, the result ends in "needs 80 px, has 78".
    const int needed = metrics.horizontalAdvance(caption);
    const int room = roomForCaption(control);
    if (needed > room || metrics.height() > control->height())
        return QStringLiteral("%1 needs %2 px, has %3").arg(caption).arg(needed).arg(room);
    return {};
}

} // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowsHaveTheirCaptionAndClientArea();
    void controlsSitWhereDesignedWhateverTheWindowSize_data();
    void controlsSitWhereDesignedWhateverTheWindowSize();
    void noCaptionIsClipped();
    void mainWindowOpensEmptyWithFocusOnName();
    void mainWindowMenus();
    void tabOrder_data();
    void tabOrder();
    void boxesLookAsDesigned();
    void mainWindowLeavesTheApplicationFontAsItWas();
    void windowFontIsTheOneTheWantedFamiliesGive_data();
    void windowFontIsTheOneTheWantedFamiliesGive();
    void fixedWindowsCannotBeMaximised_data();
    void fixedWindowsCannotBeMaximised();

private:
    // Finds a window by its object name. Newusr has no branch of its own: any name not listed
    // gives the setup window, so a new window needs a branch here before a data row can use it.
    QWidget& window(const QByteArray& name)
    {
        if (name == "quillet")
            return program->mainWindow();
        if (name == "KeysWindow")
            return program->keysWindow();
        if (name == "BackupsWindow")
            return program->backupsWindow();
        return program->setupWindow();
    }

    // Owns the windows under test. References taken from window() or mainWindow() are good only
    // until cleanup() runs.
    std::unique_ptr<ProgramFixture> program;
};

// Qt Test calls this before each test function and before each data row.
void WindowLayoutTest::init() { program = std::make_unique<ProgramFixture>(); }

// Runs after a failed check as well, so the windows are gone before init() builds the next ones.
void WindowLayoutTest::cleanup() { program.reset(); }

void WindowLayoutTest::windowsHaveTheirCaptionAndClientArea()
{
    ui::quillet& main = program->mainWindow();
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QCOMPARE(main.objectName(), QStringLiteral("quillet"));
    QCOMPARE(main.windowTitle(), QStringLiteral("Quillet"));
    // The central widget is measured because the window's own size also takes in the menu bar.
    QCOMPARE(main.centralWidget()->size(), QSize(642, 564));

    ui::Newusr& setup = program->setupWindow();
    setup.showWindow();
    QVERIFY(QTest::qWaitForWindowExposed(&setup));
    QCOMPARE(setup.objectName(), QStringLiteral("Newusr"));
    QCOMPARE(setup.windowTitle(), QStringLiteral("Form1"));
    // The designed window, and below it the line on what Continue means.
    QCOMPARE(setup.size(), QSize(twips(4680), twips(6345) + 42));
    // A QDialog would bring its own handling of Escape and of default buttons; the setup window is
    // meant to be an ordinary window.
    QVERIFY(!setup.inherits("QDialog"));
}

void WindowLayoutTest::controlsSitWhereDesignedWhateverTheWindowSize_data()
{
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QString>("container");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QRect>("geometry");
    // The tag carries the control's name, for example "quillet.Option7", and the test reads it
    // from there instead of from a column.
    for (const Placement& place : kPlacements)
        QTest::addRow("%s.%s", place.window, place.name)
            << QByteArray(place.window) << QString::fromLatin1(place.container) << QString::fromLatin1(place.caption)
            << QRect(twips(place.left), twips(place.top), twips(place.width), twips(place.height));
}

void WindowLayoutTest::controlsSitWhereDesignedWhateverTheWindowSize()
{
    QFETCH(QByteArray, window);
    QFETCH(QString, container);
    QFETCH(QString, caption);
    QFETCH(QRect, geometry);
    // Splitting "quillet.Option7" at the dot gives the control's name at index 1.
    const QByteArray name = QByteArray(QTest::currentDataTag()).split('.').at(1);

    // QFETCH has declared a local variable called window, which hides the member function of that
    // name; this-> is what reaches the function.
    QWidget& form = this->window(window);
    form.show();
    // Asking for twice the size must move nothing. A layout that stretched its controls, or a
    // change that let the window grow, would show in the geometry below.
    form.resize(form.size() * 2);
    QVERIFY(QTest::qWaitForWindowExposed(&form));

    const QWidget* control = ProgramFixture::control(form, name.constData());
    // The parent is checked before the geometry, because the numbers mean something only relative
    // to the right container.
    QCOMPARE(control->parentWidget()->objectName(), container);
    QCOMPARE(control->geometry(), geometry);
    // What a line edit holds is the player's text and not a caption.
    if (!qobject_cast<const QLineEdit*>(control))
        QCOMPARE(captionOf(control), caption);
}

// Looks at each captioned control in the main and setup windows, whether or not it has a row in
// the table, and also at hidden ones such as those in Frame2.
void WindowLayoutTest::noCaptionIsClipped()
{
    // Problems are gathered and reported together at the end, so one run lists all the captions
    // that do not fit.
    QStringList clipped;
    for (QWidget* form :
         {static_cast<QWidget*>(&program->mainWindow()), static_cast<QWidget*>(&program->setupWindow())}) {
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form));
        for (QWidget* control : form->findChildren<QWidget*>()) {
            // This also keeps captionOf() within the kinds it can handle, as findChildren()
            // returns plain containers too.
            const bool captioned = qobject_cast<QGroupBox*>(control) || qobject_cast<QAbstractButton*>(control)
                                   || qobject_cast<QLabel*>(control);
            if (!captioned || captionOf(control).isEmpty())
                continue;
            if (const QString problem = clipping(control); !problem.isEmpty())
                clipped << control->objectName() + QStringLiteral(": ") + problem;
        }
    }
    QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join(QStringLiteral("; "))));
}

void WindowLayoutTest::mainWindowOpensEmptyWithFocusOnName()
{
    ui::quillet& main = program->mainWindow();
    main.show();
    // The focus widget can be asked for only while the application has an active window, so
    // exposure alone would not be enough for the check on Typ_name.
    QVERIFY(QTest::qWaitForWindowActive(&main));

    for (const QRadioButton* option : main.findChildren<QRadioButton*>())
        QVERIFY2(!option->isChecked(), qPrintable(option->objectName()));
    for (const QLineEdit* box : main.findChildren<QLineEdit*>())
        QVERIFY2(box->text().isEmpty(), qPrintable(box->objectName()));
    // isHidden() is true only for a widget that is hidden itself, not for one whose parent is. So
    // this tells that the button was put away in favour of Command2_2.
    QVERIFY(ProgramFixture::control(main, "Command2_10")->isHidden());
    // The message area and the radio sounds lie on the same spot, so exactly one of the two frames
    // may show.
    QVERIFY(ProgramFixture::control(main, "Frame6")->isVisible());
    QVERIFY(ProgramFixture::control(main, "Frame2")->isHidden());
    QCOMPARE(QApplication::focusWidget(), ProgramFixture::control(main, "Typ_name"));
    QCOMPARE(main.picnum, qint16(0));
}

void WindowLayoutTest::mainWindowMenus()
{
    ui::quillet& main = program->mainWindow();
    const QList<QAction*> bar = main.menuBar()->actions();
    // The sizes are compared first because a failed QCOMPARE leaves the function, which keeps the
    // at() calls below within range.
    QCOMPARE(bar.size(), 2);
    QCOMPARE(bar.at(0)->text(), QStringLiteral("&File"));
    QCOMPARE(bar.at(1)->objectName(), QStringLiteral("About"));
    QCOMPARE(bar.at(1)->text(), QStringLiteral("&About"));
    const QList<QAction*> file = bar.at(0)->menu()->actions();
    // Separators count as actions too, so adding one changes this number and shifts the indexes
    // after it.
    QCOMPARE(file.size(), 6);
    QCOMPARE(file.at(0)->objectName(), QStringLiteral("keysAction"));
    QCOMPARE(file.at(0)->text(), QStringLiteral("&Keys\u2026"));
    QCOMPARE(file.at(0)->shortcut(), QKeySequence(QStringLiteral("Ctrl+K")));
    QCOMPARE(file.at(1)->objectName(), QStringLiteral("backupsAction"));
    QCOMPARE(file.at(1)->text(), QStringLiteral("&Backups\u2026"));
    QCOMPARE(file.at(2)->objectName(), QStringLiteral("options"));
    QCOMPARE(file.at(2)->text(), QStringLiteral("&Options"));
    QCOMPARE(file.at(3)->objectName(), QStringLiteral("undoBindAction"));
    // No shortcut: Ctrl+Z stays with the boxes, where it undoes typing.
    QVERIFY(file.at(3)->shortcut().isEmpty());
    QCOMPARE(file.at(4)->objectName(), QStringLiteral("highContrast"));
    QCOMPARE(file.at(4)->text(), QStringLiteral("&High contrast"));
    QVERIFY(file.at(4)->isCheckable());
    QCOMPARE(file.at(5)->objectName(), QStringLiteral("Exit"));
    QCOMPARE(file.at(5)->text(), QStringLiteral("E&xit"));
}

void WindowLayoutTest::tabOrder_data()
{
    QTest::addColumn<QByteArray>("window");
    QTest::addColumn<QStringList>("order");
    QTest::newRow("main")
        << QByteArray("quillet")
        // As the screen reads: kinds, keys row by row, the Other box,
        // the radio sounds row by row and their preview's team button (shown
        // instead of the message area), the message and its preview's team
        // button, the colours left to right and top to bottom, the chat
        // tokens (and the page button after them), Create Bind.
        << QStringList{"Typ_name",   "Typ_say",     "Typ_sayteam",      "Typ_vsayteam", "Option7",         "Option10",
                       "Option14",   "Option6",     "Option11",         "Option15",     "Option8",         "Option12",
                       "Option16",   "Option9",     "Option13",         "Option27",     "Option28",        "Option29",
                       "Option17",   "Text1",       "pressKeyButton",   "keysButton",   "Option5",         "Option21",
                       "Option25",   "Option18",    "Option22",         "Option26",     "Option19",        "Option23",
                       "Option20",   "Option24",    "radioPreviewTeam", "Text3",        "gamePreviewTeam", "Label2",
                       "Label3",     "Label4",      "Label5",           "Label7",       "Label13",         "Label12",
                       "Label10",    "Label8",      "Label14",          "Label15",      "Command2_2",      "Command2_3",
                       "Command2_4", "Command2_5",  "Command2_6",       "Command2_7",   "Command2_8",      "Command2_9",
                       "Command10",  "Command2_10", "Command1"};
    QTest::newRow("setup") << QByteArray("Newusr")
                           // Each box, then its Browse; the buttons under them as placed.
                           << QStringList{"Text1", "Command1", "Text2",    "Command2", "Text3",     "Command3",
                                          "Text4", "Command4", "Text5",    "Command5", "Text6",     "Command6",
                                          "Text7", "Command7", "Command9", "Command8", "findButton"};
}

// Walks the real focus chain once round and compares the names of the stops. The window is never
// shown here, so visibility plays no part, and the expected order includes controls that take
// turns on screen, such as Option5 and Text3.
void WindowLayoutTest::tabOrder()
{
    QFETCH(QByteArray, window);
    QFETCH(QStringList, order);
    QWidget& form = this->window(window);

    // Tab stops at the chat tokens only where they act.
    if (window == "quillet")
        ProgramFixture::control<QRadioButton>(form, "Typ_say")->setChecked(true);
    // The focus chain, keeping what Tab can reach (Text2 is disabled).
    QStringList chain;
    QWidget* first = ProgramFixture::control(form, order.first().toLatin1().constData());
    QWidget* at = first;
    // The chain is a closed ring through all widgets of the window, including those Tab skips.
    // Testing at the end lets the first control be recorded before the walk checks whether it is
    // back there.
    do {
        // The single & binds tighter than &&, so the focus policy is tested first. The last
        // condition leaves out widgets that belong to another window.
        if (at->focusPolicy() & Qt::TabFocus && at->isEnabled() && at->window() == &form)
            chain << at->objectName();
        at = at->nextInFocusChain();
    } while (at != first);
    QCOMPARE(chain, order);
}

void WindowLayoutTest::boxesLookAsDesigned()
{
    ui::quillet& main = program->mainWindow();
    auto* text2 = ProgramFixture::control<QLineEdit>(main, "Text2");
    auto* text3 = ProgramFixture::control<QLineEdit>(main, "Text3");
    // Being disabled, Text2 is painted from the palette's Disabled group, which is why the silver
    // base is looked up there.
    QVERIFY(!text2->isEnabled());
    for (QLineEdit* box : {text2, text3}) {
        QCOMPARE(box->palette().color(QPalette::Disabled, QPalette::Base), ui::look::kBoxSilver);
        QCOMPARE(box->palette().color(QPalette::Active, QPalette::Text), ui::look::kBoxRed);
        QVERIFY(box->font().bold());
    }
    // pointSizeF() is needed, as the whole-number pointSize() cannot give 13.5.
    QCOMPARE(text2->font().pointSizeF(), 13.5);
    QCOMPARE(text3->font().pointSizeF(), 12.0);
    QCOMPARE(main.centralWidget()->palette().color(QPalette::Window), ui::look::kWindowBlue);
    QCOMPARE(ProgramFixture::control(main, "Typ_name")->palette().color(QPalette::Window), ui::look::kWindowBlue);
    // The palette colour shows only if the control paints its background with this role, so the
    // role is checked along with the colour.
    QCOMPARE(ProgramFixture::control(main, "Typ_name")->backgroundRole(), QPalette::Window);

    ui::Newusr& setup = program->setupWindow();
    // The seven boxes are named Text1 to Text7, and the loop builds those names.
    for (int box = 1; box <= 7; ++box) {
        auto* text = ProgramFixture::control<QLineEdit>(setup, qPrintable(QStringLiteral("Text%1").arg(box)));
        QCOMPARE(text->palette().color(QPalette::Base), ui::look::kBoxSilver);
        QVERIFY(text->font().bold());
    }
    // QPushButton turns autoDefault on by itself inside a QDialog. Checking both properties makes
    // sure that no button in this window answers to Enter in that way.
    for (auto* button : setup.findChildren<QPushButton*>())
        QVERIFY2(!button->autoDefault() && !button->isDefault(), qPrintable(button->objectName()));
}

// The main window lends its font to the application while its controls are
// made; message boxes and dialogs made later still get the one they had.
void WindowLayoutTest::mainWindowLeavesTheApplicationFontAsItWas()
{
    // Both fonts are noted before mainWindow() is called. Noted afterwards, a font that had not
    // been given back would stand on both sides and compare equal.
    const QString before = QApplication::font().toString();
    // Qt can keep a separate font for a widget class, so the message box font may differ from the
    // application's and is followed on its own.
    const QString messageBoxBefore = QApplication::font("QMessageBox").toString();
    ui::quillet& main = program->mainWindow();
    QCOMPARE(QApplication::font().toString(), before);
    QCOMPARE(QMessageBox().font().toString(), messageBoxBefore);
    // Without a font of its own in the main window, the two comparisons above would hold even if
    // nothing had been lent.
    QVERIFY(main.font().toString() != before);
    // A control made during the lending ends up with the window's font.
    QCOMPARE(ProgramFixture::control<QLineEdit>(main, "Text1")->font().toString(), main.font().toString());
}

// The sizes include fractions of a point, such as 7.75, so the column is a qreal.
void WindowLayoutTest::windowFontIsTheOneTheWantedFamiliesGive_data()
{
    QTest::addColumn<qreal>("pointSize");
    QTest::addColumn<bool>("bold");
    QTest::newRow("main window") << 7.75 << false;
    QTest::newRow("setup window") << 8.0 << false;
    QTest::newRow("setup boxes") << 9.75 << true;
    QTest::newRow("titles and message box") << 12.0 << true;
    QTest::newRow("bind preview") << 13.5 << true;
}

// The windows ask only for the wanted families the system has; what shows is
// what asking for all of them, in order, gives.
void WindowLayoutTest::windowFontIsTheOneTheWantedFamiliesGive()
{
    QFETCH(qreal, pointSize);
    QFETCH(bool, bold);
    QFont wanted;
    // The order is the order of preference. If a system had only Arial of the three, both this
    // request and windowFont() should end at Arial.
    wanted.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"), QStringLiteral("Arial")});
    wanted.setPointSizeF(pointSize);
    wanted.setBold(bold);

    // A QFont is only a request, while QFontInfo tells which font the system really matched.
    // Comparing matches allows the two requests to name different families as long as the same
    // font shows.
    const QFontInfo shown(ui::look::windowFont(pointSize, bold));
    const QFontInfo expected(wanted);
    QCOMPARE(shown.family(), expected.family());
    QCOMPARE(shown.styleName(), expected.styleName());
    QCOMPARE(shown.pixelSize(), expected.pixelSize());
}

QTEST_MAIN(WindowLayoutTest)
void WindowLayoutTest::fixedWindowsCannotBeMaximised_data()
{
    QTest::addColumn<QByteArray>("window");
    // These are the keys of window(); Newusr relies on its final return.
    for (const char* name : {"quillet", "Newusr", "KeysWindow", "BackupsWindow"})
        QTest::newRow(name) << QByteArray(name);
}

void WindowLayoutTest::fixedWindowsCannotBeMaximised()
{
    QFETCH(QByteArray, window);
    QWidget& form = this->window(window);
    // Equal smallest and largest sizes are what make the window fixed.
    QCOMPARE(form.minimumSize(), form.maximumSize());
    const Qt::WindowFlags flags = form.windowFlags();
    // This hint switches off the default set of title bar buttons, so the ones to keep have to be
    // named. That is why minimise and close are checked as well as the missing maximise button.
    QVERIFY(flags.testFlag(Qt::CustomizeWindowHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
}

#include "tst_window_layout.moc"
