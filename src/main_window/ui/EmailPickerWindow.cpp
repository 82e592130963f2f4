/*
 * Lets the user collect owners' e-mail addresses and pass them to the mail program. load fills two
 * parallel lists, names and addresses, one row per owner. The cross-connected row signals keep
 * both lists on the same row. ">>>" copies the current address into the recipients list and "<<<"
 * empties it. Send joins the recipients into one mailto address through emaillist::mailtoAddress,
 * opens it when it is not empty, and unloads the window either way.
 */
#include "main_window/ui/EmailPickerWindow.h"

#include "common/DesktopOpen.h"
#include "main_window/EmailList.h"
#include "common/Services.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

EmailPickerWindow::EmailPickerWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Send Email"))
{
    // All three lists come from one helper that only creates and names them; the grid below places
    // them.
    nameList = list(QStringLiteral("List1"));
    addressList = list(QStringLiteral("List2"));
    recipientList = list(QStringLiteral("List3"));
    addButton = new QPushButton(QStringLiteral(">>>"), this);
    addButton->setObjectName(QStringLiteral("Command1"));
    clearButton = new QPushButton(QStringLiteral("<<<"), this);
    clearButton->setObjectName(QStringLiteral("Command2"));
    sendButton = new QPushButton(QStringLiteral("Ready To Send Email!"), this);
    sendButton->setObjectName(QStringLiteral("Command5"));
    cancelButton = new QPushButton(QStringLiteral("Cancel Sending Email"), this);
    cancelButton->setObjectName(QStringLiteral("Command4"));

    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(addButton);
    arrows->addWidget(clearButton);
    arrows->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Click on who you would like to send an email to:"), this), 0, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Names"), this), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Email addresses"), this), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Sending Email to:"), this), 1, 3);
    grid->addWidget(nameList, 2, 0);
    grid->addWidget(addressList, 2, 1);
    grid->addLayout(arrows, 2, 2);
    grid->addWidget(recipientList, 2, 3);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(sendButton);
    actions->addWidget(cancelButton);
    grid->addLayout(actions, 3, 0, 1, 4);
    grid->setRowStretch(2, 1);

    // A line chosen in either list chooses the same line in the other.
    connect(nameList, &QListWidget::currentRowChanged, addressList, [this](int row) { addressList->setCurrentRow(row); });
    // These two connections do not loop: once both lists are on the same row, setting that row
    // again raises no further change.
    connect(addressList, &QListWidget::currentRowChanged, nameList, [this](int row) { nameList->setCurrentRow(row); });
    onClicked(addButton, [this] { addRecipient(); });
    onClicked(clearButton, [this] { clearRecipients(); });
    onClicked(sendButton, [this] { sendEmail(); });
    onClicked(cancelButton, [this] { unloadSelf(); });
    resize(660, 320);
}

QListWidget* EmailPickerWindow::list(const QString& name)
{
    auto* box = new QListWidget(this);
    box->setObjectName(name);
    return box;
}

void EmailPickerWindow::load()
{
    // Names and addresses are added in pairs, so row i of one list belongs to row i of the other.
    for (const emaillist::OwnerAddress& owner : emaillist::ownersWithEmail()) {
        nameList->addItem(owner.name);
        addressList->addItem(owner.email);
    }
}

void EmailPickerWindow::addRecipient()
{
    const QListWidgetItem* chosen = addressList->currentItem();
    // The address row must be current, selected and not empty; a row deselected by a click stays
    // current but fails here and brings up the message.
    if (!chosen || !chosen->isSelected() || chosen->text().isEmpty()) {
        services().dialogs.message(QStringLiteral("The item selected is not an email address!"), dialogs::Buttons::Ok,
                                   dialogs::Icon::Exclamation, QStringLiteral("Sending email"));
        return;
    }
    // Each click appends, so choosing the same address twice lists it twice.
    recipientList->addItem(chosen->text());
}

void EmailPickerWindow::clearRecipients()
{
    recipientList->clear();
}

void EmailPickerWindow::sendEmail()
{
    QStringList addresses;
    for (int i = 0; i < recipientList->count(); ++i)
        addresses << recipientList->item(i)->text();
    const QString mailto = emaillist::mailtoAddress(addresses);
    // An empty result from mailtoAddress opens nothing.
    if (!mailto.isEmpty())
        desktop::open(services(), mailto);
    // The window closes whether or not anything was opened.
    unloadSelf();
}
