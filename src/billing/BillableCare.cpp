#include "billing/BillableCare.h"

#include "books/Shares.h"
#include "health_performance/HealthTables.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"
#include "platform/StoredMoney.h"

#include <algorithm>
#include <array>
#include <variant>

namespace billing {

namespace {

enum class LineForm { Plain, Vaccination, Hoof };

struct CarePass {
    QString table;
    QString key;
    QString dateColumn;
    QString costColumn;
    QString prefix;
    LineForm form = LineForm::Plain;
};

CarePass healthPass(health::Kind kind, const QString& prefix, LineForm form = LineForm::Plain)
{
    const health::Table& table = health::table(kind);
    return {table.name, table.key, table.dateColumn, table.costColumn, prefix, form};
}

// In the order the lines are added.
const QList<CarePass>& passes()
{
    static const QList<CarePass> all = {
        {QStringLiteral("tblDetailedTrainingLog"), QStringLiteral("TrainingID"), QStringLiteral("TrainingDate"),
         QStringLiteral("Cost"), QStringLiteral("Training: ")},
        healthPass(health::Kind::Vaccination, QStringLiteral("Vaccination: "), LineForm::Vaccination),
        healthPass(health::Kind::Worming, QStringLiteral("Worming: ")),
        healthPass(health::Kind::Hoof, QStringLiteral("Hoof Care: "), LineForm::Hoof),
        healthPass(health::Kind::Leg, QStringLiteral("Leg Watch: ")),
        healthPass(health::Kind::General, QStringLiteral("Treatment: ")),
        healthPass(health::Kind::Coggins, QStringLiteral("Coggins Test: ")),
    };
    return all;
}

// Where a pass's row holds what it reads: the record's key, date, cost and
// notes, the owner's share, the horse, then the columns of its form.
enum CareRowColumn { RowKey, RowDate, RowCost, RowNotes, RowShare, RowPercent = RowShare + 2, RowHorse, RowExtra };

// The columns a pass reads after the horse.
QString extraColumns(LineForm form)
{
    switch (form) {
    case LineForm::Vaccination:
        return QStringLiteral(", t.Vaccination_Type");
    case LineForm::Hoof:
        return QStringLiteral(", t.Trim, t.Reset, t.NewShoes");
    case LineForm::Plain:
        break;
    }
    return {};
}

// The hoof services a line names before its day, in this order: trim,
// reset, new shoes (the pass's columns 5 to 7).
const std::array<QString, 3> HoofServices = {QStringLiteral("Trim: "), QStringLiteral("Reset: "),
                                             QStringLiteral("New Shoes: ")};

QString hoofServices(const QSqlQuery& row)
{
    QString services;
    for (int i = 0; i < int(HoofServices.size()); ++i)
        if (health::serviceDone(row.value(RowExtra + i)))
            services += HoofServices[size_t(i)];
    return services;
}

QString description(const CarePass& pass, const QSqlQuery& row, const QString& costText, const QString& percentText)
{
    const QString date = localeformat::shortDate(db::fromDbDate(row.value(RowDate)));
    const QString share = QStringLiteral("(%1 * %2%)").arg(costText, percentText);
    switch (pass.form) {
    case LineForm::Vaccination:
        return pass.prefix + date + QLatin1Char(' ') + row.value(RowExtra).toString() + QLatin1Char(' ') + share;
    case LineForm::Hoof:
        return pass.prefix + hoofServices(row) + date + share;
    case LineForm::Plain:
        break;
    }
    return pass.prefix + date + share;
}

books::CareRecord recordOf(const CarePass& pass, const QVariant& key)
{
    return {pass.table, pass.key, key.toLongLong()};
}

// The records of one pass whose notes are like the pattern, with the
// owner's share of each: one row per record of a horse the owner shares.
QString sharedRecordsSql(const CarePass& pass, const books::HeldBy& owner)
{
    using sql::quoteIdentifier;
    return QStringLiteral("SELECT t.%1, t.%2, t.%3, t.Notes, s.ShareID, s.OwnerID, s.Percent, t.HorseID%4 "
                          "FROM %5 AS t "
                          "INNER JOIN (%6) AS s ON s.HorseID = t.HorseID "
                          "WHERE t.Notes LIKE ? AND %7 ORDER BY t.%1")
        .arg(quoteIdentifier(pass.key), quoteIdentifier(pass.dateColumn), quoteIdentifier(pass.costColumn),
             extraColumns(pass.form), quoteIdentifier(pass.table), books::ownerHorseShares(), owner.condition);
}

QSqlQuery sharedRecords(const CarePass& pass, const books::HeldBy& owner, const QString& notesLike)
{
    return db::run(sharedRecordsSql(pass, owner), QVariantList{notesLike} + owner.values);
}

// The record's line at the owner's part of its cost (books/Shares.h), or
// its name when its cost is no amount.
std::variant<InvoiceLine, QString> shareLine(const CarePass& pass, const QSqlQuery& row, books::HorseShares& horses)
{
    const std::optional<Currency> cost = storedmoney::amountIn(row.value(RowCost));
    const QString percentText = QString::number(row.value(RowPercent).toDouble());
    if (!cost)
        return description(pass, row, row.value(RowCost).toString(), percentText);
    return InvoiceLine{description(pass, row, cost->toDecimalText(), percentText),
                       horses.partOf(*cost, row.value(RowHorse).toLongLong(), books::shareInRow(row, RowShare)),
                       recordOf(pass, row.value(RowKey)), std::nullopt, db::fromDbDate(row.value(RowDate))};
}

// What stays the same across the passes of one owner's billable care.
struct OwnerCare {
    QString owner;
    books::HeldBy held;
    books::BilledOwners owners;
    books::HorseShares horses;
};

void addBillable(const CarePass& pass, OwnerCare& care, const QList<books::CareRecord>& onInvoice, BilledCare& billed)
{
    QSqlQuery rows = sharedRecords(pass, care.held, QStringLiteral("%Billable%"));
    while (rows.next()) {
        const QString notes = rows.value(RowNotes).toString();
        if (!books::isBillable(notes) || onInvoice.contains(recordOf(pass, rows.value(RowKey)))
            || care.owners.billedBy(notes, care.owner))
            continue;
        const std::variant<InvoiceLine, QString> line = shareLine(pass, rows, care.horses);
        if (const auto* made = std::get_if<InvoiceLine>(&line))
            billed.lines << *made;
        else
            billed.leftOut << std::get<QString>(line);
    }
}

// A day a care line names, and where its text stands in the line.
struct NamedDay {
    QDate day;
    qsizetype start = 0;
    qsizetype length = 0;
};

// The day the text starts with, read as this desk writes days first
// (localeformat::parseStoredDate): it runs to the share's "(" or to the
// blank before a vaccine's name. None when the record had no day.
NamedDay dayAtStart(QStringView text)
{
    for (qsizetype end = 0; end <= text.size(); ++end) {
        if (end < text.size() && text[end] != u'(' && text[end] != u' ')
            continue;
        const QDate day = localeformat::parseStoredDate(text.first(end).toString());
        if (day.isValid())
            return {day, 0, end};
    }
    return {};
}

// The day a care line's description names after its kind (and a hoof
// line's services); none for another line or one without a day to read.
NamedDay namedDay(const QString& description)
{
    for (const CarePass& pass : passes()) {
        if (!description.startsWith(pass.prefix))
            continue;
        QStringView rest = QStringView(description).sliced(pass.prefix.size());
        if (pass.form == LineForm::Hoof)
            for (const QString& service : HoofServices)
                if (rest.startsWith(service))
                    rest = rest.sliced(service.size());
        NamedDay named = dayAtStart(rest);
        named.start = description.size() - rest.size();
        return named;
    }
    return {};
}

// The description with the day it names written as this desk writes it:
// the day given, else the one it names.
QString onThisDesk(const QString& description, const QDate& day = {})
{
    const NamedDay named = namedDay(description);
    if (!named.day.isValid())
        return description;
    return QString(description).replace(named.start, named.length,
                                        localeformat::shortDate(day.isValid() ? day : named.day));
}

QString markedLike(qint64 invoiceNumber)
{
    return QStringLiteral("%Billed: Invoice #%1%").arg(invoiceNumber);
}

} // namespace

QStringList billableCareSql(const books::HeldBy& owner)
{
    QStringList statements;
    for (const CarePass& pass : passes())
        statements << sharedRecordsSql(pass, owner);
    return statements;
}

BilledCare billableCare(const QString& owner, const QList<books::CareRecord>& onInvoice)
{
    BilledCare billed;
    OwnerCare care{owner, books::heldBy(QStringLiteral("s"), owner), {}, {}};
    for (const CarePass& pass : passes())
        addBillable(pass, care, onInvoice, billed);
    return billed;
}

QList<InvoiceLine> billedCareLines(const QString& owner, qint64 invoiceNumber, const QList<InvoiceLine>& invoiceLines)
{
    QList<InvoiceLine> lines;
    std::optional<books::HeldBy> held;
    books::HorseShares horses;
    for (const CarePass& pass : passes()) {
        if (std::none_of(invoiceLines.cbegin(), invoiceLines.cend(),
                         [&](const InvoiceLine& line) { return line.description.startsWith(pass.prefix); }))
            continue;
        if (!held)
            held = books::heldBy(QStringLiteral("s"), owner);
        QSqlQuery rows = sharedRecords(pass, *held, markedLike(invoiceNumber));
        while (rows.next()) {
            if (!books::marksInvoice(rows.value(RowNotes).toString(), invoiceNumber))
                continue;
            const std::variant<InvoiceLine, QString> line = shareLine(pass, rows, horses);
            if (const auto* made = std::get_if<InvoiceLine>(&line))
                lines << *made;
        }
    }
    return lines;
}

QList<books::CareRecord> recordsBilledOn(qint64 invoiceNumber)
{
    QList<books::CareRecord> records;
    for (const CarePass& pass : passes()) {
        QSqlQuery rows = db::run(QStringLiteral("SELECT %1, Notes FROM %2 WHERE Notes LIKE ?")
                                     .arg(sql::quoteIdentifier(pass.key), sql::quoteIdentifier(pass.table)),
                                 {markedLike(invoiceNumber)});
        while (rows.next())
            if (books::marksInvoice(rows.value(1).toString(), invoiceNumber))
                records << recordOf(pass, rows.value(0));
    }
    return records;
}

QDate careLineDay(const QString& description)
{
    return namedDay(description).day;
}

bool sameCareLine(const InvoiceLine& stored, const QString& made)
{
    return stored.description == made || onThisDesk(stored.description, stored.day) == onThisDesk(made);
}

QString leftOutMessage(const QStringList& leftOut)
{
    if (leftOut.isEmpty())
        return {};
    return QStringLiteral("These billable records have no cost and were not added to the invoice. "
                          "Enter their cost and add them again:\r\n")
           + leftOut.join(QStringLiteral("\r\n"));
}

} // namespace billing
