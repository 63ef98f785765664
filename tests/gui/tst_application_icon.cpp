#include "program_fixture.h"
#include "ui/look/application_icon.h"

#include <QApplication>
#include <QLabel>
#include <QtTest>

// The icon is compiled in from pictures rendered at build time: a resource
// that failed to render or to link shows up here as a missing size.
class ApplicationIconTest : public QObject {
    Q_OBJECT

private slots:
    void holdsEveryRenderedSize_data();
    void holdsEveryRenderedSize();
    void windowsAndAboutPictureShowTheApplicationIcon();
};

void ApplicationIconTest::holdsEveryRenderedSize_data()
{
    QTest::addColumn<int>("side");
    for (const int side : {16, 32, 48, 64})
        QTest::addRow("%d px", side) << side;
}

void ApplicationIconTest::holdsEveryRenderedSize()
{
    QFETCH(int, side);
    const QIcon icon = ui::look::applicationIcon();
    QVERIFY(icon.availableSizes().contains(QSize(side, side)));

    const QImage image = icon.pixmap(side, side).toImage();
    QCOMPARE(image.size(), QSize(side, side));
    // A real drawing: the rounded tile leaves the corner clear and fills the middle.
    QCOMPARE(qAlpha(image.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(image.pixel(side / 2, side / 2)), 255);

    // Compiled in, it is the rendered picture to the pixel.
    const QImage rendered(QStringLiteral(QUILLET_RENDERED_ICON_DIR "/quillet-%1.png").arg(side));
    QVERIFY(!rendered.isNull());
    QCOMPARE(image.convertToFormat(QImage::Format_ARGB32_Premultiplied),
             rendered.convertToFormat(QImage::Format_ARGB32_Premultiplied));
}

void ApplicationIconTest::windowsAndAboutPictureShowTheApplicationIcon()
{
    // Only the program's own start-up may give the windows their icon.
    QVERIFY(QApplication::windowIcon().isNull());
    ProgramFixture program;
    const QImage expected = ui::look::applicationIcon().pixmap(32, 32).toImage();

    const auto shown = [](const QWidget& window) { return window.windowIcon().pixmap(32, 32).toImage(); };
    QCOMPARE(shown(program.mainWindow()), expected);
    program.showMainWindow();
    QCOMPARE(shown(program.mainWindow()), expected);
    QCOMPARE(shown(program.setupWindow()), expected);

    program.aboutWindow().showWindow();
    const auto* picture = program.aboutWindow().findChild<QLabel*>(QStringLiteral("picIcon"));
    QVERIFY(picture);
    QCOMPARE(picture->pixmap().toImage(), expected);
}

QTEST_MAIN(ApplicationIconTest)
#include "tst_application_icon.moc"
