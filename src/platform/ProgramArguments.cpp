#include "platform/ProgramArguments.h"

#include <QCoreApplication>

#include <cstdio>

namespace programarguments {

namespace {

int usageError(const QCommandLineParser& parser, const QString& error, QTextStream& err)
{
    err << QCoreApplication::applicationName() << ": " << error << "\n\n" << parser.helpText();
    err.flush();
    return UsageExitCode;
}

} // namespace

std::optional<int> endingCode(QCommandLineParser& parser, const QStringList& arguments, Positional positional,
                              QTextStream& out, QTextStream& err)
{
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(arguments))
        return usageError(parser, parser.errorText(), err);
    // Only Qt's parser knows Qt's own options: it prints them and ends.
    if (parser.isSet(QStringLiteral("help-all")))
        parser.process(arguments);
    if (parser.isSet(help)) {
        out << parser.helpText();
        out.flush();
        return 0;
    }
    if (parser.isSet(version)) {
        out << QCoreApplication::applicationName() << ' ' << QCoreApplication::applicationVersion() << '\n';
        out.flush();
        return 0;
    }
    if (positional == Positional::Refused && !parser.positionalArguments().isEmpty())
        return usageError(parser, QStringLiteral("Unexpected argument '%1'.").arg(parser.positionalArguments().first()),
                          err);
    return std::nullopt;
}

std::optional<int> endingCode(QCommandLineParser& parser, const QStringList& arguments, Positional positional)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    return endingCode(parser, arguments, positional, out, err);
}

} // namespace programarguments
