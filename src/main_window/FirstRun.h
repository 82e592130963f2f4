#pragma once

#include <QString>

// The first-run set-up: the user's name becomes the farm's first owner, the
// facility's name its first and default location.
namespace firstrun {

inline const QString SupportAddress = QStringLiteral("support@brindlewick.example");

// The checks of the set-up, in order: the message and title of the first
// that fails, or an empty message when all pass.
struct Refusal {
    QString text;
    QString title;
    bool refused() const { return !text.isEmpty(); }
};
Refusal check(bool agreed, const QString& name, const QString& location);

// Stores the owner, the default location and the finished marker, all or
// nothing; throws db::DbError on failure.
void finish(const QString& name, const QString& location);

// The terms of use shown in the set-up.
QString termsOfUse();

} // namespace firstrun
