#pragma once

// Readers of the export files for the tests: a strict IIF reader standing
// in for the accounting programs, and the real QIF and CSV readers (Perl's
// Finance::QIF, Python's csv module) run over a file.

#include <QByteArray>
#include <QDate>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringDecoder>
#include <QStringList>

namespace exportreaders {

inline QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Text of the accounting programs' code page, Windows-1252.
inline QString fromWindows1252(const QByteArray& bytes)
{
    QStringDecoder decoder("windows-1252");
    return decoder.isValid() ? QString(decoder.decode(bytes)) : QString::fromLatin1(bytes);
}

// One transaction of an IIF file: its TRNS line and SPL lines, by field.
struct IifTransaction {
    QStringList trns;
    QList<QStringList> splits;
};

// Accepts only what an importer can rely on: the three header lines first,
// CR LF after every line and nowhere else, seven fields on TRNS and six on
// SPL lines, each TRNS with at least one SPL and closed by ENDTRNS, dates
// M/D/YYYY, amounts with a point and two decimals, no double quote, and
// the amounts of each transaction summing to exactly zero.
class IifReader {
public:
    explicit IifReader(const QByteArray& bytes) { parse(bytes); }

    bool ok() const { return error_.isEmpty(); }
    QString error() const { return error_; }
    const QList<IifTransaction>& transactions() const { return transactions_; }

private:
    static qint64 cents(const QString& amount)
    {
        const QString digits = QString(amount).remove(QLatin1Char('.'));
        return digits.toLongLong();
    }

    bool fail(const QString& why, int line)
    {
        error_ = QStringLiteral("line %1: %2").arg(line).arg(why);
        return false;
    }

    bool checkFields(const QStringList& fields, int dateAt, int amountAt, int line)
    {
        static const QRegularExpression amount(QStringLiteral("^-?\\d+\\.\\d\\d$"));
        static const QRegularExpression date(QStringLiteral("^\\d{1,2}/\\d{1,2}/\\d{4}$"));
        if (!amount.match(fields.at(amountAt)).hasMatch())
            return fail(QStringLiteral("amount '%1'").arg(fields.at(amountAt)), line);
        if (!date.match(fields.at(dateAt)).hasMatch()
            || !QDate::fromString(fields.at(dateAt), QStringLiteral("M/d/yyyy")).isValid())
            return fail(QStringLiteral("date '%1'").arg(fields.at(dateAt)), line);
        for (const QString& field : fields)
            if (field.contains(QLatin1Char('"')))
                return fail(QStringLiteral("a double quote"), line);
        return true;
    }

    bool closeTransaction(IifTransaction& open, int line)
    {
        if (open.trns.isEmpty() || open.splits.isEmpty())
            return fail(QStringLiteral("ENDTRNS without TRNS and SPL"), line);
        qint64 sum = cents(open.trns.at(5));
        for (const QStringList& split : open.splits)
            sum += cents(split.at(4));
        if (sum != 0)
            return fail(QStringLiteral("transaction does not balance: %1 cents").arg(sum), line);
        transactions_ << open;
        open = {};
        return true;
    }

    bool parseLine(const QStringList& fields, IifTransaction& open, int line)
    {
        const QString& word = fields.first();
        if (word == QLatin1String("TRNS")) {
            if (!open.trns.isEmpty())
                return fail(QStringLiteral("TRNS inside a transaction"), line);
            if (fields.size() != 7)
                return fail(QStringLiteral("TRNS with %1 fields").arg(fields.size()), line);
            open.trns = fields;
            return checkFields(fields, 1, 5, line);
        }
        if (word == QLatin1String("SPL")) {
            if (open.trns.isEmpty())
                return fail(QStringLiteral("SPL outside a transaction"), line);
            if (fields.size() != 6)
                return fail(QStringLiteral("SPL with %1 fields").arg(fields.size()), line);
            open.splits << fields;
            return checkFields(fields, 1, 4, line);
        }
        if (word == QLatin1String("ENDTRNS") && fields.size() == 1)
            return closeTransaction(open, line);
        return fail(QStringLiteral("unknown line '%1'").arg(fields.join(QLatin1Char('|'))), line);
    }

    void parse(const QByteArray& bytes)
    {
        if (!bytes.endsWith("\r\n")) {
            fail(QStringLiteral("the file does not end in CR LF"), 0);
            return;
        }
        const QList<QByteArray> lines = bytes.chopped(2).split('\n');
        static const QStringList headers{QStringLiteral("!TRNS\tDate\tACCNT\tName\tClass\tAMOUNT\tMemo"),
                                         QStringLiteral("!SPL\tDATE\tACCNT\tNAME\tAMOUNT\tMEMO"),
                                         QStringLiteral("!ENDTRNS")};
        IifTransaction open;
        for (int i = 0; i < lines.size(); ++i) {
            QByteArray raw = lines.at(i);
            if (i + 1 < lines.size() && !raw.endsWith('\r')) {
                fail(QStringLiteral("a line ending in LF alone"), i + 1);
                return;
            }
            if (raw.endsWith('\r'))
                raw.chop(1);
            if (raw.contains('\r')) {
                fail(QStringLiteral("a CR inside a line"), i + 1);
                return;
            }
            const QString text = fromWindows1252(raw);
            if (i < headers.size()) {
                if (text != headers.at(i)) {
                    fail(QStringLiteral("header '%1'").arg(text), i + 1);
                    return;
                }
                continue;
            }
            if (!parseLine(text.split(QLatin1Char('\t')), open, i + 1))
                return;
        }
        if (lines.size() < headers.size())
            fail(QStringLiteral("missing headers"), lines.size());
        else if (!open.trns.isEmpty())
            fail(QStringLiteral("a transaction without ENDTRNS"), lines.size());
    }

    QList<IifTransaction> transactions_;
    QString error_;
};

// Runs a reader program's script (given after `scriptFlag`) over the file;
// the script prints what it read as a JSON list of lists of texts. A
// failure is one record holding the reader's error text, starting with "!".
inline QList<QStringList> readWith(const QString& program, const QString& scriptFlag, const QString& script,
                                   const QString& path)
{
    QProcess process;
    process.start(program, {scriptFlag, script, path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0)
        return {{QString::fromLocal8Bit("!" + process.readAllStandardError())}};
    QList<QStringList> records;
    for (const QJsonValue& record : QJsonDocument::fromJson(process.readAllStandardOutput()).array()) {
        QStringList values;
        for (const QJsonValue& value : record.toArray())
            values << value.toString();
        records << values;
    }
    return records;
}

// Every record of a QIF file as Finance::QIF reads it: header, date,
// transaction, status, memo and payee ("<none>" when the record has none).
// The file's bytes are read as Windows-1252, as the export writes them.
inline QList<QStringList> readQif(const QString& path)
{
    static const QString script = QStringLiteral(
        "use Finance::QIF; use JSON::PP; use Encode;"
        "my $qif = Finance::QIF->new(file => $ARGV[0], autodetect => 1); my @records;"
        "while (my $r = $qif->next) { push @records, [map { defined $r->{$_} ? decode('cp1252', $r->{$_}) : '<none>' }"
        " qw(header date transaction status memo payee)]; }"
        "print JSON::PP->new->utf8->encode(\\@records);");
    return readWith(QStringLiteral("perl"), QStringLiteral("-e"), script, path);
}

// Every row of a CSV file as Python's csv module reads it.
inline QList<QStringList> readCsv(const QString& path)
{
    static const QString script = QStringLiteral(
        "import csv, json, sys\n"
        "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
        "    print(json.dumps(list(csv.reader(f))))\n");
    return readWith(QStringLiteral("python3"), QStringLiteral("-c"), script, path);
}

} // namespace exportreaders
