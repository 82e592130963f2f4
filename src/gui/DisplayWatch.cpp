#include "gui/DisplayWatch.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <mutex>

namespace displaywatch {

namespace {

struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler passedOn = nullptr;
// Qt may speak from any of its threads while the window system starts.
std::mutex heldLock;
QList<Held> held;

void print(const QString& text)
{
    std::fputs((text + QLatin1Char('\n')).toLocal8Bit().constData(), stderr);
}

// The window system's plugins for a display server say so under their own
// category when they cannot reach one ("could not connect to display :1").
bool saysNoDisplay(const Held& message)
{
    return (message.category.startsWith("qt.qpa.xcb") || message.category.startsWith("qt.qpa.wayland"))
        && message.text.contains(QLatin1String("display"), Qt::CaseInsensitive);
}

// Qt's own words first, as its default handler would print them, then the
// program's where a display could not be reached.
[[noreturn]] void endWithQtsWords(const QString& fatal)
{
    bool noDisplay = false;
    {
        const std::lock_guard<std::mutex> locked(heldLock);
        for (const Held& message : std::as_const(held)) {
            const bool named = !message.category.isEmpty() && message.category != "default";
            print(named ? QString::fromUtf8(message.category) + QStringLiteral(": ") + message.text : message.text);
            noDisplay = noDisplay || saysNoDisplay(message);
        }
    }
    print(fatal);
    if (noDisplay)
        print(QStringLiteral("%1 needs a display to show its windows, and none could be opened.")
                  .arg(QCoreApplication::applicationName()));
    std::fflush(stderr);
    // Qt aborts once this handler returns; the program has opened nothing yet.
    std::_Exit(FailedStartExitCode);
}

void watching(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        endWithQtsWords(text);
    const std::lock_guard<std::mutex> locked(heldLock);
    held.append({type, QByteArray(context.category), text});
}

} // namespace

void begin()
{
    {
        const std::lock_guard<std::mutex> locked(heldLock);
        held.clear();
    }
    passedOn = qInstallMessageHandler(watching);
}

void end()
{
    qInstallMessageHandler(passedOn);
    QList<Held> said;
    {
        const std::lock_guard<std::mutex> locked(heldLock);
        said.swap(held);
    }
    for (const Held& message : std::as_const(said)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
}

} // namespace displaywatch
