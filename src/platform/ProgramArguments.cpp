#include "platform/ProgramArguments.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace programarguments {

namespace {

const QString HelpAll = QStringLiteral("help-all");

struct QtOption {
    QLatin1StringView name;
    bool takesValue;
    bool takesJoinedValue;  // "-style=fusion" as well as "-style fusion"
};

// The options Qt's application, its window system and its widgets take out
// of the arguments (with one dash or two), as its --help-all lists them, the
// X11 ones included.
constexpr QtOption QtOptions[] = {
    {QLatin1StringView("platform"), true, false},      {QLatin1StringView("platformpluginpath"), true, false},
    {QLatin1StringView("platformtheme"), true, false}, {QLatin1StringView("plugin"), true, false},
    {QLatin1StringView("qwindowgeometry"), true, false}, {QLatin1StringView("qwindowicon"), true, false},
    {QLatin1StringView("qwindowtitle"), true, false},  {QLatin1StringView("session"), true, false},
    {QLatin1StringView("display"), true, false},       {QLatin1StringView("name"), true, false},
    {QLatin1StringView("geometry"), true, false},      {QLatin1StringView("icon"), true, false},
    {QLatin1StringView("title"), true, false},         {QLatin1StringView("visual"), true, false},
    {QLatin1StringView("style"), true, true},          {QLatin1StringView("stylesheet"), true, true},
    {QLatin1StringView("qmljsdebugger"), true, true},  {QLatin1StringView("reverse"), false, false},
    {QLatin1StringView("widgetcount"), false, false},  {QLatin1StringView("testability"), false, false},
    {QLatin1StringView("nograb"), false, false},       {QLatin1StringView("dograb"), false, false},
};

// How many arguments from `at` are one of Qt's options: 0, 1 or 2.
qsizetype qtOptionLength(const QStringList& arguments, qsizetype at)
{
    const QString& argument = arguments.at(at);
    const qsizetype dashes = argument.startsWith(QLatin1String("--")) ? 2 : argument.startsWith(u'-') ? 1 : 0;
    if (dashes == 0)
        return 0;
    const QStringView word = QStringView(argument).mid(dashes);
    for (const QtOption& option : QtOptions) {
        if (word == option.name)
            return option.takesValue && at + 1 < arguments.size() ? 2 : 1;
        if (option.takesJoinedValue && word.startsWith(option.name) && word.mid(option.name.size()).startsWith(u'='))
            return 1;
    }
    return 0;
}

int usageError(const QCommandLineParser& parser, const QString& error, QTextStream& err)
{
    err << QCoreApplication::applicationName() << ": " << error << "\n\n" << parser.helpText();
    err.flush();
    return UsageExitCode;
}

// `arguments` without the options Qt's applications take for themselves.
QStringList withoutQtOptions(const QStringList& arguments)
{
    QStringList left = arguments.mid(0, 1);
    for (qsizetype at = 1; at < arguments.size();) {
        const qsizetype length = qtOptionLength(arguments, at);
        if (length == 0)
            left << arguments.at(at);
        at += std::max<qsizetype>(length, 1);
    }
    return left;
}

} // namespace

std::optional<int> endingCode(QCommandLineParser& parser, const QStringList& arguments, Positional positional,
                              QTextStream& out, QTextStream& err)
{
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    if (!parser.parse(arguments))
        return usageError(parser, parser.errorText(), err);
    if (parser.isSet(HelpAll))
        return std::nullopt;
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

std::optional<int> endingCode(QCommandLineParser& parser, int argc, char** argv, Positional positional,
                              QStringList* read)
{
    // A core application reads the arguments as Qt does and names the
    // program in the usage, and needs no display. Qt may take arguments out
    // of what it is given: the application to come gets them all.
    std::vector<char*> copy(argv, argv + argc + 1);
    int count = argc;
    const QCoreApplication reader(count, copy.data());
    QTextStream out(stdout);
    QTextStream err(stderr);
    const QStringList arguments = withoutQtOptions(QCoreApplication::arguments());
    if (read)
        *read = arguments;
    const std::optional<int> code = endingCode(parser, arguments, positional, out, err);
    // The long help needs the application, but no screen: the window system
    // that needs none serves it, unless the command line names another.
    if (!code && helpAllAsked(parser))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    return code;
}

bool helpAllAsked(const QCommandLineParser& parser)
{
    return parser.isSet(HelpAll);
}

void answerHelpAll(QCommandLineParser& parser)
{
    // Only Qt's own parser knows Qt's options: it prints them and ends.
    if (helpAllAsked(parser))
        parser.process(QCoreApplication::arguments());
}

} // namespace programarguments
