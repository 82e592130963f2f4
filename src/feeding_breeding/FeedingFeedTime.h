#pragma once

#include "feeding_breeding/FeedingSchedules.h"

#include <QList>
#include <QString>
#include <optional>

// One feed time as the feed-time editor edits it: its time text and its
// ordered feed lines.
namespace feeding {

// The time text of a feed time that is new or was not found.
inline const QString NewFeedTimeText = QStringLiteral("Insert Time Of Feed");

struct StoredFeedTime {
    QString feedTime;
    QList<FeedLine> lines;
};
// The feed time's text and its lines in their order; the new feed time's
// text when there is no such feed time.
StoredFeedTime readFeedTime(qint64 timeId);

// The editor's list of feed lines and the entry last chosen in it.
class FeedLineList {
public:
    explicit FeedLineList(QList<FeedLine> lines = {}) : lines_(std::move(lines)) {}

    const QList<FeedLine>& lines() const { return lines_; }
    QStringList texts() const;
    // The chosen entry, -1 for none. Until one is chosen it is the first.
    int selected() const { return selected_; }
    void select(int index) { selected_ = index; }

    void add(const FeedLine& line) { lines_ << line; }
    // Moves the chosen entry one up or down; the choice then goes to the
    // first entry that reads as the moved one. At either end nothing moves;
    // false then.
    bool moveUp();
    bool moveDown();
    void removeSelected();

private:
    bool swapWith(int other);
    bool selectionValid() const { return selected_ >= 0 && selected_ < lines_.size(); }

    QList<FeedLine> lines_;
    int selected_ = 0;
};

struct FeedTimeSave {
    // A new schedule's number: the feed time is made now, with the other
    // two meals' feed times, in place of the existing one being rewritten.
    std::optional<qint64> newScheduleId;
    qint64 timeId = 0;
    int mealIndex = 0;
    QString feedTime;
    bool feedTimeChanged = false;
    QList<FeedLine> lines;
};

// Writes the feed time and replaces its lines, numbered from 0 in list
// order, all or nothing. Returns the feed time's TimeID.
qint64 saveFeedTime(const FeedTimeSave& save);

} // namespace feeding
