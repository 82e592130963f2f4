#pragma once

#include <QList>
#include <QtGlobal>
#include <functional>
#include <optional>
#include <utility>

// Where a window stands among its records, and the rule that edits go with
// the record they were made on. Before the navigator leaves the record shown
// (next, previous, find, a new record, close) it asks the window to write its
// edits back; a refusal (false) stops the move, so the edits stay on screen.
// An exception from the write-back passes through, also before anything
// moved. Repositioning asks nothing: the window uses it right after it wrote
// back or read its records again (first, last, move to, seek).
//
// The position runs from -1 (no records) over the records to count(), "past
// the last", where a failed find may leave it. A new record that is begun
// stays pending, and current, until it is dropped or stored.
//
// Core logic without widgets, shared by every record window: it lives here
// beside the other shared procedures so that the record sets of the core
// library can build on it. WriteBackRules holds the write-back and the
// pending new record whatever way the records are reached; RecordNavigator
// adds a list of records held in memory and the position among them.
template <class Record>
class WriteBackRules {
public:
    // Why the navigator leaves the record shown.
    enum class Leaving { Next, Previous, Find, New, Close };
    // Writes the shown record's edits back; false keeps the record shown.
    using WriteBack = std::function<bool(Leaving)>;

    void setWriteBack(WriteBack writeBack) { writeBack_ = std::move(writeBack); }

    // Begins a new record, not among the records until it is stored.
    bool beginNew(Record blank = {})
    {
        if (!writeBack(Leaving::New))
            return false;
        pending_ = std::move(blank);
        return true;
    }
    // Before the window closes; false keeps it open.
    bool close() { return leave(Leaving::Close, [] {}); }

    bool isNewPending() const { return pending_.has_value(); }
    void dropNew() { pending_.reset(); }

protected:
    const Record* pending() const { return pending_ ? &*pending_ : nullptr; }

    // The write-back may read the records again; the move starts from where
    // it left the position.
    template <class Move>
    bool leave(Leaving leaving, Move move)
    {
        if (!writeBack(leaving))
            return false;
        pending_.reset();
        move();
        return true;
    }

private:
    bool writeBack(Leaving leaving) { return !writeBack_ || writeBack_(leaving); }

    std::optional<Record> pending_;
    WriteBack writeBack_;
};

template <class Record>
class RecordNavigator : public WriteBackRules<Record> {
    using Rules = WriteBackRules<Record>;

public:
    using typename Rules::Leaving;
    using Match = std::function<bool(const Record&)>;
    // Where a search that finds nothing leaves the position.
    enum class WhenMissing { Stay, OnLast, PastLast };
    enum class FindResult { Found, NotFound, Refused };

    // Takes the records in their order; the first becomes current and a
    // pending new record is dropped.
    void reset(QList<Record> records)
    {
        records_ = std::move(records);
        this->dropNew();
        moveFirst();
    }

    const QList<Record>& records() const { return records_; }
    int count() const { return int(records_.size()); }
    bool isEmpty() const { return records_.isEmpty(); }
    int position() const { return position_; }
    // On one of the records; a pending new record is none of them.
    bool onRecord() const { return position_ >= 0 && position_ < count(); }
    // The pending new record while there is one, else the record at the
    // position, or nullptr.
    const Record* current() const
    {
        if (const Record* pending = this->pending())
            return pending;
        return onRecord() ? &records_[position_] : nullptr;
    }
    Record* current() { return const_cast<Record*>(std::as_const(*this).current()); }

    // Repositioning, without writing back.
    void moveFirst() { position_ = isEmpty() ? -1 : 0; }
    void moveLast() { position_ = count() - 1; }
    // To the position, or the nearest end.
    void moveTo(int position) { position_ = isEmpty() ? -1 : qBound(0, position, count() - 1); }
    // To the first record that matches; false when none does.
    bool seek(const Match& matches, WhenMissing whenMissing = WhenMissing::Stay)
    {
        for (int i = 0; i < count(); ++i) {
            if (matches(records_[i])) {
                position_ = i;
                return true;
            }
        }
        if (whenMissing == WhenMissing::OnLast)
            moveLast();
        else if (whenMissing == WhenMissing::PastLast)
            position_ = count();
        return false;
    }

    // Leaving moves: each writes back first and does nothing when that is
    // refused (false). Next and previous stay on the last and first record;
    // each drops a pending new record.
    bool next() { return this->leave(Leaving::Next, [this] { step(+1); }); }
    bool previous() { return this->leave(Leaving::Previous, [this] { step(-1); }); }
    FindResult find(const Match& matches, WhenMissing whenMissing)
    {
        bool found = false;
        if (!this->leave(Leaving::Find, [&] { found = seek(matches, whenMissing); }))
            return FindResult::Refused;
        return found ? FindResult::Found : FindResult::NotFound;
    }
    // The pending new record was stored as this one: it joins the records as
    // the last one and becomes current.
    void addStored(Record stored)
    {
        this->dropNew();
        records_.append(std::move(stored));
        position_ = count() - 1;
    }

private:
    void step(int by)
    {
        if (!isEmpty())
            position_ = qBound(0, position_ + by, count() - 1);
    }

    QList<Record> records_;
    int position_ = -1;
};
