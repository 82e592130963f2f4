#pragma once

#include "FarmFixture.h"

#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "reports/BuiltReport.h"
#include "reports/ReportBuild.h"
#include "reports/ReportCatalogue.h"

#include "reports/StagedForms.h"

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QtTest>

// A report of horse expenses per owner, kept to the tests: it exercises
// groups, money, totals, landscape pages and a template head on the staging
// table rptHorseExp (Activity, Cost, ExpDate, OwnerID, HorseName).
namespace reporttest {

inline const QString OwnersReport = QStringLiteral("ownerexpenses.rpt");

inline reports::ReportCatalogue ownersCatalogue(QPageLayout::Orientation orientation = QPageLayout::Landscape)
{
    using reports::ColumnKind;
    reports::ReportCatalogue catalogue;
    catalogue.add({.file = OwnersReport,
                   .title = QStringLiteral("Horse Expenses by Owner"),
                   .orientation = orientation,
                   .tables = {{QStringLiteral("rptHorseExp"),
                               {{QStringLiteral("HorseName"), QStringLiteral("Horse"), ColumnKind::Text, 2},
                                {QStringLiteral("Activity"), QStringLiteral("Activity"), ColumnKind::Text, 3},
                                {QStringLiteral("ExpDate"), QStringLiteral("Date"), ColumnKind::Date, 1.2},
                                {QStringLiteral("Cost"), QStringLiteral("Cost"), ColumnKind::Money, 1.2}}}},
                   .groups = {{QStringLiteral("OwnerID"), QStringLiteral("Owner")}},
                   .sums = {QStringLiteral("Cost")}});
    return catalogue;
}

// The text with "{date 2026-12-01}", "{money -389.97}" and "{number 12.5}"
// in the desk's forms: its short date, its money text, and a number as the
// staging fill writes it.
inline QString inDesksForms(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral(R"(\{(date|money|number) ([^}]*)\})"));
    QString result;
    qsizetype done = 0;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text)) {
        const QString kind = match.captured(1);
        const QString value = match.captured(2);
        result += text.mid(done, match.capturedStart() - done);
        if (kind == QLatin1String("date"))
            result += localeformat::shortDate(QDate::fromString(value, Qt::ISODate));
        else if (kind == QLatin1String("money"))
            result += localeformat::currencyText(Currency::fromDecimalText(value).value());
        else
            result += reports::StagedForms().numberText(value.toDouble());
        done = match.capturedEnd();
    }
    return result + text.mid(done);
}

inline QStringList inDesksForms(const QStringList& texts)
{
    QStringList result;
    for (const QString& text : texts)
        result << inDesksForms(text);
    return result;
}

// The same as a PDF's text reads back: a no-break space as a blank.
inline QStringList asPrinted(const QStringList& texts)
{
    QStringList result = inDesksForms(texts);
    for (QString& text : result)
        text.replace(QChar::Nbsp, QLatin1Char(' '));
    return result;
}

inline void writeFile(const QString& path, const QByteArray& text)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text);
}

inline void writeOwnersTemplate(const FarmFixture& farm)
{
    writeFile(farm.path(OwnersReport), "{{! rptHorseExp, grouped by owner }}"
                                       "<p>{{count}} expenses of {{#first}}{{OwnerID}}{{/first}} and others</p>");
}

// Stages `perOwner` rows for each owner, each horse's cost 1234.5.
inline void stageOwners(const QStringList& owners, int perOwner)
{
    db::run(QStringLiteral("DELETE FROM rptHorseExp"));
    // The owner's horses 1 to perOwner: "Ann's horse 1", ...
    for (const QString& owner : owners)
        db::run(QStringLiteral("WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < ?) "
                               "INSERT INTO rptHorseExp SELECT 'Board', '1234.5', '12/31/2026', ?, "
                               "? || '''s horse ' || i FROM n"),
                {perOwner, owner, owner});
}

// The text of a PDF as pdftotext reads it, its page layout kept.
inline QString pdfText(const QString& path)
{
    QProcess reader;
    reader.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), path, QStringLiteral("-")});
    if (!reader.waitForFinished(30000) || reader.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + QString::fromUtf8(reader.readAllStandardError());
    return QString::fromUtf8(reader.readAllStandardOutput());
}

// The report of the program built from its staging tables, as printed in a
// PDF and read back.
inline QString printedText(const FarmFixture& farm, const QString& file)
{
    const auto report = reports::buildReport(file, {farm.folder(), FarmFixture::today()});
    const QString pdf = farm.path(QStringLiteral("report.pdf"));
    if (!report || !report->writePdf(pdf))
        return QStringLiteral("no report");
    return pdfText(pdf);
}

} // namespace reporttest
