#pragma once

// The command line of the benchmark's programs: positional arguments only,
// and "--help".

#include <QStringList>
#include <cstdio>
#include <optional>

namespace bench {

// How a program ends after refusing its command line.
constexpr int RefusedExitCode = 2;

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
    return RefusedExitCode;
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

// The number of runs in argument `at`, 5 when it is not given: a positive
// number, or nothing after saying why not.
inline std::optional<int> runsOf(const CommandLine& line, qsizetype at, const char* usage)
{
    if (line.arguments.size() <= at)
        return 5;
    bool isNumber = true;
    const int runs = line.arguments.at(at).toInt(&isNumber);
    if (!isNumber || runs < 1) {
        refuse(QStringLiteral("Not a number of runs: %1").arg(line.arguments.at(at)), usage);
        return std::nullopt;
    }
    return runs;
}

} // namespace bench
