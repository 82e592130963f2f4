/*
 * Builds one expense page for either kind and checks what is typed into it. Kind picks the object
 * names, captions and refusal text through namesOf, and the grid's table and columns through
 * sourceOf, so one class serves both pages. showMonth filters and reloads the grid for a location
 * and month; acceptedEntry turns the entry boxes into an expenses::Entry. Leaving the amount box
 * runs a staged check: eventFilter starts a zero-interval timer, checkLeftAmount runs checkAmount
 * inside the window's guard with checking_ set, and checkAmount rewrites the box as money or
 * refuses it.
 */
#include "billing/ui/ExpenseEntryTab.h"

#include "billing/ui/MonthBar.h"
#include "common/FieldForm.h"
#include "common/Services.h"
#include "gui/DateBox.h"
#include "gui/Form.h"
#include "gui/NamedWidgets.h"
#include "gui/RecordGrid.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>

using namedwidgets::button;
using namedwidgets::named;

namespace {

// The names and texts of one page; the month bar and Export are element
// `index` of the window's arrays (the export one less).
struct Names {
    // The index is 1 for miscellaneous and 2 for monthly; the delete and export buttons use index
    // - 1, giving cmdExport(0) and cmdExport(1).
    int index;
    QString gridName;
    QString gridCaption;
    QString dateName;
    QString descriptionName;
    QString descriptionCaption;
    QString amountName;
    QString noteName;
    QString noteCaption;
    QString addName;
    QString amountRefusal;
};

const Names& namesOf(ExpenseEntryTab::Kind kind)
{
    // These are function-local statics, built on the first call and returned by reference, so
    // callers may keep the reference.
    static const Names misc{1,
                            QStringLiteral("dbMisExpense"),
                            QStringLiteral("This Months Miscellaneous Expenses"),
                            QStringLiteral("miscDate"),
                            QStringLiteral("txtDesc"),
                            QStringLiteral("Expense Description"),
                            QStringLiteral("txtexp"),
                            QStringLiteral("txtNotes"),
                            QStringLiteral("Notes / Supplier"),
                            QStringLiteral("Command1"),
                            QStringLiteral("The value for amount is not valid")};
    static const Names monthly{2,
                               QStringLiteral("DataGrid1"),
                               QStringLiteral("Common Monthly Expenses"),
                               QStringLiteral("dateselect"),
                               QStringLiteral("cboDesc"),
                               QStringLiteral("Expense Type"),
                               QStringLiteral("txtExpense"),
                               QStringLiteral("txtNote"),
                               QStringLiteral("Notes / Remaining Balance"),
                               QStringLiteral("cmdAddMonthly"),
                               QStringLiteral("The Value for amount is not valid")};
    // Any kind other than Miscellaneous gets the monthly names.
    return kind == ExpenseEntryTab::Miscellaneous ? misc : monthly;
}

GridSource sourceOf(ExpenseEntryTab::Kind kind)
{
    using C = GridColumn;
    // The amount column carries the same refusal text as refuseAmount, so the grid and the entry
    // boxes refuse a bad amount in the same words.
    if (kind == ExpenseEntryTab::Miscellaneous)
        return {expenses::miscTable().name, expenses::miscTable().key,
                {C::key(QStringLiteral("ExpID")), C::date(QStringLiteral("ExpDate"), QStringLiteral("Expense Date")),
                 C::text(QStringLiteral("ExpenseDescription"), QStringLiteral("Description")),
                 C::money(QStringLiteral("Expense"), QStringLiteral("Expense Amount"))
                     .requiring(namesOf(kind).amountRefusal),
                 C::text(QStringLiteral("Supplier"), QStringLiteral("Notes/Supplier")),
                 C::key(QStringLiteral("LocationID"))}};
    return {expenses::monthlyTable().name, expenses::monthlyTable().key,
            {C::key(QStringLiteral("ExpenseID")), C::key(QStringLiteral("LocationID")),
             C::date(QStringLiteral("DatePaid"), QStringLiteral("Expense Date")),
             C::text(QStringLiteral("ExpenseTo"), QStringLiteral("Expense Type")),
             C::money(QStringLiteral("AmountPaid"), QStringLiteral("Amount")).requiring(namesOf(kind).amountRefusal),
             C::text(QStringLiteral("RemainingBalance"), QStringLiteral("Note/Remaining Balance"))}};
}

} // namespace

ExpenseEntryTab::ExpenseEntryTab(Form& window, Kind kind, QWidget* parent)
    : QWidget(parent), window_(window), kind_(kind), leaveCheck_(new QTimer(this))
{
    leaveCheck_->setSingleShot(true);
    // With a zero interval and single shot, the check runs once the pending focus events are
    // handled, and a FocusOut arriving while it waits only restarts the same one.
    leaveCheck_->setInterval(0);
    connect(leaveCheck_, &QTimer::timeout, this, [this] { checkLeftAmount(); });
    const Names& names = namesOf(kind);
    monthBar_ = new MonthBar(names.index, this);
    grid_ = new RecordGrid(window.services(), sourceOf(kind), this);
    grid_->setObjectName(names.gridName);
    // For the monthly page (index 2) this gives cmdDeleteExpense(1).
    deleteButton_ = button(this, QStringLiteral("cmdDeleteExpense(%1)").arg(names.index - 1), QStringLiteral("Delete"));
    exportButton_ = button(this, QStringLiteral("cmdExport(%1)").arg(names.index - 1), QStringLiteral("Export"));

    auto* caption = new QLabel(names.gridCaption, this);
    caption->setAlignment(Qt::AlignCenter);
    caption->setFrameShape(QFrame::StyledPanel);
    auto* gridButtons = new QHBoxLayout;
    gridButtons->addWidget(deleteButton_);
    gridButtons->addStretch();
    gridButtons->addWidget(exportButton_);

    auto* page = new QVBoxLayout(this);
    page->addWidget(monthBar_);
    for (const char* hint : {"Do Not Include Expenses for Horse Health Care, Horse Performance, or Horse Breeding.",
                             "This is only for Facility Expenses (Not Specific to a Horse)."}) {
        auto* label = new QLabel(QString::fromLatin1(hint), this);
        label->setAlignment(Qt::AlignCenter);
        page->addWidget(label);
    }
    page->addWidget(caption);
    page->addWidget(grid_, 1);
    page->addLayout(gridButtons);
    page->addWidget(buildEntryBoxes());
}

QWidget* ExpenseEntryTab::buildEntryBoxes()
{
    const Names& names = namesOf(kind_);
    auto* box = new QGroupBox(this);
    auto* form = new QFormLayout(box);
    dateBox_ = namedwidgets::dateBox(box, names.dateName, window_.services());
    form->addRow(QStringLiteral("Date"), dateBox_);
    // Only one of typeBox_ and descriptionBox_ is created and the other stays null, which is why
    // acceptedEntry and clearEntry branch on typeBox_.
    if (kind_ == Monthly) {
        typeBox_ = named<QComboBox>(box, names.descriptionName);
        typeBox_->setEditable(true);
        typeBox_->addItems(expenses::expenseTypes());
        // The box is editable with no item chosen, so the user may pick a listed type or type
        // another.
        typeBox_->setCurrentIndex(-1);
        form->addRow(names.descriptionCaption, typeBox_);
    } else {
        descriptionBox_ = named<QLineEdit>(box, names.descriptionName);
        form->addRow(names.descriptionCaption, descriptionBox_);
    }
    amountBox_ = named<QLineEdit>(box, names.amountName);
    // The filter lets eventFilter see the box's FocusOut events.
    amountBox_->installEventFilter(this);
    form->addRow(QStringLiteral("Amount"), amountBox_);
    noteBox_ = named<QLineEdit>(box, names.noteName);
    form->addRow(names.noteCaption, noteBox_);
    addButton_ = button(box, names.addName, QStringLiteral("Add Expense"));
    form->addRow(QString(), addButton_);
    return box;
}

void ExpenseEntryTab::showMonth(std::optional<qint64> locationId, const billing::MonthOfYear& month)
{
    // A refused text stays in its cell, under the month it belongs to.
    if (!grid_->commitPendingEdit())
        return;
    // The bar moves only after a pending grid edit is accepted, so the bar and the rows never show
    // different months.
    monthBar_->showMonth(month);
    RecordGridModel& records = grid_->records();
    if (!locationId) {
        // Without a location the grid is emptied and the old filter is kept; the next showMonth
        // with a location replaces it.
        records.clear();
        return;
    }
    const expenses::Table& table = kind_ == Monthly ? expenses::monthlyTable() : expenses::miscTable();
    const expenses::MonthRows rows = expenses::monthRows(table, *locationId, month);
    records.setFilter(rows.condition, rows.values);
    // DescendingOrder on the table's date column puts the newest expense first.
    records.setOrder(table.dateColumn, Qt::DescendingOrder);
    // Rows that cannot be read are not left standing under another month.
    records.clear();
    records.reload();
}

std::optional<expenses::Entry> ExpenseEntryTab::acceptedEntry()
{
    // Pressing "Add Expense" leaves the box: this check takes the place of
    // that one, so the user hears of the amount once.
    leaveCheck_->stop();
    // The amount is checked before the date, so when both are bad only the amount is reported;
    // nothing is cleared on refusal.
    const std::optional<Currency> amount = fieldform::typedMoney(amountBox_->text());
    if (!amount) {
        refuseAmount();
        return std::nullopt;
    }
    const std::optional<QDate> date = dateBox_->requiredDate(QStringLiteral("Expense Date"));
    if (!date)
        return std::nullopt;
    // The combo's current text covers both a chosen and a typed type.
    return expenses::Entry{*date, typeBox_ ? typeBox_->currentText() : descriptionBox_->text(), *amount,
                           noteBox_->text()};
}

void ExpenseEntryTab::clearEntry()
{
    if (typeBox_) {
        typeBox_->setCurrentIndex(-1);
        // Index -1 alone can leave typed text in the editable line, so that is cleared as well.
        typeBox_->clearEditText();
    } else {
        descriptionBox_->clear();
    }
    amountBox_->clear();
    noteBox_->clear();
}

void ExpenseEntryTab::setDate(const QDate& date)
{
    dateBox_->setDate(date);
}

bool ExpenseEntryTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == amountBox_ && event->type() == QEvent::FocusOut) {
        // Focus that goes to another program, a message box or a pop-up
        // comes back by itself: the user has not left the box.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason && !checking_)
            leaveCheck_->start();
    }
    // The event is passed on unchanged, so the amount box still loses focus normally.
    return QWidget::eventFilter(watched, event);
}

void ExpenseEntryTab::checkLeftAmount()
{
    // checking_ brackets the whole guarded call, so it stays true for as long as checkAmount or
    // its message box holds the focus.
    checking_ = true;
    window_.guard(QStringLiteral("Amount"), [this] { checkAmount(); });
    checking_ = false;
}

// A valid amount is shown as money, so that what is added is what was seen.
void ExpenseEntryTab::checkAmount()
{
    // leftAmountText yields money text for a valid amount and nothing otherwise; only the nothing
    // case refuses.
    if (const std::optional<QString> money = expenses::leftAmountText(amountBox_->text()))
        amountBox_->setText(*money);
    else
        refuseAmount();
}

void ExpenseEntryTab::refuseAmount()
{
    // The message shows the typed text with this page's refusal text.
    window_.services().dialogs.message(fieldform::moneyRefusal({amountBox_->text()}, namesOf(kind_).amountRefusal));
}
