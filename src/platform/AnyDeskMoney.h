#pragma once

#include <QChar>
#include <QtGlobal>
#include <QString>
#include <QStringView>
#include <optional>

// Money text as any desk writes it, whichever locale wrote it: the pieces
// the typed and the stored money readers share.
namespace anydesk {

// The text with the digits of every script as 0 to 9 and without the
// invisible marks some desks write around numbers and signs (U+200E,
// U+200F, U+061C).
QString withPlainDigits(QStringView text);

// Whether a separator typed in a number stands for the desk's group
// separator: itself, any blank where the desk groups with a blank (U+0020,
// U+00A0, U+202F, U+2009 ...), any apostrophe where it groups with one
// (' U+2019 U+02BC).
bool groupsAlike(QChar typed, QChar deskGroup);

// Whether a whole number's first group of `size` digits, the first of them
// `firstDigit`, opens a number of `groups` groups, the others of three: a
// first group of one to three digits, or of four before one more group
// (1234 567, as some desks write seven digits). A group after a leading 0
// is no grouping: "0,125" is a slip for 0.125.
constexpr bool opensThousands(qsizetype size, char16_t firstDigit, qsizetype groups)
{
    return size >= 1 && firstDigit != u'0' && (size <= 3 || (size == 4 && groups == 2));
}

// Money text of any desk, digits as withPlainDigits leaves them: its plain
// decimal text with its sign ("-1234.5"). A currency sign or code counts
// where some desk Qt knows writes it, on the side that desk writes it
// ("B/.1.50", "1,50 kr.", "CHF 1.50" and "1.50 CHF", never "2K"); the minus
// stands before or after a sign in front, or the whole in parentheses; groups of three (and 1234 567, as some desks write seven
// digits) or Indian groups (1,23,456), separated by a point, a
// comma or any blank or apostrophe; a point or a comma as the decimal sign.
// Nothing for text no desk writes, or that reads as two different numbers
// ("1.500" is 1.5 and 1500).
std::optional<QString> plainAmount(QStringView text);

} // namespace anydesk
