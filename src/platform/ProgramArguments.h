#pragma once

#include <QCommandLineParser>
#include <QStringList>
#include <QTextStream>
#include <optional>

// What every Brindlewick program answers on its command line before it
// touches a farm: --help and --version print and end it; an option it does
// not know (or an argument it takes none of) prints the usage on the error
// output and ends it with UsageExitCode. It is read before the program's
// window system is started, so that it answers without a display; Qt's own
// options (-platform, -style, ...) are left for the application.
namespace programarguments {

constexpr int UsageExitCode = 2;

// Whether the program reads arguments that are not options.
enum class Positional { Refused, Taken };

// Reads `arguments` (the program's path first, Qt's own options taken out)
// with `parser`, which holds the program's own options and description; adds
// --help and --version. The code to end the program with, or nothing when it
// goes on. --help-all is left for answerHelpAll.
std::optional<int> endingCode(QCommandLineParser& parser, const QStringList& arguments, Positional positional,
                              QTextStream& out, QTextStream& err);
// The same for main's own arguments, before any application object exists,
// on the standard output and error. `read`, when given, receives the
// arguments as read (the program's path first, Qt's own options taken out).
// When --help-all was asked, the application to come is started without a
// display, as it only prints.
std::optional<int> endingCode(QCommandLineParser& parser, int argc, char** argv,
                              Positional positional = Positional::Refused, QStringList* read = nullptr);

// --help-all lists Qt's options as well, which only the program's
// application knows: once it exists, this prints them all and ends the
// program when they were asked for.
bool helpAllAsked(const QCommandLineParser& parser);
void answerHelpAll(QCommandLineParser& parser);

} // namespace programarguments
