// Times what the screen saver's user waits for, and what its show holds:
//   saver-bench [runs, 5 when not given]
// The settings window opening with 200 pictures; a 12-megapixel photograph
// read and drawn on a full-HD screen, twenty of them a run; the peak memory
// of the process through those twenty. Prints a Markdown table: median and
// minimum of the samples, then the peak.

#include "BenchArguments.h"
#include "BenchSupport.h"

#include "gui/Application.h"
#include "screen_saver/PictureShow.h"
#include "screen_saver/SaverSettings.h"
#include "screen_saver/ui/SettingsWindow.h"
#include "screen_saver/ui/ShowWindow.h"

#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QListWidget>
#include <QPainter>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <cstdio>

namespace bench {

namespace {

const char* const Usage = "saver-bench [runs, 5 when not given]";
constexpr int PicturesListed = 200;
constexpr int PhotographsShown = 20;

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
    QRandomGenerator grain(7);
    for (int y = 0; y < image.height(); y += 3) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] ^= grain.bounded(0x20) * 0x010101;
    }
    if (!image.save(path, "JPG", 90))
        throw std::runtime_error("saver-bench: could not write " + path.toStdString());
    return path;
}

// The process's peak resident memory in MB since it was last started anew.
double peakSinceResetMegabytes()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly | QIODevice::Text))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Starts the peak anew from what the process holds now (Linux).
void resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    if (refs.open(QIODevice::WriteOnly))
        refs.write("5");
}

// The settings file of a saver folder that lists PicturesListed pictures.
QString folderWithManyPictures(const QTemporaryDir& temp)
{
    const QString folder = temp.filePath(QStringLiteral("saver"));
    QDir().mkpath(folder);
    saversettings::Settings settings{"10", "Black", 16777215, {}};
    for (int i = 0; i < PicturesListed; ++i)
        settings.pictures.append({QStringLiteral("/home/farm/Pictures/2026/mare %1.jpg").arg(i),
                                  QStringLiteral("Duchess, spring %1").arg(i)});
    saversettings::write(folder, settings);
    return folder;
}

// PhotographsShown copies of one 12-megapixel photograph.
QList<saversettings::Picture> photographs(const QTemporaryDir& temp)
{
    const QString first = makePhotograph(temp.filePath(QStringLiteral("photo 0.jpg")));
    QList<saversettings::Picture> shown{{first, QStringLiteral("Photograph 0")}};
    for (int i = 1; i < PhotographsShown; ++i) {
        const QString copy = temp.filePath(QStringLiteral("photo %1.jpg").arg(i));
        QFile::copy(first, copy);
        shown.append({copy, QStringLiteral("Photograph %1").arg(i)});
    }
    return shown;
}

double openSettingsWindow(dialogs::DialogService& dialogs, const QString& folder)
{
    return millisecondsOf([&] {
        SettingsWindow window(dialogs, folder);
        window.show();
        QCoreApplication::processEvents();
        if (window.findChild<QListWidget*>(QStringLiteral("PicList"))->count() != PicturesListed)
            throw std::runtime_error("saver-bench: the settings window did not list every picture");
    });
}

// Each photograph read (the show's next picture) and drawn, on a full-HD
// window, one sample a photograph.
std::vector<double> showPhotographs(const QList<saversettings::Picture>& pictures)
{
    auto show = std::make_unique<PictureShow>(1, [pictures] { return pictures; }, [] { return 0.0; });
    ShowWindow window(std::move(show), Qt::black, Qt::white, ShowWindow::Ending::ByUser);
    window.setGeometry(0, 0, 1920, 1080);
    window.show();
    std::vector<double> samples;
    samples.push_back(millisecondsOf([&] {
        window.start();
        window.grab();
    }));
    for (int i = 1; i < pictures.size(); ++i)
        samples.push_back(millisecondsOf([&] {
            window.tick();
            window.grab();
        }));
    return samples;
}

} // namespace

} // namespace bench

int main(int argc, char* argv[])
{
    const bench::CommandLine line = bench::readCommandLine(argc, argv, bench::Usage, 0, 1);
    if (line.exitCode)
        return *line.exitCode;
    const std::optional<int> runs = bench::runsOf(line, 0, bench::Usage);
    if (!runs)
        return bench::RefusedExitCode;

    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    QTemporaryDir temp;
    bench::SilentDialogs dialogs;
    try {
        const QString folder = bench::folderWithManyPictures(temp);
        const QList<saversettings::Picture> pictures = bench::photographs(temp);
        std::vector<double> settingsWindow;
        std::vector<double> photograph;
        double peak = 0;
        for (int run = 0; run < *runs; ++run) {
            settingsWindow.push_back(bench::openSettingsWindow(dialogs, folder));
            bench::resetPeak();
            const std::vector<double> shown = bench::showPhotographs(pictures);
            photograph.insert(photograph.end(), shown.begin(), shown.end());
            peak = std::max(peak, bench::peakSinceResetMegabytes());
        }
        std::printf("\nScreen saver, %d runs\n\n| Step | median ms | min ms |\n|---|---:|---:|\n", *runs);
        std::printf("| Settings window with %d pictures | %.2f | %.2f |\n", bench::PicturesListed,
                    bench::median(settingsWindow), bench::minimum(settingsWindow));
        std::printf("| A 12-megapixel photograph read and drawn | %.2f | %.2f |\n", bench::median(photograph),
                    bench::minimum(photograph));
        std::printf("\nPeak memory through %d 12-megapixel photographs: %.0f MB\n", bench::PhotographsShown, peak);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
