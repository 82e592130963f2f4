#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The owner and horse choice at the top of the care windows (health,
// performance, feeding): the owners, the chosen owner's horses through the
// ownership shares, and which horse an owner pick shows. A horse is known by
// its HorseID; two horses of one owner may share a name.
namespace carepicker {

struct Horse {
    qint64 id = 0;
    QString name;
};

enum class OwnerOrder {
    ByName,     // alphabetical
    AsStored,   // in the order the owners were added
};

// One entry per share the owner holds, in the order the shares were made.
// Throws db::DbError.
QList<Horse> horsesOf(const QString& ownerName);
// What it runs, the owner's name bound.
QString horsesOfSql();

// What an owner pick shows: the horse handed over by the window's opener on
// the first pick that finds horses, the owner's first horse on every later
// one. An owner without horses leaves nothing to show: the window closes.
class PickRules {
public:
    PickRules(QString handedName, qint64 handedId);

    enum class Outcome { Horse, UnknownHorse, NoHorses };
    struct Pick {
        Outcome outcome;
        int index = -1;   // of the horse shown, for Outcome::Horse
    };
    Pick ownerPicked(const QList<Horse>& horses);

private:
    int handedIndex(const QList<Horse>& horses) const;

    QString handedName_;
    qint64 handedId_;
    bool firstPick_ = true;
};

} // namespace carepicker
