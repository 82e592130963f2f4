/*
 * Reads, edits and saves one feed time of a feeding schedule. readFeedTime loads its text and
 * lines, and FeedLineList holds them while the editor reorders or removes entries. saveFeedTime
 * writes them back in one transaction; when asked, it first creates the new schedule's three feed
 * times.
 */
#include "feeding_breeding/FeedingFeedTime.h"

#include "platform/Database.h"
#include "platform/Sql.h"

namespace feeding {

namespace {

// The two meals a new schedule gets with the one edited, in the order
// they are written.
QList<int> otherMeals(int mealIndex)
{
    // Meals are compared by code because mealCode maps any index other than 0 and 1 to C. For
    // index 5, the others are 0 and 1.
    const QString code = mealCode(mealIndex);
    QList<int> others;
    for (int meal = 0; meal < MealCount; ++meal)
        if (mealCode(meal) != code)
            others << meal;
    return others;
}

void writeLines(qint64 timeId, const QList<FeedLine>& lines)
{
    // The old lines are deleted first, then rewritten with Orderby 0, 1, 2 in list order.
    db::run(QStringLiteral("DELETE FROM tblFeedingDetails WHERE TimeID = ?"), {timeId});
    for (qsizetype position = 0; position < lines.size(); ++position)
        sql::insert(QStringLiteral("tblFeedingDetails"), {{QStringLiteral("TimeID"), timeId},
                                                          {QStringLiteral("Feed_Type"), lines[position].feed},
                                                          {QStringLiteral("Amount"), lines[position].amount},
                                                          {QStringLiteral("Orderby"), position}});
}

} // namespace

StoredFeedTime readFeedTime(qint64 timeId)
{
    StoredFeedTime stored{NewFeedTimeText, {}};
    QSqlQuery time = db::run(QStringLiteral("SELECT FeedTime FROM tblFeedingScheduleTime WHERE TimeID = ?"),
                             {timeId});
    if (time.next())
        stored.feedTime = time.value(0).toString();
    QSqlQuery lines = db::run(QStringLiteral("SELECT Feed_Type, Amount FROM tblFeedingDetails WHERE TimeID = ? "
                                             "ORDER BY Orderby, rowid"), {timeId});
    while (lines.next())
        stored.lines << FeedLine{lines.value(0).toString(), lines.value(1).toString()};
    return stored;
}

QStringList FeedLineList::texts() const
{
    QStringList texts;
    for (const FeedLine& line : lines_)
        texts << lineText(line);
    return texts;
}

bool FeedLineList::moveUp()
{
    return selected_ > 0 && selectionValid() && swapWith(selected_ - 1);
}

bool FeedLineList::moveDown()
{
    return selectionValid() && selected_ < lines_.size() - 1 && swapWith(selected_ + 1);
}

bool FeedLineList::swapWith(int other)
{
    lines_.swapItemsAt(selected_, other);
    // The moved line now sits at other. The choice goes to the first entry with its text, which is
    // an earlier row when an identical line comes before it.
    selected_ = int(texts().indexOf(lineText(lines_[other])));
    return true;
}

void FeedLineList::removeSelected()
{
    if (selectionValid())
        lines_.removeAt(selected_);
}

qint64 saveFeedTime(const FeedTimeSave& save)
{
    db::Transaction transaction;
    qint64 timeId = save.timeId;
    if (save.newScheduleId) {
        timeId = addFeedTime(*save.newScheduleId, mealCode(save.mealIndex), save.feedTime);
        // The other meals' feed times are made without the edited time text.
        for (int meal : otherMeals(save.mealIndex))
            addFeedTime(*save.newScheduleId, mealCode(meal));
    } else if (save.feedTimeChanged) {
        sql::update(QStringLiteral("tblFeedingScheduleTime"), {{QStringLiteral("FeedTime"), save.feedTime}},
                    {QStringLiteral("TimeID"), timeId});
    }
    // The lines are rewritten whether or not anything else changed.
    writeLines(timeId, save.lines);
    transaction.commit();
    return timeId;
}

} // namespace feeding
