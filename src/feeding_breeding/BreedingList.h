#pragma once

#include "feeding_breeding/Breeding.h"
#include "platform/PagedRows.h"

#include <QAbstractListModel>
#include <optional>

namespace breeding {

// The list of every share of every mare or stallion, by horse name, read a
// page at a time as its lines are shown: a farm of thousands of mares lists
// them as fast as a farm of ten.
class HorseListModel : public QAbstractListModel {
    Q_OBJECT
public:
    explicit HorseListModel(QObject* parent = nullptr);

    // Lists the horses of that sex, or none. Throws db::DbError.
    void list(std::optional<Sex> sex);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

    // The horse and owner of a line; nothing past the end. Throws db::DbError.
    std::optional<ListedHorse> horseAt(int row) const;
    // The line of the horse's share of that owner (named in any letter case).
    // Throws db::DbError.
    std::optional<int> rowOf(qint64 horseId, const QString& ownerName) const;
    // The lines from the first, up to count of them, for measuring the list.
    QStringList firstLines(int count) const;

    // What reading a page of lines runs: the sex's text, the page's size
    // and first line bound.
    static QString pageSql();

private:
    QList<ListedHorse> readHorses(int first, int count) const;

    std::optional<Sex> sex_;
    PagedRows<ListedHorse> horses_;
};

} // namespace breeding
