#include "gui/ErrorBoundary.h"

#include "gui/Application.h"
#include "platform/DamageWatch.h"
#include "platform/Database.h"
#include "platform/DialogService.h"
#include "platform/StoredMoney.h"

#include <QDir>
#include <QSqlDatabase>
#include <QThread>
#include <QTimer>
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

namespace {

// Rows read between actions (a grid scrolled to rows it had not read) that
// met damage.
const QString UnreadRowsText =
    QStringLiteral("Some records could not be read, so a window may show fewer of them than the farm holds.");

// What became of the data base, first in a message about it, and what the
// user can do about it, last.
struct Words {
    QString state;
    QString advice;
};

// The farm's file as a message names it: after "The farm data base".
QString fileNamed(const db::DbError& error)
{
    return error.file().isEmpty() ? QString() : QLatin1Char(' ') + QDir::toNativeSeparators(error.file());
}

Words wordsFor(const db::DbError& error)
{
    using Kind = db::DbError::Kind;
    const QString base = QStringLiteral("The farm data base") + fileNamed(error);
    switch (error.kind()) {
    case Kind::Busy:
        return {QStringLiteral("The farm data base is busy: another program is writing to it"),
                QStringLiteral("Try again in a moment.")};
    case Kind::SelfLocked:
        return {QStringLiteral("Two steps of Brindlewick itself got in each other's way in the farm data base "
                               "(a fault in Brindlewick, not another program)"),
                QStringLiteral("Try again; should it happen again, start Brindlewick again.")};
    case Kind::ReadOnly:
        return {base + QStringLiteral(" can only be read"),
                QStringLiteral("Make the file and its folder writable, then start Brindlewick again.")};
    case Kind::Gone:
        return {base + QStringLiteral(" is gone, moved or deleted while Brindlewick ran"),
                QStringLiteral("Put it back in its place, then start Brindlewick again.")};
    case Kind::OutOfMemory:
        return {QStringLiteral("There was not enough memory"), QStringLiteral("Close other programs, then try again.")};
    case Kind::Damaged:
        return {base + QStringLiteral(" is damaged"),
                QStringLiteral("Put a backup in its place with \"Restore Database\" in the Help menu.")};
    case Kind::CannotOpen:
        return {base + QStringLiteral(", or the journal kept beside it, could not be opened"),
                QStringLiteral("Check that the farm folder is still there and can be written, then try again.")};
    case Kind::DiskFull:
        return {QStringLiteral("The disk is full"),
                QStringLiteral("Make room on the disk that holds the farm folder, then try again.")};
    case Kind::DiskError:
    case Kind::Failed: break;
    }
    return {QStringLiteral("The disk that holds the farm could not be read or written"),
            QStringLiteral("Check the disk that holds the farm folder, then try again.")};
}

// A message about the data base: what became of it, what was not done
// (`text`), and what the user can do about it.
QString accessMessage(const db::DbError& error, const QString& text, bool nothingStored)
{
    const Words words = wordsFor(error);
    return words.state + (nothingStored ? QStringLiteral(": nothing was saved.") : QStringLiteral("."))
         + QLatin1Char('\r') + text + QLatin1Char('\r') + words.advice;
}

// What the step that met the failure tells; else a busy data base that kept
// a window as it was plainly, any other kind of failure by its words around
// `text`, and a failure of no kind of its own by `text`.
QString shownFor(const db::DbError& error, const QString& text, bool nothingStored, bool keptOpen)
{
    if (!error.told().isEmpty())
        return error.told();
    if (error.kind() == db::DbError::Kind::Failed)
        return text;
    if (error.kind() == db::DbError::Kind::Busy && nothingStored && keptOpen)
        return BusyText;
    return accessMessage(error, text, nothingStored);
}

const QString ClosedLine = QStringLiteral("The window was closed; what it held that was not saved is lost.");

// The first line of a message about a failed action.
QString notCompleted(const QString& what)
{
    return QStringLiteral("\"%1\" could not be completed.").arg(what);
}

// The line of a message about the data base that names the action not done.
QString notDoneMessageFor(const QString& what)
{
    return QStringLiteral("\"%1\" could not be completed; the window is kept as it was.").arg(what);
}

} // namespace

QString stateOf(const db::DbError& error)
{
    return wordsFor(error).state;
}

QString reasonOf(const db::DbError& error)
{
    return QStringLiteral("The farm data base reported: %1").arg(QString::fromUtf8(error.what()));
}

QString messageFor(const QString& what, const db::DbError& error)
{
    return shownFor(error, error.kind() == db::DbError::Kind::Failed ? messageFor(what) : notDoneMessageFor(what),
                    true, true);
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
    return notCompleted(what) + QStringLiteral("\rNothing was changed by it; the window is kept as it was.");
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

// How the window that ran a failed action ended.
enum class Ending {
    KeptAsItWas,
    // Closed before what it keeps was stored.
    ClosedLosingUnsaved,
    // Closed after what it keeps was stored, in its clean-up.
    Closed,
};

// The line a message about a failed action ends with when the window closed.
QString closedLine(Ending ending)
{
    return ending == Ending::ClosedLosingUnsaved ? ClosedLine : QStringLiteral("The window was closed.");
}

// What failed.
struct Failure {
    QString reason;
    std::optional<db::DbError> dbError;
    bool unreadableRecord = false;

    // A failure that no later try in this run gets past: the data base takes
    // no writes until the user sees to its file.
    bool lastsTheRun() const
    {
        using Kind = db::DbError::Kind;
        const Kind kind = dbError ? dbError->kind() : Kind::Failed;
        return kind == Kind::ReadOnly || kind == Kind::Gone || kind == Kind::Damaged || kind == Kind::CannotOpen;
    }

    // The message for `what`; `stored` when rows of it stayed stored.
    QString message(const QString& what, const QString& where, bool stored, Ending ending) const
    {
        const bool keptOpen = ending == Ending::KeptAsItWas;
        const bool ofAKind = dbError && dbError->kind() != db::DbError::Kind::Failed;
        QString text;
        if (stored)
            text = partlyStoredMessageFor(what, where) + (keptOpen ? QString() : QLatin1Char('\r') + closedLine(ending));
        else if (!keptOpen)
            text = notCompleted(what) + QLatin1Char('\r') + closedLine(ending);
        else
            text = ofAKind ? notDoneMessageFor(what) : messageFor(what);
        if (unreadableRecord)
            text += QLatin1Char('\r') + reason;
        return dbError ? shownFor(*dbError, text, !stored, keptOpen) : text;
    }
};

Failure failureOf()
{
    try {
        throw;
    } catch (const db::DbError& e) {
        return {reasonOf(e), e};
    } catch (const storedmoney::Unreadable& e) {
        // A record the user can mend: it is named in the message itself.
        return {QString::fromUtf8(e.what()), {}, true};
    } catch (const std::exception& e) {
        return {QString::fromUtf8(e.what()), {}};
    } catch (...) {
        return {QStringLiteral("An unknown error."), {}};
    }
}

// Runs the action; the failure it threw, if any, else the damage it met: a
// read that met a damaged page may have ended its rows early without a word.
std::optional<Failure> attempt(const std::function<void()>& action)
{
    std::optional<Failure> failure;
    try {
        action();
    } catch (...) {
        failure = failureOf();
    }
    const std::optional<db::DbError> damage = untoldDamage();
    if (!failure && damage)
        failure = Failure{reasonOf(*damage), *damage};
    return failure;
}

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

int loopLevel()
{
    return QThread::currentThread()->loopLevel();
}

// A boundary while it runs. Boundaries nest as the calls do: within one
// event loop the first is the action the user took, and those inside it are
// its steps. A modal box or dialog runs a loop of its own: what the user
// does in it is an action of its own, not a step of the action that opened
// the box.
class Scope {
public:
    // A step of closing a window holds the failures reported inside it:
    // the closing tells them as its own.
    enum class Kind { Action, ClosingStep };

    Scope(const QString& what, const QString& where, Kind kind)
        : own_{what, where, storedChanges(), {}}, kind_(kind), level_(loopLevel()), outer_(innermost)
    {
        innermost = this;
    }
    ~Scope() { innermost = outer_; }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

    static bool anyRunning() { return innermost != nullptr; }

    // The innermost boundary of the event loop running, if any.
    static Scope* current()
    {
        return innermost && innermost->level_ == loopLevel() ? innermost : nullptr;
    }

    // Whether rows of the action stayed stored (rolled back transactions
    // have undone theirs by then).
    bool stored() { return storedChanges() != action().storedBefore; }

    void tell(dialogs::DialogService* dialogs, const Failure& failure, Ending ending)
    {
        UserAction& taken = action();
        const QString text = failure.message(taken.what, taken.where, stored(), ending);
        if (taken.told.contains(text))
            return;
        taken.told << text;
        report(dialogs, text, failure.reason);
    }

    bool holdsReported() const { return kind_ == Kind::ClosingStep; }
    // The first failure reported inside the step is the one it tells.
    void hold(const db::DbError& error)
    {
        if (!held_)
            held_ = Failure{reasonOf(error), error};
    }
    const std::optional<Failure>& held() const { return held_; }

private:
    UserAction& action() { return outer_ && outer_->level_ == level_ ? outer_->action() : own_; }

    static inline Scope* innermost = nullptr;

    UserAction own_;
    Kind kind_;
    int level_;
    Scope* outer_;
    std::optional<Failure> held_;
};

// Runs a step of closing; the failure it threw, else one it reported.
std::optional<Failure> attemptClosing(Scope& scope, const std::function<void()>& step)
{
    const std::optional<Failure> thrown = attempt(step);
    return thrown ? thrown : scope.held();
}

} // namespace

void report(dialogs::DialogService& dialogs, const QString& text, const db::DbError& error, const QString& title)
{
    // Met in a step of closing a window, the failure is the closing's: it
    // decides whether the window stays open, and says so once.
    if (Scope* scope = Scope::current(); scope && scope->holdsReported()) {
        scope->hold(error);
        return;
    }
    report(&dialogs, shownFor(error, text, true, true), reasonOf(error), title);
}

bool run(dialogs::DialogService& dialogs, const QString& what, const std::function<void()>& action,
         const QString& where)
{
    Scope scope(what, where, Scope::Kind::Action);
    const std::optional<Failure> failure = attempt(action);
    if (failure)
        scope.tell(&dialogs, *failure, Ending::KeptAsItWas);
    return !failure;
}

bool ClosingTries::mayKeepOpen() const
{
    return !keptOpenAt_ || *keptOpenAt_ != storedChanges();
}

void ClosingTries::note(Closing ended)
{
    if (ended == Closing::KeptOpen)
        keptOpenAt_ = storedChanges();
}

Closing runClosing(dialogs::DialogService& dialogs, const QString& what, const std::function<void()>& action,
                   const QString& where, ClosingTries& tries)
{
    Scope scope(what, where, Scope::Kind::ClosingStep);
    const std::optional<Failure> failure = attemptClosing(scope, action);
    if (!failure)
        return Closing::Done;
    const bool keepOpen = tries.mayKeepOpen() && !failure->lastsTheRun();
    scope.tell(&dialogs, *failure, keepOpen ? Ending::KeptAsItWas : Ending::ClosedLosingUnsaved);
    const Closing ended = keepOpen ? Closing::KeptOpen : Closing::Closed;
    tries.note(ended);
    return ended;
}

void runCleanUp(dialogs::DialogService& dialogs, const QString& what, const std::function<void()>& action,
                const QString& where)
{
    Scope scope(what, where, Scope::Kind::ClosingStep);
    if (const std::optional<Failure> failure = attemptClosing(scope, action))
        scope.tell(&dialogs, *failure, Ending::Closed);
}

void runQuietly(const QString& what, const std::function<void()>& action)
{
    if (const std::optional<Failure> failure = attempt(action))
        report(nullptr, what, failure->reason);
}

std::optional<db::DbError> untoldDamage()
{
    if (!db::damageUnnamed())
        return std::nullopt;
    db::damageNamed();
    const QString file = db::isOpen() ? QSqlDatabase::database().databaseName() : QString();
    return db::DbError(QStringLiteral("A read met a damaged page: %1").arg(db::lastDamage()).toStdString(),
                       db::DbError::Kind::Damaged, {}, file);
}

void tellDamageBetweenActions()
{
    static bool pending = false;
    // Told on the windows' thread only, whose event loop runs the timer; the
    // boundary's state belongs to it.
    if (!Application::onWindowsThread())
        return;
    // An action tells what it met as it ends.
    if (Scope::anyRunning() || pending || !db::damageUnnamed())
        return;
    // Told from the event loop, not from inside the event that met it (a
    // grid painting the rows it reads).
    pending = true;
    QTimer::singleShot(0, [] {
        pending = false;
        if (const std::optional<db::DbError> damage = untoldDamage())
            report(fallback, shownFor(*damage, UnreadRowsText, true, true), reasonOf(*damage));
    });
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
