#include "billing/BillableCare.h"

#include "health_performance/BillingMarker.h"
#include "health_performance/HealthTables.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "platform/Sql.h"

#include <QRegularExpression>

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

// The columns a pass reads, after the key, date, cost, notes and percent.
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

QString hoofServices(const QSqlQuery& row)
{
    QString services;
    if (serviceDone(row.value(5)))
        services += QStringLiteral("Trim: ");
    if (serviceDone(row.value(6)))
        services += QStringLiteral("Reset: ");
    if (serviceDone(row.value(7)))
        services += QStringLiteral("New Shoes: ");
    return services;
}

QString description(const CarePass& pass, const QSqlQuery& row, const QString& costText, const QString& percentText)
{
    const QString date = localeformat::shortDate(db::fromDbDate(row.value(1)));
    const QString share = QStringLiteral("(%1 * %2%)").arg(costText, percentText);
    switch (pass.form) {
    case LineForm::Vaccination:
        return pass.prefix + date + QLatin1Char(' ') + row.value(5).toString() + QLatin1Char(' ') + share;
    case LineForm::Hoof:
        return pass.prefix + hoofServices(row) + date + share;
    case LineForm::Plain:
        break;
    }
    return pass.prefix + date + share;
}

void writeNotes(const CarePass& pass, const QList<std::pair<QVariant, QString>>& notesById)
{
    const QString update = QStringLiteral("UPDATE %1 SET Notes = ? WHERE %2 = ?")
                               .arg(sql::quoteIdentifier(pass.table), sql::quoteIdentifier(pass.key));
    for (const auto& [id, notes] : notesById)
        db::run(update, {notes, id});
}

void runPass(const CarePass& pass, const QString& owner, int invoiceNumber, BilledCare& billed)
{
    using sql::quoteIdentifier;
    // One row per share the owner holds in the record's horse.
    QSqlQuery rows = db::run(
        QStringLiteral("SELECT t.%1, t.%2, t.%3, t.Notes, m.Percent%4 FROM %5 AS t "
                       "INNER JOIN tblMultiOwner AS m ON m.HorseID = t.HorseID "
                       "WHERE t.Notes LIKE '%Billable%' AND m.OwnerID = ? ORDER BY t.%1, m.rowid")
            .arg(quoteIdentifier(pass.key), quoteIdentifier(pass.dateColumn), quoteIdentifier(pass.costColumn),
                 extraColumns(pass.form), quoteIdentifier(pass.table)),
        {owner});
    QList<std::pair<QVariant, QString>> marks;
    while (rows.next()) {
        const QString notes = rows.value(3).toString();
        if (!isBillable(notes))
            continue;
        const std::optional<Currency> cost = Currency::fromDbValue(rows.value(2));
        const double percent = rows.value(4).toDouble();
        const QString percentText = QString::number(percent);
        if (!cost) {
            billed.leftOut << description(pass, rows, rows.value(2).toString(), percentText);
            continue;
        }
        billed.lines << InvoiceLine{description(pass, rows, cost->toDecimalText(), percentText),
                                    cost->times(percent / 100).roundedToCents()};
        marks.append({rows.value(0), billedNotes(notes, invoiceNumber)});
    }
    rows.finish();
    writeNotes(pass, marks);
}

QRegularExpression invoiceMark(int invoiceNumber)
{
    return QRegularExpression(QStringLiteral("Billed: Invoice #%1(?!\\d)").arg(invoiceNumber));
}

} // namespace

BilledCare billCare(const QString& owner, int invoiceNumber)
{
    BilledCare billed;
    db::Transaction transaction;
    for (const CarePass& pass : passes())
        runPass(pass, owner, invoiceNumber, billed);
    transaction.commit();
    return billed;
}

QString leftOutMessage(const QStringList& leftOut)
{
    if (leftOut.isEmpty())
        return {};
    return QStringLiteral("These billable records have no cost and were not added to the invoice. "
                          "Enter their cost and add them again:\r\n")
           + leftOut.join(QStringLiteral("\r\n"));
}

QString unbilledNotes(const QString& notes, int invoiceNumber)
{
    QString restored = notes;
    return restored.replace(invoiceMark(invoiceNumber), QStringLiteral("Billable"));
}

void unbillInvoice(int invoiceNumber)
{
    for (const CarePass& pass : passes()) {
        QSqlQuery rows = db::run(QStringLiteral("SELECT %1, Notes FROM %2 WHERE Notes LIKE ?")
                                     .arg(sql::quoteIdentifier(pass.key), sql::quoteIdentifier(pass.table)),
                                 {QStringLiteral("%Billed: Invoice #%1%").arg(invoiceNumber)});
        QList<std::pair<QVariant, QString>> restored;
        while (rows.next()) {
            const QString notes = rows.value(1).toString();
            const QString unbilled = unbilledNotes(notes, invoiceNumber);
            if (unbilled != notes)
                restored.append({rows.value(0), unbilled});
        }
        rows.finish();
        writeNotes(pass, restored);
    }
}

} // namespace billing
