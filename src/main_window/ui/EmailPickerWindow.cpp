#include "main_window/ui/EmailPickerWindow.h"

#include "main_window/EmailList.h"
#include "platform/Database.h"
#include "common/Services.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

EmailPickerWindow::EmailPickerWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Send Email"))
{
    List1 = list(QStringLiteral("List1"));
    List2 = list(QStringLiteral("List2"));
    List3 = list(QStringLiteral("List3"));
    Command1 = new QPushButton(QStringLiteral(">>>"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new QPushButton(QStringLiteral("<<<"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    Command5 = new QPushButton(QStringLiteral("Ready To Send Email!"), this);
    Command5->setObjectName(QStringLiteral("Command5"));
    Command4 = new QPushButton(QStringLiteral("Cancel Sending Email"), this);
    Command4->setObjectName(QStringLiteral("Command4"));

    auto* arrows = new QVBoxLayout;
    arrows->addStretch();
    arrows->addWidget(Command1);
    arrows->addWidget(Command2);
    arrows->addStretch();
    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(QStringLiteral("Click on who you would like to send an email to:"), this), 0, 0, 1, 4);
    grid->addWidget(new QLabel(QStringLiteral("Names"), this), 1, 0);
    grid->addWidget(new QLabel(QStringLiteral("Email addresses"), this), 1, 1);
    grid->addWidget(new QLabel(QStringLiteral("Sending Email to:"), this), 1, 3);
    grid->addWidget(List1, 2, 0);
    grid->addWidget(List2, 2, 1);
    grid->addLayout(arrows, 2, 2);
    grid->addWidget(List3, 2, 3);
    auto* actions = new QHBoxLayout;
    actions->addStretch();
    actions->addWidget(Command5);
    actions->addWidget(Command4);
    grid->addLayout(actions, 3, 0, 1, 4);
    grid->setRowStretch(2, 1);

    // A line chosen in either list chooses the same line in the other.
    connect(List1, &QListWidget::currentRowChanged, List2, [this](int row) { List2->setCurrentRow(row); });
    connect(List2, &QListWidget::currentRowChanged, List1, [this](int row) { List1->setCurrentRow(row); });
    connect(Command1, &QPushButton::clicked, this, &EmailPickerWindow::Command1_Click);
    connect(Command2, &QPushButton::clicked, this, &EmailPickerWindow::Command2_Click);
    connect(Command5, &QPushButton::clicked, this, &EmailPickerWindow::Command5_Click);
    connect(Command4, &QPushButton::clicked, this, &EmailPickerWindow::unloadSelf);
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
    try {
        const QList<emaillist::OwnerAddress> owners = emaillist::ownersWithEmail();
        for (const emaillist::OwnerAddress& owner : owners) {
            List1->addItem(owner.name);
            List2->addItem(owner.email);
        }
    } catch (const db::DbError& e) {
        services().dialogs.message(QStringLiteral("The owners' addresses could not be read: %1")
                                       .arg(QString::fromUtf8(e.what())),
                                   dialogs::Buttons::Ok, dialogs::Icon::Exclamation, QStringLiteral("Sending email"));
    }
}

void EmailPickerWindow::Command1_Click()
{
    const QListWidgetItem* chosen = List2->currentItem();
    if (!chosen || !chosen->isSelected() || chosen->text().isEmpty()) {
        services().dialogs.message(QStringLiteral("The item selected is not an email address!"), dialogs::Buttons::Ok,
                                   dialogs::Icon::Exclamation, QStringLiteral("Sending email"));
        return;
    }
    List3->addItem(chosen->text());
}

void EmailPickerWindow::Command2_Click()
{
    List3->clear();
}

void EmailPickerWindow::Command5_Click()
{
    QStringList addresses;
    for (int i = 0; i < List3->count(); ++i)
        addresses << List3->item(i)->text();
    const QString mailto = emaillist::mailtoAddress(addresses);
    if (!mailto.isEmpty())
        services().shell.open(mailto);
    unloadSelf();
}
