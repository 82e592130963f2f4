/*
 * Computes what a list box shows after a key release. For the sex style, one typed letter becomes
 * its whole word. Every other style first finds the first row whose beginning matches the typed
 * text, compared through names::folded. It then proposes that row's remaining characters with them
 * selected. KeepTyped keeps the user's letters, while StoredCase adopts the entry's case.
 */
#include "owners_horses/TypeAheadRule.h"

#include "platform/LocaleFormat.h"
#include "platform/NameCompare.h"

#include <Qt>

namespace typeahead {

namespace {

QString upper(const QString& text)
{
    // Upper-casing through the application's locale lets a lower-case "c" match "C".
    return localeformat::locale().toUpper(text);
}

struct SexLetter {
    QString letter;
    QString word;
};

std::optional<Completion> completeSex(const QString& text)
{
    static const QList<SexLetter> letters = {
        {QStringLiteral("C"), QStringLiteral("Colt")},     {QStringLiteral("G"), QStringLiteral("Gelding")},
        {QStringLiteral("M"), QStringLiteral("Mare")},     {QStringLiteral("S"), QStringLiteral("Stallion")},
        {QStringLiteral("F"), QStringLiteral("Filly")}};
    const QString typed = upper(text);
    for (const SexLetter& letter : letters)
        if (typed == letter.letter)
            // Everything after the first letter is selected.
            return Completion{std::nullopt, letter.word, 1, static_cast<int>(letter.word.size()) - 1};
    return std::nullopt;
}

std::optional<QString> firstEntryBegunBy(const QString& text, const QStringList& rows)
{
    const QString typed = names::folded(text);
    for (const QString& name : rows)
        if (!name.isEmpty() && names::folded(name.left(text.size())) == typed)
            return name;
    return std::nullopt;
}

} // namespace

bool isPassKey(int qtKey)
{
    return qtKey == Qt::Key_Tab || qtKey == Qt::Key_Backtab || qtKey == Qt::Key_Delete
        || qtKey == Qt::Key_Backspace;
}

std::optional<Completion> complete(Style style, const QString& text, const QStringList& rows)
{
    if (style == Style::SexLetter)
        return completeSex(text);
    if (text.isEmpty())
        return std::nullopt;
    const std::optional<QString> name = firstEntryBegunBy(text, rows);
    if (!name)
        return std::nullopt;
    const int typedLength = static_cast<int>(text.size());
    const int rest = static_cast<int>(name->size()) - typedLength;
    if (style == Style::StoredCase) {
        // Example: typing "smi" against "Smith" gives typedPart "Smi", text "Smith" and selection
        // 3, 2. When the entry is exactly as long as the text, the box still takes the entry's
        // case, with nothing selected.
        Completion completion{name->left(typedLength), name->left(typedLength), typedLength, 0};
        if (rest > 0) {
            completion.text = *name;
            completion.selectionLength = rest;
        }
        return completion;
    }
    // KeepTyped proposes nothing once the typed text is as long as the entry.
    if (rest <= 0)
        return std::nullopt;
    // Example: "ba" against "Bay" gives "bay" with selection 2, 1; the typed letters keep their
    // case.
    return Completion{std::nullopt, text + name->right(rest), typedLength, rest};
}

} // namespace typeahead
