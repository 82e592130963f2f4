#include "main_window/Upgrade.h"

#include "billing/LineDays.h"
#include "common/SystemInfo.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "platform/Currency.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/StoredMoney.h"

#include <QDir>
#include <optional>
#include <utility>
#include <vector>

namespace upgrade {

namespace {

const QString OwnershipTable = QStringLiteral("tblMultiOwner");
const QString PlaceholderLine = QStringLiteral("Not Yet Created");

// One old invoice line, as the upgrade reads it. Before version 2.1 FeeID
// held the line's billing period.
struct FeeLine {
    qint64 rowId = 0;
    QVariant period;
    QVariant location;
    QVariant paymentId;
    QVariant owner;
    QVariant billTotal;
    QVariant description;
};

// Exact and with case (the columns themselves compare without); Null never
// equals anything.
bool sameText(const QVariant& a, const QVariant& b)
{
    return !a.isNull() && !b.isNull() && a.toString() == b.toString();
}

bool continuesInvoice(const FeeLine& first, const FeeLine& line)
{
    return sameText(first.period, line.period) && sameText(first.owner, line.owner);
}

// The line as its owner's bill showed it: what it was for, whose and when.
QString lineNamed(const FeeLine& line)
{
    return QStringLiteral("the line \"%1\" of %2 for %3")
        .arg(line.description.toString(), line.owner.toString(), line.period.toString());
}

[[noreturn]] void refuseTotal(const FeeLine& line, const QSqlDatabase& connection)
{
    const QString stored = line.billTotal.toString();
    const QString holds = stored.trimmed().isEmpty() ? QStringLiteral("holds nothing")
                                                     : QStringLiteral("is stored as \"%1\"").arg(stored);
    const QString file = QDir::toNativeSeparators(connection.databaseName());
    const QString told =
        QString::fromUtf8(UnreadableTotalText).arg(lineNamed(line), holds, file, QString::number(line.rowId));
    throw UnreadableTotal(QStringLiteral("the bill total \"%1\" of tblIncomeFee row %2 is no amount")
                              .arg(stored, QString::number(line.rowId))
                              .toStdString(),
                          db::DbError::Kind::Failed, told, connection.databaseName());
}

QString invoiceTotalText(const FeeLine& line, const QSqlDatabase& connection)
{
    const std::optional<Currency> amount = storedmoney::amountIn(line.billTotal);
    if (!amount)
        refuseTotal(line, connection);
    return localeformat::currencyText(*amount);
}

QVariant asText(const QVariant& value)
{
    return value.isNull() ? QVariant() : QVariant(value.toString());
}

// The two steps on one connection.
class Upgrader {
public:
    explicit Upgrader(QSqlDatabase connection) : connection_(std::move(connection)) {}

    Result runNeededSteps();
    void createOwnership();
    void seedCatalogue();

private:
    QSqlQuery run(const QString& sql, const QVariantList& values = {})
    {
        return db::run(connection_, sql, values);
    }

    std::vector<std::pair<QString, int>> horseCreators();
    void addFixedServices();
    void dropPlaceholderLine();
    std::vector<FeeLine> feeLines();
    qint64 addInvoice(const FeeLine& first);
    void migrateInvoiceLines();

    QSqlDatabase connection_;
};

// Decided first by a read, so that an upgraded data base takes no write
// lock; then again inside the write transaction, as another program may
// have upgraded it in between.
Result Upgrader::runNeededSteps()
{
    if (!ownershipStepNeeded(connection_) && !catalogueStepNeeded(connection_) && billing::lineDaysKept(connection_))
        return {};
    db::Transaction transaction(connection_);
    Result result;
    result.ownershipCreated = ownershipStepNeeded(connection_);
    if (result.ownershipCreated)
        createOwnership();
    result.catalogueSeeded = catalogueStepNeeded(connection_);
    if (result.catalogueSeeded)
        seedCatalogue();
    billing::keepLineDays(connection_);
    transaction.commit();
    return result;
}

void Upgrader::createOwnership()
{
    ownerhorse::createOwnershipTable(connection_);
    for (const auto& [owner, horseId] : horseCreators())
        ownerhorse::addFirstShare(owner, horseId, connection_);
}

void Upgrader::seedCatalogue()
{
    addFixedServices();
    dropPlaceholderLine();
    migrateInvoiceLines();
    systeminfo::addExportDefaults(connection_);
}

std::vector<std::pair<QString, int>> Upgrader::horseCreators()
{
    QSqlQuery query = run(QStringLiteral("SELECT OwnerName, HorseID FROM tblHorseInfo ORDER BY HorseID"));
    std::vector<std::pair<QString, int>> horses;
    while (query.next())
        horses.emplace_back(query.value(0).toString(), query.value(1).toInt());
    return horses;
}

void Upgrader::addFixedServices()
{
    for (const QString& name : FixedServices)
        run(QStringLiteral("INSERT INTO XXX (\"1\", \"2\") VALUES (?, ?)"), {name, NoFee});
}

// Only the table's first line is a placeholder; the same text further down
// is an ordinary line.
void Upgrader::dropPlaceholderLine()
{
    QSqlQuery query = run(QStringLiteral("SELECT rowid, FeeDesc FROM tblIncomeFee ORDER BY rowid LIMIT 1"));
    if (!query.next())
        return;
    const qint64 rowId = query.value(0).toLongLong();
    const QVariant description = query.value(1);
    query.finish();
    if (!description.isNull() && description.toString() == PlaceholderLine)
        run(QStringLiteral("DELETE FROM tblIncomeFee WHERE rowid = ?"), {rowId});
}

std::vector<FeeLine> Upgrader::feeLines()
{
    QSqlQuery query = run(QStringLiteral(
        "SELECT rowid, FeeID, LocationID, PaymentID, OwnerID, BillTotal, FeeDesc FROM tblIncomeFee ORDER BY rowid"));
    std::vector<FeeLine> lines;
    while (query.next())
        lines.push_back({query.value(0).toLongLong(), query.value(1), query.value(2), query.value(3),
                         query.value(4), query.value(5), query.value(6)});
    return lines;
}

// The invoice takes its period, owner, location, total and first PaymentID
// from the first line of its run; date created and payment due stay empty.
qint64 Upgrader::addInvoice(const FeeLine& first)
{
    const QSqlQuery query = run(
        QStringLiteral("INSERT INTO ZZZ (\"1\", \"2\", \"3\", \"4\", \"5\") VALUES (?, ?, ?, ?, ?)"),
        {first.period, first.owner, asText(first.location), invoiceTotalText(first, connection_), first.paymentId});
    return query.lastInsertId().toLongLong();
}

// Each run of consecutive lines with the same period and owner becomes one
// invoice, in the order the lines were stored; every line then holds its
// invoice's ID in FeeID.
void Upgrader::migrateInvoiceLines()
{
    const std::vector<FeeLine> lines = feeLines();
    const FeeLine* runStart = nullptr;
    qint64 invoiceId = 0;
    for (const FeeLine& line : lines) {
        if (!runStart || !continuesInvoice(*runStart, line)) {
            invoiceId = addInvoice(line);
            runStart = &line;
        }
        run(QStringLiteral("UPDATE tblIncomeFee SET FeeID = ? WHERE rowid = ?"),
            {QString::number(invoiceId), line.rowId});
    }
}

} // namespace

bool ownershipStepNeeded(const QSqlDatabase& connection)
{
    return !db::tableExists(OwnershipTable, connection);
}

bool catalogueStepNeeded(const QSqlDatabase& connection)
{
    return db::scalar(connection, QStringLiteral("SELECT COUNT(*) FROM XXX")).toLongLong() == 0;
}

Result run(const QSqlDatabase& connection)
{
    return Upgrader(connection).runNeededSteps();
}

} // namespace upgrade
