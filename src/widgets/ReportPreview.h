#pragma once

#include "reports/ReportBuild.h"

#include <QDialog>
#include <atomic>
#include <functional>
#include <memory>

class QLabel;
class QProgressBar;
class QPushButton;
class QThread;
class QTimer;
struct Services;

namespace reports {

class PageView;

// Tells the user why the report could not be made.
void reportFailure(Services& services, const QString& report, const QString& detail);
// The same for a report refused before anything of it was kept: nothing was
// changed, and the window that asked for it is as it was.
void reportNotMade(Services& services, const QString& report, const QString& detail);

// The report's own window: it opens at once, builds the report away from
// the main window's thread (showing progress when that takes more than half
// a second), then shows it page by page, prints it or saves it as a PDF.
// Closing it while it builds stops the build.
class ReportPreview : public QDialog {
    Q_OBJECT

public:
    ReportPreview(const ReportEntry& entry, ReportParameters parameters, Services& services, QWidget* parent);
    ~ReportPreview() override;

    // What a build goes through, told on its thread, so that a test can
    // see it: `progressed` hears the share done each time the build reports
    // it, before the build asks whether to go on (it may hold the build
    // there); `ended` hears, as the build's thread ends, whether the build
    // stopped short and the last share it reported.
    struct BuildWatch {
        std::function<void(int percent)> progressed;
        std::function<void(bool stopped, int percent)> ended;
    };
    // Watches the build to come; called before build().
    void watchBuild(BuildWatch watch) { watch_ = std::move(watch); }

    // Builds the report read from the data base; once only. The build's
    // thread is one of the window's children while it lasts.
    void build(ReportSource source);

    // The built report; null while building or when the build failed.
    const BuiltReport* report() const { return report_.get(); }
    int currentPage() const { return page_; }
    void showPage(int index);

signals:
    void built();

protected:
    // Closing stops the build at once; the window goes once it has ended.
    void done(int result) override;

private:
    void buildWindow();
    void buildEnded();
    void updateProgress();
    void print();
    void savePdf();
    void stopBuild();

    ReportParameters parameters_;
    Services& services_;
    QString name_;
    PageView* view_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QProgressBar* progress_ = nullptr;
    QList<QPushButton*> pageButtons_;
    QPushButton* printButton_ = nullptr;
    QPushButton* pdfButton_ = nullptr;
    QTimer* progressTimer_ = nullptr;
    QThread* worker_ = nullptr;
    std::shared_ptr<std::atomic_bool> stop_ = std::make_shared<std::atomic_bool>(false);
    std::shared_ptr<std::atomic_int> percent_ = std::make_shared<std::atomic_int>(0);
    std::unique_ptr<BuiltReport> built_;  // written by the worker, taken when it ends
    QString failure_;                     // likewise
    BuildWatch watch_;
    std::unique_ptr<BuiltReport> report_;
    int page_ = 0;
};

} // namespace reports
