#include "gui/DisplayWatch.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QList>
#include <QString>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>

namespace displaywatch {

namespace {

struct Held {
    QtMsgType type;
    QByteArray category;
    QString text;
};

QtMessageHandler passedOn = nullptr;
QList<Held> held;

[[noreturn]] void endForWantOfADisplay()
{
    const QString words = QStringLiteral("%1 needs a display to show its windows, and none could be opened.\n")
                              .arg(QCoreApplication::applicationName());
    std::fputs(words.toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
    // Qt aborts once this handler returns; the program has opened nothing yet.
    std::_Exit(NoDisplayExitCode);
}

void watching(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    if (type == QtFatalMsg)
        endForWantOfADisplay();
    held.append({type, QByteArray(context.category), text});
}

} // namespace

void begin()
{
    held.clear();
    passedOn = qInstallMessageHandler(watching);
}

void end()
{
    qInstallMessageHandler(passedOn);
    for (const Held& message : std::as_const(held)) {
        const QMessageLogContext context(nullptr, 0, nullptr, message.category.constData());
        qt_message_output(message.type, context, message.text);
    }
    held.clear();
}

} // namespace displaywatch
