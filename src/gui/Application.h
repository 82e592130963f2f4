#pragma once

#include <QApplication>

// The application of every Brindlewick program. A failure thrown from an
// event handler that no window's boundary caught is reported here instead
// of ending the program. Where the window system cannot start (no display
// to show on), making it ends the program with Qt's words and the
// program's (displaywatch).
class Application : public QApplication {
public:
    Application(int& argc, char** argv);
    // Names the program and gives the build's version, before the
    // application exists, so that --version answers without it.
    static void setProgramName(const QString& name);
    bool notify(QObject* receiver, QEvent* event) override;

    // Shown while a statement waits for another program's write.
    static void showWaitCursor();

    // Whether the caller runs on the thread the windows live on. The
    // windows, the cursor and the error boundary's state belong to it;
    // other threads (the report preview's worker) leave them alone. False
    // when there is no application.
    static bool onWindowsThread();

private:
    // Said on the windows' thread, whichever thread's event handler threw.
    void reportUnhandled(const QString& reason, bool windowsThread);
};
