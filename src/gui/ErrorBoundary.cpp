#include "gui/ErrorBoundary.h"

#include "platform/Database.h"
#include "platform/DialogService.h"
#include "platform/StoredMoney.h"

#include <QScopeGuard>
#include <QtDebug>
#include <exception>
#include <optional>

namespace errorboundary {

namespace {

dialogs::DialogService* fallback = nullptr;

// A failure shown while another is being shown would stack boxes without end.
bool reporting = false;

void report(dialogs::DialogService* dialogs, const QString& text, const QString& reason, const QString& title = {})
{
    qWarning("%s %s", qPrintable(text.simplified()), qPrintable(reason));
    if (!dialogs || reporting)
        return;
    reporting = true;
    dialogs->failure(text, reason, title);
    reporting = false;
}

} // namespace

const QString BusyText = QStringLiteral("The farm data base is busy: another program is writing to it. "
                                        "Try again in a moment.");

const QString ReadOnlyText = QStringLiteral("The farm data base can only be read: nothing can be saved.");

namespace {

// What became of the disk, first in a message about it.
QString diskState(db::DbError::Kind kind)
{
    if (kind == db::DbError::Kind::DiskFull)
        return QStringLiteral("The disk is full");
    return QStringLiteral("The disk that holds the farm could not be read or written");
}

// A message about the disk: what became of it, what was not done (`text`),
// and what the user can do about it.
QString diskMessage(db::DbError::Kind kind, const QString& text, bool nothingStored)
{
    const QString advice = kind == db::DbError::Kind::DiskFull
        ? QStringLiteral("Make room on the disk that holds the farm folder, then try again.")
        : QStringLiteral("Check the disk that holds the farm folder, then try again.");
    return diskState(kind) + (nothingStored ? QStringLiteral(": nothing was saved.") : QStringLiteral("."))
         + QLatin1Char('\r') + text + QLatin1Char('\r') + advice;
}

// What the step that met the failure tells; else a busy or read-only data
// base, or a full or failing disk, plainly, and any other failure by `text`.
QString shownFor(const db::DbError& error, const QString& text)
{
    if (!error.told().isEmpty())
        return error.told();
    switch (error.kind()) {
    case db::DbError::Kind::Busy: return BusyText;
    case db::DbError::Kind::ReadOnly: return ReadOnlyText;
    case db::DbError::Kind::DiskFull:
    case db::DbError::Kind::DiskError: return diskMessage(error.kind(), text, true);
    case db::DbError::Kind::Failed: break;
    }
    return text;
}

} // namespace

QString reasonOf(const db::DbError& error)
{
    return QStringLiteral("The farm data base reported: %1").arg(QString::fromUtf8(error.what()));
}

void report(dialogs::DialogService& dialogs, const QString& text, const db::DbError& error, const QString& title)
{
    report(&dialogs, shownFor(error, text), reasonOf(error), title);
}

QString actionName(const QString& caption)
{
    QString name;
    name.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && ++i == caption.size())
            break;
        name += caption[i];
    }
    return name.trimmed();
}

QString messageFor(const QString& what)
{
    return QStringLiteral("\"%1\" could not be completed.\r"
                          "Nothing was changed by it; the window is kept as it was.").arg(what);
}

QString partlyStoredMessageFor(const QString& what, const QString& where)
{
    const QString check = where.isEmpty() ? QStringLiteral("check what it changed")
                                          : QStringLiteral("check the records in %1").arg(where);
    return QStringLiteral("\"%1\" could not be completed.\r"
                          "Part of it was stored before it failed: %2 before doing it again.").arg(what, check);
}

namespace {

qint64 storedChanges()
{
    return db::isOpen() ? db::storedChanges() : 0;
}

// The line of a message about the disk that names the action not done.
QString notDoneMessageFor(const QString& what)
{
    return QStringLiteral("\"%1\" could not be completed; the window is kept as it was.").arg(what);
}

struct Failure {
    QString text;
    QString reason;
    std::optional<db::DbError> dbError;
};

Failure failureOf(const QString& what)
{
    try {
        throw;
    } catch (const db::DbError& e) {
        const QString text = e.isDiskProblem() ? notDoneMessageFor(what) : messageFor(what);
        return {shownFor(e, text), reasonOf(e), e};
    } catch (const storedmoney::Unreadable& e) {
        // A record the user can mend: it is named in the message itself.
        const QString reason = QString::fromUtf8(e.what());
        return {messageFor(what) + QLatin1Char('\r') + reason, reason, {}};
    } catch (const std::exception& e) {
        return {messageFor(what), QString::fromUtf8(e.what()), {}};
    } catch (...) {
        return {messageFor(what), QStringLiteral("An unknown error."), {}};
    }
}

} // namespace

namespace {

// The action the user took. A boundary run inside it (the close of a window
// whose button closes it, the opening of a window a menu item opens) is a
// step of it: its failure names the action, and tells what the action stored.
struct UserAction {
    QString what;
    QString where;
    qint64 storedBefore = 0;
    // One action says a thing once: a busy farm met again by a later step.
    QStringList told;
};

UserAction* underway = nullptr;

} // namespace

bool run(dialogs::DialogService& dialogs, const QString& what, const std::function<void()>& action,
         const QString& where)
{
    UserAction own{what, where, storedChanges(), {}};
    UserAction* const outer = underway;
    UserAction& taken = outer ? *outer : own;
    underway = outer ? outer : &own;
    const auto restore = qScopeGuard([outer] { underway = outer; });
    Failure failure;
    try {
        action();
        return true;
    } catch (...) {
        failure = failureOf(taken.what);
    }
    // Rolled back transactions have undone their rows by now.
    if (storedChanges() != taken.storedBefore) {
        failure.text = partlyStoredMessageFor(taken.what, taken.where);
        if (failure.dbError && failure.dbError->isDiskProblem())
            failure.text = diskMessage(failure.dbError->kind(), failure.text, false);
    }
    if (!taken.told.contains(failure.text)) {
        taken.told << failure.text;
        report(&dialogs, failure.text, failure.reason);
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
