#include "DeskLocale.h"
#include "ExportFarm.h"
#include "ExportReaders.h"
#include "FileBytes.h"
#include "FileSizeLimit.h"
#include "TestMain.h"

#include <QtTest>

using exportfarm::ExportFarm;
using exportreaders::fileBytes;

namespace {

const QByteArray OldBooks = "last year's books\r\n";

// A year of hay bills at the default location: a file of tens of kilobytes,
// which reaches the disk in several buffered parts.
void addYearOfHay(ExportFarm& f)
{
    db::Transaction rows;
    for (int i = 0; i < 1000; ++i)
        f.addExpense(f.home, QDate(2026, 1, 1).addDays(i % 365).toString(Qt::ISODate),
                     QStringLiteral("Hay delivery %1").arg(i), 100 + i);
    rows.commit();
}

} // namespace

class ExportFilesTest : public QObject {
    Q_OBJECT

private slots:
    // The save dialog asks before it replaces a file: No goes back to it,
    // and the file chosen then is written; Yes replaces the old one.
    void anExistingFileIsReplacedOnlyWhenTheUserSaysSo()
    {
        ExportFarm f;
        f.addExpense(f.home, QStringLiteral("2026-03-01"), QStringLiteral("Hay"), 300);
        const QString kept = f.path(QStringLiteral("keep.txt"));
        writeBytes(kept, OldBooks);
        f.openForExpenses();
        f.choose(QStringLiteral("optExport(3)"));
        f.farm.dialogs.queueFile(kept);
        f.farm.dialogs.queueAnswer(dialogs::Answer::No);
        f.farm.dialogs.queueFile(f.path(QStringLiteral("hay.txt")));
        f.press("cmdSave");
        const ScriptedDialogs::Shown* question = f.farm.dialogs.lastMessage();
        QVERIFY(question);
        QCOMPARE(question->text, ScriptedDialogs::replaceQuestion(kept));
        QCOMPARE(question->buttons, dialogs::Buttons::YesNo);
        QCOMPARE(bytesOf(kept), OldBooks);
        QCOMPARE(fileBytes(f.path(QStringLiteral("hay.txt"))), desk::shown(QByteArray("3/1/2026, Hay, -$300.00\r\n")));
        QVERIFY(f.farm.dialogs.allAnswersUsed());

        f.openForExpenses();
        f.choose(QStringLiteral("optExport(3)"));
        f.farm.dialogs.queueFile(kept);
        f.farm.dialogs.queueAnswer(dialogs::Answer::Yes);
        f.press("cmdSave");
        QCOMPARE(fileBytes(kept), desk::shown(QByteArray("3/1/2026, Hay, -$300.00\r\n")));
        QVERIFY(!f.exportOpen());
    }

    // The disk fills up as the export is written: the old file stays byte
    // for byte, no part of the new one is left, the user is told what
    // failed and where, and the window closes as after any export.
    void aFileThatCannotBeWrittenWholeKeepsTheOldOne_data()
    {
        QTest::addColumn<QString>("format");
        QTest::addColumn<QString>("file");
        QTest::newRow("IIF") << "optExport(0)" << "books.iif";
        QTest::newRow("QIF") << "optExport(1)" << "books.qif";
        QTest::newRow("CSV") << "optExport(2)" << "books.csv";
        QTest::newRow("text") << "optExport(3)" << "books.txt";
    }
    void aFileThatCannotBeWrittenWholeKeepsTheOldOne()
    {
        QFETCH(QString, format);
        QFETCH(QString, file);
        ExportFarm f;
        addYearOfHay(f);
        const auto exportTo = [&f, &format](const QString& path, bool replacing) {
            f.openForExpenses();
            f.choose(format);
            f.farm.dialogs.queueFile(path);
            if (replacing)
                f.farm.dialogs.queueAnswer(dialogs::Answer::Yes);
            f.press("cmdSave");
        };
        exportTo(f.path(QStringLiteral("whole")), false);
        const qint64 size = QFileInfo(f.path(QStringLiteral("whole"))).size();
        QVERIFY(size > 20000);
        const QString path = f.path(file);
        writeBytes(path, OldBooks);
        f.farm.dialogs.forgetShown();
        {
            // Room for all but the last lines, which reach the disk last.
            const FileSizeLimit full{rlim_t(size - 3328)};
            QVERIFY(full.ok());
            exportTo(path, true);
        }
        const ScriptedDialogs::Shown* told = f.farm.dialogs.lastMessage();
        QVERIFY(told);
        QCOMPARE(told->text, QStringLiteral("The file %1 could not be written: %2").arg(path, fileTooLargeText()));
        QCOMPARE(told->icon, dialogs::Icon::Critical);
        QCOMPARE(bytesOf(path), OldBooks);
        QCOMPARE(QDir(f.folder.path()).entryList(QDir::Files | QDir::Hidden), (QStringList{file, "whole"}));
        QVERIFY(!f.exportOpen());
        QVERIFY(f.farm.find(QStringLiteral("frmExpenses"))->isEnabled());
    }

    // Bookings whose fees were never paid give the file nothing: the
    // export says so and asks for no file.
    void unpaidStudFeesAreNothingToExport_data()
    {
        QTest::addColumn<QString>("format");
        QTest::newRow("IIF") << "optExport(0)";
        QTest::newRow("QIF") << "optExport(1)";
        QTest::newRow("CSV") << "optExport(2)";
        QTest::newRow("text") << "optExport(3)";
    }
    void unpaidStudFeesAreNothingToExport()
    {
        QFETCH(QString, format);
        ExportFarm f;
        for (const char* mare : {"Belle", "Dora"})
            sql::insert(QStringLiteral("tblStudBooking"),
                        {{QStringLiteral("HorseID"), f.star}, {QStringLiteral("Mare"), QString::fromLatin1(mare)},
                         {QStringLiteral("Owner"), QStringLiteral("Bob")}, {QStringLiteral("BreedDate"), QStringLiteral("2026-05-01")},
                         {QStringLiteral("BookingFee"), 250}, {QStringLiteral("StudFee"), 800}});
        f.farm.state.CurOwnerName = QStringLiteral("Ann");
        f.farm.state.CurHorseName = QStringLiteral("Star");
        Form* breeding = f.farm.open(WindowKey::Breeding);
        const auto openExport = [&] {
            QTest::mouseClick(control<QPushButton>(breeding, QStringLiteral("cmdExport")), Qt::LeftButton);
            f.exportWindow = f.farm.find(QStringLiteral("frmExportSettings"));
        };
        openExport();
        f.choose(format);
        f.press("cmdSave");
        QCOMPARE(f.farm.dialogs.shown().size(), 1);
        QCOMPARE(f.farm.dialogs.lastMessage()->text, QStringLiteral("No Records To Export!"));
        QCOMPARE(f.farm.dialogs.lastMessage()->title, QStringLiteral("Done"));
        QVERIFY(!f.exportOpen());

        // Once a fee is paid there is a movement to write.
        db::run(QStringLiteral("UPDATE tblStudBooking SET DateStudFeesPaid = '2026-06-01' WHERE Mare = 'Dora'"));
        f.farm.dialogs.forgetShown();
        openExport();
        f.choose(format);
        f.farm.dialogs.queueFile(f.path(QStringLiteral("stud")));
        f.press("cmdSave");
        QVERIFY(f.farm.dialogs.messageTexts().isEmpty());
        // The text file writes the desk's money, the others plain amounts.
        const bool text = format == QLatin1String("optExport(3)");
        QVERIFY(fileBytes(f.path(QStringLiteral("stud"))).contains(text ? desk::shown(QByteArray("$800.00")) : "800.00"));
    }
};

BRINDLEWICK_TEST_CLASS(ExportFilesTest)
#include "tst_export_files.moc"
