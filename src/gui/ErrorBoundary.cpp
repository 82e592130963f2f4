#include "gui/ErrorBoundary.h"

#include "platform/Database.h"
#include "platform/DialogService.h"

#include <QtDebug>
#include <exception>

namespace errorboundary {

namespace {

dialogs::DialogService* fallback = nullptr;

// A failure shown while another is being shown would stack boxes without end.
bool reporting = false;

void report(dialogs::DialogService* dialogs, const QString& text, const QString& reason)
{
    qWarning("%s %s", qPrintable(text.simplified()), qPrintable(reason));
    if (!dialogs || reporting)
        return;
    reporting = true;
    dialogs->failure(text, reason);
    reporting = false;
}

} // namespace

const QString BusyText = QStringLiteral("The farm data base is busy: another program is writing to it. "
                                        "Try again in a moment.");

const QString ReadOnlyText = QStringLiteral("The farm data base can only be read: nothing can be saved.");

void report(dialogs::DialogService& dialogs, const QString& text, const db::DbError& error)
{
    const QString reason = QStringLiteral("The farm data base reported: %1").arg(QString::fromUtf8(error.what()));
    const QString shown = error.kind() == db::DbError::Kind::Busy       ? BusyText
                        : error.kind() == db::DbError::Kind::ReadOnly ? ReadOnlyText
                                                                      : text;
    report(&dialogs, shown, reason);
}

QString messageFor(const QString& what)
{
    return QStringLiteral("\"%1\" could not be completed.\r"
                          "Nothing was changed by it; the window is kept as it was.").arg(what);
}

bool run(dialogs::DialogService& dialogs, const QString& what, const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const db::DbError& e) {
        report(dialogs, messageFor(what), e);
    } catch (const std::exception& e) {
        report(&dialogs, messageFor(what), QString::fromUtf8(e.what()));
    } catch (...) {
        report(&dialogs, messageFor(what), QStringLiteral("An unknown error."));
    }
    return false;
}

void setFallbackDialogs(dialogs::DialogService* dialogs)
{
    fallback = dialogs;
}

void reportUnhandled(const char* reason)
{
    report(fallback, messageFor(QStringLiteral("The last action")), QString::fromUtf8(reason));
}

} // namespace errorboundary
