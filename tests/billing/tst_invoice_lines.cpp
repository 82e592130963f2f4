/*
 * Exercises invoice-line billing against a fixture farm database and against invoices built in
 * memory. It covers boarding lines split by ownership shares, prorating by days, typed charges and
 * credits, Edit Item and Delete Item, late fees and service lines. Most tests are data-driven: a
 * `_data` slot lists rows, and the test slot fetches a row, builds the lines and compares the
 * outcome words, the rendered rows and the totals. Scripted steps go through `perform`, which
 * turns short commands into `InvoiceLines` calls and reports each result as a word. Expected text
 * goes through `desk::shown`, so the same rows can be checked on any desk.
 */
#include "DeskLocale.h"
#include "FarmBuilder.h"
#include "InvoiceLineRows.h"
#include "FarmFixture.h"
#include "MoneyUnits.h"
#include "TestMain.h"
#include "UnreadableAmount.h"

#include "billing/InvoiceLines.h"
#include "billing/ServicesCatalogue.h"
#include "main_window/Upgrade.h"
#include "platform/Database.h"

#include <QtTest>

using billing::InvoiceLine;
using billing::InvoiceLines;
using farmbuilder::addHorse;
using farmbuilder::addLocation;

namespace {

// The second argument is in cents, but Currency counts four decimals, so each cent is 100 units.
// For example, 30000 cents becomes 3,000,000 units, which is $300.00; every `totalUnits` figure
// below uses this scale.
InvoiceLine line(const QString& description, std::int64_t cents)
{
    return {description, Currency::fromUnits(cents * 100)};
}

// Looks up a location's numeric id by name, because `boardingLines` takes the id while the
// fixtures add locations by name.
qint64 locationNamed(const QString& name)
{
    return db::scalar(QStringLiteral("SELECT LocationID FROM tblLocation WHERE LocationName = ?"), {name}).toLongLong();
}

// Adds a horse whose creator is `owner` and whose fee is the fee text. It places the horse at the
// named location through an extra column and returns the new horse id.
int addBoarder(const QString& name, const QString& owner, const QString& location, const QString& fee)
{
    return addHorse({.name = name, .creator = owner, .fee = fee,
                     .columns = {{QStringLiteral("LocationID"), location}}});
}

// Deletes any share row for the same owner and horse before inserting, so a second call replaces
// the percentage rather than adding a second share row.
void setShare(const QString& owner, int horseId, double percent)
{
    db::run(QStringLiteral("DELETE FROM tblMultiOwner WHERE OwnerID = ? AND HorseID = ?"), {owner, horseId});
    db::run(QStringLiteral("INSERT INTO tblMultiOwner (OwnerID, HorseID, Percent) VALUES (?, ?, ?)"),
            {owner, horseId, percent});
}

// "charge Desc|amount", "credit Desc|amount", "edit N", "delete N",
// "late fee"; each step's outcome as a word.
QString perform(InvoiceLines& lines, const QString& step)
{
    // Everything before the first space is the verb. Section 1 onward keeps the rest whole, so
    // "charge Hay 2|-0" yields the description "Hay 2" and the amount "-0".
    const QString verb = step.section(QLatin1Char(' '), 0, 0);
    const QString what = step.section(QLatin1Char(' '), 1);
    if (verb == QLatin1String("charge") || verb == QLatin1String("credit")) {
        const auto kind = verb == QLatin1String("charge") ? InvoiceLines::Kind::Charge : InvoiceLines::Kind::Credit;
        // The text before the bar is the description and the text after it is the amount. The
        // amount passes through `desk::typed` so that a US-style number becomes what this desk's
        // user would type.
        switch (lines.addTyped(what.section(QLatin1Char('|'), 0, 0), desk::typed(what.section(QLatin1Char('|'), 1)),
                               kind)) {
        case InvoiceLines::AddResult::Added: return QStringLiteral("added");
        case InvoiceLines::AddResult::PreviousBalance: return QStringLiteral("previous balance");
        case InvoiceLines::AddResult::AlreadyEntered: return QStringLiteral("already entered");
        case InvoiceLines::AddResult::NotNumeric: return QStringLiteral("not numeric");
        case InvoiceLines::AddResult::ChargeBelowZero: return QStringLiteral("charge below zero");
        }
    }
    if (verb == QLatin1String("edit")) {
        // An index with no line, such as -1 or one past the end, gives an empty optional. That
        // reports "nothing selected" and leaves the lines unchanged.
        const std::optional<InvoiceLine> taken = lines.takeForEdit(what.toInt());
        if (!taken)
            return QStringLiteral("nothing selected");
        // The taken line is reported in its typed form, as the Edit Item boxes would show it. A
        // credit therefore comes back without its "(Credit) " prefix, with a positive amount and
        // the Credit kind.
        const InvoiceLines::Typed typed = InvoiceLines::typedFormOf(*taken);
        return QStringLiteral("took %1|%2 %3")
            .arg(typed.description, typed.amount,
                 typed.kind == InvoiceLines::Kind::Credit ? QStringLiteral("credit") : QStringLiteral("charge"));
    }
    if (verb == QLatin1String("delete")) {
        // `remove` returns nothing that the test checks, so "deleted" is reported even for an
        // index such as -1. The expected rows show whether a line actually went away.
        lines.remove(what.toInt());
        return QStringLiteral("deleted");
    }
    // Any verb other than charge, credit, edit or delete lands here, so both "late" and "late fee"
    // apply the late fee.
    switch (lines.applyLateFee()) {
    case InvoiceLines::LateFeeResult::Added: return QStringLiteral("added");
    case InvoiceLines::LateFeeResult::AlreadyHave: return QStringLiteral("already have");
    case InvoiceLines::LateFeeResult::NoDefault: return QStringLiteral("no default");
    }
    // This is reached only if a result outside the three listed enumerators comes back; it yields
    // an empty outcome word.
    return {};
}

// Runs the steps in order on the same invoice, so each step sees the lines and any taken-out line
// left by the steps before it.
QStringList performAll(InvoiceLines& lines, const QStringList& steps)
{
    QStringList outcomes;
    for (const QString& step : steps)
        outcomes << perform(lines, step);
    return outcomes;
}

// The default first line for the typed-step tests: a $300 whole-share boarding line whose
// description matches the one `boardingLines` builds for Star.
const QString Star = QStringLiteral("Horse Boarding:  Star ($300 * 100%)");

} // namespace

// Each slot pair builds its own `FarmFixture` or in-memory `InvoiceLines`, so no test relies on
// rows or lines left by another.
class InvoiceLinesTest : public QObject {
    Q_OBJECT

private slots:
    void boardingLinesFollowTheShares_data()
    {
        QTest::addColumn<QString>("owner");
        QTest::addColumn<QString>("location");
        QTest::addColumn<QStringList>("lines");
        // With no `setShare` call, Ann's own horse Star is expected at 100%. Blaze is split 50/50
        // with Bob, so Ann is billed $125.00 of its $250.
        QTest::newRow("a whole and a half share") << "Ann" << "Home Barn"
            << QStringList{"Horse Boarding:  Star ($300 * 100%)=$300.00", "Horse Boarding:  Blaze ($250 * 50%)=$125.00"};
        // Penny at $19.99 times 33.33% is 6.6627, billed as $6.66. The lower-case "bob" still
        // matches the stored "Bob".
        QTest::newRow("a third of 19.99, owner in other letter case") << "bob" << "Home Barn"
            << QStringList{"Horse Boarding:  Blaze ($250 * 50%)=$125.00",
                           "Horse Boarding:  Penny ($19.99 * 33.33%)=$6.66"};
        // This checks that case-insensitive matching of the owner reaches beyond ASCII: "RENÉE"
        // finds the share stored for "Renée".
        QTest::newRow("letters beyond ASCII in other letter case") << "RENÉE" << "Home Barn"
            << QStringList{"Horse Boarding:  Penny ($19.99 * 33.33%)=$6.66"};
        QTest::newRow("a horse elsewhere") << "Ann" << "Back Pasture"
            << QStringList{"Horse Boarding:  Duke ($350 * 100%)=$350.00"};
        QTest::newRow("no horse there") << "Cy" << "Home Barn" << QStringList{};
        // Each horse split among its own shares: Abe's name takes the cent
        // left over of both.
        QTest::newRow("thirds of two horses") << "Abe" << "Home Barn"
            << QStringList{"Horse Boarding:  Dot ($100 * 33.333%)=$33.34",
                           "Horse Boarding:  Fay ($100 * 33.333%)=$33.34"};
        // Zoë owns nothing and no share names her, so no line is made, even though the name has a
        // non-ASCII letter.
        QTest::newRow("letters beyond ASCII and no share") << "Zoë" << "Home Barn" << QStringList{};
    }
    void boardingLinesFollowTheShares()
    {
        QFETCH(QString, owner);
        QFETCH(QString, location);
        QFETCH(QStringList, lines);
        FarmFixture farm;
        // Must run before any horse is added, because the shares are written into `tblMultiOwner`.
        farm.upgradeOwnership();
        addLocation(QStringLiteral("Home Barn"), true);
        addLocation(QStringLiteral("Back Pasture"));
        addBoarder(QStringLiteral("Star"), QStringLiteral("Ann"), QStringLiteral("Home Barn"), QStringLiteral("300"));
        const int blaze = addBoarder(QStringLiteral("Blaze"), QStringLiteral("Ann"), QStringLiteral("Home Barn"),
                                     QStringLiteral("250"));
        setShare(QStringLiteral("Ann"), blaze, 50);
        setShare(QStringLiteral("Bob"), blaze, 50);
        const int penny = addBoarder(QStringLiteral("Penny"), QStringLiteral("Cy"), QStringLiteral("Back Pasture"),
                                     QStringLiteral("19.99"));
        // Moves Penny to Home Barn after it is created, so the Bob and Renée rows find it there
        // rather than at Back Pasture.
        db::run(QStringLiteral("UPDATE tblHorseInfo SET LocationID = 'Home Barn' WHERE HorseID = ?"), {penny});
        // Clears every share Penny already has, including any for its creator Cy. That leaves only
        // the two 33.33% shares set next, which is why Cy gets no line at Home Barn.
        db::run(QStringLiteral("DELETE FROM tblMultiOwner WHERE HorseID = ?"), {penny});
        setShare(QStringLiteral("Bob"), penny, 33.33);
        setShare(QStringLiteral("Renée"), penny, 33.33);
        addBoarder(QStringLiteral("Duke"), QStringLiteral("Ann"), QStringLiteral("Back Pasture"), QStringLiteral("350"));
        // Dot and Fay each have three owners at 33.333%, which adds up to 99.999%. This leaves a
        // cent over on each horse's $33.33 thirds, and the "thirds of two horses" row expects Abe
        // to be billed $33.34 for each.
        for (const char* horse : {"Dot", "Fay"}) {
            const int thirds = addBoarder(QString::fromLatin1(horse), QStringLiteral("Ned"),
                                          QStringLiteral("Home Barn"), QStringLiteral("100"));
            for (const char* owner : {"Ned", "Zed", "Abe"})
                setShare(QString::fromLatin1(owner), thirds, 33.333);
        }
        // Only horses at the given location are billed, so "Ann" at Back Pasture gets Duke alone.
        QCOMPARE(lineRows(billing::boardingLines(owner, locationNamed(location))), desk::shown(lines));
    }

    // A fee the horse holds as money text is read as such; one that is no
    // amount is named, never billed as nothing.
    void aBoardingFeeIsReadOrNamed_data()
    {
        QTest::addColumn<QVariant>("fee");
        // An empty `line` pairs with a non-empty `message`. The "money text" and "no fee" rows
        // expect no message and one line.
        QTest::addColumn<QString>("line");   // empty: refused with the message
        QTest::addColumn<QString>("message");
        QTest::newRow("money text") << QVariant(QStringLiteral("$300.00"))
                                    << "Horse Boarding:  Star ($300 * 100%)=$300.00" << "";
        // A null fee bills $0 rather than being refused, unlike text that does not read as money.
        QTest::newRow("no fee") << QVariant() << "Horse Boarding:  Star ($0 * 100%)=$0.00" << "";
        QTest::newRow("no amount") << QVariant(QStringLiteral("300 dollars")) << ""
                                   << "The boarding fee of the horse \"Star\" is stored as \"300 dollars\", "
                                      "which is no amount of money.";
    }
    void aBoardingFeeIsReadOrNamed()
    {
        QFETCH(QVariant, fee);
        QFETCH(QString, line);
        QFETCH(QString, message);
        FarmFixture farm;
        farm.upgradeOwnership();
        addLocation(QStringLiteral("Home Barn"), true);
        const int star = addBoarder(QStringLiteral("Star"), QStringLiteral("Ann"), QStringLiteral("Home Barn"),
                                    QStringLiteral("1"));
        // The stored fee is replaced after the horse is added, so it can be stored as a null or as
        // text the fee column would not normally get.
        db::run(QStringLiteral("UPDATE tblHorseInfo SET BoardingFee = ? WHERE HorseID = ?"), {fee, star});
        const qint64 home = locationNamed(QStringLiteral("Home Barn"));
        QStringList made;
        // `made` is assigned only if `boardingLines` returns normally. A refused row therefore
        // leaves it empty, which the second compare expects.
        QCOMPARE(messageOfUnreadable([&] { made = lineRows(billing::boardingLines(QStringLiteral("Ann"), home)); }),
                 message);
        QCOMPARE(made, line.isEmpty() ? QStringList{} : desk::shown(QStringList{line}));
    }

    // Owners who prorate by the same days are billed the fee for those
    // days between them, to the cent; 30 days give each the part of the
    // whole fee again.
    void proratedSharesAddUp_data()
    {
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QStringList>("shares");    // "owner percent", in the order added
        QTest::addColumn<QStringList>("answers");   // days, in turn, on every owner's line
        QTest::addColumn<QStringList>("parts");     // each owner's line after them
        const QStringList thirds{"Ann 33.333", "Bob 33.333", "Cy 33.333"};
        const QStringList halves{"Ann 50", "Bob 50"};
        // 300 × 10/30 is $100.00 in all. Split in thirds, the first owner added gets the odd cent:
        // 33.34 + 33.33 + 33.33.
        QTest::newRow("thirds of 300 for 10 days") << "300" << thirds << QStringList{"10"}
                                                   << QStringList{"33.34", "33.33", "33.33"};
        // 250 × 10/30 is 83.333, so the two halves must add up to $83.33: 41.67 for Ann and 41.66
        // for Bob.
        QTest::newRow("halves of 250 for 10 days") << "250" << halves << QStringList{"10"}
                                                   << QStringList{"41.67", "41.66"};
        // The second answer replaces the first: 100 × 7/30 is 23.33, split as 7.78 + 7.78 + 7.77.
        QTest::newRow("thirds of 100 for 10, then 7 days") << "100" << thirds << QStringList{"10", "7"}
                                                           << QStringList{"7.78", "7.78", "7.77"};
        // Answering 30 after prorating gives each half owner their whole $125 of the $250 fee
        // again.
        QTest::newRow("halves of 250: 10, 7, then 30 days") << "250" << halves << QStringList{"10", "7", "30"}
                                                            << QStringList{"125", "125"};
        QTest::newRow("thirds of 100: 10, then 30 days") << "100" << thirds << QStringList{"10", "30"}
                                                         << QStringList{"33.34", "33.33", "33.33"};
        // A sole owner prorated to 7 days and then back to 30 is billed the whole $250 again.
        QTest::newRow("a sole owner of 250: 7, then 30 days") << "250" << QStringList{"Ann 100"}
                                                              << QStringList{"7", "30"} << QStringList{"250"};
        // Shares that are not the whole each prorate their own part.
        QTest::newRow("50/30 of 250 for 10 days") << "250" << QStringList{"Ann 50", "Bob 30"} << QStringList{"10"}
                                                  << QStringList{"41.67", "25.00"};
    }
    void proratedSharesAddUp()
    {
        QFETCH(QString, fee);
        QFETCH(QStringList, shares);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, parts);
        FarmFixture farm;
        farm.upgradeOwnership();
        addLocation(QStringLiteral("Home Barn"), true);
        const int bay = addBoarder(QStringLiteral("Bay"), QStringLiteral("Ann"), QStringLiteral("Home Barn"), fee);
        const qint64 home = locationNamed(QStringLiteral("Home Barn"));
        // Removes all of Bay's existing shares, including any for Ann as creator, so only the
        // row's listed shares exist.
        db::run(QStringLiteral("DELETE FROM tblMultiOwner WHERE HorseID = ?"), {bay});
        QList<Currency> billed;
        // Every share is written before any invoice is built. This matters because each owner's
        // prorated part depends on the full set of shares.
        for (const QString& share : shares)
            setShare(share.section(QLatin1Char(' '), 0, 0), bay, share.section(QLatin1Char(' '), 1).toDouble());
        for (const QString& share : shares) {
            // Each owner gets a separate invoice, holding just that owner's boarding line for Bay
            // at index 0. The answers are applied to it in order.
            InvoiceLines invoice(billing::boardingLines(share.section(QLatin1Char(' '), 0, 0), home));
            for (const QString& answer : answers)
                QCOMPARE(invoice.prorate(0, answer), InvoiceLines::ProrateResult::Applied);
            billed << invoice.lines().at(0).amount;
        }
        // Compares in Currency units, so a difference of a single cent or less fails the test.
        QCOMPARE(unitsOf(billed), unitsOf(parts));
    }

    void typedChargesAndCredits_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("outcomes");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<qint64>("totalUnits");
        QTest::newRow("credit 25") << QStringList{"credit Refund|25"} << QStringList{"added"}
                                   << QStringList{Star + "=$300.00", "(Credit) Refund=-$25.00"} << qint64(2750000);
        // 12.346 is stored as $12.35, which is 123,500 units, so the total is 3,123,500.
        QTest::newRow("12.346 rounds to cents") << QStringList{"charge Hay|12.346"} << QStringList{"added"}
                                                << QStringList{Star + "=$300.00", "Hay=$12.35"} << qint64(3123500);
        // "12" and "$12.00" are the same charge, so the second one is refused. "13" differs in
        // amount and is added.
        QTest::newRow("a line twice")
            << QStringList{"charge Hay|12", "charge Hay|$12.00", "charge Hay|13"}
            << QStringList{"added", "already entered", "added"}
            << QStringList{Star + "=$300.00", "Hay=$12.00", "Hay=$13.00"} << qint64(3250000);
        // Unlike charges, a repeated identical credit is added again, so the two $25 credits bring
        // the total down to $250.
        QTest::newRow("a credit twice") << QStringList{"credit Refund|25", "credit Refund|25"}
                                        << QStringList{"added", "added"}
                                        << QStringList{Star + "=$300.00", "(Credit) Refund=-$25.00",
                                                       "(Credit) Refund=-$25.00"} << qint64(2500000);
        // Both letters and an empty amount are refused as not numeric, and the invoice keeps only
        // Star.
        QTest::newRow("abc and an empty amount") << QStringList{"charge Hay|abc", "charge Hay|"}
                                                 << QStringList{"not numeric", "not numeric"}
                                                 << QStringList{Star + "=$300.00"} << qint64(3000000);
        QTest::newRow("a credit typed in brackets") << QStringList{"credit Discount|(5.00)"} << QStringList{"added"}
                                                    << QStringList{Star + "=$300.00", "(Credit) Discount=-$5.00"}
                                                    << qint64(2950000);
        QTest::newRow("a credit typed below zero") << QStringList{"credit Discount|$-5"} << QStringList{"added"}
                                                   << QStringList{Star + "=$300.00", "(Credit) Discount=-$5.00"}
                                                   << qint64(2950000);
        // A minus or brackets typed with Charge ask for a credit: refused.
        QTest::newRow("a charge typed below zero")
            << QStringList{"charge Hay|-25", "charge Hay|(5.00)", "charge Hay|$-5", "charge Hay|-$5", "charge Hay|-0.01"}
            << QStringList{"charge below zero", "charge below zero", "charge below zero", "charge below zero",
                           "charge below zero"}
            << QStringList{Star + "=$300.00"} << qint64(3000000);
        // Zero and minus zero are both accepted as $0.00 charges. They leave the total at
        // 3,000,000 units.
        QTest::newRow("a charge of nothing") << QStringList{"charge Hay|0", "charge Hay 2|-0"}
                                             << QStringList{"added", "added"}
                                             << QStringList{Star + "=$300.00", "Hay=$0.00", "Hay 2=$0.00"}
                                             << qint64(3000000);
        // With the Credit kind, the typed sign is ignored: "5" and "-25" both become negative
        // lines with the "(Credit) " prefix. The total is 3,000,000 − 450,000 = 2,550,000.
        QTest::newRow("a credit whatever its sign")
            << QStringList{"credit A|-25", "credit B|(5.00)", "credit C|$-5", "credit D|-$5", "credit E|5"}
            << QStringList{"added", "added", "added", "added", "added"}
            << QStringList{Star + "=$300.00", "(Credit) A=-$25.00", "(Credit) B=-$5.00", "(Credit) C=-$5.00",
                           "(Credit) D=-$5.00", "(Credit) E=-$5.00"}
            << qint64(2550000);
        // The description "Previous Balance" is refused with its own result, and no line is added.
        QTest::newRow("Previous Balance") << QStringList{"charge Previous Balance|10"}
                                          << QStringList{"previous balance"} << QStringList{Star + "=$300.00"}
                                          << qint64(3000000);
    }
    void typedChargesAndCredits()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, outcomes);
        QFETCH(QStringList, lines);
        QFETCH(qint64, totalUnits);
        for (const QString& step : steps)
            if (!desk::isUs() && step.section(QLatin1Char('|'), 1).contains(QRegularExpression(QStringLiteral("[(),]|\\$-"))))
                QSKIP("Amounts typed with a US desk's brackets, commas and signs; another desk's typing is tested "
                      "with localeformat::parseCurrency");
        InvoiceLines invoice({line(Star, 30000)});
        QCOMPARE(performAll(invoice, steps), outcomes);
        QCOMPARE(lineRows(invoice.lines()), desk::shown(lines));
        QCOMPARE(invoice.total().units(), totalUnits);
    }

    void aHundredChargesOf1999SumExactly()
    {
        InvoiceLines invoice;
        for (int i = 0; i < 100; ++i)
            QCOMPARE(perform(invoice, QStringLiteral("charge Hay %1|19.99").arg(i)), QStringLiteral("added"));
        // 100 × 199,900 units is exactly 19,990,000, so repeated 19.99 charges do not drift.
        QCOMPARE(invoice.total().units(), qint64(19990000));
        // A new invoice built from the first three lines totals 3 × 199,900 = 599,700 units.
        QCOMPARE(InvoiceLines(invoice.lines().mid(0, 3)).total().units(), qint64(599700));
    }

    void editAndDeleteItem_data()
    {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("outcomes");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("a credit taken out comes back as a credit")
            << QStringList{"credit Refund|25", "edit 1", "credit Refund|$25.00"}
            << QStringList{"added", "took Refund|$25.00 credit", "added"}
            << QStringList{Star + "=$300.00", "(Credit) Refund=-$25.00"};
        // Taking Star out for editing and adding it back puts it after the credit, so the row
        // order changes to Refund then Star.
        QTest::newRow("a charge after a credit is a charge")
            << QStringList{"credit Refund|25", "edit 0", "charge " + Star + "|$300.00"}
            << QStringList{"added", "took " + Star + "|$300.00 charge", "added"}
            << QStringList{"(Credit) Refund=-$25.00", Star + "=$300.00"};
        // Both an index below zero and one past the single line report "nothing selected".
        QTest::newRow("nothing selected") << QStringList{"edit -1", "edit 1"}
                                          << QStringList{"nothing selected", "nothing selected"}
                                          << QStringList{Star + "=$300.00"};
        // The second "edit 0" puts the taken Star back at the end, then takes Hay, which is now
        // first. Typing "Hay 14" replaces the $12 line, so only Star and Hay $14 remain.
        QTest::newRow("a second Edit Item puts the first back")
            << QStringList{"charge Hay|12", "edit 0", "edit 0", "charge Hay|14"}
            << QStringList{"added", "took " + Star + "|$300.00 charge", "took Hay|$12.00 charge", "added"}
            << QStringList{Star + "=$300.00", "Hay=$14.00"};
        // Removing the last line leaves a "No Charges" row of $0.00 rather than an empty list.
        QTest::newRow("Delete Item on the only line")
            << QStringList{"delete 0"} << QStringList{"deleted"} << QStringList{"No Charges=$0.00"};
        QTest::newRow("Delete Item with nothing selected keeps the lines")
            << QStringList{"delete -1"} << QStringList{"deleted"} << QStringList{Star + "=$300.00"};
    }
    void editAndDeleteItem()
    {
        QFETCH(QStringList, steps);
        QFETCH(QStringList, outcomes);
        QFETCH(QStringList, lines);
        InvoiceLines invoice({line(Star, 30000)});
        QCOMPARE(performAll(invoice, steps), desk::shown(outcomes));
        QCOMPARE(lineRows(invoice.lines()), desk::shown(lines));
    }

    // What "Edit Item" puts into the boxes gives the line back through ">>>".
    void editItemTypesTheLineBack_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<qint64>("units");
        QTest::addColumn<QString>("typed");   // description|amount|kind
        // 120,000 units is $12.00, passed to `line` as 1200 cents.
        QTest::newRow("a charge") << "Hay" << qint64(120000) << "Hay|$12.00|charge";
        // The "(Credit) " prefix is dropped from the typed description, and the -250,000 units
        // show as a positive $25.00 with the Credit kind.
        QTest::newRow("a credit") << "(Credit) Refund" << qint64(-250000) << "Refund|$25.00|credit";
        // A prefixed line whose amount is above zero is still read as a credit of $5.00.
        QTest::newRow("a credit stored with the wrong sign") << "(Credit) Discount" << qint64(50000)
                                                             << "Discount|$5.00|credit";
        // Without the prefix, a negative amount alone makes the line a credit. The description,
        // day count included, is kept as it stands.
        QTest::newRow("a line below zero without the prefix") << "Pro Rated Boarding:  Star/-3 Day(s)"
                                                               << qint64(-300000)
                                                               << "Pro Rated Boarding:  Star/-3 Day(s)|$30.00|credit";
        QTest::newRow("No Charges") << "No Charges" << qint64(0) << "No Charges|$0.00|charge";
    }
    void editItemTypesTheLineBack()
    {
        QFETCH(QString, description);
        QFETCH(qint64, units);
        QFETCH(QString, typed);
        // The units are divided by 100 because `line` takes cents and multiplies them back.
        const InvoiceLine stored = line(description, units / 100);
        const InvoiceLines::Typed form = InvoiceLines::typedFormOf(stored);
        const bool credit = form.kind == InvoiceLines::Kind::Credit;
        QCOMPARE(QStringLiteral("%1|%2|%3").arg(form.description, form.amount, credit ? "credit" : "charge"),
                 desk::shown(typed));
        const std::optional<InvoiceLine> back = InvoiceLines::typedLine(form.description, form.amount, form.kind);
        QVERIFY(back);
        // The sign of the rebuilt amount comes from the kind, not from the stored sign. For
        // example, the positive 50,000 units stored with "(Credit) " come back as -50,000.
        QCOMPARE(back->amount.units(), credit ? -qAbs(units) : qAbs(units));
        // Sending the typed form back must not add a second "(Credit) " to a description that
        // already had one.
        QVERIFY(!back->description.startsWith(QStringLiteral("(Credit) (Credit) ")));
    }

    void aLineTakenOutGoesBackBeforeSaving()
    {
        InvoiceLines invoice({line(Star, 30000), line(QStringLiteral("Hay"), 1200)});
        QVERIFY(invoice.takeForEdit(0));
        // While Star is taken out, the total counts only the $12 Hay line, which is 120,000 units.
        QCOMPARE(invoice.total().units(), qint64(120000));
        invoice.restoreTaken();
        QVERIFY(!invoice.taken());
        // The restored line goes after Hay rather than back to its old place.
        QCOMPARE(lineRows(invoice.lines()), desk::shown((QStringList{"Hay=$12.00", Star + "=$300.00"})));
        // A second restore with nothing taken leaves the two lines as they are.
        invoice.restoreTaken();
        QCOMPARE(invoice.lines().size(), 2);
    }

    // A service line taken out by "Edit Item" and added again keeps the day
    // it was made with while its description stays; typed another way, it
    // is a line of its own, naming only what its text says.
    void anEditedServiceLineKeepsItsDay_data()
    {
        QTest::addColumn<bool>("sameDescription");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QDate>("day");
        QTest::newRow("as it was") << true << "45" << QDate(2026, 12, 5);
        QTest::newRow("another fee") << true << "50" << QDate(2026, 12, 5);
        // Under another description the line has no day, because "Lessons, extra" does not end in
        // a date.
        QTest::newRow("another description") << false << "45" << QDate();
    }
    void anEditedServiceLineKeepsItsDay()
    {
        QFETCH(bool, sameDescription);
        QFETCH(QString, amount);
        QFETCH(QDate, day);
        InvoiceLines invoice;
        // `serviceLine` returns a variant, and `std::get` assumes the "45" fee was accepted as an
        // `InvoiceLine`.
        invoice.append(std::get<InvoiceLine>(billing::serviceLine(QStringLiteral("Lessons"), QStringLiteral("45"),
                                                                  QDate(2026, 12, 5))));
        const std::optional<InvoiceLine> taken = invoice.takeForEdit(0);
        QVERIFY(taken);
        const QString description = sameDescription ? taken->description : QStringLiteral("Lessons, extra");
        QCOMPARE(invoice.addTyped(description, desk::typed(amount), InvoiceLines::Kind::Charge),
                 InvoiceLines::AddResult::Added);
        // Checked on the last line because the line that is added again is appended.
        QCOMPARE(invoice.lines().last().day, day);
    }

    // A line taken out and added again with its amount as the box showed
    // it keeps the amount as stored; typed over, the amount is the one typed.
    void anEditedLineKeepsItsAmountUntilTypedOver_data()
    {
        QTest::addColumn<bool>("credit");
        QTest::addColumn<bool>("typedOver");
        QTest::newRow("a charge") << false << false;
        QTest::newRow("a credit") << true << false;
        QTest::newRow("a charge typed over") << false << true;
    }
    void anEditedLineKeepsItsAmountUntilTypedOver()
    {
        QFETCH(bool, credit);
        QFETCH(bool, typedOver);
        const Currency stored = Currency::fromUnits(credit ? -123456 : 123456); // 12.3456
        InvoiceLines invoice({InvoiceLine{credit ? QStringLiteral("(Credit) Hay") : QStringLiteral("Hay"), stored}});
        const InvoiceLines::Typed shown = InvoiceLines::typedFormOf(*invoice.takeForEdit(0));
        // Retyping replaces the four-decimal amount: 12.35 is stored as 123,500 units instead of
        // the original 123,456.
        const QString amount = typedOver ? desk::typed(QStringLiteral("12.35")) : shown.amount;
        QCOMPARE(invoice.addTyped(shown.description, amount, shown.kind), InvoiceLines::AddResult::Added);
        // With the box text unchanged, the original 12.3456 (±123,456 units) survives, even though
        // the box showed it rounded to cents.
        QCOMPARE(invoice.lines().last().amount, typedOver ? Currency::fromUnits(123500) : stored);
    }

    void lateFee_data()
    {
        QTest::addColumn<QString>("storedFee");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("outcomes");
        QTest::addColumn<QStringList>("lines");
        // A second late fee is refused while a "Late Fee" line exists, and the line keeps the
        // stored $15.00.
        QTest::newRow("twice") << "$15.00" << QStringList{"late", "late"}
                               << QStringList{"added", "already have"}
                               << QStringList{Star + "=$300.00", "Late Fee=$15.00"};
        // A stored default of "N/A" gives no late fee line at all.
        QTest::newRow("N/A") << "N/A" << QStringList{"late"} << QStringList{"no default"}
                             << QStringList{Star + "=$300.00"};
        // Renaming the fee through Edit Item to "Late Fee March" lets the next "late" add a new
        // "Late Fee" line. The earlier fee is no longer counted once its description changes.
        QTest::newRow("renamed through Edit Item")
            << "12.5" << QStringList{"late", "edit 1", "charge Late Fee March|12.50", "late"}
            << QStringList{"added", "took Late Fee|$12.50 charge", "added", "added"}
            << QStringList{Star + "=$300.00", "Late Fee March=$12.50", "Late Fee=$12.50"};
    }
    void lateFee()
    {
        QFETCH(QString, storedFee);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, outcomes);
        QFETCH(QStringList, lines);
        FarmFixture farm;
        upgrade::run();
        // Sets the stored default for the late fee before any step runs; `applyLateFee` reads it.
        db::run(QStringLiteral("UPDATE XXX SET \"2\" = ? WHERE \"1\" = 'Late Fee'"), {storedFee});
        InvoiceLines invoice({line(Star, 30000)});
        QCOMPARE(performAll(invoice, steps), desk::shown(outcomes));
        QCOMPARE(lineRows(invoice.lines()), desk::shown(lines));
    }

    void addServiceDialogStepsThroughTheUserServices_data()
    {
        QTest::addColumn<QStringList>("userRows");
        QTest::addColumn<QStringList>("offered");   // "name=proposed fee", in order
        // With no rows inserted, the freshly upgraded database offers no services.
        QTest::newRow("8 rows: no dialog") << QStringList{} << QStringList{};
        QTest::newRow("9 rows") << QStringList{"Lesson=25"} << QStringList{"Lesson=$25.00"};
        // The fee text is normalised as money text, and a fee of "N/A" is offered as $0.00 rather
        // than dropped.
        QTest::newRow("10 rows, one without a fee")
            << QStringList{"Lesson=$1,234.50", "Hauling=N/A"} << QStringList{"Lesson=$1,234.50", "Hauling=$0.00"};
    }
    void addServiceDialogStepsThroughTheUserServices()
    {
        QFETCH(QStringList, userRows);
        QFETCH(QStringList, offered);
        FarmFixture farm;
        upgrade::run();
        for (const QString& row : userRows)
            db::run(QStringLiteral("INSERT INTO XXX (\"1\", \"2\") VALUES (?, ?)"),
                    {row.section(QLatin1Char('='), 0, 0), row.section(QLatin1Char('='), 1)});
        QStringList seen;
        // Collects each offered service as "name=fee" in the order `offeredServices` returns them,
        // matching the order of the inserted rows.
        for (const billing::Service& service : billing::offeredServices())
            seen << service.name + QLatin1Char('=') + service.fee;
        QCOMPARE(seen, desk::shown(offered));
    }

    void addServiceDialogLines_data()
    {
        QTest::addColumn<QString>("fee");
        QTest::addColumn<QString>("line");   // empty: refused
        // The line's description is the service name, a colon and the day in the desk's short
        // date.
        QTest::newRow("money text") << "$25.00" << "Lesson: 12/31/2026=$25.00";
        QTest::newRow("rounded to cents") << "12.346" << "Lesson: 12/31/2026=$12.35";
        QTest::newRow("zero") << "0" << "Lesson: 12/31/2026=$0.00";
        QTest::newRow("not a number") << "N/A" << "";
        QTest::newRow("empty") << "" << "";
        // A fee is a charge: never below zero.
        QTest::newRow("a minus") << "-5" << "";
        // Brackets around a desk-typed 5.00 would read as a negative amount, so the line is
        // refused like "-5".
        QTest::newRow("in brackets") << "(" + desk::typed(QStringLiteral("5.00")) + ")" << "";
    }
    void addServiceDialogLines()
    {
        QFETCH(QString, fee);
        QFETCH(QString, line);
        const auto made = billing::serviceLine(QStringLiteral("Lesson"), desk::typed(fee), QDate(2026, 12, 31));
        // `get_if` yields null when `serviceLine` refused the fee. That case is compared as an
        // empty string, which is what an empty `line` row expects.
        const auto* added = std::get_if<InvoiceLine>(&made);
        QCOMPARE(added ? lineRows({*added}).first() : QString(), desk::shown(line));
    }

    // A service line reads back as its service and day; any other line is
    // its own service, without a day.
    void aDescriptionReadsBackAsServiceAndDay_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<QString>("service");
        QTest::addColumn<QDate>("day");
        QTest::newRow("service line") << "Riding Lesson (1 hr): 12/15/2026" << "Riding Lesson (1 hr)" << QDate(2026, 12, 15);
        // Only the text after the last colon is read as the day, so "Tack: clean" keeps its inner
        // colon.
        QTest::newRow("a colon in the service") << "Tack: clean: 1/1/2000" << "Tack: clean" << QDate(2000, 1, 1);
        // Text after the colon that is not a date leaves the description whole as the service,
        // with an invalid QDate.
        QTest::newRow("not a day after it") << "Farrier: extra visit" << "Farrier: extra visit" << QDate();
        QTest::newRow("no day at all") << "Late Fee" << "Late Fee" << QDate();
        QTest::newRow("empty") << "" << "" << QDate();
    }
    void aDescriptionReadsBackAsServiceAndDay()
    {
        QFETCH(QString, description);
        QFETCH(QString, service);
        QFETCH(QDate, day);
        // Written on this desk, with its short date.
        const billing::ServiceAndDay read = billing::serviceAndDay(desk::shown(description));
        QCOMPARE(read.service, service);
        QCOMPARE(read.day, day);
        // Round trip: a service line made for the same day must read that day back from its own
        // description.
        const auto made = billing::serviceLine(QStringLiteral("Lesson"), QStringLiteral("5"), day);
        if (day.isValid())
            QCOMPARE(billing::serviceAndDay(std::get<InvoiceLine>(made).description).day, day);
    }

    void prorating_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<qint64>("cents");
        QTest::addColumn<QStringList>("answers");
        QTest::addColumn<QStringList>("outcomes");
        QTest::addColumn<QString>("finalLine");
        const QString star10 = QStringLiteral("Pro Rated Boarding:  Star ($300 * 100%)/10 Day(s)");
        // 10 days makes $100 and 7 then makes $70. Answering 30 gives back the whole $300 and the
        // "Horse Boarding" description.
        QTest::newRow("10, 7, then 30")
            << Star << qint64(30000) << QStringList{"10", "7", "30"} << QStringList{"applied", "applied", "applied"}
            << Star + "=$300.00";
        QTest::newRow("10 days") << Star << qint64(30000) << QStringList{"10"} << QStringList{"applied"}
                                 << star10 + "=$100.00";
        QTest::newRow("7 after 10") << Star << qint64(30000) << QStringList{"10", "7"}
                                    << QStringList{"applied", "applied"}
                                    << "Pro Rated Boarding:  Star ($300 * 100%)/7 Day(s)=$70.00";
        // Zero days, or 30 days on a line that is not prorated, change nothing and report
        // "unchanged".
        QTest::newRow("0") << Star << qint64(30000) << QStringList{"0"} << QStringList{"unchanged"} << Star + "=$300.00";
        QTest::newRow("30 on a whole month") << Star << qint64(30000) << QStringList{"30"}
                                             << QStringList{"unchanged"} << Star + "=$300.00";
        // 31 is refused as "unchanged" rather than as not whole, and the 10-day line stays.
        QTest::newRow("31 and 0 on a prorated line") << Star << qint64(30000) << QStringList{"10", "31", "0"}
                                                     << QStringList{"applied", "unchanged", "unchanged"}
                                                     << star10 + "=$100.00";
        // Typed as an Egyptian or a full-width keyboard types digits.
        QTest::newRow("10 and 7 in other digits")
            << Star << qint64(30000) << QStringList{"\u0661\u0660", "\uff17"} << QStringList{"applied", "applied"}
            << "Pro Rated Boarding:  Star ($300 * 100%)/7 Day(s)=$70.00";
        // Letters, an empty answer, negative numbers and fractions all report "not whole", and the
        // line stays at $300.
        QTest::newRow("x, nothing, -3 and 2.5")
            << Star << qint64(30000) << QStringList{"x", "", "-3", "2.5"}
            << QStringList{"not whole", "not whole", "not whole", "not whole"} << Star + "=$300.00";
        QTest::newRow("-3 on a prorated line") << Star << qint64(30000) << QStringList{"10", "-3"}
                                               << QStringList{"applied", "not whole"} << star10 + "=$100.00";
        // 250 × 7/30 is 58.333, billed as $58.33.
        QTest::newRow("250 for 7 days") << QStringLiteral("Horse Boarding:  Bay ($250 * 100%)") << qint64(25000)
                                        << QStringList{"7"} << QStringList{"applied"}
                                        << "Pro Rated Boarding:  Bay ($250 * 100%)/7 Day(s)=$58.33";
        // Unlike the shares test, answering 30 here expects $249.99 rather than the full $250.
        // That is what scaling the 7-day $58.33 back up gives: 58.33 / 7 × 30 = 249.986.
        QTest::newRow("and back to 249.99") << QStringLiteral("Horse Boarding:  Bay ($250 * 100%)") << qint64(25000)
                                            << QStringList{"7", "30"} << QStringList{"applied", "applied"}
                                            << "Horse Boarding:  Bay ($250 * 100%)=$249.99";
        // The half share's $125 line is prorated on its own amount: 125 × 15/30 = $62.50.
        QTest::newRow("a half share") << QStringLiteral("Horse Boarding:  Bay ($250 * 50%)") << qint64(12500)
                                      << QStringList{"15"} << QStringList{"applied"}
                                      << "Pro Rated Boarding:  Bay ($250 * 50%)/15 Day(s)=$62.50";
    }
    void prorating()
    {
        QFETCH(QString, description);
        QFETCH(qint64, cents);
        QFETCH(QStringList, answers);
        QFETCH(QStringList, outcomes);
        QFETCH(QString, finalLine);
        // The boarding line sits at index 1 behind a Hay line, so `prorate` must act only on the
        // index it is given.
        InvoiceLines invoice({line(QStringLiteral("Hay"), 1200), line(description, cents)});
        QStringList seen;
        for (const QString& answer : answers) {
            switch (invoice.prorate(1, answer)) {
            case InvoiceLines::ProrateResult::Applied: seen << QStringLiteral("applied"); break;
            case InvoiceLines::ProrateResult::Unchanged: seen << QStringLiteral("unchanged"); break;
            case InvoiceLines::ProrateResult::NotWholeNumber: seen << QStringLiteral("not whole"); break;
            }
        }
        QCOMPARE(seen, outcomes);
        QCOMPARE(lineRows(invoice.lines()), desk::shown((QStringList{"Hay=$12.00", finalLine})));
        // After prorating, `total()` must still equal the sum of the two lines as they now stand.
        QCOMPARE(invoice.total(), invoice.lines()[0].amount + invoice.lines()[1].amount);
    }

    void whatProratingActsOn_data()
    {
        QTest::addColumn<QString>("description");
        QTest::addColumn<int>("target");
        QTest::newRow("boarding") << Star << int(InvoiceLines::ProrateTarget::Boarding);
        QTest::newRow("prorated") << "Pro Rated Boarding:  Star ($300 * 100%)/10 Day(s)"
                                  << int(InvoiceLines::ProrateTarget::Prorated);
        // A "Pro Rated Boarding" description counts as prorated only when it carries a day count
        // above zero.
        QTest::newRow("prorated without a day count") << "Pro Rated Boarding: typed by hand"
                                                      << int(InvoiceLines::ProrateTarget::Other);
        QTest::newRow("prorated for 0 days") << "Pro Rated Boarding: Star/0 Day(s)"
                                             << int(InvoiceLines::ProrateTarget::Other);
        QTest::newRow("another line") << "Late Fee" << int(InvoiceLines::ProrateTarget::Other);
        // The "Horse Boarding" prefix is matched case-sensitively, so lower case makes the line
        // Other.
        QTest::newRow("letter case counts") << "horse boarding:  Star" << int(InvoiceLines::ProrateTarget::Other);
    }
    void whatProratingActsOn()
    {
        QFETCH(QString, description);
        QFETCH(int, target);
        InvoiceLines invoice({line(description, 30000)});
        QCOMPARE(int(invoice.prorateTarget(0)), target);
        // Index 1 is past the single line, and an index out of range is also reported as Other.
        QCOMPARE(int(invoice.prorateTarget(1)), int(InvoiceLines::ProrateTarget::Other));
        // For each Other line, prorating 10 days must report Unchanged rather than rewriting the
        // line.
        if (target == int(InvoiceLines::ProrateTarget::Other))
            QCOMPARE(invoice.prorate(0, QStringLiteral("10")), InvoiceLines::ProrateResult::Unchanged);
    }
};

// Registers `InvoiceLinesTest` with the project's test runner macro. The `.moc` include that
// follows supplies the generated code the `Q_OBJECT` class needs.
BRINDLEWICK_TEST_CLASS(InvoiceLinesTest)
#include "tst_invoice_lines.moc"
