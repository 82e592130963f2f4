#pragma once

#include "main_window/WindowRegistry.h"

#include <QMainWindow>

class QMdiArea;
struct Services;

// The main window: the area that holds the program's child windows, and the
// registry through which every window is opened.
class MDIForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit MDIForm1(Services& services, QWidget* parent = nullptr);

    WindowRegistry& windows() { return windows_; }
    QMdiArea& area() { return *area_; }
    Services& services() { return services_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    Services& services_;
    QMdiArea* area_;
    WindowRegistry windows_;
};
