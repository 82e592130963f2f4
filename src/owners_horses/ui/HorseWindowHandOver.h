#pragma once

#include <QString>

class WindowRegistry;

// Opening the horse window for another window's owner or horse.
namespace horsewindow {

// Shows the horse window on a new horse of the owner, who starts with the
// whole horse: the owner box holds the owner, the percent box 100.
void beginNewHorse(WindowRegistry& windows, const QString& ownerName);

// Shows the horse window on the entry of that horse and share owner
// (FoundFlag tells whether there is one; without, "Not Found" and the last
// entry), then that entry's picture.
void showHorseOf(WindowRegistry& windows, const QString& horseName, const QString& ownerName);

} // namespace horsewindow
