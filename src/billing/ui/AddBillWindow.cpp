/*
 * Offers a copied list of billing services one at a time and turns the shown one into an invoice
 * line. offer stores the list and shows entry 0. showService fills in the name, the stored fee and
 * today's date. add checks the date and fee, builds the line through billing::serviceLine and
 * emits lineChosen without moving on. done advances shown_ and unloads the window after the last
 * entry. The fee mark is worked out again on every edit of the fee box, so it disappears once the
 * user types over a stored fee that is no amount.
 */
#include "billing/ui/AddBillWindow.h"

#include "common/FieldForm.h"
#include "common/Services.h"
#include "gui/DateBox.h"
#include "gui/NamedWidgets.h"
#include "platform/LocaleFormat.h"
#include "gui/UnreadableBox.h"

#include <QGridLayout>
#include <QLineEdit>

AddBillWindow::AddBillWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Add Billable"))
{
    using namedwidgets::label;
    service_ = namedwidgets::named<QLineEdit>(this, QStringLiteral("txtService"));
    fee_ = namedwidgets::named<QLineEdit>(this, QStringLiteral("txtFee"));
    date_ = namedwidgets::dateBox(this, QStringLiteral("DTPicker1"), services());
    QPushButton* addButton = namedwidgets::button(this, QStringLiteral("cmdAdd"), QStringLiteral("Add"));
    QPushButton* doneButton = namedwidgets::button(this, QStringLiteral("cmdDone"), QStringLiteral("Done"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(this, QStringLiteral("Label1"), QStringLiteral("Service/Product:")), 0, 0);
    grid->addWidget(service_, 0, 1, 1, 2);
    grid->addWidget(label(this, QStringLiteral("Label2"), QStringLiteral("Fee:")), 1, 0);
    grid->addWidget(fee_, 1, 1);
    grid->addWidget(label(this, QStringLiteral("Label3"), QStringLiteral("Date:")), 2, 0);
    grid->addWidget(date_, 2, 1);
    grid->addWidget(addButton, 3, 1);
    grid->addWidget(doneButton, 3, 2);
    grid->setColumnStretch(1, 1);

    // The mark of a fee shown as stored follows what the box holds.
    connect(fee_, &QLineEdit::textChanged, this, [this] { markFee(); });
    onClicked(addButton, [this] { add(); });
    onClicked(doneButton, [this] { done(); });
    useCloseOnlyFrame();
    resize(380, 150);
}

void AddBillWindow::load()
{
    centreAcross(120);
}

void AddBillWindow::offer(const QList<billing::Service>& services)
{
    services_ = services;
    shown_ = 0;
    showService();
}

// A service whose standard fee is no amount is offered with its fee as
// stored and marked: it is added once an amount is typed in its place.
void AddBillWindow::showService()
{
    // shown_ must index services_: offer resets it to 0, and done only calls here after checking
    // it against the size.
    const billing::Service& service = services_.at(shown_);
    service_->setText(service.name);
    fee_->setText(service.fee);
    date_->setDate(services().clock.today());
    markFee();
}

bool AddBillWindow::showsUnreadableFee() const
{
    const billing::Service& service = services_.at(shown_);
    // This is exact text equality: any edit of the box, even one character, makes it false, so add
    // then lets serviceLine judge the typed text.
    return !service.readable() && fee_->text() == service.fee;
}

void AddBillWindow::markFee()
{
    // textChanged can fire before offer or after done has passed the last service, when shown_
    // indexes nothing; the bound check skips the mark then.
    if (shown_ < services_.size())
        unreadablebox::mark(*fee_, showsUnreadableFee() ? services_.at(shown_).unreadable : QString());
}

void AddBillWindow::add()
{
    const std::optional<QDate> day = date_->requiredDate(QStringLiteral("Date"));
    if (!day)
        return;
    // This is checked after the date, so a missing date is reported first.
    if (showsUnreadableFee()) {
        services().dialogs.message(
            QStringLiteral("%1\rType the fee to charge in its place, or correct it in the Services window first.")
                .arg(services_.at(shown_).unreadable),
            dialogs::Buttons::Ok, dialogs::Icon::Exclamation, QStringLiteral("Fee"));
        fee_->setFocus();
        return;
    }
    using Result = billing::InvoiceLines::AddResult;
    const std::variant<billing::InvoiceLine, Result> line = billing::serviceLine(service_->text(), fee_->text(), *day);
    if (const auto* refused = std::get_if<Result>(&line)) {
        if (*refused == Result::ChargeBelowZero)
            services().dialogs.message(billing::ChargeBelowZeroMessage, dialogs::Buttons::Ok, dialogs::Icon::None,
                                       billing::ChargeBelowZeroTitle);
        else
            services().dialogs.message(fieldform::moneyRefusal({fee_->text()}, QStringLiteral("Fee must be numeric")),
                                       dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Fee"));
        return;
    }
    emit lineChosen(std::get<billing::InvoiceLine>(line));
}

void AddBillWindow::done()
{
    // The increment comes before the comparison. With three services, done on the third takes
    // shown_ from 2 to 3, 3 >= 3 holds, and the window unloads instead of showing anything.
    if (++shown_ >= services_.size()) {
        unloadSelf();
        return;
    }
    showService();
}
