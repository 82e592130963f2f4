#pragma once

#include "common/SystemInfo.h"
#include "export/ExportKind.h"
#include "platform/Currency.h"

#include <QDate>
#include <QHash>
#include <QLocale>
#include <QString>
#include <QStringEncoder>
#include <QStringView>
#include <initializer_list>
#include <string>

class QIODevice;

// What every export file shares: the texts the writers are given, and how
// amounts, dates, values and lines are written.
namespace exporting {

// The kind and the texts of the window that asked for the export.
struct Context {
    Kind kind = Kind::MainIncome;
    systeminfo::ExportAccounts accounts;  // as typed; any of them may be empty
    QString facility;                     // the location's name (income, expenses)
    QString owner;                        // the performance window's owner and horse
    QString horse;                        // (shows, races)
};

// An amount as accounting programs read it: a point and two decimals, a
// leading minus, nothing else ("50.00", "-300.00").
QString plainAmount(Currency amount);

// The same text held in place, for a line that is written at once: a
// year's export writes hundreds of thousands of amounts.
class AmountText {
public:
    explicit AmountText(Currency amount);
    operator QStringView() const { return QStringView(text_, size_); }

private:
    char16_t text_[24];
    qsizetype size_ = 0;
};

// Dates as a file writes them, empty for no date: the accounting programs'
// month/day/year (3/1/2026) whatever the locale, or the locale's short date
// for the lists, in Latin digits and without the marks some desks write
// around them (17/12/2026 on an Egyptian desk), as importers read a date.
// The form is looked up once, and each day's text
// made once, as a year's export writes hundreds of thousands of dates of a
// few hundred days.
class DateTexts {
public:
    enum class Form { MonthDayYear, Locale };
    explicit DateTexts(Form form);
    QString operator()(const QDate& date) const;

private:
    QLocale locale_;
    QString format_;
    mutable QHash<QDate, QString> made_;
};

// An amount as the locale writes money, in Latin digits and without the
// marks some desks write around it, for the lists people read.
QString listAmount(Currency amount);

// Tabs and line breaks would split a value over fields or lines: each
// becomes a blank.
QString oneLine(const QString& value);

// Writes lines ending in CR LF, in UTF-8 or in Windows-1252, the code page
// the accounting programs read (Latin-1 where Qt has no encoder for it); a
// character the code page cannot hold is written as "?". Lines are gathered
// and encoded and written a block at a time: a year's export has hundreds
// of thousands of short lines, and an encoder's and a device's call for
// each would cost more than the line. `finish` writes the last block.
class LineWriter {
public:
    enum class Encoding { Windows1252, Utf8 };
    LineWriter(QIODevice& device, Encoding encoding);

    void write(QStringView line);
    // The fields of one line, with the separator between them; no list is
    // made for them.
    void write(std::initializer_list<QStringView> fields, QStringView separator);
    // Writes what is gathered; why writing failed, or empty when every line
    // was written.
    QString finish();
    // Why writing failed so far, or empty.
    QString error() const { return error_; }

private:
    void writeBlock();
    QByteArray encoded(QStringView text);

    QIODevice& device_;
    Encoding encoding_;
    QStringEncoder codePage_;
    std::u16string block_;
    QString error_;
};

} // namespace exporting
