// Pictures compiled in as ready pixels: read in place when whole, refused
// (a null image) when the resource is anything else.
#include "ui/look/built_picture.h"

#include <QTest>

class BuiltPictureTest : public QObject {
    Q_OBJECT

private slots:
    void readsAWholePictureInPlace();
    void refusesWhatIsNotAWholePicture_data();
    void refusesWhatIsNotAWholePicture();
};

void BuiltPictureTest::readsAWholePictureInPlace()
{
    const QImage picture = builtPicture(QStringLiteral(":/ready/blue-16.pixels"));
    QCOMPARE(picture.size(), QSize(16, 16));
    QCOMPARE(picture.format(), QImage::Format_ARGB32_Premultiplied);
    QCOMPARE(picture.pixel(0, 0), qRgb(0, 0, 255));
    QCOMPARE(picture.pixel(15, 15), qRgb(0, 0, 255));
}

void BuiltPictureTest::refusesWhatIsNotAWholePicture_data()
{
    QTest::addColumn<QString>("resource");
    QTest::newRow("missing") << QStringLiteral(":/ready/none.pixels");
    QTest::newRow("a PNG") << QStringLiteral(":/ready/picture.png");
    QTest::newRow("rows missing") << QStringLiteral(":/ready/truncated.pixels");
    QTest::newRow("not 32 bits a pixel") << QStringLiteral(":/ready/wrong-format.pixels");
    // Packed pixels would have to be unpacked at every start.
    QTest::newRow("compressed") << QStringLiteral(":/packed/blue-16.pixels");
}

void BuiltPictureTest::refusesWhatIsNotAWholePicture()
{
    QFETCH(QString, resource);
    QVERIFY(builtPicture(resource).isNull());
}

QTEST_GUILESS_MAIN(BuiltPictureTest)
#include "tst_built_picture.moc"
