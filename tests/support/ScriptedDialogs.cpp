/*
 * Answers the program's dialogs from three queues (answers, input texts, file paths) and records
 * each box in `shown_` through `record`, which fails the running test when the farm's connection
 * has a transaction open. `showMessage` first runs any one-shot `whileShown_` step, then may put a
 * real box on the screen, records the box, and answers it: OK-only boxes get OK without touching
 * the queue, other boxes take the next queued answer. `saveFile` takes a path through `nextFile`,
 * then `confirmedSavePath` asks the replace question through `showMessage`, so a No uses up both a
 * queued answer and the next queued path.
 */
#include "ScriptedDialogs.h"

#include "platform/Database.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <sqlite3.h>
#include <utility>

using namespace dialogs;

// Only boxes of kind Message count, in the order they were shown; input prompts and file dialog
// titles are left out.
QStringList ScriptedDialogs::messageTexts() const
{
    QStringList texts;
    for (const Shown& s : shown_)
        if (s.kind == Shown::Kind::Message)
            texts << s.text;
    return texts;
}

// Walks from the newest box back and returns null when no message was shown; the pointer is into
// `shown_`, so a later append or `forgetShown` can leave it dangling.
const ScriptedDialogs::Shown* ScriptedDialogs::lastMessage() const
{
    for (auto it = shown_.crbegin(); it != shown_.crend(); ++it)
        if (it->kind == Shown::Kind::Message)
            return &*it;
    return nullptr;
}

namespace {

QString answerName(Answer answer)
{
    switch (answer) {
    case Answer::Ok: return QStringLiteral("OK");
    case Answer::Cancel: return QStringLiteral("Cancel");
    case Answer::Yes: return QStringLiteral("Yes");
    case Answer::No: return QStringLiteral("No");
    case Answer::Retry: return QStringLiteral("Retry");
    case Answer::Abort: return QStringLiteral("Abort");
    case Answer::Ignore: return QStringLiteral("Ignore");
    }
    // Reached only for a value outside the named cases, which is then shown as its number.
    return QString::number(int(answer));
}

} // namespace

QStringList ScriptedDialogs::unusedAnswers() const
{
    // Answers come first, then inputs, then files: a queued Yes, "Bob" and an empty path give
    // `answer Yes`, `input "Bob"`, `file ""`.
    QStringList unused;
    for (const Answer answer : answers_)
        unused << QStringLiteral("answer ") + answerName(answer);
    for (const QString& text : inputs_)
        unused << QStringLiteral("input \"%1\"").arg(text);
    for (const QString& path : files_)
        unused << QStringLiteral("file \"%1\"").arg(path);
    return unused;
}

namespace {

// Whether the farm's connection has a transaction open, which holds the farm
// for writes against every other program while a box waits for its answer.
bool farmInTransaction()
{
    // With no database open there is no handle, so there can be no transaction and nothing fails.
    sqlite3* const sqlite = db::isOpen() ? db::sqliteHandle(QSqlDatabase::database()) : nullptr;
    // SQLite leaves autocommit mode between a BEGIN and its COMMIT or ROLLBACK, so 0 means a
    // transaction is open.
    return sqlite && sqlite3_get_autocommit(sqlite) == 0;
}

} // namespace

ScriptedDialogs::Shown& ScriptedDialogs::record(Shown::Kind kind, const QString& text, const QString& title)
{
    // `qFail` is called directly rather than through `QFAIL`, so it notes the failure but does not
    // return; the box is still recorded and answered.
    if (farmInTransaction())
        QTest::qFail(qPrintable(QStringLiteral("a box shown inside an open transaction: ") + text), __FILE__,
                     __LINE__);
    Shown shown;
    shown.kind = kind;
    shown.text = text;
    shown.title = title;
    shown_.append(shown);
    // Callers fill in the remaining fields through this reference, which stays valid only until
    // the next append.
    return shown_.last();
}

void ScriptedDialogs::unexpected(const QString& what)
{
    QTest::qFail(qPrintable(QStringLiteral("no answer queued for: ") + what), __FILE__, __LINE__);
}

namespace {

// A box on the screen, answered once it has become the active window, as a
// user answers it.
void showOnScreen(const Message& message, ScriptedDialogs::ActivationBack back)
{
    // Taken before `exec`, because once the box is up it is the active window.
    QWidget* const owner = QApplication::activeWindow();
    QMessageBox box(QMessageBox::NoIcon, message.title, message.text, QMessageBox::Ok, owner);
    // With a delay of 0 the timer fires inside the box's own event loop, so the box is accepted
    // only after it really became active.
    QTimer::singleShot(0, &box, [&box] {
        if (!QTest::qWaitFor([&box] { return QApplication::activeWindow() == &box; }))
            QTest::qFail("the message box never became the active window", __FILE__, __LINE__);
        box.accept();
    });
    box.exec();
    // When no window was active before the box, there is nothing to give the activation back to.
    if (!owner)
        return;
    // The window system gives the activation back to the box's owner.
    if (back == ScriptedDialogs::ActivationBack::Later) {
        // Runs only once control has returned to an event loop, after the caller has gone on from
        // the box.
        QTimer::singleShot(0, owner, [owner] { owner->activateWindow(); });
        return;
    }
    owner->activateWindow();
    if (!QTest::qWaitFor([owner] { return QApplication::activeWindow() == owner; }))
        QTest::qFail("the window under the message box did not become active again", __FILE__, __LINE__);
}

} // namespace

Answer ScriptedDialogs::showMessage(const Message& message)
{
    // `exchange` empties `whileShown_` before calling the step, so it runs only once, even if the
    // step itself shows a message.
    if (whileShown_)
        std::exchange(whileShown_, {})();
    // The box on the screen is always closed with OK; the answer returned comes from the queue.
    if (onScreen_)
        showOnScreen(message, activationBack_);
    Shown& shown = record(Shown::Kind::Message, message.text, message.title);
    shown.buttons = message.buttons;
    shown.icon = message.icon;
    shown.details = message.details;
    // Answering OK-only boxes without dequeuing keeps each queued answer for a real question.
    if (message.buttons == Buttons::Ok)
        return Answer::Ok;
    if (!answers_.isEmpty())
        return answers_.dequeue();
    unexpected(message.text);
    return Answer::Cancel;
}

QString ScriptedDialogs::showInput(const Input& input)
{
    // An input box counts as OK/Cancel; an empty queue gives the empty text after the failure.
    record(Shown::Kind::Input, input.prompt, input.title).buttons = Buttons::OkCancel;
    if (!inputs_.isEmpty())
        return inputs_.dequeue();
    unexpected(input.prompt);
    return {};
}

QString ScriptedDialogs::nextFile(Shown::Kind kind, const FileChoice& choice)
{
    // A file dialog has no text of its own, so its title fills both fields.
    Shown& shown = record(kind, choice.title, choice.title);
    shown.buttons = Buttons::OkCancel;
    shown.filter = choice.filter;
    shown.folder = choice.folder;
    shown.fileName = choice.fileName;
    shown.replaceWithoutAsking = choice.replaceWithoutAsking;
    if (!files_.isEmpty())
        return files_.dequeue();
    unexpected(choice.title);
    return {};
}

QString ScriptedDialogs::openFile(const FileChoice& choice)
{
    return nextFile(Shown::Kind::OpenFile, choice);
}

QString ScriptedDialogs::replaceQuestion(const QString& path)
{
    // Only the file name is shown: "/x/y/Farm.db" gives "Farm.db already exists.\nDo you want to
    // replace it?".
    return QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(QFileInfo(path).fileName());
}

QString ScriptedDialogs::saveFile(const FileChoice& choice)
{
    return confirmedSavePath(choice, nextFile(Shown::Kind::SaveFile, choice));
}

// Trace: queued paths "a" (exists) and "b" (does not), queued answer No. "a" exists, so the box is
// asked, No takes "b", "b" does not exist, and "b" is returned. An empty path is a cancel and
// leaves without asking.
QString ScriptedDialogs::confirmedSavePath(const FileChoice& choice, QString path)
{
    while (!choice.replaceWithoutAsking && !path.isEmpty() && QFileInfo::exists(path)) {
        if (showMessage({replaceQuestion(path), choice.title, Buttons::YesNo, Icon::Exclamation, {}}) == Answer::Yes)
            break;
        // A No with no path left fails the test and cancels the dialog.
        if (files_.isEmpty()) {
            unexpected(choice.title);
            return {};
        }
        path = files_.dequeue();
    }
    return path;
}
