// A farm kept on two desks: what one desk stored as money text (invoice
// totals, the catalogue's fees) is read on the other, a US or a German one,
// and what reads as no amount is said, naming its record, never taken for
// zero.
#include "DeskLocale.h"
#include "InvoiceEditorView.h"
#include "TestMain.h"
#include "UnreadableAmount.h"

#include "billing/Invoice.h"
#include "billing/OwnerAccount.h"
#include "billing/ServicesCatalogue.h"
#include "billing/Statement.h"
#include "books/Ledger.h"
#include "books/ServiceFee.h"
#include "platform/StoredMoney.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QProxyStyle>
#include <QStyle>
#include <QWidget>
#include <QMap>
#include <QtTest>

using namespace invoiceview;

namespace {

const billing::InvoiceAccount AnnAtHome{QStringLiteral("Ann"), December, Home};

Currency money(const char* text)
{
    return *Currency::fromDecimalText(QString::fromLatin1(text));
}

// The desks a farm is written on and then opened on: a US and a German
// desk open what any of these wrote.
void twoDesks()
{
    QTest::addColumn<QLocale>("writtenOn");
    QTest::addColumn<QLocale>("openedOn");
    for (const QLocale& openedOn : {DeskLocale::us(), DeskLocale::german()})
        for (const char* written : {"en_US", "de_DE", "fr_FR", "de_CH", "tr_TR", "en_IN", "ja_JP", "pt_BR", "pl_PL"})
            if (QLocale writtenOn(QString::fromLatin1(written)); writtenOn != openedOn)
                QTest::addRow("written in %s, opened in %s", written, qPrintable(openedOn.name()))
                    << writtenOn << openedOn;
}

// Ann's invoice at Home Barn, made and saved on the desk in use, with lines
// of these amounts; its ID.
qint64 savedInvoice(const QList<Currency>& amounts)
{
    billing::Invoice invoice = billing::Invoice::create(AnnAtHome, FarmFixture::today());
    for (const Currency amount : amounts)
        invoice.lines().append(billing::InvoiceLine{QStringLiteral("Boarding"), amount});
    invoice.save(Currency(), FarmFixture::today());
    return invoice.id();
}

Currency ledgerAmount(const QString& column)
{
    return *Currency::fromDbValue(
        db::scalar(QStringLiteral("SELECT %1 FROM tblIncomeBoarding ORDER BY PaymentID DESC LIMIT 1").arg(column)));
}

// Ann's invoices of these totals at Home Barn, saved on the desk in use;
// she has no horse there, so they hold these lines alone.
QList<qint64> annsInvoices(const QList<Currency>& totals)
{
    upgrade::run();
    addThreeLocations();
    QList<qint64> ids;
    for (const Currency total : totals)
        ids << savedInvoice({total});
    return ids;
}

// The settings CTest gave the test's desk (BRINDLEWICK_TEST_DESK: "NAME=value"
// each, "|" between them), by name; none when it was started otherwise.
QMap<QString, QString> deskSettings()
{
    QMap<QString, QString> settings;
    const QString given = qEnvironmentVariable("BRINDLEWICK_TEST_DESK");
    for (const QString& setting : given.split(QLatin1Char('|'), Qt::SkipEmptyParts))
        settings.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    return settings;
}

// A setting a locale is read from.
bool isLocaleSetting(const QString& name)
{
    return name == QLatin1String("LANG") || name == QLatin1String("LANGUAGE") || name.startsWith(QLatin1String("LC_"));
}

// A billable vaccination of Star's, for "Add Other Billable Services".
void addVaccination()
{
    const QVariant star = db::scalar(QStringLiteral("SELECT HorseID FROM tblHorseInfo WHERE HorseName = 'Star'"));
    sql::insert(QStringLiteral("tblVaccination"), {{QStringLiteral("HorseID"), star},
                                                   {QStringLiteral("Date_Administered"), QStringLiteral("2026-12-01")},
                                                   {QStringLiteral("Cost"), 45},
                                                   {QStringLiteral("Notes"), QStringLiteral("(Billable)")}});
}

} // namespace

class FarmOnTwoDesksTest : public QObject {
    Q_OBJECT

private slots:
    // CTest runs these tests on a German desk too, by the locale settings
    // alone: the program's forms follow them, with no locale of the C
    // library installed. The desk's settings reach the test as they were
    // set, each locale setting among them names the desk, and LC_ALL and
    // LANGUAGE are among them, which decide over any category or language a
    // desktop's shell gave.
    void theDeskIsTheOneTheTestRunsOn()
    {
        FarmFixture farm;
        const QMap<QString, QString> desk = deskSettings();
        const QString lang = desk.value(QStringLiteral("LANG")).section(QLatin1Char('.'), 0, 0);
        if (lang.isEmpty() || lang == QLatin1String("C"))
            QSKIP("no desk named; CTest always names one");
        QVERIFY(desk.contains(QStringLiteral("LC_ALL")));
        QVERIFY(desk.contains(QStringLiteral("LANGUAGE")));
        for (auto setting = desk.cbegin(); setting != desk.cend(); ++setting) {
            QCOMPARE(qEnvironmentVariable(qPrintable(setting.key())), setting.value());
            if (isLocaleSetting(setting.key()))
                QCOMPARE(setting.value().section(QLatin1Char('.'), 0, 0), lang);
        }
        QCOMPARE(localeformat::locale().name(), lang);
        const bool german = lang == QLatin1String("de_DE");
        QCOMPARE(localeformat::currencyText(money("1234.5")),
                 german ? QStringLiteral("1.234,50\u00a0\u20ac") : QStringLiteral("$1,234.50"));
        QCOMPARE(localeformat::shortDate(QDate(2026, 3, 1)), german ? QStringLiteral("01.03.2026") : QStringLiteral("3/1/2026"));
    }

    // The screen is pinned as the desk is: a shell that scales its screen,
    // gives fonts its own DPI or names its own style or theme leaves no
    // trace in what the tests measure. They lay out at one pixel a point,
    // at the offscreen screen's own 96 DPI, in Qt's own style.
    void theScreenIsTheOneTheTestRunsOn()
    {
        if (qgetenv("LANG").isEmpty())
            QSKIP("LANG names no desk; CTest always names one, and pins the screen with it");
        const QScreen* screen = QGuiApplication::primaryScreen();
        QVERIFY(screen);
        QCOMPARE(qGuiApp->devicePixelRatio(), 1.0);
        QCOMPARE(screen->devicePixelRatio(), 1.0);
        QCOMPARE(screen->logicalDotsPerInch(), 96.0);
        QCOMPARE(QWidget().logicalDpiY(), 96);
        const QStyle* style = QApplication::style();
        if (const auto* proxy = qobject_cast<const QProxyStyle*>(style))
            style = proxy->baseStyle();
        QCOMPARE(QString::fromLatin1(style->metaObject()->className()), QStringLiteral("QFusionStyle"));
    }

    // The ledger row an invoice's creation wrote follows the invoice when it
    // is changed on the other desk.
    void anInvoiceChangedOnTheOtherDeskMovesItsLedgerRow_data() { twoDesks(); }
    void anInvoiceChangedOnTheOtherDeskMovesItsLedgerRow()
    {
        QFETCH(QLocale, writtenOn);
        QFETCH(QLocale, openedOn);
        FarmFixture farm;
        upgrade::run();
        qint64 id = 0;
        {
            const DeskLocale desk(writtenOn);
            id = savedInvoice({money("1000"), money("12.5")});
            QCOMPARE(header(id, "4").toString(), localeformat::currencyText(money("1012.5")));
        }
        QCOMPARE(ledgerAmount(QStringLiteral("AmountDue")), money("-1012.5"));

        const DeskLocale desk(openedOn);
        billing::Invoice invoice = billing::Invoice::open(AnnAtHome, id, FarmFixture::today());
        invoice.lines().append(billing::InvoiceLine{QStringLiteral("Late Fee"), money("25")});
        invoice.save(Currency(), FarmFixture::today());
        QCOMPARE(farmbuilder::count(QStringLiteral("SELECT COUNT(*) FROM tblIncomeBoarding")), 1);
        QCOMPARE(ledgerAmount(QStringLiteral("AmountDue")), money("-1037.5"));
        QCOMPARE(ledgerAmount(QStringLiteral("NewBalance")), money("-1037.5"));
        QCOMPARE(header(id, "4").toString(), localeformat::currencyText(money("1037.5")));
    }

    // The catalogue's fees, written as the one desk's money text, are the
    // same amounts on the other: proposed by "Add Other Billable Services",
    // charged as the late fee, listed by the services window.
    void theCataloguesFeesAreProposedOnTheOtherDesk_data() { twoDesks(); }
    void theCataloguesFeesAreProposedOnTheOtherDesk()
    {
        QFETCH(QLocale, writtenOn);
        QFETCH(QLocale, openedOn);
        FarmFixture farm;
        annsFarm();
        {
            const DeskLocale desk(writtenOn);
            billing::ServicesCatalogue catalogue;
            catalogue.read();
            QCOMPARE(catalogue.add(QStringLiteral("Riding Lesson"), QStringLiteral("45")),
                     billing::ServicesCatalogue::AddResult::Added);
            QCOMPARE(catalogue.edit(1), billing::ServicesCatalogue::EditResult::FixedFee);
            QCOMPARE(catalogue.add(QString(), QStringLiteral("25")), billing::ServicesCatalogue::AddResult::Added);
            catalogue.write();
            QCOMPARE(db::scalar(QStringLiteral("SELECT \"2\" FROM XXX WHERE ID = 9")).toString(),
                     localeformat::currencyText(money("45")));
        }
        const DeskLocale desk(openedOn);
        const QString fortyFive = localeformat::currencyText(money("45"));
        QCOMPARE(books::serviceFee(billing::LateFee), money("25"));
        billing::ServicesCatalogue listed;
        listed.read();
        QCOMPARE(listed.services().at(1).fee, localeformat::currencyText(money("25")));
        QCOMPARE(listed.services().at(8).fee, fortyFive);

        const EditorView editor = EditorView::onAccount(farm);
        editor.create();
        editor.click(QStringLiteral("cmdBillable"));
        Form* dialog = editor.addBill();
        QVERIFY(dialog);
        QCOMPARE(control<QLineEdit>(dialog, QStringLiteral("txtFee"))->text(), fortyFive);
        editor.click(QStringLiteral("cmdAdd"), dialog);
        QCOMPARE(editor.lines().last(),
                 QStringLiteral("Riding Lesson: %1=%2").arg(localeformat::shortDate(FarmFixture::today()), fortyFive));
        QVERIFY(farm.dialogs.messageTexts().isEmpty());
    }

    // The statement prints the invoice before the printed one at its total,
    // in this desk's money text.
    void aStatementOnTheOtherDeskNamesThePreviousInvoicesTotal_data() { twoDesks(); }
    void aStatementOnTheOtherDeskNamesThePreviousInvoicesTotal()
    {
        QFETCH(QLocale, writtenOn);
        QFETCH(QLocale, openedOn);
        FarmFixture farm;
        QList<qint64> ids;
        {
            const DeskLocale desk(writtenOn);
            ids = annsInvoices({money("1000"), money("2784.12")});
        }
        const DeskLocale desk(openedOn);
        statement::fill({QStringLiteral("Ann"), ids.at(1), Home, money("-3784.12")});
        QCOMPARE(db::scalar(QStringLiteral("SELECT PrevInvoiceNum FROM rptBillHeader")).toString(),
                 QString::number(books::invoiceNumber(ids.at(0))));
        QCOMPARE(db::scalar(QStringLiteral("SELECT PrevInvoiceTotal FROM rptBillHeader")).toString(),
                 localeformat::currencyText(money("1000")));
    }

    // The income window lists the invoices at their totals, and the payment
    // window shows the latest as "Last Invoce" and stores it with the payment.
    void aPaymentOnTheOtherDeskKnowsTheLastInvoice_data() { twoDesks(); }
    void aPaymentOnTheOtherDeskKnowsTheLastInvoice()
    {
        QFETCH(QLocale, writtenOn);
        QFETCH(QLocale, openedOn);
        FarmFixture farm;
        {
            const DeskLocale desk(writtenOn);
            annsInvoices({money("1000"), money("2784.12")});
        }
        const DeskLocale desk(openedOn);
        const EditorView account = EditorView::onAccount(farm);
        QCOMPARE(account.income.lines(QStringLiteral("lstInvoiceTotal")),
                 (QStringList{localeformat::currencyText(money("1000")), localeformat::currencyText(money("2784.12"))}));
        account.income.click(QStringLiteral("cmdRecord(0)"));
        Form* payment = farm.find(QStringLiteral("frmRecordPayment"));
        QVERIFY(payment);
        QCOMPARE(control<QLineEdit>(payment, QStringLiteral("txtDue"))->text(),
                 localeformat::currencyText(money("2784.12")));
        QLineEdit* amount = control<QLineEdit>(payment, QStringLiteral("txtAmount"));
        amount->setText(localeformat::currencyText(money("500")));
        QTest::mouseClick(control<QPushButton>(payment, QStringLiteral("cmdRecordPayment")), Qt::LeftButton);
        QVERIFY(farm.dialogs.messageTexts().isEmpty());
        QCOMPARE(ledgerAmount(QStringLiteral("AmountPaid")), money("500"));
        QCOMPARE(ledgerAmount(QStringLiteral("PreviousBalance")), money("2784.12"));
    }

    // A fee that reads as no amount on any desk keeps no other service from
    // being billed: "Add Other Billable Services" adds the care and offers
    // every service, that one with its fee as stored and marked. It is not
    // added as it stands, with a message naming it, but once a fee is typed
    // in its place.
    void aFeeOfNoAmountIsOfferedAsStoredNotProposedAsZero()
    {
        FarmFixture farm;
        annsFarm();
        for (const auto& [name, fee] : {std::pair{"Lesson", "25"}, {"Hauling", "45 dollars"}, {"Clipping", "N/A"}})
            db::run(QStringLiteral("INSERT INTO XXX (\"1\", \"2\") VALUES (?, ?)"),
                    {QString::fromLatin1(name), QString::fromLatin1(fee)});
        addVaccination();
        const EditorView editor = EditorView::onAccount(farm);
        editor.create();
        const int boarding = int(editor.lines().size());
        editor.click(QStringLiteral("cmdBillable"));
        QVERIFY(farm.dialogs.shown().isEmpty());
        QCOMPARE(editor.lines().size(), boarding + 1);
        Form* dialog = editor.addBill();
        QVERIFY(dialog);
        QLineEdit* fee = control<QLineEdit>(dialog, QStringLiteral("txtFee"));
        const auto offered = [&] {
            return control<QLineEdit>(dialog, QStringLiteral("txtService"))->text() + QLatin1Char('=') + fee->text();
        };
        const QString named = QStringLiteral("The standard fee of the service \"Hauling\" is stored as \"45 dollars\", "
                                             "which is no amount of money.");
        QCOMPARE(offered(), "Lesson=" + localeformat::currencyText(money("25")));
        QCOMPARE(fee->toolTip(), QString());
        editor.click(QStringLiteral("cmdDone"), dialog);
        QCOMPARE(offered(), QStringLiteral("Hauling=45 dollars"));
        QCOMPARE(fee->toolTip(), named);
        editor.click(QStringLiteral("cmdAdd"), dialog);
        QCOMPARE(
            farm.dialogs.messageTexts(),
            QStringList{named + "\rType the fee to charge in its place, or correct it in the Services window first."});
        QCOMPARE(editor.lines().size(), boarding + 1);
        fee->setText(localeformat::currencyText(money("40")));
        QCOMPARE(fee->toolTip(), QString());
        editor.click(QStringLiteral("cmdAdd"), dialog);
        QCOMPARE(editor.lines().size(), boarding + 2);
        QCOMPARE(editor.lines().last(),
                 QStringLiteral("Hauling: %1=%2")
                     .arg(localeformat::shortDate(FarmFixture::today()), localeformat::currencyText(money("40"))));
        editor.click(QStringLiteral("cmdDone"), dialog);
        QCOMPARE(offered(), "Clipping=" + localeformat::currencyText(Currency()));
    }

    // A stored amount that reads as none is named by its record on every
    // desk: an invoice's line is kept as stored, the fee stops what reads it.
    void storedAmountsOfNoAmountNameTheirRecord()
    {
        FarmFixture farm;
        upgrade::run();
        const qint64 id = savedInvoice({money("10")});
        db::run(QStringLiteral("UPDATE tblIncomeFee SET FeeAmount = 'ten' WHERE FeeID = ?"), {QString::number(id)});
        db::run(QStringLiteral("UPDATE XXX SET \"2\" = '1.2.3' WHERE \"1\" = 'Late Fee'"));
        for (const QLocale& onDesk : {DeskLocale::us(), DeskLocale::german()}) {
            const DeskLocale desk(onDesk);
            const billing::Invoice invoice = billing::Invoice::open(AnnAtHome, id, FarmFixture::today());
            QVERIFY(invoice.lines().firstUnreadable());
            QCOMPARE(invoice.lines().firstUnreadable()->unreadable,
                     QStringLiteral("The amount of the line \"Boarding\" of invoice %1 is stored as \"ten\", "
                                    "which is no amount of money.")
                         .arg(books::invoiceNumber(id)));
            QCOMPARE(messageOfUnreadable([] { books::serviceFee(billing::LateFee); }),
                     QStringLiteral("The standard fee of the service \"Late Fee\" is stored as \"1.2.3\", "
                                    "which is no amount of money."));
        }
    }
};

BRINDLEWICK_TEST_CLASS(FarmOnTwoDesksTest)
#include "tst_farm_on_two_desks.moc"
