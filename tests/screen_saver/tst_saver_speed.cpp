/*
 * Measures two costs of the screen saver: how long the settings window takes to open on a file of
 * 200 pictures, and the memory peak while the picture show steps through twenty 12-megapixel
 * JPEGs. Peak memory is read from /proc/self/status after being reset through
 * /proc/self/clear_refs, so both helpers need Linux's proc files.
 */
#include "FarmFixture.h"
#include "TestMain.h"

#include "screen_saver/PictureShow.h"
#include "screen_saver/SaverSettings.h"
#include "screen_saver/ShowRules.h"
#include "screen_saver/ui/SettingsWindow.h"
#include "screen_saver/ui/ShowWindow.h"

#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QRandomGenerator>
#include <QtTest>
#include <algorithm>
#include <memory>

namespace {

// The peak resident memory of this process in MB, from the kernel.
double peakMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    // Gives -1 where the status file cannot be opened; the test below rejects any peak that is not
    // above zero.
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return -1;
}

// Starts the peak anew (Linux: "5" to clear_refs), so what the test made
// beforehand does not count.
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    // If the file cannot be opened, nothing is reset and the peak still counts earlier use.
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// A 12-megapixel photograph-like JPEG: smooth colour with fine grain, so
// the decoder does a photograph's work.
QString makePhotograph(const QString& path)
{
    QImage image(4000, 3000, QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient sky(0, 0, 4000, 3000);
    sky.setColorAt(0, QColor(90, 140, 200));
    sky.setColorAt(1, QColor(120, 90, 40));
    painter.fillRect(image.rect(), sky);
    painter.end();
    // A fixed seed gives the same grain on every run.
    QRandomGenerator grain(7);
    // Grain goes on every third row; multiplying by 0x010101 XORs the same value, from 0 to 0x1F,
    // into all three colour channels.
    for (int y = 0; y < image.height(); y += 3) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] ^= grain.bounded(0x20) * 0x010101;
    }
    // An empty path on a failed save, which the caller checks before going on.
    return image.save(path, "JPG", 90) ? path : QString();
}

} // namespace

class SaverSpeedTest : public QObject {
    Q_OBJECT

private slots:
    void theSettingsWindowOpensWith200PicturesQuickly()
    {
        FarmFixture farm;
        const QString folder = farm.path(QStringLiteral("saver"));
        QVERIFY(QDir().mkpath(folder));
        saversettings::Settings settings{"10", "Black", 16777215, {}};
        for (int i = 0; i < 200; ++i)
            settings.pictures.append({QStringLiteral("/home/farm/Pictures/2026/mare %1.jpg").arg(i),
                                      QStringLiteral("Duchess, spring %1").arg(i)});
        saversettings::write(folder, settings);

        QList<qint64> times;
        // Five runs, with the sorted middle time (index 2) as the median, so one slow start does
        // not fail the test.
        for (int run = 0; run < 5; ++run) {
            QElapsedTimer timer;
            timer.start();
            SettingsWindow window(farm.dialogs, folder);
            window.show();
            // Handles the events queued by show() inside the timed span.
            QCoreApplication::processEvents();
            times << timer.nsecsElapsed();
            QCOMPARE(control<QListWidget>(&window, "PicList")->count(), 200);
        }
        std::sort(times.begin(), times.end());
        const double median = times.at(2) / 1e6;
        qInfo("settings window with 200 pictures: median %.2f ms, fastest %.2f ms", median, times.first() / 1e6);
        QVERIFY2(median < 50, qPrintable(QStringLiteral("%1 ms").arg(median)));
    }

    void theShowKeepsOnlyThePictureOnScreen()
    {
        FarmFixture farm;
        const QString first = makePhotograph(farm.path(QStringLiteral("photo 0.jpg")));
        QVERIFY(!first.isEmpty());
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
        // Reset after the photographs are made, so making them does not count toward the peak.
        resetPeak();
        QElapsedTimer timer;
        timer.start();
        window.start();
        for (int i = 0; i < 20; ++i) {
            QCOMPARE(window.caption(), QStringLiteral("Photograph %1").arg(i));
            // Read at the size shown: the 4:3 photograph fits above the caption.
            QCOMPARE(window.shown().image.size(), QSize(1360, 1020));
            window.grab();
            window.tick();
        }
        const double perPicture = timer.elapsed() / 20.0;
        const double peak = peakMegabytes();
        qInfo("twenty 12-megapixel photographs: peak %.0f MB, %.0f ms a picture", peak, perPicture);
        // Rules out the -1 given where the status file could not be read.
        QVERIFY(peak > 0);
        QVERIFY2(peak < 150, qPrintable(QStringLiteral("%1 MB").arg(peak)));
    }
};

BRINDLEWICK_TEST_CLASS(SaverSpeedTest)
#include "tst_saver_speed.moc"
