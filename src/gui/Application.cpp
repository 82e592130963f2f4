#include "gui/Application.h"

#include "gui/ErrorBoundary.h"

#include <exception>

Application::Application(int& argc, char** argv) : QApplication(argc, argv) {}

bool Application::notify(QObject* receiver, QEvent* event)
{
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& e) {
        errorboundary::reportUnhandled(e.what());
    } catch (...) {
        errorboundary::reportUnhandled("An unknown error.");
    }
    return false;
}
