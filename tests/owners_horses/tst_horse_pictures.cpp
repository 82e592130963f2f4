/*
 * Checks how horsepictures picks the image for the horse picture box from a stored picture path,
 * and the file dialog it offers. pictureFor takes an optional stored value, whether the box
 * already holds a picture, and the fixture folder, where the default picture is found. It returns
 * the image to show and a flag saying whether a stored picture could not be used.
 */
#include "FarmFixture.h"
#include "TestMain.h"

#include "owners_horses/HorsePictures.h"

#include <QImage>
#include <QtTest>

namespace {

// An odd size, so a match of the image size points to the file made here rather than to the
// default picture.
const QSize OwnSize(31, 17);

QString makePicture(FarmFixture& farm)
{
    const QString path = farm.path(QStringLiteral("own.bmp"));
    QImage image(OwnSize, QImage::Format_RGB32);
    image.fill(Qt::red);
    image.save(path);
    return path;
}

} // namespace

class HorsePicturesTest : public QObject {
    Q_OBJECT

private slots:
    void theDefaultPictureIsDelivered()
    {
        FarmFixture farm;
        QVERIFY(!horsepictures::defaultPicture(farm.folder()).isNull());
    }

    void pictureRoutine_data()
    {
        QTest::addColumn<int>("row");          // 0: no row, 1: own file, 2: moved file, 3: the given text
        QTest::addColumn<QVariant>("text");
        QTest::addColumn<bool>("boxHolds");
        QTest::addColumn<QString>("shows");    // own, default or kept
        QTest::addColumn<bool>("missing");
        QTest::newRow("own picture") << 1 << QVariant() << true << "own" << false;
        QTest::newRow("file moved away") << 2 << QVariant() << true << "default" << true;
        // A path to something that is no picture gets the default with missing set; one character,
        // empty or null text gets the default without missing.
        QTest::newRow("not a picture") << 3 << QVariant(QStringLiteral("/etc/hostname")) << true << "default" << true;
        QTest::newRow("one character") << 3 << QVariant(QStringLiteral("x")) << true << "default" << false;
        QTest::newRow("empty") << 3 << QVariant(QString()) << true << "default" << false;
        QTest::newRow("null") << 3 << QVariant() << true << "default" << false;
        // With no row, an empty box gets the default, while a box that already shows a picture
        // gets a null image, meaning it is left as it is.
        QTest::newRow("no row, empty box") << 0 << QVariant() << false << "default" << false;
        QTest::newRow("no row, box shows a picture") << 0 << QVariant() << true << "kept" << false;
    }
    void pictureRoutine()
    {
        QFETCH(int, row);
        QFETCH(QVariant, text);
        QFETCH(bool, boxHolds);
        QFETCH(QString, shows);
        QFETCH(bool, missing);
        FarmFixture farm;
        // Left empty when there is no row, so having no row differs from a row whose value is
        // null.
        std::optional<QVariant> picture;
        if (row == 1)
            picture = makePicture(farm);
        else if (row == 2)
            picture = farm.path(QStringLiteral("moved.jpg"));
        else if (row == 3)
            picture = text;

        const horsepictures::Shown shown = horsepictures::pictureFor(picture, boxHolds, farm.folder());
        QCOMPARE(shown.missing, missing);
        if (shows == QLatin1String("kept"))
            QVERIFY(shown.image.isNull());
        else if (shows == QLatin1String("own"))
            QCOMPARE(shown.image.size(), OwnSize);
        else
            QCOMPARE(shown.image, horsepictures::defaultPicture(farm.folder()));
    }

    void theFileDialogOffersPictures()
    {
        const dialogs::FileChoice choice = horsepictures::fileChoice();
        QCOMPARE(choice.title, QStringLiteral("Image File"));
        QCOMPARE(choice.folder, QDir::homePath());
        // The filter string holds three entries separated by ";;", in the order JPG, BMP, GIFF.
        const QStringList filters = choice.filter.split(QStringLiteral(";;"));
        QCOMPARE(filters.size(), 3);
        QVERIFY(filters.at(0).startsWith(QStringLiteral("JPG (*.jpg")));
        QVERIFY(filters.at(1).startsWith(QStringLiteral("BMP (*.bmp")));
        QVERIFY(filters.at(2).startsWith(QStringLiteral("GIFF (*.gif")));
    }
};

BRINDLEWICK_TEST_CLASS(HorsePicturesTest)
#include "tst_horse_pictures.moc"
