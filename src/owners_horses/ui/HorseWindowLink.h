#pragma once

#include <QString>

class WindowRegistry;
struct Services;

// What the pedigree window exchanges with the horse window: the horse's
// name, sire and dam as that window shows them, and back the sire and dam,
// stored by the horse window's own save.
namespace horsewindow {

struct Parents {
    QString horseName;
    QString sire;
    QString dam;
};

// From the open horse window; without one, the current horse's record.
Parents read(WindowRegistry& windows);

// Into the open horse window, then its save; without one, straight into
// the current horse's record.
void writeAndSave(WindowRegistry& windows, Services& services, const QString& sire, const QString& dam);

} // namespace horsewindow
