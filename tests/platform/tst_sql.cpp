/*
 * Tests the SQL helpers and the name comparison against a farm database. They cover quoting of
 * identifiers, inserts that return the new key, nested transactions that act as savepoints, values
 * bound in updates, names matched and looked up without regard to letter case, an ordering key
 * that must agree with SQLite's NOCASE collation, and emptying staging tables without losing the
 * secure_delete setting. Each test that touches the database builds its own FarmFixture. Results
 * are read back with db::scalar, so every check looks at what SQLite stored, not only at what a
 * helper returned.
 */
#include "FarmFixture.h"
#include "TestMain.h"

#include "platform/Database.h"
#include "platform/NameCompare.h"
#include "platform/Sql.h"

#include <QtTest>

class SqlTest : public QObject {
    Q_OBJECT

private slots:
    void identifiersAreQuoted_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("quoted");
        QTest::newRow("plain") << "HorseName" << "\"HorseName\"";
        QTest::newRow("blank and hash") << "Registartion #" << "\"Registartion #\"";
        QTest::newRow("digit") << "1" << "\"1\"";
        // An embedded double quote is doubled and the whole name is quoted, so the text after the
        // quote stays part of one identifier and never becomes SQL.
        QTest::newRow("quote inside") << "a\"; DROP TABLE x; --" << "\"a\"\"; DROP TABLE x; --\"";
    }
    void identifiersAreQuoted()
    {
        QFETCH(QString, name);
        QFETCH(QString, quoted);
        QCOMPARE(sql::quoteIdentifier(name), quoted);
    }

    void insertGivesTheNewKeyEvenAfterTheHighestWasDeleted()
    {
        FarmFixture farm;
        QVERIFY(farm.ok());
        const qint64 first = sql::insert(QStringLiteral("tblHorseInfo"), {{QStringLiteral("HorseName"), QStringLiteral("Amber")}});
        const qint64 second = sql::insert(QStringLiteral("tblHorseInfo"), {{QStringLiteral("HorseName"), QStringLiteral("Blaze")}});
        // Keys come out one after another, and insert returns the key of the row it just made.
        QCOMPARE(second, first + 1);
        QCOMPARE(sql::remove(QStringLiteral("tblHorseInfo"), {QStringLiteral("HorseID"), second}), 1);
        // Numbers are never reused, so the highest stored one is not the new one.
        const qint64 third = sql::insert(QStringLiteral("tblHorseInfo"), {{QStringLiteral("HorseName"), QStringLiteral("Cody")}});
        // If first were 5 and second 6, deleting 6 leaves 5 as the highest stored key; the new key
        // must still be 7. A helper that took the highest stored key plus one would give 6 and
        // fail here.
        QCOMPARE(third, second + 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT HorseName FROM tblHorseInfo WHERE HorseID = ?"), {third}).toString(),
                 QStringLiteral("Cody"));
        // An insert with no columns still makes a row, using the table's defaults, and returns a
        // positive key.
        QVERIFY(sql::insert(QStringLiteral("tblHorseOwners"), {}) > 0);
    }

    void aTransactionInsideAnotherIsASavepointOfIt()
    {
        FarmFixture farm;
        auto owners = [] { return db::scalar(QStringLiteral("SELECT COUNT(*) FROM tblHorseOwners")).toInt(); };
        const int before = owners();
        // The stored-change count is compared as a difference from this baseline, so rows the
        // fixture already wrote do not matter.
        const qint64 storedBefore = db::storedChanges();
        {
            db::Transaction outer;
            sql::insert(QStringLiteral("tblHorseOwners"), {{QStringLiteral("OwnersName"), QStringLiteral("Kept")}});
            {
                // This transaction goes out of scope without commit, so only its own insert is
                // rolled back and the outer one keeps "Kept".
                db::Transaction undone;
                sql::insert(QStringLiteral("tblHorseOwners"), {{QStringLiteral("OwnersName"), QStringLiteral("Undone")}});
            }
            {
                db::Transaction kept;
                sql::insert(QStringLiteral("tblHorseOwners"), {{QStringLiteral("OwnersName"), QStringLiteral("Kept too")}});
                kept.commit();
            }
            // Only the outer commit stores anything: "Kept" and "Kept too" give two more rows and
            // two stored changes.
            outer.commit();
        }
        QCOMPARE(owners(), before + 2);
        QCOMPARE(db::storedChanges() - storedBefore, 2);

        // A rolled back outer one undoes what its committed savepoints wrote,
        // and counts each row undone once.
        {
            db::Transaction outer;
            sql::insert(QStringLiteral("tblHorseOwners"), {{QStringLiteral("OwnersName"), QStringLiteral("Gone")}});
            {
                db::Transaction inner;
                sql::insert(QStringLiteral("tblHorseOwners"), {{QStringLiteral("OwnersName"), QStringLiteral("Gone too")}});
                inner.commit();
            }
            {
                db::Transaction inner;
                sql::insert(QStringLiteral("tblHorseOwners"), {{QStringLiteral("OwnersName"), QStringLiteral("Undone")}});
            }
        }
        // Every insert of this block is gone, including the committed savepoint's, and the change
        // count stays at the 2 the first block left.
        QCOMPARE(owners(), before + 2);
        QCOMPARE(db::storedChanges() - storedBefore, 2);
        // The next action begins afresh, with the write lock free.
        db::Transaction next;
        sql::insert(QStringLiteral("tblHorseOwners"), {{QStringLiteral("OwnersName"), QStringLiteral("Next")}});
        next.commit();
        QCOMPARE(owners(), before + 3);
    }

    void updateWritesOnlyTheMatchingRowAndValuesAreBound()
    {
        FarmFixture farm;
        const qint64 amber = sql::insert(QStringLiteral("tblHorseInfo"), {{QStringLiteral("HorseName"), QStringLiteral("Amber")}});
        const qint64 blaze = sql::insert(QStringLiteral("tblHorseInfo"), {{QStringLiteral("HorseName"), QStringLiteral("Blaze")}});
        // The text holds both quote kinds and an SQL statement; reading it back unchanged shows it
        // was bound as a value and not spliced into the statement.
        const QString hostile = QStringLiteral("O'Hara\"; DELETE FROM tblHorseInfo; --");
        QCOMPARE(sql::update(QStringLiteral("tblHorseInfo"), {{QStringLiteral("Breed"), hostile}},
                             {QStringLiteral("HorseID"), amber}), 1);
        QCOMPARE(db::scalar(QStringLiteral("SELECT Breed FROM tblHorseInfo WHERE HorseID = ?"), {amber}).toString(), hostile);
        QVERIFY(db::scalar(QStringLiteral("SELECT Breed FROM tblHorseInfo WHERE HorseID = ?"), {blaze}).isNull());
        // An empty set of columns writes nothing and reports 0 rows.
        QCOMPARE(sql::update(QStringLiteral("tblHorseInfo"), {}, {QStringLiteral("HorseID"), amber}), 0);
        // An unknown column throws db::DbError rather than being skipped.
        QVERIFY_THROWS_EXCEPTION(db::DbError, sql::update(QStringLiteral("tblHorseInfo"), {{QStringLiteral("NoSuchColumn"), 1}},
                                                          {QStringLiteral("HorseID"), amber}));
    }

    void namesAreOneWhateverTheirLetterCase_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::addColumn<bool>("same");
        QTest::newRow("ascii") << "ann o'hara" << "Ann O'Hara" << true;
        QTest::newRow("accented") << "José" << "JOSÉ" << true;
        QTest::newRow("diaeresis") << "Zoë" << "ZOË" << true;
        // The decomposed form, e followed by a combining acute, must equal the precomposed É, so
        // the comparison cannot work on raw code points alone.
        QTest::newRow("decomposed e-acute") << QString::fromUtf8("Jose\xcc\x81") << "JOSÉ" << true;
        QTest::newRow("capital sharp s") << "Straße" << "STRAẞE" << true;
        QTest::newRow("greek") << "Ωμέγα" << "ΩΜΈΓΑ" << true;
        // Case is folded, but accents and trailing blanks still make names differ.
        QTest::newRow("accent matters") << "Jose" << "José" << false;
        QTest::newRow("blank matters") << "Ann" << "Ann " << false;
    }
    void namesAreOneWhateverTheirLetterCase()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        QFETCH(bool, same);
        QCOMPARE(names::same(a, b), same);
    }

    void theStoredNameIsFoundWithItsOwnLetterCase()
    {
        FarmFixture farm;
        for (const char* name : {"Ann", "José Ruiz", "jOSÉ ruiz"})
            sql::insert(QStringLiteral("tblHorseOwners"), {{QStringLiteral("OwnersName"), QString::fromUtf8(name)}});
        // Both "José Ruiz" and "jOSÉ ruiz" match; the expected spelling is that of the row
        // inserted first.
        QCOMPARE(names::stored(QStringLiteral("tblHorseOwners"), QStringLiteral("OwnersName"), QStringLiteral("JOSÉ RUIZ")),
                 std::optional<QString>(QStringLiteral("José Ruiz")));
        QCOMPARE(names::stored(QStringLiteral("tblHorseOwners"), QStringLiteral("OwnersName"), QStringLiteral("Bob")),
                 std::nullopt);
    }

    // The program orders texts as SQLite's NOCASE collation does: each pair
    // is put to SQLite itself.
    void textsAreOrderedAsSqliteOrdersThemWithoutCase_data()
    {
        QTest::addColumn<QString>("a");
        QTest::addColumn<QString>("b");
        QTest::newRow("capital and small") << "Ann" << "aNN";
        // NOCASE folds only ASCII capitals to small letters: "Ax" becomes "ax", and '_' (0x5F)
        // sorts before 'a' (0x61). Folding to capitals would put 'A' (0x41) first and reverse the
        // order.
        QTest::newRow("capitals as small letters, not small as capitals") << "_x" << "Ax";
        QTest::newRow("a name before the longer") << "Ann" << "Anna";
        QTest::newRow("empty") << "" << "a";
        QTest::newRow("accented letters by their bytes") << "\u00c9mile" << "\u00e9mile";
        QTest::newRow("beyond ASCII after it") << "\u00e9" << "z";
        // In UTF-16 the horse is a surrogate pair starting at 0xD83D, which is below 0xFF21. In
        // UTF-8 it starts with 0xF0, which is above 0xEF. Only an order by UTF-8 bytes agrees with
        // SQLite.
        QTest::newRow("beyond the basic plane") << "\U0001F40E" << "\uFF21";
        // Texts are ordered byte by byte, so "Ann 10" comes before "Ann 2".
        QTest::newRow("digits and blanks") << "Ann 2" << "Ann 10";
    }
    void textsAreOrderedAsSqliteOrdersThemWithoutCase()
    {
        QFETCH(QString, a);
        QFETCH(QString, b);
        FarmFixture farm;
        const auto sqliteOrder = [](const QString& x, const QString& y) {
            // The expression gives 1, 0 or -1, the same scale programOrder builds from the two
            // keys.
            return db::scalar(QStringLiteral("SELECT (? COLLATE NOCASE > ?) - (? COLLATE NOCASE < ?)"), {x, y, x, y})
                .toInt();
        };
        const auto programOrder = [](const QString& x, const QString& y) {
            const QByteArray keyX = sql::nocaseKey(x.toUtf8());
            const QByteArray keyY = sql::nocaseKey(y.toUtf8());
            return (keyX > keyY) - (keyX < keyY);
        };
        QCOMPARE(programOrder(a, b), sqliteOrder(a, b));
        QCOMPARE(programOrder(b, a), sqliteOrder(b, a));
        // Comparing a text with its lowercase form checks case folding directly; for non-ASCII
        // letters such as É the two must still differ, as they do in SQLite.
        QCOMPARE(programOrder(a, a.toLower()), sqliteOrder(a, a.toLower()));
    }

    // A staging table is emptied without SQLite's secure delete, which the
    // farm's own records keep afterwards, also when the table is missing.
    void aStagingTableIsEmptiedAndSecureDeleteComesBack_data()
    {
        QTest::addColumn<QString>("setting");
        QTest::addColumn<int>("mode");
        QTest::newRow("on") << "ON" << 1;
        QTest::newRow("fast") << "FAST" << 2;
        QTest::newRow("off") << "OFF" << 0;
    }
    void aStagingTableIsEmptiedAndSecureDeleteComesBack()
    {
        QFETCH(QString, setting);
        QFETCH(int, mode);
        FarmFixture farm;
        // The mode is set before emptying, so the check below shows that it was restored, not
        // merely left at a default.
        db::run(QStringLiteral("PRAGMA secure_delete = ") + setting);
        for (const char* name : {"Amber", "Blaze"})
            sql::insert(QStringLiteral("rptStall"), {{QStringLiteral("HorseName"), QString::fromLatin1(name)}});
        sql::emptyStagingTable(QStringLiteral("rptStall"));
        QCOMPARE(db::scalar(QStringLiteral("SELECT count(*) FROM rptStall")).toInt(), 0);
        // The mode read back must be the one set: 1 for ON, 2 for FAST, 0 for OFF.
        QCOMPARE(db::scalar(QStringLiteral("PRAGMA secure_delete")).toInt(), mode);
        QVERIFY_THROWS_EXCEPTION(db::DbError, sql::emptyStagingTable(QStringLiteral("rptNoSuchTable")));
        // Even when emptying fails because the table is missing, the previous secure_delete mode
        // is back in place.
        QCOMPARE(db::scalar(QStringLiteral("PRAGMA secure_delete")).toInt(), mode);
    }
};

BRINDLEWICK_TEST_CLASS(SqlTest)
#include "tst_sql.moc"
