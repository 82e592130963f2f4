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

    // The window a dialog re-enables when it unloads.
    void setOpener(const QString& openerName) { opener_ = openerName; }
    QString opener() const { return opener_; }

signals:
    void unloaded(const QString& className);

protected:
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Places the window centred across the main window at the given height.
    void centreAcross(int top);

private:
    WindowRegistry& windows_;
    QString opener_;
    bool unloaded_ = false;
};
