// The colour labels, chat tokens and help icons as wired into the real main
// window, and the help window they open.
#include "fake_services.h"
#include "help_window_checks.h"
#include "program_fixture.h"
#include "ui/mainwindow/help_pictures.h"

#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QImage imageOf(const QPixmap& picture)
{
    return picture.toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class QuilletDecorationsTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void everyColourLabelAppendsItsCode();
    void everyTokenButtonAppendsItsTokenAcrossBothPages();
    void tokensWaitForAKindThatCarriesAMessage();
    void tabOrderOfTheTokenFrame();
    void iconClickOpensHelpOnItsTopic_data();
    void iconClickOpensHelpOnItsTopic();
    void hoverLightsIconsAndOnlyBackgroundsReset();
    void helpWindowOutlivesTheMainWindow();

private:
    template <typename Control = QWidget>
    Control* control(const QString& name) const
    {
        auto* found = program->mainWindow().findChild<Control*>(name);
        if (!found)
            qFatal("no control %s", qPrintable(name));
        return found;
    }
    QLineEdit* message() const { return control<QLineEdit>(QStringLiteral("Text3")); }

    std::unique_ptr<ProgramFixture> program;
    std::unique_ptr<FakeServices> services;
};

void QuilletDecorationsTest::init()
{
    program = std::make_unique<ProgramFixture>();
    services = std::make_unique<FakeServices>();
    // The start-up load of the target list is not what these cases are about.
    quillet& window = program->mainWindowWithoutLoad();
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // Qt drops a move to where the pointer already is: start from the title.
    QTest::mouseMove(control(QStringLiteral("Label1")), QPoint(1, 1));
}

void QuilletDecorationsTest::cleanup()
{
    program.reset();
    services.reset();
}

void QuilletDecorationsTest::everyColourLabelAppendsItsCode()
{
    const QStringList labels{"Label2", "Label3", "Label4", "Label5", "Label7", "Label13",
                             "Label12", "Label10", "Label8", "Label14", "Label15"};
    for (const QString& label : labels)
        QTest::mouseClick(control(label), Qt::LeftButton);
    QCOMPARE(message()->text(), QStringLiteral(" ^1 ^j ^s ^b ^7 ^4 ^  ^a ^- ^e ^r"));
    QCOMPARE(control(QStringLiteral("Label13"))->palette().color(QPalette::WindowText), QColor(0, 0, 128));
}

void QuilletDecorationsTest::everyTokenButtonAppendsItsTokenAcrossBothPages()
{
    control<QRadioButton>(QStringLiteral("Typ_sayteam"))->setChecked(true);
    for (int index = 2; index <= 9; ++index)
        QTest::mouseClick(control(QStringLiteral("Command2_%1").arg(index)), Qt::LeftButton);
    auto* page = control<QPushButton>(QStringLiteral("Command10"));
    QTest::mouseClick(page, Qt::LeftButton);
    QCOMPARE(page->text(), QStringLiteral("Back"));
    QTest::mouseClick(control(QStringLiteral("Command2_10")), Qt::LeftButton);

    QCOMPARE(message()->text(), QStringLiteral(" #h  #a  #t  #d  #B  #b  #f  #p  #s "));
    QCOMPARE(control(QStringLiteral("Command2_10"))->toolTip(), QStringLiteral("Your Secondary Weapon"));
}

void QuilletDecorationsTest::tokensWaitForAKindThatCarriesAMessage()
{
    message()->setText(QStringLiteral("gg"));
    QTest::mouseClick(control(QStringLiteral("Command2_2")), Qt::LeftButton);
    control<QRadioButton>(QStringLiteral("Typ_vsayteam"))->setChecked(true);
    QTest::mouseClick(control(QStringLiteral("Command2_2")), Qt::LeftButton);
    QCOMPARE(message()->text(), QStringLiteral("gg"));

    control<QRadioButton>(QStringLiteral("Typ_name"))->setChecked(true);
    QTest::mouseClick(control(QStringLiteral("Command2_2")), Qt::LeftButton);
    QCOMPARE(message()->text(), QStringLiteral("gg #h "));
}

void QuilletDecorationsTest::tabOrderOfTheTokenFrame()
{
    QStringList chain;
    QWidget* next = control(QStringLiteral("Command2_2"));
    for (int step = 0; step < 10; ++step) {
        chain.append(next->objectName());
        next = next->nextInFocusChain();
    }
    QCOMPARE(chain, QStringList({"Command2_2", "Command2_3", "Command2_4", "Command2_5", "Command2_6",
                                 "Command2_7", "Command2_8", "Command2_9", "Command10", "Command2_10"}));
}

void QuilletDecorationsTest::iconClickOpensHelpOnItsTopic_data()
{
    addHelpSentenceRows();
}

void QuilletDecorationsTest::iconClickOpensHelpOnItsTopic()
{
    QFETCH(int, icon);
    QFETCH(QString, text);
    QCOMPARE(program->mainWindow().picnum, qint16(0));

    auto* image = control<QLabel>(QStringLiteral("Image1_%1").arg(icon));
    QTest::mouseMove(image, QPoint(11, 11));
    QTest::mouseClick(image, Qt::LeftButton, {}, QPoint(11, 11));

    QCOMPARE(program->mainWindow().picnum, qint16(icon));
    QVERIFY(QTest::qWaitForWindowExposed(&program->helpWindow()));
    QCOMPARE(program->helpWindow().findChild<QLabel*>(QStringLiteral("Label1"))->text(), text);
    // The clicked icon was lit by the moves that led to it.
    QCOMPARE(imageOf(image->pixmap()), imageOf(HelpPictures::builtInLit()));
}

void QuilletDecorationsTest::hoverLightsIconsAndOnlyBackgroundsReset()
{
    // The test program's folder holds no pictures: the built-in ones stand in.
    const QImage normal = imageOf(HelpPictures::builtIn());
    const QImage lit = imageOf(HelpPictures::builtInLit());
    auto* icon3 = control<QLabel>(QStringLiteral("Image1_3"));
    auto* icon5 = control<QLabel>(QStringLiteral("Image1_5"));

    QTest::mouseMove(icon3, QPoint(11, 11));
    QTest::mouseMove(icon5, QPoint(11, 11));
    QCOMPARE(imageOf(icon3->pixmap()), lit);

    for (const char* name : {"Typ_name", "Typ_vsayteam", "Option17", "Text1", "Frame7", "Command2_2"}) {
        QTest::mouseMove(control(QString::fromLatin1(name)), QPoint(5, 5));
        QVERIFY2(imageOf(icon3->pixmap()) == lit, name);
        QVERIFY2(imageOf(icon5->pixmap()) == lit, name);
    }

    QTest::mouseMove(control(QStringLiteral("Frame1")), QPoint(190, 100));
    QCOMPARE(imageOf(icon3->pixmap()), normal);
    QCOMPARE(imageOf(icon5->pixmap()), normal);
}

void QuilletDecorationsTest::helpWindowOutlivesTheMainWindow()
{
    QTest::mouseClick(control(QStringLiteral("Image1_2")), Qt::LeftButton);
    QVERIFY(QTest::qWaitForWindowExposed(&program->helpWindow()));

    QCOMPARE(closeMainWindowThenHelp(program->mainWindow(), program->helpWindow()), kHelpOutlivesMainWindow);
}

QTEST_MAIN(QuilletDecorationsTest)
#include "tst_quillet_decorations.moc"
