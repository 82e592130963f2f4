/*
 * Builds the billing tab's three columns, the balance row and the breakdown frame, and fills their
 * lists from an owner's month account. Invoices and their totals form one linked group of lists.
 * Payment dates, amounts and a hidden list of payment ids form another. linkRows keeps each group
 * on the same row, so the hidden list's current row gives the id of the chosen payment. Every
 * refill goes through fill, which blocks signals, so loading data never emits ownerChosen or moves
 * a linked list; only the final setCurrentRow calls in showAccount move the groups together.
 */
#include "billing/ui/BillingTab.h"

#include "books/InvoiceNumber.h"
#include "billing/ui/MonthBar.h"
#include "gui/ElidedLabel.h"
#include "gui/NamedWidgets.h"
#include "platform/LocaleFormat.h"
#include "platform/NameCompare.h"
#include "widgets/LinkedLists.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QVBoxLayout>

using namedwidgets::button;
using namedwidgets::label;

namespace {

// These placeholder rows stand in for an empty list, so selectedInvoiceText and
// selectedLedgerRowText can return these texts ("N/A" for the ledger) rather than a number;
// callers have to tell them apart.
const QString NoInvoice = QStringLiteral("None This Month");
const QString NoPayment = QStringLiteral("None");
const QString NotApplicable = QStringLiteral("N/A");
const QString NoTotal = QStringLiteral("Cannot be read");

// Lists whose rows belong together: choosing a row in one chooses the same
// row in the others.
void linkRows(const QList<QListWidget*>& lists)
{
    for (QListWidget* list : lists) {
        // Each handler captures the whole group by value, so it keeps working after the temporary
        // list passed in is gone.
        QObject::connect(list, &QListWidget::currentRowChanged, list, [list, lists](int row) {
            for (QListWidget* other : lists) {
                if (other == list)
                    continue;
                // Blocking the partner stops its own handler from firing and sending the row back
                // round the group.
                const QSignalBlocker quiet(other);
                other->setCurrentRow(row);
            }
        });
    }
}

void fill(QListWidget* list, const QStringList& entries)
{
    // Clearing and adding items would otherwise emit row and selection signals, moving linked
    // lists and, for the owner list, emitting ownerChosen.
    const QSignalBlocker quiet(list);
    list->clear();
    list->addItems(entries);
}

QLabel* heading(QWidget* parent, const QString& text)
{
    auto* made = new QLabel(text, parent);
    QFont font = made->font();
    font.setBold(true);
    made->setFont(font);
    return made;
}

} // namespace

BillingTab::BillingTab(QWidget* parent)
    : QWidget(parent), monthBar_(new MonthBar(0, this))
{
    auto* columns = new QHBoxLayout;
    columns->addWidget(buildOwnerColumn(), 2);
    columns->addWidget(buildInvoiceColumn(), 3);
    columns->addWidget(buildPaymentColumn(), 3);

    // It may name a record it cannot read in place of a balance.
    balance_ = namedwidgets::elidedLabel(this, QStringLiteral("lblBalance"), QStringLiteral("$0.00"));
    balance_->setWordWrap(true);
    credit_ = label(this, QStringLiteral("lblCredit"), QString());
    QFont font = balance_->font();
    font.setBold(true);
    // The balance and the Credit label share one font, bold and 1.2 times the default point size:
    // a 10 point font becomes 12.
    font.setPointSizeF(font.pointSizeF() * 1.2);
    balance_->setFont(font);
    credit_->setFont(font);
    auto* balanceRow = new QHBoxLayout;
    balanceRow->addWidget(buildBreakdownFrame());
    balanceRow->addStretch();
    balanceRow->addWidget(new QLabel(QStringLiteral("Account Balance"), this));
    balanceRow->addWidget(balance_, 1);
    balanceRow->addWidget(credit_);

    auto* page = new QVBoxLayout(this);
    page->addWidget(monthBar_);
    page->addLayout(columns, 1);
    page->addLayout(balanceRow);

    linkRows({invoices_, invoiceTotals_});
    // ledgerRows_ is hidden but linked, so choosing a payment date also sets the payment id row
    // that selectedLedgerRowText reads.
    linkRows({paymentDates_, paymentAmounts_, ledgerRows_});
    // The selection, not the current row: the list may hold a current row
    // that is not chosen, and a click on it chooses it without moving.
    connect(owners_, &QListWidget::itemSelectionChanged, this, [this] { emit ownerChosen(); });
}

QListWidget* BillingTab::list(const QString& name)
{
    return namedwidgets::named<QListWidget>(this, name);
}

QWidget* BillingTab::buildOwnerColumn()
{
    auto* column = new QWidget(this);
    auto* box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    box->addWidget(heading(column, QStringLiteral("Step 1: Select an Owner Account at this Location.")));
    owners_ = list(QStringLiteral("dblistOwners"));
    box->addWidget(owners_, 1);
    return column;
}

QWidget* BillingTab::buildInvoiceColumn()
{
    auto* column = new QWidget(this);
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(heading(column, QStringLiteral("Step 2: Create or Edit an Invoice")), 0, 0, 1, 2);
    grid->addWidget(new QLabel(QStringLiteral("Invoice #"), column), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Total Due"), column), 1, 1);
    invoices_ = list(QStringLiteral("lstInvoice"));
    invoiceTotals_ = list(QStringLiteral("lstInvoiceTotal"));
    grid->addWidget(invoices_, 2, 0);
    grid->addWidget(invoiceTotals_, 2, 1);
    const std::array<QString, 4> captions = {QStringLiteral("Create"), QStringLiteral("Edit/View"),
                                             QStringLiteral("Print"), QStringLiteral("Search")};
    for (int i = 0; i < int(captions.size()); ++i) {
        invoiceButtons_[i] = button(this, QStringLiteral("cmdCreateBill(%1)").arg(i), captions[i]);
        // There are two buttons per row, in enum order: i / 2 picks the row below the lists and i
        // % 2 the column, so Search (i = 3) lands at row 4, column 1.
        grid->addWidget(invoiceButtons_[i], 3 + i / 2, i % 2);
    }
    grid->setRowStretch(2, 1);
    return column;
}

QWidget* BillingTab::buildPaymentColumn()
{
    auto* column = new QWidget(this);
    auto* grid = new QGridLayout(column);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(heading(column, QStringLiteral("Step 3: Record or Edit Payment.")), 0, 0, 1, 3);
    grid->addWidget(new QLabel(QStringLiteral("Date"), column), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Amount"), column), 1, 1);
    paymentDates_ = list(QStringLiteral("lstPaymentDate"));
    paymentAmounts_ = list(QStringLiteral("lstPaymentAmount"));
    ledgerRows_ = list(QStringLiteral("lstID"));
    ledgerRows_->hide();
    grid->addWidget(paymentDates_, 2, 0);
    grid->addWidget(paymentAmounts_, 2, 1);
    const std::array<QString, 3> captions = {QStringLiteral("Record"), QStringLiteral("Edit/View"),
                                             QStringLiteral("Export")};
    auto* buttons = new QHBoxLayout;
    for (int i = 0; i < int(captions.size()); ++i) {
        // Index i matches PaymentButton, which paymentButton uses to look the button up.
        paymentButtons_[i] = button(this, QStringLiteral("cmdRecord(%1)").arg(i), captions[i]);
        buttons->addWidget(paymentButtons_[i]);
    }
    grid->addLayout(buttons, 3, 0, 1, 2);
    grid->setRowStretch(2, 1);
    return column;
}

QWidget* BillingTab::buildBreakdownFrame()
{
    auto* frame = new QGroupBox(QStringLiteral("Breakdown Report"), this);
    auto* row = new QHBoxLayout(frame);
    // The month-only choice is the one kept and checked by default; the whole-year button is only
    // its exclusive partner in the frame.
    monthOnly_ = namedwidgets::named<QRadioButton>(frame, QStringLiteral("optTime(1)"));
    monthOnly_->setText(QStringLiteral("This Month Only"));
    auto* wholeYear = namedwidgets::named<QRadioButton>(frame, QStringLiteral("optTime(0)"));
    wholeYear->setText(QStringLiteral("Entire Year"));
    monthOnly_->setChecked(true);
    breakdownButton_ = button(frame, QStringLiteral("cmdPrint"), QStringLiteral("Print "));
    row->addWidget(monthOnly_);
    row->addWidget(wholeYear);
    row->addWidget(breakdownButton_);
    return frame;
}

bool BillingTab::breakdownMonthOnly() const
{
    return monthOnly_->isChecked();
}

void BillingTab::showOwners(const QStringList& owners)
{
    fill(owners_, owners);
}

QString BillingTab::selectedOwner() const
{
    const QListWidgetItem* item = owners_->currentItem();
    // The item must be selected as well as current, matching the selection signal that drives
    // ownerChosen; a current but unselected row counts as no owner.
    return item && item->isSelected() ? item->text() : QString();
}

bool BillingTab::selectOwner(const QString& owner)
{
    // The programmatic choice is silent: no ownerChosen is emitted for it.
    const QSignalBlocker quiet(owners_);
    // Both sides pass through names::folded before comparing, and the first matching row wins when
    // two names fold alike.
    const QString wanted = names::folded(owner);
    for (int row = 0; row < owners_->count(); ++row) {
        if (names::folded(owners_->item(row)->text()) == wanted) {
            owners_->setCurrentRow(row);
            return true;
        }
    }
    // Row -1 leaves no current row, so selectedOwner then returns an empty string.
    owners_->setCurrentRow(-1);
    return false;
}

void BillingTab::clearAccount()
{
    balance_->clear();
    credit_->clear();
    for (QListWidget* list : {invoices_, invoiceTotals_, paymentDates_, paymentAmounts_, ledgerRows_})
        fill(list, {});
}

// A record that cannot be read is listed marked, with its stored text
// where it has one, beside the others; the balance it keeps from being made
// names it.
void BillingTab::showAccount(const account::MonthAccount& account)
{
    const std::optional<Currency> balance = account.balance.amount;
    balance_->setText(storedmoney::sumText(account.balance));
    // Credit appears only for a readable balance strictly above zero; a zero, negative or
    // unreadable balance leaves it blank.
    credit_->setText(balance && *balance > Currency() ? QStringLiteral("Credit") : QString());

    QStringList numbers, totals;
    for (const account::InvoiceEntry& invoice : account.invoices) {
        numbers << QString::number(books::invoiceNumber(invoice.id));
        // An unreadable total shows NoTotal, so both lists still have one row per invoice and stay
        // aligned.
        totals << (invoice.total.amount ? localeformat::currencyText(*invoice.total.amount) : NoTotal);
    }
    // An empty account still gets exactly one row in each list, keeping the linked lists the same
    // length.
    fill(invoices_, numbers.isEmpty() ? QStringList{NoInvoice} : numbers);
    fill(invoiceTotals_, totals.isEmpty() ? QStringList{NotApplicable} : totals);
    // The mark uses the same index in both lists, which holds because each invoice added exactly
    // one row to each.
    for (int i = 0; i < account.invoices.size(); ++i)
        if (!account.invoices[i].total.readable())
            linkedlists::markUnreadable({invoices_, invoiceTotals_}, i, account.invoices[i].total.unreadable);

    QStringList dates, amounts, rows;
    for (const account::PaymentEntry& payment : account.payments) {
        dates << payment.dateText;
        // An unreadable payment amount falls back to its stored text rather than a placeholder.
        amounts << (payment.amount.amount ? localeformat::currencyText(*payment.amount.amount) : payment.storedAmount);
        rows << QString::number(payment.paymentId);
    }
    fill(paymentDates_, dates.isEmpty() ? QStringList{NoPayment} : dates);
    fill(paymentAmounts_, amounts.isEmpty() ? QStringList{NotApplicable} : amounts);
    fill(ledgerRows_, rows.isEmpty() ? QStringList{NotApplicable} : rows);
    for (int i = 0; i < account.payments.size(); ++i)
        if (!account.payments[i].amount.readable())
            linkedlists::markUnreadable({paymentDates_, paymentAmounts_}, i, account.payments[i].amount.unreadable);

    // These calls are not blocked, so linkRows moves the totals, the amounts and the hidden id
    // list to row 0 as well.
    invoices_->setCurrentRow(0);
    paymentDates_->setCurrentRow(0);
}

QString BillingTab::selectedInvoiceText() const
{
    const QListWidgetItem* item = invoices_->currentItem();
    // Unlike selectedOwner, the current item alone counts here, selected or not.
    return item ? item->text() : QString();
}

QString BillingTab::selectedLedgerRowText() const
{
    const QListWidgetItem* item = ledgerRows_->currentItem();
    return item ? item->text() : QString();
}

void BillingTab::selectInvoice(const QString& numberText)
{
    // Only an exact text match is taken; with none, the current invoice is left as it was. A match
    // moves the totals list through linkRows.
    const QList<QListWidgetItem*> found = invoices_->findItems(numberText, Qt::MatchExactly);
    if (!found.isEmpty())
        invoices_->setCurrentItem(found.first());
}
