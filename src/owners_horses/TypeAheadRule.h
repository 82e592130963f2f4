#pragma once

#include <QString>
#include <QStringList>
#include <optional>

// Completes what the user types in a list box from the box's own list,
// after every key release, selecting the proposed rest so the next key
// replaces it.
namespace typeahead {

enum class Style {
    KeepTyped,     // the typed part stays as typed (breed, colour, location)
    StoredCase,    // the typed part takes the letter case of the entry (owner)
    SexLetter,     // one letter becomes its word (sex)
};

// The box after a completion. A StoredCase completion sets the box's text
// twice: first the typed part in the entry's case, then the whole entry.
struct Completion {
    std::optional<QString> typedPart;
    QString text;
    int selectionStart = 0;
    int selectionLength = 0;
};

// Keys that never complete, so a proposal can be accepted or removed.
bool isPassKey(int qtKey);

// The completion of the box's text after a key release, or nothing when the
// box stays as it is. The rows are searched in their order; the first entry
// that the text begins, without regard to case, is proposed.
std::optional<Completion> complete(Style style, const QString& text, const QStringList& rows);

} // namespace typeahead
