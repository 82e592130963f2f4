#include "billing/ui/InvoiceEditorWindow.h"

#include "billing/OwnerAccount.h"
#include "billing/ui/IncomeWindow.h"
#include "common/Services.h"
#include "gui/DateBox.h"
#include "gui/ElidedLabel.h"
#include "gui/NamedWidgets.h"
#include "gui/WindowRegistry.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "widgets/LinkedLists.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QVBoxLayout>
#include <stdexcept>

using namedwidgets::button;
using namedwidgets::label;

namespace {

const QString ViewOnlyText = QStringLiteral(
    "The farm data base can only be read: the invoice is shown, but nothing in it can be changed.");

// Whether the farm data base can only be read. A busy one may take the
// save by the time the window closes.
bool farmCanOnlyBeRead()
{
    try {
        return !db::takesWrites();
    } catch (const db::DbError& e) {
        if (e.kind() != db::DbError::Kind::Busy)
            throw;
        return false;
    }
}

} // namespace

InvoiceEditorWindow::InvoiceEditorWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Create Bill"))
{
    auto* page = new QGridLayout(this);
    page->addWidget(buildDetails(), 0, 0);
    page->addWidget(buildLines(), 1, 0);
    chargeFrame_ = buildChargeFrame();
    buttons_ = buildButtons();
    page->addWidget(chargeFrame_, 2, 0);
    page->addWidget(buttons_, 0, 1, 3, 1);
    page->setRowStretch(1, 1);
    useCloseOnlyFrame();
    // Without its invoice (a farm that cannot be written, say) the editor
    // could only fail at every button.
    openOnlyWhenLoaded();
    resize(760, 560);
}

QWidget* InvoiceEditorWindow::buildDetails()
{
    auto* frame = namedwidgets::named<QGroupBox>(this, QStringLiteral("Frame1"));
    frame->setTitle(QStringLiteral(" Invoice Details "));
    number_ = label(frame, QStringLiteral("lblInvoiceNum"), {});
    owner_ = namedwidgets::elidedLabel(frame, QStringLiteral("lblFor"));
    period_ = label(frame, QStringLiteral("lblMonth"), {});
    created_ = namedwidgets::dateBox(frame, QStringLiteral("dtCreated"), services());
    dueBy_ = namedwidgets::dateBox(frame, QStringLiteral("dtDueby"), services());
    auto* grid = new QGridLayout(frame);
    grid->addWidget(label(frame, QStringLiteral("Label9"), QStringLiteral("Invoice #:")), 0, 0);
    grid->addWidget(number_, 0, 1);
    grid->addWidget(label(frame, QStringLiteral("Label1(0)"), QStringLiteral("Bill For:")), 1, 0);
    grid->addWidget(owner_, 1, 1);
    grid->addWidget(label(frame, QStringLiteral("Label5"), QStringLiteral("Month/Year:")), 2, 0);
    grid->addWidget(period_, 2, 1);
    grid->addWidget(label(frame, QStringLiteral("Label1(1)"), QStringLiteral("Date Created:")), 0, 2);
    grid->addWidget(created_, 0, 3);
    grid->addWidget(label(frame, QStringLiteral("Label1(2)"), QStringLiteral("Payment Due By:")), 1, 2);
    grid->addWidget(dueBy_, 1, 3);
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget* InvoiceEditorWindow::buildLines()
{
    auto* area = new QWidget(this);
    descriptions_ = linkedlists::list(area, QStringLiteral("lstDesc"));
    amounts_ = linkedlists::list(area, QStringLiteral("lstAmount"));
    linkedlists::keepInStep({descriptions_, amounts_});
    // It may name a line that cannot be read in place of a total.
    total_ = namedwidgets::elidedLabel(area, QStringLiteral("lblTotal"));
    total_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(label(area, QStringLiteral("Label7"), QStringLiteral("Bill Details")), 0, 0);
    grid->addWidget(label(area, QStringLiteral("Label8"), QStringLiteral("Fee")), 0, 1);
    grid->addWidget(descriptions_, 1, 0);
    grid->addWidget(amounts_, 1, 1);
    auto* totalLabel = label(area, QStringLiteral("Label6"), QStringLiteral("Total Due:"));
    totalLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    grid->addWidget(totalLabel, 2, 0);
    grid->addWidget(total_, 2, 1);
    grid->setColumnStretch(0, 4);
    grid->setColumnStretch(1, 1);
    return area;
}

QWidget* InvoiceEditorWindow::buildChargeFrame()
{
    auto* frame = namedwidgets::named<QGroupBox>(this, QStringLiteral("frmMessage"));
    description_ = namedwidgets::named<QLineEdit>(frame, QStringLiteral("txtDesc"));
    amount_ = namedwidgets::named<QLineEdit>(frame, QStringLiteral("txtAmount"));
    charge_ = namedwidgets::named<QRadioButton>(frame, QStringLiteral("optCharge"));
    charge_->setText(QStringLiteral("Charge"));
    credit_ = namedwidgets::named<QRadioButton>(frame, QStringLiteral("optCredit"));
    credit_->setText(QStringLiteral("Credit"));
    auto* grid = new QGridLayout(frame);
    grid->addWidget(label(frame, QStringLiteral("Label2"), QStringLiteral("Add other Charges/Credit")), 0, 0, 1, 3);
    grid->addWidget(label(frame, QStringLiteral("Label3"), QStringLiteral("Description")), 1, 0);
    grid->addWidget(label(frame, QStringLiteral("Label4"), QStringLiteral("Fee")), 1, 1);
    grid->addWidget(description_, 2, 0);
    grid->addWidget(amount_, 2, 1);
    grid->addWidget(charge_, 1, 2);
    grid->addWidget(credit_, 2, 2);
    QPushButton* add = button(frame, QStringLiteral("cmdAdd"), QStringLiteral(">>>"));
    onClicked(add, [this] { addTyped(); });
    // ">>>" is the boxes' default button: Enter in either adds the line.
    add->setDefault(true);
    for (QLineEdit* box : {description_, amount_})
        connect(box, &QLineEdit::returnPressed, add, &QPushButton::click);
    grid->addWidget(add, 2, 3);
    grid->setColumnStretch(0, 4);
    grid->setColumnStretch(1, 1);
    return frame;
}

QWidget* InvoiceEditorWindow::buildButtons()
{
    struct Action {
        const char* name;
        const char* caption;
        void (InvoiceEditorWindow::*handler)();
    };
    // "Save Invoice" only closes the window: the close saves it.
    const Action actions[] = {
        {"cmdCreate", "Save Invoice", &InvoiceEditorWindow::unloadSelf},
        {"cmdLateFee", "Apply Late Fee", &InvoiceEditorWindow::applyLateFee},
        {"cmdBillable", "Add Other Billable Services", &InvoiceEditorWindow::addBillableCare},
        {"cmdProRate", "Prorate Boarding Per Day", &InvoiceEditorWindow::prorate},
        {"cmdRemove", "Edit Item", &InvoiceEditorWindow::editItem},
        {"cmdDelete", "Delete Item", &InvoiceEditorWindow::deleteItem},
        {"cmdCancel", "Delete Invoice", &InvoiceEditorWindow::deleteInvoice},
    };
    auto* column = new QWidget(this);
    auto* layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    for (const Action& action : actions) {
        QPushButton* made = button(column, QString::fromLatin1(action.name), QString::fromLatin1(action.caption));
        layout->addWidget(made);
        onClicked(made, [this, handler = action.handler] { (this->*handler)(); });
    }
    layout->addStretch();
    return column;
}

void InvoiceEditorWindow::load()
{
    deleted_ = false;
    viewOnly_ = false;
    invoice_.reset();
    charge_->setChecked(true);
    centreAcross(0);
    const IncomeWindow* income = windows().find<IncomeWindow>();
    if (!income)
        throw std::logic_error("The invoice editor bills the account the income window shows.");
    const IncomeSelection selected = income->selection();
    leftAsStored_ = false;
    // A record that keeps the balance from being read keeps no invoice from
    // being opened: one opened again is saved from the balance before it
    // (it may be that record itself, to be mended here), a new one from
    // the balance read now; either holds none where none can be made.
    balance_ = state().ModeStr == OpenMode::Edit
                   ? selected.balance
                   : account::balanceFrom(selected.balance, selected.owner, state().CurLocationID).amount;
    const billing::InvoiceAccount account{selected.owner, selected.period, state().CurLocationID};
    const QDate today = services().clock.today();
    if (state().ModeStr == OpenMode::Edit)
        invoice_ = billing::Invoice::open(account, selected.invoiceId().value_or(0), today);
    else
        invoice_ = billing::Invoice::create(account, today);
    number_->setText(QString::number(invoice_->number()));
    owner_->setText(account.owner);
    period_->setText(account.period);
    created_->setDate(invoice_->created());
    dueBy_->setDate(invoice_->dueBy());
    showLines();
    // A new invoice is stored as it opens, so it is only ever opened on a
    // farm that takes writes.
    if (state().ModeStr == OpenMode::Edit && farmCanOnlyBeRead()) {
        showForViewingOnly();
        services().dialogs.message(ViewOnlyText, dialogs::Buttons::Ok, dialogs::Icon::Exclamation);
    }
}

void InvoiceEditorWindow::showForViewingOnly()
{
    viewOnly_ = true;
    for (QWidget* control : std::initializer_list<QWidget*>{created_, dueBy_, chargeFrame_, buttons_})
        control->setEnabled(false);
}

bool InvoiceEditorWindow::queryUnload()
{
    // An invoice is stored with both its dates.
    return !invoice_ || deleted_ || viewOnly_
           || (settleTypedLine() && settleUnreadableLine() && created_->requiredDate(QStringLiteral("Date Created"))
               && dueBy_->requiredDate(QStringLiteral("payment due date")));
}

void InvoiceEditorWindow::saveOnClosing()
{
    if (!invoice_ || deleted_ || viewOnly_ || leftAsStored_)
        return;
    // A line taken out by "Edit Item" is kept; shown again, should the
    // save fail and the window stay open.
    lines().restoreTaken();
    showLines();
    invoice_->setCreated(created_->date());
    invoice_->setDueBy(dueBy_->date());
    invoice_->save(balance_, services().clock.today());
}

void InvoiceEditorWindow::unload()
{
    // The dialog adds to this invoice only.
    closeUserServices();
}

void InvoiceEditorWindow::deleteInvoice()
{
    if (services().dialogs.message(QStringLiteral("Are you sure you wish to delete this invoice?"),
                                   dialogs::Buttons::YesNo, dialogs::Icon::Critical, QStringLiteral("Delete?"))
        == dialogs::Answer::Yes) {
        if (invoice_)
            invoice_->remove();
        deleted_ = true;
    }
    // Answered No, the close saves the invoice as "Save Invoice" does.
    unloadSelf();
}
