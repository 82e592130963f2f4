// Owners, horses and locations with names as long as their boxes take: every
// window that shows one opens inside the main window on a screen of
// 1440 x 900 (tests/CMakeLists.txt gives the test that screen), its controls
// in view, and a name it cuts short is whole in its tooltip.
#include "../billing/IncomeFarm.h"
#include "FarmBuilder.h"
#include "FarmFixture.h"
#include "TestMain.h"

#include "gui/ElidedLabel.h"
#include "gui/WindowRegistry.h"
#include "main_window/ui/MainWindow.h"

#include <QAbstractScrollArea>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QScreen>
#include <QtTest>

using namespace incomefarm;

namespace {

// The widest letter, with no space to break a line at.
const QString Owner = QString(150, QLatin1Char('W'));
const QString Horse = QString(150, QLatin1Char('M'));
const QString Location = QString(150, QLatin1Char('H'));
const QStringList Names{Owner, Horse, Location};

// The owner's horse, boarded at the farm's only location, whose window the
// hand-over state names.
void longNamedFarm(FarmFixture& farm)
{
    farm.upgradeOwnership();
    farmbuilder::addLocation(Location, true);
    farm.state.CurHorseID = farmbuilder::addHorse(
        {.name = Horse, .creator = Owner, .fee = 300, .columns = {{QStringLiteral("LocationID"), Location}}});
    farm.state.CurOwnerName = Owner;
    farm.state.CurHorseName = Horse;
}

// The main window as its first start places it: filling the screen's room
// for windows.
MainWindow& shownMainWindow(FarmFixture& farm)
{
    MainWindow& main = farm.mainWindow();
    main.setGeometry(main.screen()->availableGeometry());
    main.setWindowState(main.windowState() | Qt::WindowMaximized);
    main.show();
    if (!QTest::qWaitForWindowExposed(&main))
        testmain::endTest(QStringLiteral("the main window was not shown"));
    return main;
}

// The income window on the owner's account, a button of it clicked.
void onAccount(FarmFixture& farm, const QString& button)
{
    const IncomeView income = IncomeView::open(farm);
    income.showTab(IncomeWindow::BillingSystemTab);
    income.chooseOwner(Owner);
    if (!button.isEmpty())
        income.click(button);
}

// Opens a window that shows a name only when another opens it, as the user
// does.
void openAsTheUserDoes(FarmFixture& farm, const QString& how)
{
    if (how == QLatin1String("owner account"))
        onAccount(farm, {});
    else if (how == QLatin1String("new invoice"))
        onAccount(farm, QStringLiteral("cmdCreateBill(0)"));
    else if (how == QLatin1String("payment"))
        onAccount(farm, QStringLiteral("cmdRecord(0)"));
    else if (how == QLatin1String("farrier reminder")) {
        farm.open(WindowKey::Health);
        farm.state.ModeStr = OpenMode::Shoeing;
        farm.mainWindow().windows().showAsDialog(WindowKey::Reminder, WindowKey::Health);
    } else if (how == QLatin1String("expenses export")) {
        farm.open(WindowKey::Expenses);
        farm.state.ModeStr = OpenMode::Expenses;
        farm.open(WindowKey::ExportSettings);
    }
}

QRect onScreen(const QWidget& widget)
{
    return {widget.mapToGlobal(QPoint(0, 0)), widget.size()};
}

QString described(const QWidget& widget, const QRect& rect)
{
    return QStringLiteral("%1 %2 at %3,%4 %5x%6")
        .arg(QString::fromLatin1(widget.metaObject()->className()), widget.objectName())
        .arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

// Inside a list, a grid or a scrolled page, where the user scrolls to it.
bool scrolls(const QWidget& widget, const QWidget& window)
{
    for (const QWidget* up = widget.parentWidget(); up && up != &window; up = up->parentWidget())
        if (qobject_cast<const QAbstractScrollArea*>(up->parentWidget()))
            return true;
    return false;
}

// A label showing one of the long names shows it whole, or, cut short, has
// the whole text as its tooltip.
void checkNamesShown(const QWidget& window)
{
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        const bool named = std::any_of(Names.cbegin(), Names.cend(),
                                       [&](const QString& name) { return label->text().contains(name); });
        if (!named || !label->isVisible())
            continue;
        // A label that wraps has the height of the lines it shows; one that
        // cuts them short says so.
        const auto* elided = qobject_cast<const ElidedLabel*>(label);
        if (label->wordWrap())
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->objectName()));
        const bool whole = label->wordWrap()
            ? !(elided && elided->isElided())
            : label->fontMetrics().horizontalAdvance(label->text()) <= label->contentsRect().width();
        QVERIFY2(whole || label->toolTip() == label->text(), qPrintable(label->objectName()));
    }
}

// The window's frame lies inside the main window's area, on the screen,
// and so does every control of it that is not scrolled to.
void checkInView(MainWindow& main, Form& window)
{
    const QRect screen = main.screen()->availableGeometry();
    const QRect area = onScreen(*main.area().viewport());
    QVERIFY2(screen.contains(area), qPrintable(described(*main.area().viewport(), area)));
    const QRect frame = onScreen(*window.parentWidget());
    QVERIFY2(area.contains(frame), qPrintable(described(window, frame) + QStringLiteral(" in ")
                                              + described(*main.area().viewport(), area)));
    for (const QWidget* control : window.findChildren<QWidget*>()) {
        if (!control->isVisible() || scrolls(*control, window))
            continue;
        const QRect placed = onScreen(*control);
        QVERIFY2(area.contains(placed), qPrintable(described(*control, placed) + QStringLiteral(" in ")
                                                   + described(*main.area().viewport(), area)));
    }
}

} // namespace

Q_DECLARE_METATYPE(WindowKey)

class LongNamesTest : public QObject {
    Q_OBJECT

private slots:
    void everyWindowFitsTheScreen_data()
    {
        QTest::addColumn<WindowKey>("key");
        QTest::addColumn<QString>("how");
        for (int i = 0; i < WindowKeyCount; ++i) {
            const auto key = WindowKey(i);
            // The journal is a window of its own, titled with its file; the
            // invoice and the payment open on the income window's account.
            if (key != WindowKey::Journal && key != WindowKey::CreateBill && key != WindowKey::RecordPayment)
                QTest::newRow(qPrintable(windowName(key))) << key << QString();
        }
        QTest::newRow("owner account") << WindowKey::Income << "owner account";
        QTest::newRow("new invoice") << WindowKey::CreateBill << "new invoice";
        QTest::newRow("payment") << WindowKey::RecordPayment << "payment";
        QTest::newRow("farrier reminder") << WindowKey::Reminder << "farrier reminder";
        QTest::newRow("expenses export") << WindowKey::ExportSettings << "expenses export";
    }
    void everyWindowFitsTheScreen()
    {
        QFETCH(WindowKey, key);
        QFETCH(QString, how);
        FarmFixture farm;
        longNamedFarm(farm);
        MainWindow& main = shownMainWindow(farm);
        if (how.isEmpty())
            main.windows().show(key);
        else
            openAsTheUserDoes(farm, how);
        Form* window = main.windows().find(key);
        QVERIFY(window);
        QTest::qWait(20);   // windows place themselves once shown
        checkInView(main, *window);
        checkNamesShown(*window);
    }

    // The owner's name, cut short on the invoice, is whole in its tooltip;
    // the invoice's dates, its total and its buttons are in view.
    void theInvoiceShowsTheOwnerCutShort()
    {
        FarmFixture farm;
        longNamedFarm(farm);
        MainWindow& main = shownMainWindow(farm);
        openAsTheUserDoes(farm, QStringLiteral("new invoice"));
        Form* editor = main.windows().find(WindowKey::CreateBill);
        QVERIFY(editor);
        QTest::qWait(20);
        auto* owner = control<ElidedLabel>(editor, QStringLiteral("lblFor"));
        QCOMPARE(owner->text(), Owner);
        QVERIFY(owner->isElided());
        QCOMPARE(owner->toolTip(), Owner);
        const QRect area = onScreen(*main.area().viewport());
        for (const char* name : {"cmdCreate", "cmdCancel", "dtCreated", "dtDueby", "Label6", "lblTotal"}) {
            const QWidget* shown = control<QWidget>(editor, QString::fromLatin1(name));
            QVERIFY2(shown->isVisible() && area.contains(onScreen(*shown)), name);
        }
        // A short name is shown whole, without a tooltip.
        owner->setText(QStringLiteral("Ann"));
        QVERIFY(!owner->isElided());
        QVERIFY(owner->toolTip().isEmpty());
    }
};

BRINDLEWICK_TEST_CLASS(LongNamesTest)
#include "tst_long_names.moc"
