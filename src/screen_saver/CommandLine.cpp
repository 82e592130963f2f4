/*
 * Chooses the screen saver's mode from its arguments and the host window's value: "/p" or "/s"
 * first, then "-root", with a usable window id or without one, and the settings otherwise.
 */
#include "screen_saver/CommandLine.h"

namespace commandline {

namespace {

std::optional<quint64> windowId(const QString& text)
{
    bool ok = false;
    // Base 0 reads "0x" as hexadecimal, so "0x1e00007" gives 31457287; an id of 0 counts as no
    // window.
    const quint64 id = text.trimmed().toULongLong(&ok, 0);
    return ok && id != 0 ? std::optional<quint64>(id) : std::nullopt;
}

} // namespace

Start startOf(const QStringList& arguments, const QString& hostWindow)
{
    // Lowercased, so "/P:1234" matches "/p"; no arguments give an empty head.
    const QString head = arguments.join(QLatin1Char(' ')).left(2).toLower();
    if (head == QLatin1String("/p"))
        return {Mode::End};
    if (head == QLatin1String("/s"))
        return {Mode::Show};
    const bool root = arguments.contains(QStringLiteral("-root")) || arguments.contains(QStringLiteral("--root"));
    if (!root)
        return {Mode::Settings};
    // Without a window to draw in, the show takes the whole screen itself.
    if (const auto id = windowId(hostWindow))
        return {Mode::Host, *id};
    return {Mode::Show};
}

} // namespace commandline
