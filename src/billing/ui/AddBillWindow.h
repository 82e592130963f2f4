#pragma once

#include "billing/InvoiceLines.h"
#include "billing/ServicesCatalogue.h"
#include "gui/Form.h"

class DateBox;
class QLineEdit;

// "Add Billable": offers the farm's own services, one at a time, to the
// invoice being edited. "Add" hands the service as a line to the invoice
// (as often as wanted, for other days or fees); "Done" goes on to the next
// service and closes after the last. The invoice window stays usable.
class AddBillWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::AddBill;
    explicit AddBillWindow(WindowRegistry& windows);

    void load() override;
    // The services to offer, in catalogue order, with their proposed fees
    // (billing::offeredServices): a copy, so that whatever the invoice
    // window reads meanwhile does not move the dialog on.
    void offer(const QList<billing::Service>& services);

signals:
    void lineChosen(const billing::InvoiceLine& line);

private:
    void showService();
    // Whether the fee box shows a stored fee that is no amount, untouched.
    bool showsUnreadableFee() const;
    void markFee();
    void add();
    void done();

    QLineEdit* service_;
    QLineEdit* fee_;
    DateBox* date_;
    QList<billing::Service> services_;
    int shown_ = 0;
};
