/*
 * Tests the four export writers apart from any window, by running exporting::write into a buffer
 * or a temporary file and reading the result back. Rows come from the exportfixture builders, and
 * contextFor gives each kind its context, whose facility text a test may change. The IIF checks
 * compare the shape of each transaction, its exact lines and its character handling. The QIF, CSV
 * and text checks compare the records read back and how locale affects each format. Further tests
 * check that a failing device stops the row supply early, and how plainAmount rounds and formats.
 */
#include "DeskLocale.h"
#include "ExportReaders.h"
#include "ExportRowsFixture.h"
#include "TestMain.h"

#include "export/ExportFormat.h"

#include <QBuffer>
#include <QLocale>
#include <QTemporaryDir>
#include <QtTest>

using namespace exportfixture;
using exporting::Format;
using exporting::Kind;

namespace {

// Writes the rows into an in-memory buffer and returns whatever reached it; a write error is only
// logged, so a test sees the partial bytes and fails on its own comparison.
QByteArray written(Format format, const Rows& rows, const exporting::Context& context)
{
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    const QString error = exporting::write(format, buffer, rows, context);
    if (!error.isEmpty())
        qWarning("writing failed: %s", qPrintable(error));
    return buffer.data();
}

// The same, using the standard context for the kind.
QByteArray written(Format format, Kind kind, const Rows& rows)
{
    return written(format, rows, contextFor(kind));
}

// The file on disk, for the readers that are programs of their own.
QString writtenFile(const QTemporaryDir& folder, Format format, const Rows& rows, const exporting::Context& context)
{
    // Every call in one folder writes the same "export" file and overwrites it; if the file cannot
    // be opened, the path is returned anyway and the reader fails on it.
    const QString path = folder.filePath(QStringLiteral("export"));
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(written(format, rows, context));
    return path;
}

// A transaction's class, the amount on its bank line and the amounts of
// its splits: "Class | 80.00 | 20.00 -100.00".
QString shapeOf(const exportreaders::IifTransaction& t)
{
    // Split field 4 is the amount; on the TRNS line, field 4 is the class and field 5 the bank
    // amount.
    QStringList splits;
    for (const QStringList& split : t.splits)
        splits << split.at(4);
    return t.trns.at(4) + QStringLiteral(" | ") + t.trns.at(5) + QStringLiteral(" | ") + splits.join(QLatin1Char(' '));
}

} // namespace

class ExportWritersTest : public QObject {
    Q_OBJECT

private slots:
    // Each test starts from the desk's locale, so a locale set by an earlier test does not carry
    // over.
    void init() { QLocale::setDefault(DeskLocale::ofThisDesk()); }

    void iifBalancesEveryKind_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("shapes");
        QTest::newRow("invoice payment") << Kind::MainIncome << Rows{payment()}
                                         << QStringList{"Account Payment Recieved | 50.00 | -50.00"};
        QTest::newRow("horse sale") << Kind::HorseSale << Rows{sale()}
                                    << QStringList{"Horse Sale Payment Recieved | 1200.00 | -1200.00"};
        QTest::newRow("other income") << Kind::OtherIncome << Rows{lessonsWithoutPayer()}
                                      << QStringList{"Payment Recieved Lessons | 40.00 | -40.00"};
        QTest::newRow("stud, booking fee paid only") << Kind::Stud << Rows{studBookingFeePaid()}
                                                     << QStringList{"Booking Fee | 250.00 | -250.00"};
        // Setting studFeeDate marks the stud fee as paid, which adds a second transaction for it.
        Row bothPaid = studBookingFeePaid();
        bothPaid.studFeeDate = QDate(2026, 6, 1);
        QTest::newRow("stud, both fees paid") << Kind::Stud << Rows{bothPaid}
                                              << QStringList{"Booking Fee | 250.00 | -250.00",
                                                             "Stud Fee | 800.00 | -800.00"};
        QTest::newRow("monthly expense") << Kind::Expenses << Rows{hay()}
                                         << QStringList{"Payment MadeHay | -300.00 | 300.00"};
        QTest::newRow("misc expense") << Kind::MiscExpenses << Rows{fence()}
                                      << QStringList{"Payment Made Feed Store | -75.50 | 75.50"};
        // Show with 100.00 winnings and a 20.00 entry fee: the bank line is 100.00 - 20.00 =
        // 80.00, and the splits, 20.00 and -100.00, add up to -80.00, which balances the bank
        // line.
        QTest::newRow("show") << Kind::Shows << Rows{show(10000, 2000)}
                              << QStringList{"Horse Show Star | 80.00 | 20.00 -100.00"};
        QTest::newRow("show without entry fee") << Kind::Shows << Rows{show(10000, 0)}
                                                << QStringList{"Horse Show Star | 100.00 | 0.00 -100.00"};
        // A stored fee of -20.00 is taken as a 20.00 payment to the farm: the bank line is 0 -
        // (-20.00) = 20.00, and the fee split is -20.00.
        QTest::newRow("show with a negative stored fee") << Kind::Shows << Rows{show(0, -2000)}
                                                         << QStringList{"Horse Show Star | 20.00 | -20.00 0.00"};
        // 500.00 winnings less 50.00 entry and 25.50 purse gives 424.50 on the bank line.
        QTest::newRow("race") << Kind::Racing << Rows{race(50000, 5000, 2550)}
                              << QStringList{"Horse Race Star | 424.50 | 50.00 25.50 -500.00"};
        // Two rows give two transactions; with a single unit of fees, 1.00 - 0.01 - 0.01 = 0.98,
        // and with no winnings the bank line goes negative, -40.00.
        QTest::newRow("two races") << Kind::Racing << Rows{race(0, 4000, 0), race(100, 1, 1)}
                                   << QStringList{"Horse Race Star | -40.00 | 40.00 0.00 0.00",
                                                  "Horse Race Star | 0.98 | 0.01 0.01 -1.00"};
    }
    void iifBalancesEveryKind()
    {
        QFETCH(Kind, kind);
        QFETCH(Rows, rows);
        QFETCH(QStringList, shapes);
        const exportreaders::IifReader file(written(Format::QuickBooks, kind, rows));
        QVERIFY2(file.ok(), qPrintable(file.error()));
        QStringList read;
        for (const auto& transaction : file.transactions())
            read << shapeOf(transaction);
        QCOMPARE(read, shapes);
    }

    void iifLinesAreWrittenLetterForLetter_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QByteArray>("lines");
        // Every IIF file starts with these three header lines, tab-separated and ending in CRLF.
        const QByteArray headers = "!TRNS\tDate\tACCNT\tName\tClass\tAMOUNT\tMemo\r\n"
                                   "!SPL\tDATE\tACCNT\tNAME\tAMOUNT\tMEMO\r\n"
                                   "!ENDTRNS\r\n";
        QTest::newRow("invoice payment")
            << Kind::MainIncome << Rows{payment()}
            << headers + "TRNS\t3/1/2026\tChecking\tSmith\tAccount Payment Recieved\t50.00\tNorth Barn\r\n"
                         "SPL\t3/1/2026\tSales\tSmith\t-50.00\tAmount Due -120.00\r\n"
                         "ENDTRNS\r\n";
        QTest::newRow("race")
            << Kind::Racing << Rows{race(50000, 5000, 2550)}
            << headers + "TRNS\t4/12/2026\tChecking\tSmith\tHorse Race Star\t424.50\tRace: Belmont\r\n"
                         "SPL\t4/12/2026\tFarm Expenses\tSmith\t50.00\tEntry Fee\r\n"
                         "SPL\t4/12/2026\tFarm Expenses\tSmith\t25.50\tJock Purse\r\n"
                         "SPL\t4/12/2026\tSales\tSmith\t-500.00\tWinnings\r\n"
                         "ENDTRNS\r\n";
        // No rows still gives a file with the headers only.
        QTest::newRow("nothing to write") << Kind::MainIncome << Rows{} << headers;
    }
    void iifLinesAreWrittenLetterForLetter()
    {
        QFETCH(Kind, kind);
        QFETCH(Rows, rows);
        QFETCH(QByteArray, lines);
        QCOMPARE(written(Format::QuickBooks, kind, rows), lines);
    }

    // A tab would open a field, a double quote confuses importers, and the
    // accounting programs read Windows-1252: a letter it has is written in
    // it, one it lacks as "?".
    void iifKeepsEveryValueInItsField()
    {
        Row row = payment();
        // The name holds quotes, a tab, a CRLF and two characters that Windows-1252 lacks, a
        // letter and an emoji written as one code point, so it tests each replacement at once.
        row.party = QStringLiteral("Ren\u00e9e \"Ree\"\tSmith\r\nJr \u0141\U0001F40E");
        exporting::Context context = contextFor(Kind::MainIncome);
        context.facility = QStringLiteral("\u20ac5 M\u00fcller\u2019s Barn");
        const QByteArray bytes = written(Format::QuickBooks, {row}, context);
        const exportreaders::IifReader file(bytes);
        QVERIFY2(file.ok(), qPrintable(file.error()));
        QCOMPARE(file.transactions().size(), 1);
        const QStringList trns = file.transactions().first().trns;
        // Quotes become single quotes, the tab and each of CR and LF become a space, hence the two
        // spaces before "Jr", and each missing character becomes one "?".
        QCOMPARE(trns.at(3), QStringLiteral("Ren\u00e9e 'Ree' Smith  Jr ??"));
        QCOMPARE(trns.at(6), QStringLiteral("\u20ac5 M\u00fcller\u2019s Barn"));
        // The byte checks confirm the text went out as single code-page bytes, and that each field
        // ends at a tab or at the line end.
        QVERIFY(bytes.contains("Ren\xe9" "e 'Ree' Smith  Jr ??\t"));
        QVERIFY(bytes.contains("\t\x80" "5 M\xfc" "ller\x92" "s Barn\r\n"));

        // A file of Latin-1 letters alone takes them at their own numbers.
        row.party = QStringLiteral("Ren\u00e9e M\u00fcller \u00bd");
        context.facility = QStringLiteral("Barn \u00a7 2");
        const QByteArray latin = written(Format::QuickBooks, {row}, context);
        QVERIFY(latin.contains("\tRen\xe9" "e M\xfc" "ller \xbd\t"));
        QVERIFY(latin.contains("\tBarn \xa7 2\r\n"));

        // So do the row's and the window's texts that a memo is made of.
        Row bill = hay();
        // The subject and the facility go into the memo, so their quotes, tab and newline are
        // replaced as well.
        bill.subject = QStringLiteral("Hay \"Timothy\"\tbales");
        exporting::Context expenses = contextFor(Kind::Expenses);
        expenses.facility = QStringLiteral("North\nBarn");
        const exportreaders::IifReader billFile(written(Format::QuickBooks, {bill}, expenses));
        QVERIFY2(billFile.ok(), qPrintable(billFile.error()));
        QCOMPARE(billFile.transactions().size(), 1);
        QCOMPARE(billFile.transactions().first().trns.at(6), QStringLiteral("Expense Hay 'Timothy' bales North Barn"));
    }

    void qifReadsBackWithFinanceQif_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QStringList>("records");   // date | amount | memo | payee
        QTest::newRow("invoice payment") << Kind::MainIncome << Rows{payment()}
                                         << QStringList{"3/1/2026|50.00|Invoice Payment|Smith"};
        QTest::newRow("horse sale") << Kind::HorseSale << Rows{sale()}
                                    << QStringList{"3/2/2026|1200.00|Horse Sale|Jones"};
        QTest::newRow("other income without payer") << Kind::OtherIncome << Rows{lessonsWithoutPayer()}
                                                    << QStringList{"3/1/2026|40.00|Lessons|"};
        QTest::newRow("stud, booking fee paid only") << Kind::Stud << Rows{studBookingFeePaid()}
                                                     << QStringList{"4/1/2026|250.00|Booking Fee|Ann"};
        QTest::newRow("monthly expense") << Kind::Expenses << Rows{hay()} << QStringList{"2/15/2026|-300.00|Hay|"};
        QTest::newRow("misc expense") << Kind::MiscExpenses << Rows{fence()}
                                      << QStringList{"2/20/2026|-75.50|Fence|"};
        // A negative stored fee is written as a positive 20.00 record, and the winnings follow as
        // a second record.
        QTest::newRow("show with a negative stored fee")
            << Kind::Shows << Rows{show(10000, -2000)}
            << QStringList{"5/3/2026|20.00|Horse Show 5/3/2026|Smith", "5/3/2026|100.00|Horse Show Winnings5/3/2026|Smith"};
        // With no purse, the race still writes a 0.00 purse record, so there are always three
        // records.
        QTest::newRow("race without purse")
            << Kind::Racing << Rows{race(50000, 5000, 0)}
            << QStringList{"4/12/2026|-50.00|Entry Fee: 4/12/2026|Smith", "4/12/2026|0.00|Jocky Purse: 4/12/2026|Smith",
                           "4/12/2026|500.00|Winnings: 4/12/2026|Smith"};
    }
    void qifReadsBackWithFinanceQif()
    {
        QFETCH(Kind, kind);
        QFETCH(Rows, rows);
        QFETCH(QStringList, records);
        QTemporaryDir folder;
        const QList<QStringList> read =
            exportreaders::readQif(writtenFile(folder, Format::Quicken, rows, contextFor(kind)));
        QStringList got;
        for (const QStringList& record : read) {
            // Each QIF record reads back as six fields: type, date, amount, the "X" mark, memo and
            // payee.
            QCOMPARE(record.size(), 6);
            QCOMPARE(record.at(0), QStringLiteral("Type:Cash"));
            QCOMPARE(record.at(3), QStringLiteral("X"));
            got << QStringList{record.at(1), record.at(2), record.at(4), record.at(5)}.join(QLatin1Char('|'));
        }
        QCOMPARE(got, records);
    }

    void qifKeepsANameOnItsLine()
    {
        Row row = payment();
        row.party = QStringLiteral("\u20ac5 M\u00fcller\u2019s, \"Ree\"\nSmith \u0141");
        QTemporaryDir folder;
        const QList<QStringList> read =
            exportreaders::readQif(writtenFile(folder, Format::Quicken, {row, payment()}, contextFor(Kind::MainIncome)));
        // Two records must come back, so the newline in the first name cannot start a new line
        // that is read as a record.
        QCOMPARE(read.size(), 2);
        QCOMPARE(read.first().at(5), QStringLiteral("\u20ac5 M\u00fcller\u2019s, \"Ree\" Smith ?"));
        QCOMPARE(read.last().at(5), QStringLiteral("Smith"));
    }

    // The accounting programs read dates month/day/year and amounts with a
    // point whatever language the computer speaks: the file is the same.
    void accountingFilesAreTheSameInEveryLocale_data()
    {
        QTest::addColumn<Format>("format");
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QByteArrayList>("holds");
        Row payment = exportfixture::payment();
        // A December 15 date tells month/day from day/month, and a due amount above a thousand
        // checks that the amount has no grouping.
        payment.date = QDate(2026, 12, 15);
        payment.due = money(123450);
        QTest::newRow("iif: invoice payment") << Format::QuickBooks << Kind::MainIncome << Rows{payment}
                                              << QByteArrayList{"TRNS\t12/15/2026\t", "Amount Due -1234.50\r\n"};
        QTest::newRow("iif: horse sale") << Format::QuickBooks << Kind::HorseSale << Rows{sale()}
                                         << QByteArrayList{"SPL\t3/2/2026\t", "\t-1200.00\t"};
        Row december = race(123456, 5000, 2550);
        december.date = QDate(2026, 12, 15);
        // 123456 hundredths are written as 1234.56, with a point and no grouping, under either
        // locale.
        QTest::newRow("qif: race") << Format::Quicken << Kind::Racing << Rows{december}
                                   << QByteArrayList{"D12/15/2026\r\n", "MEntry Fee: 12/15/2026\r\n", "T1234.56\r\n"};
        QTest::newRow("qif: horse sale") << Format::Quicken << Kind::HorseSale << Rows{sale()}
                                         << QByteArrayList{"D3/2/2026\r\n", "T1200.00\r\n"};
    }
    void accountingFilesAreTheSameInEveryLocale()
    {
        QFETCH(Format, format);
        QFETCH(Kind, kind);
        QFETCH(Rows, rows);
        QFETCH(QByteArrayList, holds);
        QByteArray us, german;
        {
            // Each DeskLocale lives only for its block, so the two writes run under different
            // locales.
            const DeskLocale desk(DeskLocale::us());
            us = written(format, kind, rows);
        }
        {
            const DeskLocale desk(DeskLocale::german());
            german = written(format, kind, rows);
        }
        // Equal bytes show that the locale changes nothing in the QIF and IIF files.
        QCOMPARE(german, us);
        for (const QByteArray& part : holds)
            QVERIFY2(us.contains(part), part.constData());
    }

    // The lists are for people and spreadsheets of the computer's language:
    // its dates, in Latin digits without the marks some desks write around
    // them, as importers read dates; the comma-separated file keeps plain
    // amounts, the text file the desk's money form in Latin digits.
    void listsFollowTheLocale_data()
    {
        QTest::addColumn<QLocale>("desk");
        QTest::addColumn<QString>("date");
        QTest::addColumn<QByteArray>("amount"); // in the text file
        // The German date puts the day first with leading zeros; the expected amount bytes are
        // checked as given.
        QTest::newRow("de_DE") << DeskLocale::german() << "02.03.2026" << QByteArray("1.200,00\xc2\xa0\xe2\x82\xac");
        QTest::newRow("ar_EG") << QLocale(QLocale::Arabic, QLocale::Egypt) << "2/3/2026"
                               << QByteArray("1\xd9\xac"
                                             "200\xd9\xab"
                                             "00\xc2\xa0\xd8\xac.\xd9\x85.");
    }
    void listsFollowTheLocale()
    {
        QFETCH(QLocale, desk);
        QFETCH(QString, date);
        QFETCH(QByteArray, amount);
        const DeskLocale onDesk(desk);
        QTemporaryDir folder;
        const QList<QStringList> csv =
            exportreaders::readCsv(writtenFile(folder, Format::Csv, {sale()}, contextFor(Kind::HorseSale)));
        const QByteArray text = written(Format::Text, Kind::HorseSale, {sale()});
        // The CSV keeps the plain 1200.00 amount but takes the desk's date form.
        QCOMPARE(csv, (QList<QStringList>{{date, "Jones", "1200.00", "Horse Sale"}}));
        // The text line uses the same date, followed by the desk's money form.
        QCOMPARE(text, date.toUtf8() + ", Jones, " + amount + ", Horse Sale\r\n");
    }

    void csvReadsBackWithPythonsCsv_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QList<QStringList>>("lines");
        QTest::newRow("invoice payment") << Kind::MainIncome << Rows{payment()}
                                         << QList<QStringList>{{"3/1/2026", "Smith", "50.00", "Invoice Payment"}};
        QTest::newRow("sale above a thousand") << Kind::HorseSale << Rows{sale()}
                                               << QList<QStringList>{{"3/2/2026", "Jones", "1200.00", "Horse Sale"}};
        QTest::newRow("other income without payer") << Kind::OtherIncome << Rows{lessonsWithoutPayer()}
                                                    << QList<QStringList>{{"3/1/2026", "", "40.00", "Lessons"}};
        QTest::newRow("stud, booking fee paid only")
            << Kind::Stud << Rows{studBookingFeePaid()} << QList<QStringList>{{"4/1/2026", "Ann", "250.00", "Booking Fee"}};
        QTest::newRow("monthly expense") << Kind::Expenses << Rows{hay()}
                                         << QList<QStringList>{{"2/15/2026", "Hay", "-300.00"}};
        QTest::newRow("show with a negative stored fee")
            << Kind::Shows << Rows{show(10000, -2000)}
            << QList<QStringList>{{"5/3/2026", "Smith", "20.00", "Entry Fee"}, {"5/3/2026", "Smith", "100.00", "Winnings"}};
        QTest::newRow("race without purse")
            << Kind::Racing << Rows{race(50000, 5000, 0)}
            << QList<QStringList>{{"4/12/2026", "Smith", "-50.00", "Entry Fee"},
                                  {"4/12/2026", "Smith", "0.00", "Jocky Purse"},
                                  {"4/12/2026", "Smith", "500.00", "Winnings"}};
        // The name needs quoting because of its comma and quotes; the subject starts with "=", as
        // a spreadsheet formula would.
        Row awkward = lessonsWithoutPayer();
        awkward.party = QStringLiteral("Ren\u00e9e, \"Ree\"\nSmith ");
        awkward.subject = QStringLiteral("=SUM(A1)");
        // The newline becomes a space and the trailing space stays; the formula text gets a
        // leading apostrophe.
        QTest::newRow("a name to quote, a formula")
            << Kind::OtherIncome << Rows{awkward}
            << QList<QStringList>{{"3/1/2026", "Ren\u00e9e, \"Ree\" Smith ", "40.00", "'=SUM(A1)"}};
        Row signs = fence();
        signs.subject = QStringLiteral("-Fence +Gate @Barn");
        // A text starting with "-" is prefixed with an apostrophe too; expense rows have three
        // fields, with no description column.
        QTest::newRow("a text that starts like a number") << Kind::MiscExpenses << Rows{signs}
                                                          << QList<QStringList>{{"2/20/2026", "'-Fence +Gate @Barn", "-75.50"}};
    }
    void csvReadsBackWithPythonsCsv()
    {
        QFETCH(Kind, kind);
        QFETCH(Rows, rows);
        QFETCH(QList<QStringList>, lines);
        QTemporaryDir folder;
        QCOMPARE(exportreaders::readCsv(writtenFile(folder, Format::Csv, rows, contextFor(kind))), desk::shown(lines));
    }

    void textFileLinesAreForPeople_data()
    {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<Rows>("rows");
        QTest::addColumn<QByteArray>("lines");
        QTest::newRow("invoice payment") << Kind::MainIncome << Rows{payment()}
                                         << QByteArray("3/1/2026, Smith, $50.00, Invoice Payment\r\n");
        // Amounts paid out show the minus sign before the currency sign.
        QTest::newRow("monthly expense") << Kind::Expenses << Rows{hay()} << QByteArray("2/15/2026, Hay, -$300.00\r\n");
        QTest::newRow("race") << Kind::Racing << Rows{race(50000, 5000, 2550)}
                              << QByteArray("4/12/2026, Smith, -$50.00, Entry Fee\r\n"
                                            "4/12/2026, Smith, -$25.50, Jocky Purse\r\n"
                                            "4/12/2026, Smith, $500.00, Winnings\r\n");
        QTest::newRow("sale above a thousand") << Kind::HorseSale << Rows{sale()}
                                               << QByteArray("3/2/2026, Jones, $1,200.00, Horse Sale\r\n");
        // The -20.00 stored fee shows as a positive 20.00 Entry Fee line, and the zero winnings
        // still get their line.
        QTest::newRow("a negative stored entry fee")
            << Kind::Shows << Rows{show(0, -2000)}
            << QByteArray("5/3/2026, Smith, $20.00, Entry Fee\r\n5/3/2026, Smith, $0.00, Winnings\r\n");
        // 5001 hundredths give 50.01; the rows around it must each show their own 50.00.
        Row centMore = payment();
        centMore.amount = money(5001);
        QTest::newRow("amounts a cent apart, one again")
            << Kind::MainIncome << Rows{payment(), centMore, payment()}
            << QByteArray("3/1/2026, Smith, $50.00, Invoice Payment\r\n3/1/2026, Smith, $50.01, Invoice Payment\r\n"
                          "3/1/2026, Smith, $50.00, Invoice Payment\r\n");
        Row accented = lessonsWithoutPayer();
        accented.party = QStringLiteral("Ren\u00e9e\tSmith");
        // A missing payer leaves an empty field between the commas; the tab in the accented name
        // becomes a space.
        QTest::newRow("no payer, then an accented name")
            << Kind::OtherIncome << Rows{lessonsWithoutPayer(), accented}
            << QByteArray("3/1/2026, , $40.00, Lessons\r\n3/1/2026, Ren\xc3\xa9" "e Smith, $40.00, Lessons\r\n");
    }
    void textFileLinesAreForPeople()
    {
        QFETCH(Kind, kind);
        QFETCH(Rows, rows);
        QFETCH(QByteArray, lines);
        QCOMPARE(written(Format::Text, kind, rows), desk::shown(lines));
    }

    // The rows come as the file takes them; a file that takes no more
    // stops the reading with the first block of lines it refuses, long
    // before the rows run out, and says why.
    void aFileThatFailsStopsTheReading_data()
    {
        QTest::addColumn<Format>("format");
        QTest::newRow("iif") << Format::QuickBooks;
        QTest::newRow("qif") << Format::Quicken;
        QTest::newRow("csv") << Format::Csv;
        QTest::newRow("text") << Format::Text;
    }
    void aFileThatFailsStopsTheReading()
    {
        QFETCH(Format, format);
        // A QBuffer opened read-only refuses every write, so the writer fails on its first block.
        QBuffer readOnly;
        readOnly.open(QIODevice::ReadOnly);
        constexpr int Supply = 100000;
        int handedOut = 0;
        // The rows are pulled through a callback; handedOut counts how many the writer asked for
        // before it stopped.
        const exporting::Rows rows = [&handedOut](const exporting::RowTaker& take) {
            while (handedOut < Supply) {
                ++handedOut;
                // take returns false once the writer gives up, which ends the supply.
                if (!take(payment()))
                    return;
            }
        };
        QVERIFY(!exporting::write(format, readOnly, rows, contextFor(Kind::MainIncome)).isEmpty());
        // The writer must stop well within the first tenth of the 100000 rows, not consume the
        // whole supply.
        QVERIFY2(handedOut < Supply / 10, qPrintable(QString::number(handedOut)));
    }

    void amountsArePlainNumbers_data()
    {
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("text");
        // Currency units are ten-thousandths: -3000000 units are -300.00.
        QTest::newRow("paid out") << qint64(-3000000) << "-300.00";
        // 125 units are 0.0125, which rounds down to 0.01.
        QTest::newRow("a cent and a quarter") << qint64(125) << "0.01";
        // -50 units are -0.005, a tie that rounds to the even 0.00, with no minus sign.
        QTest::newRow("half a cent, rounded to even") << qint64(-50) << "0.00";
        // 12345678900 units are 1234567.89, with no group separators.
        QTest::newRow("no grouping") << qint64(12345678900) << "1234567.89";
    }
    void amountsArePlainNumbers()
    {
        QFETCH(qint64, units);
        QFETCH(QString, text);
        QCOMPARE(exporting::plainAmount(Currency::fromUnits(units)), text);
    }
};

BRINDLEWICK_TEST_CLASS(ExportWritersTest)
#include "tst_export_writers.moc"
