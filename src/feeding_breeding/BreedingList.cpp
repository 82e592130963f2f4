/*
 * Lists every ownership share of the horses of one sex, one line per share, for a Qt list view.
 * list() counts the shares and resets the model. horses_ then asks readHorses, through the
 * callback the constructor hands it, for the page that a shown row falls in. pageSql and rowOf
 * order the shares the same way, by horse name, horse id and share rowid, so a row number found by
 * counting matches the line the pages show.
 */
#include "feeding_breeding/BreedingList.h"

#include "platform/Database.h"

namespace breeding {

namespace {

// Every share of a horse of one sex, in the list's order. The order runs
// along the index on sex and name, so a page is read without sorting the
// farm's horses.
const QString ListedShares = QStringLiteral(
    "FROM tblHorseInfo JOIN tblMultiOwner ON tblMultiOwner.HorseID = tblHorseInfo.HorseID "
    "WHERE tblHorseInfo.Sex = ?");

} // namespace

// The loader captures this and reads one page of count lines, starting at line first.
HorseListModel::HorseListModel(QObject* parent)
    : QAbstractListModel(parent), horses_([this](int first, int count) { return readHorses(first, count); })
{
}

void HorseListModel::list(std::optional<Sex> sex)
{
    beginResetModel();
    sex_ = sex;
    // The count is cleared first, so with no sex the list stays empty and no page is read.
    horses_.reset(0);
    if (sex)
        horses_.reset(db::scalar(QStringLiteral("SELECT count(*) %1").arg(ListedShares), {sexText(*sex)}).toInt());
    endResetModel();
}

int HorseListModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : horses_.count();
}

QVariant HorseListModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid() || role != Qt::DisplayRole)
        return {};
    const std::optional<ListedHorse> horse = horseAt(index.row());
    return horse ? horse->line() : QVariant();
}

QString HorseListModel::pageSql()
{
    return QStringLiteral("SELECT tblHorseInfo.HorseID, tblHorseInfo.HorseName, tblMultiOwner.OwnerID %1 "
                          "ORDER BY tblHorseInfo.HorseName, tblHorseInfo.HorseID, tblMultiOwner.rowid "
                          "LIMIT ? OFFSET ?")
        .arg(ListedShares);
}

QList<ListedHorse> HorseListModel::readHorses(int first, int count) const
{
    // sex_ is read unchecked, because list() leaves the count at zero unless a sex is set. The
    // values bind in order to Sex, LIMIT and OFFSET.
    QSqlQuery query = db::run(pageSql(), {sexText(*sex_), count, first});
    QList<ListedHorse> horses;
    while (query.next())
        horses.append({query.value(0).toLongLong(), query.value(1).toString(), query.value(2).toString()});
    return horses;
}

std::optional<ListedHorse> HorseListModel::horseAt(int row) const
{
    const ListedHorse* horse = horses_.at(row);
    return horse ? std::optional<ListedHorse>(*horse) : std::nullopt;
}

std::optional<int> HorseListModel::rowOf(qint64 horseId, const QString& ownerName) const
{
    if (!sex_)
        return std::nullopt;
    QSqlQuery share = db::run(QStringLiteral("SELECT tblMultiOwner.rowid, tblHorseInfo.HorseName %1 "
                                             "AND tblHorseInfo.HorseID = ? AND upper(tblMultiOwner.OwnerID) = upper(?) "
                                             "ORDER BY tblMultiOwner.rowid LIMIT 1")
                                  .arg(ListedShares),
                              {sexText(*sex_), horseId, ownerName});
    // When the owner holds several shares, the one with the lowest rowid is taken. Its row is the
    // count of shares that order before it. For example, the shares (Bella,3,10), (Bella,3,12) and
    // (Cleo,1,5) put the share of rowid 12 at row 1.
    if (!share.next())
        return std::nullopt;
    // The lines before it in the list's order.
    return db::scalar(QStringLiteral("SELECT count(*) %1 AND (tblHorseInfo.HorseName, tblHorseInfo.HorseID, "
                                     "tblMultiOwner.rowid) < (?, ?, ?)")
                          .arg(ListedShares),
                      {sexText(*sex_), share.value(1), horseId, share.value(0)})
        .toInt();
}

QStringList HorseListModel::firstLines(int count) const
{
    QStringList lines;
    for (int row = 0; row < qMin(count, horses_.count()); ++row)
        if (const std::optional<ListedHorse> horse = horseAt(row))
            lines << horse->line();
    return lines;
}

} // namespace breeding
