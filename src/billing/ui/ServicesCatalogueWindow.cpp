/*
 * Keeps the farm's services and standard fees in step across two lists, a name list and a fee
 * list, whose row i is the same service. Every change goes through catalogue_, which holds the
 * entries; after each change showServices refills both lists from it. load reads the catalogue
 * before anything is shown, and saveOnClosing writes it back, so the Save button only unloads the
 * window. Fees stored as text that is no amount are marked in the lists and named in one message
 * once the window is visible.
 */
#include "billing/ui/ServicesCatalogueWindow.h"

#include "common/FieldForm.h"
#include "common/Services.h"
#include "widgets/LinkedLists.h"
#include "gui/NamedWidgets.h"
#include "gui/Twips.h"
#include "platform/StoredMoneyReading.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QVBoxLayout>

namespace {

const QString ErrorTitle = QStringLiteral("Error");

} // namespace

ServicesCatalogueWindow::ServicesCatalogueWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Services"))
{
    using namedwidgets::label;
    serviceList = linkedlists::list(this, QStringLiteral("lstService"));
    feeList = linkedlists::list(this, QStringLiteral("lstCharge"));
    // Tied together here, so that a row picked in one list lines up with the same row in the
    // other, which selectedService and showServices rely on.
    linkedlists::keepInStep({serviceList, feeList});
    serviceBox = namedwidgets::named<QLineEdit>(this, QStringLiteral("txtService"));
    feeBox = namedwidgets::named<QLineEdit>(this, QStringLiteral("txtCharge"));
    QPushButton* addButton = namedwidgets::button(this, QStringLiteral("cmdAdd"), QStringLiteral("Add"));
    QPushButton* editButton = namedwidgets::button(this, QStringLiteral("cmdEdit"), QStringLiteral("Edit"));
    QPushButton* deleteButton = namedwidgets::button(this, QStringLiteral("cmdDelete"), QStringLiteral("Delete"));
    QPushButton* saveButton = namedwidgets::button(this, QStringLiteral("Command3"), QStringLiteral("Save"));

    QLabel* about = label(this, QStringLiteral("Label1(2)"),
                          QStringLiteral("Provide basic information about the services you offer. "
                                         "(This information is used for the billing system)"));
    about->setWordWrap(true);
    auto* grid = new QGridLayout(this);
    grid->addWidget(about, 0, 0, 1, 3);
    grid->addWidget(label(this, QStringLiteral("Label1(1)"), QStringLiteral("Service or Fee Description")), 1, 0);
    grid->addWidget(label(this, QStringLiteral("Label1(0)"), QStringLiteral("Standard Fee")), 1, 1);
    grid->addWidget(serviceBox, 2, 0);
    grid->addWidget(feeBox, 2, 1);
    grid->addWidget(addButton, 2, 2);
    grid->addWidget(label(this, QStringLiteral("Label1(4)"), QStringLiteral("Current Services or Fees")), 3, 0);
    grid->addWidget(label(this, QStringLiteral("Label1(3)"), QStringLiteral("Standard Fee")), 3, 1);
    grid->addWidget(serviceList, 4, 0, 4, 1);
    grid->addWidget(feeList, 4, 1, 4, 1);
    grid->addWidget(editButton, 4, 2);
    grid->addWidget(deleteButton, 5, 2);
    grid->setRowStretch(6, 1);
    grid->addWidget(saveButton, 7, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);

    onClicked(addButton, [this] { addService(); });
    onClicked(editButton, [this] { editService(); });
    onClicked(deleteButton, [this] { deleteService(); });
    // Writing is left to saveOnClosing, which runs on every close, Save or not.
    onClicked(saveButton, [this] { unloadSelf(); });
    resize(520, 420);
}

void ServicesCatalogueWindow::load()
{
    // 250 twips converted to pixels, as the centring offset.
    centreAcross(250 / TwipsPerPixel);
    // Must come before showServices, which lists catalogue_.services() as read here.
    catalogue_.read();
    showServices();
    // Named once the window is there to be seen, beside the fees it names.
    QMetaObject::invokeMethod(
        this, [this] { nameUnreadableFees(); }, Qt::QueuedConnection);
}

void ServicesCatalogueWindow::saveOnClosing()
{
    catalogue_.write();
}

// A fee that is no amount is listed as stored and marked, to be given
// one with Edit and Add; until then it is stored as it was.
void ServicesCatalogueWindow::showServices()
{
    const QList<billing::Service>& listed = catalogue_.services();
    QList<QStringList> rows;
    for (const billing::Service& service : listed)
        rows << QStringList{service.name, service.fee};
    // Both lists are filled from one row list, so marking by index i below hits the same service
    // in each.
    linkedlists::fill({serviceList, feeList}, rows);
    for (int i = 0; i < listed.size(); ++i)
        if (!listed[i].readable())
            linkedlists::markUnreadable({serviceList, feeList}, i, listed[i].unreadable);
}

void ServicesCatalogueWindow::nameUnreadableFees()
{
    // The queued call can arrive after the window has already gone; then nothing is said.
    if (!isVisible())
        return;
    QStringList unreadable;
    for (const billing::Service& service : catalogue_.services())
        if (!service.readable())
            unreadable << service.unreadable;
    if (unreadable.isEmpty())
        return;
    services().dialogs.message(storedmoney::keptAsStored(unreadable), dialogs::Buttons::Ok, dialogs::Icon::Exclamation,
                               QStringLiteral("Services"));
}

// The entry shown selected in either list: a fee picked on its own counts.
int ServicesCatalogueWindow::selectedService() const
{
    const int name = linkedlists::selectedLine(*serviceList);
    // Gives -1 when neither list has a selection; the catalogue's add, edit and remove turn that
    // into NothingSelected.
    return name >= 0 ? name : linkedlists::selectedLine(*feeList);
}

void ServicesCatalogueWindow::lockName(bool locked)
{
    // Disabled as well as read-only, so a fixed fee's name can be neither typed over nor focused.
    serviceBox->setEnabled(!locked);
    serviceBox->setReadOnly(locked);
}

void ServicesCatalogueWindow::refuse(const QString& text, const QString& title)
{
    services().dialogs.message(text, dialogs::Buttons::Ok, dialogs::Icon::None, title);
}

void ServicesCatalogueWindow::addService()
{
    using Result = billing::ServicesCatalogue::AddResult;
    switch (catalogue_.add(serviceBox->text(), feeBox->text())) {
    case Result::NoName:
        refuse(QStringLiteral("You must enter a service!!"), ErrorTitle);
        return;
    case Result::FeeNotNumeric:
        // The typed fee text goes into the refusal, so the message shows what was refused.
        refuse(fieldform::moneyRefusal({feeBox->text()}, QStringLiteral("Charge must be numberic or N/A")), ErrorTitle);
        return;
    case Result::Added:
        break;
    }
    // An earlier Edit of a fixed fee may have locked the name box; a finished Add frees it for the
    // next entry.
    lockName(false);
    serviceBox->clear();
    feeBox->clear();
    showServices();
}

void ServicesCatalogueWindow::editService()
{
    using Result = billing::ServicesCatalogue::EditResult;
    const int index = selectedService();
    // Copied before edit runs, because edit may change the entries while the boxes below still
    // need this one's text; value(-1) gives an empty Service rather than failing.
    const billing::Service selected = catalogue_.services().value(index);
    switch (catalogue_.edit(index)) {
    case Result::NothingSelected:
        refuse(QStringLiteral("You must first select a service to edit."), ErrorTitle);
        return;
    case Result::HorseBoarding:
        refuse(QStringLiteral("Horse Boarding Fees are are recorded with each Horse.\r\n"
                              "So horse boarding can not be edited here, although it is a service you may offer."),
               QStringLiteral("Don't Edit"));
        return;
    case Result::FixedFee:
        // A fixed fee keeps its name: only the fee can be changed.
        lockName(true);
        break;
    case Result::TakenOut:
        // The entry is taken out of the list for editing and comes back with Add, name and fee
        // both open.
        lockName(false);
        break;
    }
    serviceBox->setText(selected.name);
    feeBox->setText(selected.fee);
    // Refilled here so that a TakenOut entry leaves the lists.
    showServices();
    // The refill clears the selection; when the catalogue still holds the fee being changed, its
    // row is picked again.
    if (catalogue_.feeBeingChanged())
        serviceList->setCurrentRow(index);
}

void ServicesCatalogueWindow::deleteService()
{
    using Result = billing::ServicesCatalogue::DeleteResult;
    // A fixed service is refused instead of removed, and the user is told to put "N/A" as its fee.
    switch (catalogue_.remove(selectedService())) {
    case Result::NothingSelected:
        refuse(QStringLiteral("You must first select a service to delete."), ErrorTitle);
        return;
    case Result::Fixed:
        refuse(QStringLiteral("This service can not be deleted. If you do not offer this service put \"N/A\""),
               QStringLiteral("Can not delete!"));
        return;
    case Result::Deleted:
        showServices();
        return;
    }
}
