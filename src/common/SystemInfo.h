#pragma once

#include <QSqlDatabase>
#include <QString>
#include <QStringList>
#include <optional>

// tblSystemInfo keeps the program's settings by row and position, rows
// counted in the order they were added: row 1 holds the switches, row 2 the
// account names of the accounting export. Every reader and writer of those
// settings goes through here, so only this file knows the positions.
namespace systeminfo {

// The switches of row 1, each stored as the text "True" or "False".
enum class Switch {
    FirstRun,        // "True" until the first-run set-up is finished
    Tray,            // the main program starts the tray program
    StartWithLogin,  // the tray program starts when the user logs in
};

// Row 1 as it was read. A switch is on only when it holds "True" and off only
// when it holds "False", compared with case; any other text (none, "true")
// is neither, and start-up then does neither thing.
class Switches {
public:
    explicit Switches(QStringList row) : row_(std::move(row)) {}

    bool isOn(Switch which) const;
    bool isOff(Switch which) const;
    // The text as stored.
    QString text(Switch which) const;

private:
    QStringList row_;
};

// Nothing when the table has no row at all.
std::optional<Switches> readSwitches();
// Stores "True" or "False" in that one switch; throws db::DbError when there
// is no row 1 or it cannot be written.
void setSwitch(Switch which, bool on);

// Row 2: the three accounts the QuickBooks export names, as typed.
struct ExportAccounts {
    QString bank;
    QString expense;
    QString income;
    bool operator==(const ExportAccounts&) const = default;
};

// Nothing while the table holds no second row.
std::optional<ExportAccounts> readExportAccounts();
// What it runs, with the value bound to it.
QString exportAccountsSql();
int exportAccountsRowOffset();
// Writes the accounts into row 2, first adding that row when the table holds
// only the switches; all or nothing. Throws db::DbError, also when the table
// has no row at all.
void writeExportAccounts(const ExportAccounts& accounts);

// The upgrade's export defaults as a new last row: "Checking", "Expense
// Account", "Income Account" and the export program "Quickbooks". Behind the
// switches alone it becomes row 2; behind two rows it is a third, read by
// nothing.
void addExportDefaults(const QSqlDatabase& connection = QSqlDatabase::database());

// The stored texts of a row, position by position (Null as the empty text);
// empty when there is no such row. For checks that nothing else changed.
int rowCount();
QStringList row(int number);

} // namespace systeminfo
