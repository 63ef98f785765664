// The help icons: lit under the pointer, reset only from bare backgrounds,
// pictures read from the program's folder once and kept, each drawn whole.
#include "decor_fixture.h"
#include "ui/mainwindow/help_icons.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <memory>

namespace {

// The common format matters for the comparisons below: == calls two images of different formats
// unequal even when their pixels match.
QImage imageOf(const QPixmap& picture) { return picture.toImage().convertToFormat(QImage::Format_RGB32); }

void addIconRows()
{
    QTest::addColumn<int>("number");
    for (int number = 1; number <= ui::HelpIcons::kIconCount; ++number)
        QTest::addRow("icon %d", number) << number;
}

// A plain picture in one colour, written as the program's JPEG.
void writePicture(const QString& path, const QColor& colour, QSize size = QSize(23, 23))
{
    QImage image(size, QImage::Format_RGB32);
    image.fill(colour);
    QVERIFY(image.save(path, "JPEG", 100));
}

} // namespace

// Qt Test calls init() and cleanup() around each test function and around each of its data rows,
// so every case begins with newly written files and newly made icons.
class HelpIconsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void iconsStartWithTheBuiltInPicture();
    void aPictureOfAnotherSizeFillsTheIcon_data();
    void aPictureOfAnotherSizeFillsTheIcon();
    void moveOverAnIconLightsThatIconOnly_data();
    void moveOverAnIconLightsThatIconOnly();
    void onlyBareBackgroundsReset_data();
    void onlyBareBackgroundsReset();
    void picturesAreReadOnceAndKept();
    void missingOrBrokenFilesFallBackToTheBuiltInPictures_data();
    void missingOrBrokenFilesFallBackToTheBuiltInPictures();
    void clickReportsTheIconNumber_data();
    void clickReportsTheIconNumber();
    void buildShipsBothPicturesBesideTheProgram();

private:
    // Turns an icon number into an array index: 1 is icons[0], 5 is icons[4]. There is no range
    // check, so 0, which showsOnly takes as "none lit", must not be passed here.
    ui::HelpIcon* icon(int number) const { return window->icons[number - 1]; }
    static QString picturePath(const QString& name);
    void makeIcons();
    void moveOver(const QString& controlName, QPoint position);
    bool showsOnly(int litNumber, const QImage& lit, const QImage& others) const;

    std::unique_ptr<DecorFixture> window;
    ui::HelpIcons* icons = nullptr;
    // What a reset icon and a lit icon should look like, taken from hlp.jpg and hlp1.jpg as init()
    // wrote them; a case that rewrites the files leaves both images as they are.
    QImage normal;
    QImage highlight;
};

void HelpIconsTest::init()
{
    writePicture(picturePath(QStringLiteral("hlp.jpg")), Qt::darkGreen);
    writePicture(picturePath(QStringLiteral("hlp1.jpg")), Qt::yellow);
    // Read back from disk instead of being made from the colours, since JPEG is lossy and
    // showsOnly compares every pixel exactly.
    normal = imageOf(QPixmap(picturePath(QStringLiteral("hlp.jpg"))));
    highlight = imageOf(QPixmap(picturePath(QStringLiteral("hlp1.jpg"))));
    makeIcons();
}

// The icons read their pictures when first shown: a case that changes the
// files makes the icons again.
void HelpIconsTest::makeIcons()
{
    window = std::make_unique<DecorFixture>();
    auto beside = [this](const char* name) { return window->control(QString::fromLatin1(name)); };
    // The second argument holds the three widgets whose bare background puts the icons back, the
    // same three that onlyBareBackgroundsReset_data expects to reset. After it, each icon is
    // paired with the controls beside it; icon 5 has two, the others one.
    icons = new ui::HelpIcons(window.get(), {window.get(), window->frame1, window->frame3},
                              {{{icon(1), {beside("Typ_name")}},
                                {icon(2), {beside("Typ_say")}},
                                {icon(3), {beside("Typ_sayteam")}},
                                {icon(4), {beside("Typ_vsayteam")}},
                                {icon(5), {beside("Option17"), beside("Text1")}}}});
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // Qt drops a move to where the pointer already is; start each case from
    // the title, where moves change nothing.
    moveOver(QStringLiteral("Label1"), QPoint(1, 1));
}

void HelpIconsTest::cleanup()
{
    window.reset();
    // The results of the removals are ignored, because some cases have already deleted one or both
    // files.
    for (const QString& name : {QStringLiteral("hlp.jpg"), QStringLiteral("hlp1.jpg")})
        QFile::remove(picturePath(name));
}

// Beside the test program, where the program looks: this test's own folder.
QString HelpIconsTest::picturePath(const QString& name)
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(name);
}

void HelpIconsTest::moveOver(const QString& controlName, QPoint position)
{
    // An empty name stands for the window itself, which lets a data row aim at the window's own
    // background.
    QWidget* control = controlName.isEmpty() ? window.get() : window->control(controlName);
    QVERIFY2(control, qPrintable(controlName));
    QTest::mouseMove(control, position);
}

// Icon litNumber shows lit and every other icon shows others (0: none lit),
// as drawn on the screen.
bool HelpIconsTest::showsOnly(int litNumber, const QImage& lit, const QImage& others) const
{
    // Counting starts at 1, so a litNumber of 0 matches no icon and all of them are compared with
    // others; callers then pass the same image twice.
    for (int number = 1; number <= ui::HelpIcons::kIconCount; ++number) {
        if (imageOf(icon(number)->grab()) != (number == litNumber ? lit : others))
            return false;
    }
    return true;
}

void HelpIconsTest::iconsStartWithTheBuiltInPicture()
{
    const QImage builtIn = imageOf(ui::HelpPictures::builtIn());
    QCOMPARE(builtIn.size(), QSize(23, 23));
    QCOMPARE(ui::HelpPictures::builtInLit().size(), QSize(23, 23));
    QVERIFY(builtIn != imageOf(ui::HelpPictures::builtInLit()));
    // Both JPEG files already exist at this point, yet the icons still show the built-in picture:
    // the files come into use only once the pointer lights or resets an icon.
    QVERIFY(showsOnly(0, builtIn, builtIn));

    // Held down, an icon is still its picture alone: no button drawn around it.
    QTest::mouseMove(icon(2), QPoint(11, 11));
    QTest::mousePress(icon(2), Qt::LeftButton, {}, QPoint(11, 11));
    QVERIFY(icon(2)->isDown());
    QVERIFY(showsOnly(2, highlight, builtIn));
    // The icon is 23 pixels wide, so x = 40 lies outside it and the press ends without a click.
    QTest::mouseRelease(icon(2), Qt::LeftButton, {}, QPoint(40, 11));
}

void HelpIconsTest::aPictureOfAnotherSizeFillsTheIcon_data()
{
    QTest::addColumn<QSize>("size");
    // Neither size is square, so fitting with kept proportions would not cover the icon: 46 by 40
    // would shrink to 23 by 20, and 9 by 12 would grow to about 17 by 23.
    QTest::newRow("larger") << QSize(46, 40);
    QTest::newRow("smaller") << QSize(9, 12);
}

void HelpIconsTest::aPictureOfAnotherSizeFillsTheIcon()
{
    QFETCH(QSize, size);
    writePicture(picturePath(QStringLiteral("hlp1.jpg")), Qt::yellow, size);
    makeIcons();

    QTest::mouseMove(icon(1), QPoint(11, 11));
    const QImage shown = imageOf(icon(1)->grab());
    QCOMPARE(shown.size(), QSize(23, 23));
    for (QPoint corner : {QPoint(0, 0), QPoint(22, 0), QPoint(0, 22), QPoint(22, 22)}) {
        const QColor pixel = shown.pixelColor(corner);
        // Yellow is 255, 255, 0. The margins leave room for small shifts from JPEG and scaling,
        // while a black, white or green corner would still fail.
        QVERIFY2(pixel.red() > 200 && pixel.green() > 200 && pixel.blue() < 60, qPrintable(pixel.name()));
    }
}

void HelpIconsTest::moveOverAnIconLightsThatIconOnly_data() { addIconRows(); }

void HelpIconsTest::moveOverAnIconLightsThatIconOnly()
{
    QFETCH(int, number);
    const QImage builtIn = imageOf(ui::HelpPictures::builtIn());

    QTest::mouseMove(icon(number), QPoint(11, 11));
    // The other icons are expected to be built-in, not normal: lighting one icon does not give the
    // rest hlp.jpg, only a reset does.
    QVERIFY(showsOnly(number, highlight, builtIn));

    // Moving on over the icon, or onto the next one, keeps what is lit.
    QTest::mouseMove(icon(number), QPoint(3, 20));
    QVERIFY(showsOnly(number, highlight, builtIn));
    // Wraps round: icon 1 gives 2, and the last icon gives kIconCount % kIconCount + 1 = 1.
    const int next = number % ui::HelpIcons::kIconCount + 1;
    QTest::mouseMove(icon(next), QPoint(11, 11));
    QCOMPARE(imageOf(icon(number)->grab()), highlight);
    QCOMPARE(imageOf(icon(next)->grab()), highlight);
}

void HelpIconsTest::onlyBareBackgroundsReset_data()
{
    QTest::addColumn<QString>("control");
    QTest::addColumn<QPoint>("position");
    QTest::addColumn<bool>("resets");

    QTest::newRow("window background") << QString() << QPoint(8, 300) << true;
    QTest::newRow("Frame1 background") << "Frame1" << QPoint(190, 100) << true;
    QTest::newRow("Frame3 background") << "Frame3" << QPoint(140, 100) << true;
    // This control lies in a frame that does reset: a move over a child must not count as a move
    // over the frame behind it.
    QTest::newRow("option Name in Frame1") << "Typ_name" << QPoint(30, 12) << false;
    QTest::newRow("option VSay_Team in Frame1") << "Typ_vsayteam" << QPoint(5, 5) << false;
    QTest::newRow("option in Frame3") << "Option7" << QPoint(30, 12) << false;
    QTest::newRow("option Other in Frame3") << "Option17" << QPoint(10, 12) << false;
    QTest::newRow("free key box") << "Text1" << QPoint(10, 12) << false;
    QTest::newRow("title label") << "Label1" << QPoint(30, 12) << false;
    QTest::newRow("token frame") << "Frame7" << QPoint(200, 150) << false;
    QTest::newRow("token button") << "Command2_2" << QPoint(30, 12) << false;
    QTest::newRow("message area") << "Frame6" << QPoint(200, 150) << false;
    QTest::newRow("colour frame") << "Frame8" << QPoint(300, 70) << false;
    QTest::newRow("message box") << "Text3" << QPoint(30, 12) << false;
}

void HelpIconsTest::onlyBareBackgroundsReset()
{
    QFETCH(QString, control);
    QFETCH(QPoint, position);
    QFETCH(bool, resets);
    const QImage builtIn = imageOf(ui::HelpPictures::builtIn());

    QTest::mouseMove(icon(3), QPoint(11, 11));
    QVERIFY(showsOnly(3, highlight, builtIn));

    moveOver(control, position);
    // After a reset every icon shows hlp.jpg, including those that were never lit and so still had
    // the built-in picture.
    if (resets)
        QVERIFY(showsOnly(0, normal, normal));
    else
        QVERIFY(showsOnly(3, highlight, builtIn));
}

void HelpIconsTest::picturesAreReadOnceAndKept()
{
    moveOver(QStringLiteral("Frame1"), QPoint(190, 100));
    QVERIFY(showsOnly(0, normal, normal));
    QTest::mouseMove(icon(2), QPoint(11, 11));
    QVERIFY(showsOnly(2, highlight, normal));

    // Replaced or gone, the files are not read again while the program runs.
    writePicture(picturePath(QStringLiteral("hlp.jpg")), Qt::magenta);
    // If the files were read again, the unlit icons would turn magenta and the lit one would fall
    // back to the built-in lit picture.
    QVERIFY(QFile::remove(picturePath(QStringLiteral("hlp1.jpg"))));

    moveOver(QStringLiteral("Frame3"), QPoint(140, 100));
    QVERIFY(showsOnly(0, normal, normal));
    QTest::mouseMove(icon(4), QPoint(11, 11));
    QVERIFY(showsOnly(4, highlight, normal));
}

void HelpIconsTest::missingOrBrokenFilesFallBackToTheBuiltInPictures_data()
{
    QTest::addColumn<bool>("broken");
    QTest::newRow("missing") << false;
    QTest::newRow("not a picture") << true;
}

void HelpIconsTest::missingOrBrokenFilesFallBackToTheBuiltInPictures()
{
    QFETCH(bool, broken);
    // The icons already exist, but no second makeIcons call is needed after this change, since the
    // start over the title has not made them read either file.
    for (const QString& name : {QStringLiteral("hlp.jpg"), QStringLiteral("hlp1.jpg")}) {
        QFile file(picturePath(name));
        if (broken) {
            // Closing is left to the QFile destructor at the end of each pass, which flushes the
            // text before the icons look for the file.
            QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write("not a JPEG at all");
        } else {
            QVERIFY(file.remove());
        }
    }

    QTest::mouseMove(icon(5), QPoint(11, 11));
    const QImage builtIn = imageOf(ui::HelpPictures::builtIn());
    QVERIFY(showsOnly(5, imageOf(ui::HelpPictures::builtInLit()), builtIn));
    moveOver(QString(), QPoint(8, 300));
    QVERIFY(showsOnly(0, builtIn, builtIn));
}

void HelpIconsTest::clickReportsTheIconNumber_data() { addIconRows(); }

void HelpIconsTest::clickReportsTheIconNumber()
{
    QFETCH(int, number);
    QSignalSpy clicked(icons, &ui::HelpIcons::iconClicked);

    QTest::mouseClick(icon(number), Qt::RightButton);
    QTest::mousePress(icon(number), Qt::LeftButton, {}, QPoint(11, 11));
    QTest::mouseRelease(icon(number), Qt::LeftButton, {}, QPoint(40, 11)); // released off the icon
    QCOMPARE(clicked.count(), 0);

    QTest::mouseClick(icon(number), Qt::LeftButton);
    QCOMPARE(clicked.count(), 1);
    QCOMPARE(clicked.at(0).at(0).toInt(), number);

    // A screen reader hears a button and presses it; the press is shown
    // before it acts, as a click would be.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(icon(number));
    QCOMPARE(accessible->role(), QAccessible::Button);
    QVERIFY(accessible->actionInterface());
    QCOMPARE(accessible->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    accessible->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    // The signal may come only after doAction has returned, so the count is waited for while
    // events run.
    QTRY_COMPARE(clicked.count(), 2);
    QCOMPARE(clicked.at(1).at(0).toInt(), number);

    // Neither way takes the keyboard focus from where the player types.
    QVERIFY(!icon(number)->hasFocus());
}

void HelpIconsTest::buildShipsBothPicturesBesideTheProgram()
{
    for (const char* name : {"/hlp.jpg", "/hlp1.jpg"}) {
        const QString path = QStringLiteral(QUILLET_PROGRAM_DIR) + QLatin1String(name);
        QVERIFY2(QFile::exists(path), qPrintable(path));
        // A file that cannot be decoded gives a null pixmap of size 0 by 0, so this also proves
        // that the picture is readable.
        QCOMPARE(QPixmap(path).size(), QSize(23, 23));
    }
}

QTEST_MAIN(HelpIconsTest)
#include "tst_help_icons.moc"
