/*
 * Reads and writes tblSystemInfo's settings by row number and position. A row number is counted in
 * rowid order, and a position becomes the column SettingN. Switches holds row 1 as a list of texts
 * and compares them with "True" and "False". setSwitch and writeExportAccounts first look up the
 * row's rowid and then update only that row, throwing db::DbError when the row is missing.
 * writeExportAccounts adds row 2 when only row 1 exists, inside one transaction with the three
 * updates.
 */
#include "common/SystemInfo.h"

#include "platform/Database.h"
#include "platform/Sql.h"

namespace systeminfo {

namespace {

const QString Table = QStringLiteral("tblSystemInfo");
constexpr int Columns = 7;
constexpr int SwitchesRow = 1;
constexpr int ExportRow = 2;

// The positions of row 1 and row 2 that anything reads or writes.
constexpr int BankPosition = 0;
constexpr int ExpensePosition = 1;
constexpr int IncomePosition = 2;
constexpr int ExportProgramPosition = 4;

// Fixed positions within row 1: FirstRun 0, Tray 3, StartWithLogin 6; the Q_UNREACHABLE after the
// switch is reached only by a value outside the enum.
int positionOf(Switch which)
{
    switch (which) {
    case Switch::FirstRun:
        return 0;
    case Switch::Tray:
        return 3;
    case Switch::StartWithLogin:
        return 6;
    }
    Q_UNREACHABLE();
}

const QString True = QStringLiteral("True");
const QString False = QStringLiteral("False");

QString column(int position)
{
    // Position 3 gives "Setting3"; the assert keeps positions inside the seven columns.
    Q_ASSERT(position >= 0 && position < Columns);
    return QStringLiteral("Setting%1").arg(position);
}

QString rowSql()
{
    return QStringLiteral("SELECT * FROM tblSystemInfo ORDER BY rowid LIMIT 1 OFFSET ?");
}

// Row number n is bound as OFFSET n-1, so row 2 is the second rowid in ascending order, which need
// not be rowid 2.
QVariant rowIdOf(int number)
{
    return db::scalar(QStringLiteral("SELECT rowid FROM tblSystemInfo ORDER BY rowid LIMIT 1 OFFSET ?"),
                      {number - 1});
}

void setValue(int number, int position, const QString& text)
{
    // The update names its row by rowid, so the rowid is fetched first; a null result means the
    // table holds fewer rows than number.
    const QVariant rowId = rowIdOf(number);
    if (rowId.isNull())
        throw db::DbError("tblSystemInfo has no such row");
    sql::update(Table, {{column(position), text}}, {QStringLiteral("rowid"), rowId});
}

} // namespace

bool Switches::isOn(Switch which) const
{
    // For any text other than "True" or "False", both isOn and isOff are false.
    return text(which) == True;
}

bool Switches::isOff(Switch which) const
{
    return text(which) == False;
}

QString Switches::text(Switch which) const
{
    // QStringList::value gives the empty text for a position the list lacks, and that text is
    // neither on nor off.
    return row_.value(positionOf(which));
}

std::optional<Switches> readSwitches()
{
    QStringList switches = row(SwitchesRow);
    // row() returns an empty list only when there is no row at offset 0, that is, when the table
    // is empty.
    if (switches.isEmpty())
        return std::nullopt;
    return Switches(std::move(switches));
}

void setSwitch(Switch which, bool on)
{
    setValue(SwitchesRow, positionOf(which), on ? True : False);
}

std::optional<ExportAccounts> readExportAccounts()
{
    const QStringList accounts = row(ExportRow);
    if (accounts.isEmpty())
        return std::nullopt;
    // A row read by row() holds all seven texts, so positions 0 to 2 exist.
    return ExportAccounts{accounts.at(BankPosition), accounts.at(ExpensePosition), accounts.at(IncomePosition)};
}

QString exportAccountsSql()
{
    // The same statement row() runs; exportAccountsRowOffset is the value bound to it for row 2,
    // which is 1.
    return rowSql();
}

int exportAccountsRowOffset()
{
    return ExportRow - 1;
}

void writeExportAccounts(const ExportAccounts& accounts)
{
    db::Transaction transaction;
    // With one row, an empty row is added and becomes row 2. With no rows, nothing is added,
    // setValue throws and commit is never reached. With two or more rows, the existing second row
    // is overwritten.
    if (rowCount() == 1)
        sql::insert(Table, {});
    setValue(ExportRow, BankPosition, accounts.bank);
    setValue(ExportRow, ExpensePosition, accounts.expense);
    setValue(ExportRow, IncomePosition, accounts.income);
    transaction.commit();
}

void addExportDefaults(const QSqlDatabase& connection)
{
    QVariantMap defaults;
    defaults.insert(column(BankPosition), QStringLiteral("Checking"));
    defaults.insert(column(ExpensePosition), QStringLiteral("Expense Account"));
    defaults.insert(column(IncomePosition), QStringLiteral("Income Account"));
    defaults.insert(column(ExportProgramPosition), QStringLiteral("Quickbooks"));
    // The row is appended through the given connection rather than the default one, so it is the
    // last row in rowid order.
    sql::insert(connection, Table, defaults);
}

int rowCount()
{
    return db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblSystemInfo")).toInt();
}

QStringList row(int number)
{
    // toString turns a Null column into the empty text, so a missing setting and an empty one read
    // the same.
    QSqlQuery query = db::run(rowSql(), {number - 1});
    QStringList values;
    if (query.next())
        for (int i = 0; i < Columns; ++i)
            values << query.value(i).toString();
    return values;
}

} // namespace systeminfo
