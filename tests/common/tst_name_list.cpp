/*
 * Tests NameListModel, a list model over one name column of a table, against direct SQL reads of
 * tblHorseOwners. Each test builds a FarmFixture, adds owners through addManyOwners or addOwner,
 * and then builds the model for a table, a column and an order, either ByName or AsAdded. allNames
 * gives the expected rows, sorted by name and then rowid, or by rowid alone, so the model's row
 * numbers must agree with those two orders. Lookups go through rowOf, nameAt and
 * QAbstractItemModel::match.
 */
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "common/NameListModel.h"
#include "platform/Database.h"

#include <QtTest>

using namespace farmbuilder;
using Order = NameListModel::Order;

namespace {

// More owners than two pages hold, added out of name order, with names
// that differ only in letter case and one without a name.
void addManyOwners()
{
    // One transaction wraps all 454 inserts, and commit makes them visible to the model read
    // afterwards.
    db::Transaction transaction;
    // Counting down adds Owner 450 first, so the order of adding is the reverse of name order.
    for (int i = 450; i >= 1; --i)
        addOwner(QStringLiteral("Owner %1").arg(i, 3, 10, QLatin1Char('0')));
    addOwner(QStringLiteral("smith"));
    addOwner(QStringLiteral("Smith"));
    addOwner(QStringLiteral("José"));
    // The NULL name is inserted directly; in name order SQLite sorts NULL first.
    db::run(QStringLiteral("INSERT INTO tblHorseOwners (OwnersName) VALUES (NULL)"));
    transaction.commit();
}

// Every name as one read of the whole column gives it.
QStringList allNames(Order order)
{
    // rowid breaks ties; the name order listed further down puts smith before Smith, so names that
    // differ only in case compare as equal and keep the order they were added in.
    QSqlQuery query = db::run(order == Order::ByName
                                  ? QStringLiteral("SELECT OwnersName FROM tblHorseOwners ORDER BY OwnersName, rowid")
                                  : QStringLiteral("SELECT OwnersName FROM tblHorseOwners ORDER BY rowid"));
    QStringList names;
    while (query.next())
        names << query.value(0).toString();
    return names;
}

QString typeAhead(const NameListModel& model, const QString& typed, int from)
{
    // With Qt's default flags, match finds the first row from `from` on whose text begins with
    // `typed`, wrapping round to the top.
    const QModelIndexList found = model.match(model.index(from), Qt::DisplayRole, typed);
    // Gives the row as text, or "(none)", so a mismatch prints plainly in QCOMPARE.
    return found.isEmpty() ? QStringLiteral("(none)") : QString::number(found.first().row());
}

} // namespace

class NameListTest : public QObject {
    Q_OBJECT

private slots:
    void theRowsAreTheNamesInTheListOrder_data()
    {
        QTest::addColumn<int>("order");
        QTest::newRow("by name") << int(Order::ByName);
        QTest::newRow("as added") << int(Order::AsAdded);
    }
    void theRowsAreTheNamesInTheListOrder()
    {
        QFETCH(int, order);
        FarmFixture farm;
        addManyOwners();
        const NameListModel model(QStringLiteral("tblHorseOwners"), QStringLiteral("OwnersName"), Order(order));
        const QStringList expected = allNames(Order(order));
        // rowCount covers every name, including those past the first pages.
        QCOMPARE(model.rowCount(), expected.size());
        QStringList shown;
        for (int row = 0; row < model.rowCount(); ++row)
            shown << model.data(model.index(row)).toString();
        QCOMPARE(shown, expected);
        // A row one past the end gives an invalid QVariant.
        QVERIFY(!model.data(model.index(model.rowCount())).isValid());
    }

    // A name is found whatever its letter case, the first added first, at
    // its row in either order.
    void aNameIsFoundAtItsRow_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("found");
        // Lookup ignores case: OWNER 201 finds Owner 201.
        QTest::newRow("by name") << int(Order::ByName) << "OWNER 201" << "Owner 201";
        QTest::newRow("as added") << int(Order::AsAdded) << "owner 201" << "Owner 201";
        // Of two names equal but for case, the earlier-added smith is returned.
        QTest::newRow("two spellings, by name") << int(Order::ByName) << "SMITH" << "smith";
        QTest::newRow("two spellings, as added") << int(Order::AsAdded) << "SMITH" << "smith";
        // Case folding covers letters outside ASCII, such as É.
        QTest::newRow("outside ASCII") << int(Order::ByName) << "JOSÉ" << "José";
        // An absent name gives nullopt.
        QTest::newRow("missing") << int(Order::ByName) << "Owner 4511" << "";
    }
    void aNameIsFoundAtItsRow()
    {
        QFETCH(int, order);
        QFETCH(QString, name);
        QFETCH(QString, found);
        FarmFixture farm;
        addManyOwners();
        const NameListModel model(QStringLiteral("tblHorseOwners"), QStringLiteral("OwnersName"), Order(order));
        const std::optional<int> row = model.rowOf(name);
        QCOMPARE(row.has_value(), !found.isEmpty());
        if (row)
            QCOMPARE(model.nameAt(*row), found);
        // The row must equal the name's index in the direct read made in the same order.
        if (row)
            QCOMPARE(*row, int(allNames(Order(order)).indexOf(found)));
    }

    // The type-ahead of a box: the first row from the current one on whose
    // name begins with the keys, round to the top when none follows.
    void typeAheadFindsTheNextNameBeginningWithTheKeys_data()
    {
        QTest::addColumn<int>("order");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("from");
        QTest::addColumn<QString>("row");
        // By name: the nameless owner, José, Owner 001 to 450, smith, Smith.
        QTest::newRow("by name, from the top") << int(Order::ByName) << "owner 2" << 0 << "201";
        // Row 205 holds Owner 204, which itself begins with the keys, so the start row counts.
        QTest::newRow("by name, within the names") << int(Order::ByName) << "owner 2" << 205 << "205";
        // No name after row 310 begins with "owner 2", so the search wraps and lands on row 201.
        QTest::newRow("by name, round to the top") << int(Order::ByName) << "owner 2" << 310 << "201";
        // smith is at row 452, after all the Owner rows.
        QTest::newRow("by name, past a page") << int(Order::ByName) << "s" << 0 << "452";
        // As added: Owner 450 down to 001, smith, Smith, José, the nameless.
        QTest::newRow("as added, from the top") << int(Order::AsAdded) << "OWNER 00" << 0 << "441";
        // Smith at row 451 matches regardless of case, so the earlier smith at 450 is not
        // returned.
        QTest::newRow("as added, further on") << int(Order::AsAdded) << "smith" << 451 << "451";
        // Only Owner 450, at row 0, begins with "owner 45", so the search wraps to it.
        QTest::newRow("as added, round to the top") << int(Order::AsAdded) << "owner 45" << 10 << "0";
        QTest::newRow("nothing begins so") << int(Order::AsAdded) << "Zed" << 0 << "(none)";
    }
    void typeAheadFindsTheNextNameBeginningWithTheKeys()
    {
        QFETCH(int, order);
        QFETCH(QString, typed);
        QFETCH(int, from);
        QFETCH(QString, row);
        FarmFixture farm;
        addManyOwners();
        const NameListModel model(QStringLiteral("tblHorseOwners"), QStringLiteral("OwnersName"), Order(order));
        QCOMPARE(typeAhead(model, typed, from), row);
    }

    // What a box asks when it looks for its text.
    void findTextFindsTheNameSpelledSo()
    {
        FarmFixture farm;
        addManyOwners();
        const NameListModel model(QStringLiteral("tblHorseOwners"), QStringLiteral("OwnersName"), Order::ByName);
        const auto find = [&model](const QString& text, Qt::MatchFlags flags) {
            // One hit and no MatchWrap, so the search runs once from row 0 to the end.
            const QModelIndexList found = model.match(model.index(0), Qt::DisplayRole, text, 1, flags);
            return found.isEmpty() ? -1 : found.first().row();
        };
        // MatchFixedString compares whole strings regardless of case, so owner 300 finds Owner 300
        // at row 301.
        QCOMPARE(find(QStringLiteral("owner 300"), Qt::MatchFixedString), 301);
        // A case-sensitive exact match refuses the lower-case spelling.
        QCOMPARE(find(QStringLiteral("owner 300"), Qt::MatchExactly | Qt::MatchCaseSensitive), -1);
        QCOMPARE(find(QStringLiteral("Smith"), Qt::MatchExactly | Qt::MatchCaseSensitive), 453);
        // "Owner 45" is only a prefix, which whole-string matching does not accept.
        QCOMPARE(find(QStringLiteral("Owner 45"), Qt::MatchFixedString), -1);
    }

    void reloadShowsNamesAddedMeanwhile()
    {
        FarmFixture farm;
        addOwner(QStringLiteral("Bob"));
        NameListModel model(QStringLiteral("tblHorseOwners"), QStringLiteral("OwnersName"), Order::ByName);
        QCOMPARE(model.rowCount(), 1);
        addOwner(QStringLiteral("Ann"));
        // The model keeps what it read when it was built; a later insert stays unseen until
        // reload.
        QCOMPARE(model.rowCount(), 1);
        model.reload();
        QCOMPARE(model.rowCount(), 2);
        // After reload Ann sorts before Bob, and rowOf finds "bob" regardless of case at row 1.
        QCOMPARE(model.nameAt(0), QStringLiteral("Ann"));
        QCOMPARE(model.rowOf(QStringLiteral("bob")), std::optional<int>(1));
    }
};

BRINDLEWICK_TEST_CLASS(NameListTest)
#include "tst_name_list.moc"
