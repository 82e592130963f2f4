#pragma once

#include <QWidget>

class WindowRegistry;
struct Services;

// A window of the main program. The registry creates it on first use and
// calls load() once before it is first shown; activate() runs each time it
// becomes the active window; queryUnload() may keep it open, and unload()
// runs as it closes.
class Form : public QWidget {
    Q_OBJECT
public:
    Form(WindowRegistry& windows, const QString& className, const QString& caption);

    QString className() const { return objectName(); }
    WindowRegistry& windows() const { return windows_; }
    Services& services() const;

    virtual void load() {}
    virtual void activate() {}
    virtual bool queryUnload() { return true; }
    virtual void unload() {}

    // Closes this window as its own Close button does.
    void unloadSelf();

    // Title-bar buttons of the window's frame in the main window; empty for
    // the usual minimise, maximise and close.
    Qt::WindowFlags frameHints() const { return frameHints_; }

    // The window a dialog re-enables when it unloads.
    void setOpener(const QString& openerName) { opener_ = openerName; }
    QString opener() const { return opener_; }

signals:
    void unloaded(const QString& className);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    void setFrameHints(Qt::WindowFlags hints) { frameHints_ = hints; }
    // A fixed frame with only a close button.
    void useCloseOnlyFrame();

    // Places the window centred across the main window at the given height,
    // once it is shown.
    void centreAcross(int top);

private:
    WindowRegistry& windows_;
    QString opener_;
    Qt::WindowFlags frameHints_;
    bool unloaded_ = false;
};
