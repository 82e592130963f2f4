#pragma once

#include <QString>

class WindowRegistry;

// What the pedigree window exchanges with the horse window: the horse's
// name, sire and dam as that window shows them, and back the sire and dam,
// stored by the horse window's own save, or into the horse's record when no
// horse window is open.
namespace horsewindow {

struct Parents {
    QString horseName;
    QString sire;
    QString dam;
};

// From the open horse window; without one, the current horse's record.
Parents read(WindowRegistry& windows);

// Whether a horse window is open to take the sire and dam.
bool isOpen(WindowRegistry& windows);
// Into the open horse window, then its own save, with its checks and
// messages.
void handOver(WindowRegistry& windows, const QString& sire, const QString& dam);
// Straight into the horse's record, when no horse window shows it; inside
// the caller's transaction.
void store(int horseId, const QString& sire, const QString& dam);

} // namespace horsewindow
