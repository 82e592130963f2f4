#pragma once

#include "billing/Invoice.h"
#include "billing/ServicesCatalogue.h"
#include "gui/Form.h"

#include <optional>

class DateBox;
class ElidedLabel;
class QLabel;
class QLineEdit;
class QListWidget;
class QRadioButton;

// "Create Bill": one owner's invoice for the income window's billing period
// and location, opened from the income window with it disabled behind. A
// new invoice is stored, with its number, as the window opens; the lines
// change only in the window and the whole invoice, with the billed marks
// of its care, is written when it closes, whatever way it is closed.
// "Delete Invoice" removes it instead. On a farm that can only be read an
// invoice is opened for viewing only, and its close writes nothing.
class InvoiceEditorWindow : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::CreateBill;
    explicit InvoiceEditorWindow(WindowRegistry& windows);

    void load() override;
    bool queryUnload() override;
    void saveOnClosing() override;
    void unload() override;

    // A line the add-service dialog made, added at the end.
    void addLine(const billing::InvoiceLine& line);

private:
    QWidget* buildDetails();
    QWidget* buildLines();
    QWidget* buildChargeFrame();
    QWidget* buildButtons();
    // Nothing in the window can be changed any more, and closing it writes
    // nothing.
    void showForViewingOnly();

    // Lists the lines and their total ("CalTotal").
    void showLines();
    // The invoice read as the window opened; throws when it could not be.
    billing::Invoice& invoice();
    billing::InvoiceLines& lines() { return invoice().lines(); }
    void tell(const QString& text, const QString& title, bool critical = false) const;
    billing::InvoiceLines::Kind chosenKind() const;
    // A line typed but not added is asked about as the invoice is stored;
    // false keeps the window open.
    bool settleTypedLine();
    // A line whose amount cannot be read is never stored as another amount:
    // closing then leaves the invoice as stored, once the user agreed;
    // false keeps the window open.
    bool settleUnreadableLine();

    // The line operations.
    void addTyped();
    void editItem();
    void deleteItem();
    void applyLateFee();
    void prorate();
    void addBillableCare();
    void offerUserServices(const QList<billing::Service>& userServices);
    void closeUserServices();
    void deleteInvoice();

    QLabel* number_;
    ElidedLabel* owner_;
    QLabel* period_;
    DateBox* created_;
    DateBox* dueBy_;
    QListWidget* descriptions_;
    QListWidget* amounts_;
    ElidedLabel* total_;
    QLineEdit* description_;
    QLineEdit* amount_;
    QRadioButton* charge_;
    QRadioButton* credit_;
    QWidget* chargeFrame_;
    QWidget* buttons_;

    std::optional<billing::Invoice> invoice_;
    // The income window's balance as it was shown when the window opened:
    // the income window stays disabled, so it is what it shows at closing.
    // None when a record of the account kept it from being read.
    std::optional<Currency> balance_;
    // Closing without saving was chosen over an amount that cannot be read.
    bool leftAsStored_ = false;
    bool deleted_ = false;
    bool viewOnly_ = false;
};
