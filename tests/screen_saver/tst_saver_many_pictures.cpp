// The screen saver with many pictures, and with photographs far larger than
// the screen. How long these take, and the memory the show needs, are the
// benchmark's (saver-bench); here is what they do.
#include "FarmFixture.h"
#include "TestMain.h"

#include "screen_saver/PictureShow.h"
#include "screen_saver/SaverSettings.h"
#include "screen_saver/ui/SettingsWindow.h"
#include "screen_saver/ui/ShowWindow.h"

#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QtTest>
#include <memory>

class SaverManyPicturesTest : public QObject {
    Q_OBJECT

private slots:
    void theSettingsWindowListsAll200Pictures()
    {
        FarmFixture farm;
        const QString folder = farm.path(QStringLiteral("saver"));
        QVERIFY(QDir().mkpath(folder));
        saversettings::Settings settings{"10", "Black", 16777215, {}};
        for (int i = 0; i < 200; ++i)
            settings.pictures.append({QStringLiteral("/home/farm/Pictures/2026/mare %1.jpg").arg(i),
                                      QStringLiteral("Duchess, spring %1").arg(i)});
        saversettings::write(folder, settings);

        SettingsWindow window(farm.dialogs, folder);
        window.show();
        QCoreApplication::processEvents();
        auto* pictures = control<QListWidget>(&window, "PicList");
        auto* descriptions = control<QListWidget>(&window, "lstDesc");
        QCOMPARE(pictures->count(), 200);
        QCOMPARE(descriptions->count(), 200);
        QCOMPARE(pictures->item(199)->text(), settings.pictures.at(199).path);
        QCOMPARE(descriptions->item(199)->text(), QStringLiteral("Duchess, spring 199"));
    }

    // Twenty 12-megapixel photographs in turn, each read at the size it is
    // shown: the show holds the picture on screen, never the photograph.
    void theShowKeepsOnlyThePictureOnScreen()
    {
        FarmFixture farm;
        const QString first = farm.path(QStringLiteral("photo 0.jpg"));
        QImage photograph(4000, 3000, QImage::Format_RGB32);
        photograph.fill(QColor(90, 140, 200));
        QVERIFY(photograph.save(first, "JPG"));
        QList<saversettings::Picture> photographs{{first, QStringLiteral("Photograph 0")}};
        for (int i = 1; i < 20; ++i) {
            const QString copy = farm.path(QStringLiteral("photo %1.jpg").arg(i));
            QVERIFY(QFile::copy(first, copy));
            photographs.append({copy, QStringLiteral("Photograph %1").arg(i)});
        }

        auto show = std::make_unique<PictureShow>(1, [photographs] { return photographs; }, [] { return 0.0; });
        ShowWindow window(std::move(show), Qt::black, Qt::white, ShowWindow::Ending::ByUser);
        window.setGeometry(0, 0, 1920, 1080);
        window.show();
        window.start();
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(window.caption(), QStringLiteral("Photograph %1").arg(i));
            // Read at the size shown: the 4:3 photograph fits above the caption.
            QCOMPARE(window.shown().image.size(), QSize(1360, 1020));
            // And drawn: the screen's middle is the photograph's colour, as
            // near as the JPEG keeps it.
            const QColor middle = window.grab().toImage().pixelColor(960, 500);
            QVERIFY2(qAbs(middle.red() - 90) + qAbs(middle.green() - 140) + qAbs(middle.blue() - 200) <= 12,
                     qPrintable(middle.name()));
            window.tick();
        }
    }
};

BRINDLEWICK_TEST_CLASS(SaverManyPicturesTest)
#include "tst_saver_many_pictures.moc"
