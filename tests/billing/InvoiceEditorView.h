#pragma once

#include "DeskLocale.h"
#include "IncomeFarm.h"

#include "gui/DateBox.h"
#include "gui/WindowRegistry.h"
#include "main_window/Upgrade.h"
#include "main_window/ui/MainWindow.h"
#include "platform/LocaleFormat.h"

#include <QRadioButton>

// The invoice editor opened from the income window on Ann's account at Home
// Barn, driven by its controls' names.
namespace invoiceview {

using namespace incomefarm;

inline const QString December = QStringLiteral("December/2026");
constexpr qint64 Home = 2;
inline const QString Star = QStringLiteral("Horse Boarding:  Star ($300 * 100%)=$300.00");
inline const QString Blaze = QStringLiteral("Horse Boarding:  Blaze ($250 * 50%)=$125.00");

// Ann: Star (300) whole and half of Blaze (250, the other half Bob's) at
// Home Barn, Duke at Back Pasture; 100 paid in November, so her balance
// shows $100.00 before any invoice. The catalogue holds its eight fixed
// services.
inline void annsFarm()
{
    upgrade::run();
    addThreeLocations();
    const auto boarder = [](const char* name, const char* owner, int fee, const char* location) {
        return farmbuilder::addHorse({.name = QString::fromLatin1(name), .creator = QString::fromLatin1(owner),
                                      .fee = fee,
                                      .columns = {{QStringLiteral("LocationID"), QString::fromLatin1(location)}}});
    };
    boarder("Star", "Ann", 300, "Home Barn");
    const int blaze = boarder("Blaze", "Ann", 250, "Home Barn");
    db::run(QStringLiteral("UPDATE tblMultiOwner SET Percent = 50 WHERE HorseID = ?"), {blaze});
    db::run(QStringLiteral("INSERT INTO tblMultiOwner (OwnerID, HorseID, Percent) VALUES ('Bob', ?, 50)"), {blaze});
    boarder("Duke", "Ann", 400, "Back Pasture");
    addPayment(QStringLiteral("November/2026"), Home, QStringLiteral("Ann"), 100, QDate(2026, 11, 3));
}

struct EditorView {
    FarmFixture& farm;
    IncomeView income;

    static EditorView onAccount(FarmFixture& farm, const QString& owner = QStringLiteral("Ann"))
    {
        EditorView view{farm, IncomeView::open(farm)};
        view.income.showTab(1);
        view.income.chooseOwner(owner);
        return view;
    }

    Form* window() const { return farm.mainWindow().windows().find(WindowKey::CreateBill); }
    bool isOpen() const { return window() != nullptr; }
    Form* addBill() const { return farm.mainWindow().windows().find(WindowKey::AddBill); }

    void create() const { income.click(QStringLiteral("cmdCreateBill(0)")); }
    void edit(const QString& number) const
    {
        income.list(QStringLiteral("lstInvoice"))->setCurrentRow(income.lines(QStringLiteral("lstInvoice")).indexOf(number));
        income.click(QStringLiteral("cmdCreateBill(1)"));
    }

    QString text(const QString& name) const
    {
        if (auto* label = window()->findChild<QLabel*>(name))
            return label->text();
        return control<QLineEdit>(window(), name)->text();
    }
    DateBox* date(const QString& name) const { return control<DateBox>(window(), name); }
    QListWidget* list(const QString& name) const { return control<QListWidget>(window(), name); }
    // "description=amount" of each line listed.
    QStringList lines() const
    {
        QStringList rows;
        for (int i = 0; i < list(QStringLiteral("lstDesc"))->count(); ++i)
            rows << list(QStringLiteral("lstDesc"))->item(i)->text() + QLatin1Char('=')
                        + list(QStringLiteral("lstAmount"))->item(i)->text();
        return rows;
    }
    void select(int line) const { list(QStringLiteral("lstDesc"))->setCurrentRow(line); }
    void type(const QString& name, const QString& text) const
    {
        QLineEdit* box = control<QLineEdit>(window(), name);
        box->clear();
        QTest::keyClicks(box, text);
    }
    void click(const QString& name, QWidget* in = nullptr) const
    {
        QTest::mouseClick(control<QPushButton>(in ? in : window(), name), Qt::LeftButton);
    }
    // ">>>" with the description, the amount (as a US desk types it), and
    // Charge or Credit.
    void addTyped(const QString& description, const QString& amount, bool credit = false) const
    {
        control<QRadioButton>(window(), credit ? QStringLiteral("optCredit") : QStringLiteral("optCharge"))->setChecked(true);
        type(QStringLiteral("txtDesc"), description);
        type(QStringLiteral("txtAmount"), desk::typed(amount));
        click(QStringLiteral("cmdAdd"));
    }
    // Closes the editor by its close box.
    void closeBox() const { window()->parentWidget()->close(); }
};

// The stored lines of the invoice with that ID, "description=amount" in
// line order, and their positions.
inline QStringList storedLines(qint64 id)
{
    QSqlQuery rows = db::run(QStringLiteral("SELECT FeeDesc, FeeAmount, PaymentID FROM tblIncomeFee "
                                            "WHERE FeeID = ? ORDER BY PaymentID"),
                             {QString::number(id)});
    QStringList lines;
    while (rows.next())
        lines << QStringLiteral("%1=%2@%3").arg(rows.value(0).toString(),
                                                 localeformat::currencyText(*Currency::fromDbValue(rows.value(1))),
                                                 rows.value(2).toString());
    return lines;
}

inline QVariant header(qint64 id, const char* column)
{
    return db::scalar(QStringLiteral("SELECT \"%1\" FROM ZZZ WHERE ID = ?").arg(QLatin1String(column)), {id});
}

} // namespace invoiceview
