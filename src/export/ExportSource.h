#pragma once

#include <QString>

namespace exporting {

// What a window that opens the export shows, as the export names it in its
// heading and its files: the location (income, expenses) or the owner and
// horse (shows, races). The export reads it from its opener without knowing
// that window's class.
struct SourceTexts {
    QString facility;
    QString owner;
    QString horse;
};

class Source {
public:
    virtual ~Source() = default;
    virtual SourceTexts exportTexts() const = 0;
};

} // namespace exporting
