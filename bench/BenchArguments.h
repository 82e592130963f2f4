#pragma once

// The command line of the benchmark's programs: positional arguments only,
// and "--help".

#include <QStringList>
#include <cstdio>
#include <optional>

namespace bench {

// What a program's command line asks for: its positional arguments, or an
// end with the exit code given (0 after "--help", 2 after a refusal).
struct CommandLine {
    QStringList arguments;
    std::optional<int> exitCode;
};

// Refuses the command line: says why and how to call the program on
// stderr; returns the exit code.
inline int refuse(const QString& why, const char* usage)
{
    std::fprintf(stderr, "%s\nUsage: %s\n", qPrintable(why), usage);
    return 2;
}

// Reads argv: "--help" anywhere prints the usage; any other argument that
// starts with "-", or fewer than `least` or more than `most` arguments,
// is refused.
inline CommandLine readCommandLine(int argc, char* argv[], const char* usage, int least, int most)
{
    CommandLine line;
    for (int i = 1; i < argc; ++i)
        line.arguments << QString::fromLocal8Bit(argv[i]);
    if (line.arguments.contains(QStringLiteral("--help"))) {
        std::printf("Usage: %s\n", usage);
        line.exitCode = 0;
        return line;
    }
    for (const QString& argument : std::as_const(line.arguments)) {
        if (argument.startsWith(QLatin1Char('-'))) {
            line.exitCode = refuse(QStringLiteral("Unknown option '%1'.").arg(argument), usage);
            return line;
        }
    }
    if (line.arguments.size() < least || line.arguments.size() > most)
        line.exitCode = refuse(QStringLiteral("Expected %1 to %2 arguments.").arg(least).arg(most), usage);
    return line;
}

} // namespace bench
