#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>
#include <optional>

// What every Brindlewick program answers on its command line before it
// touches a farm: --help and --version print and end it; an option it does
// not know (or an argument it takes none of) prints the usage on the error
// output and ends it with UsageExitCode. Qt's own options (-platform,
// -style, ...) are taken out by the application before this reads the rest.
namespace programarguments {

constexpr int UsageExitCode = 2;

// Whether the program reads arguments that are not options.
enum class Positional { Refused, Taken };

// Reads `arguments` (the program's path first) with `parser`, which holds
// the program's own options and description; adds --help and --version.
// The code to end the program with, or nothing when it goes on.
std::optional<int> endingCode(QCommandLineParser& parser, const QStringList& arguments, Positional positional,
                              QTextStream& out, QTextStream& err);
// The same on the standard output and error.
std::optional<int> endingCode(QCommandLineParser& parser, const QStringList& arguments,
                              Positional positional = Positional::Refused);

} // namespace programarguments
