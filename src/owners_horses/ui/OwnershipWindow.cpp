/*
 * Edits the co-owners of the current horse as two parallel lists, owner names on the left and
 * percents on the right, whose rows stay matched by index. load fills both lists from the stored
 * shares. Add, Edit and Delete change only the lists, and nothing reaches the data base until
 * Save. Save checks that there is at least one row and asks the user to confirm a total other than
 * a whole. It then resolves each typed owner to a stored name, or to a new owner the user agrees
 * to create, replaces the horse's shares and closes the window.
 */
#include "owners_horses/ui/OwnershipWindow.h"

#include "common/General.h"
#include "gui/ElidedLabel.h"
#include "gui/NamedWidgets.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "platform/LocaleFormat.h"
#include "platform/NameCompare.h"
#include "platform/Database.h"
#include "common/Services.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>

using namedwidgets::button;
using namedwidgets::named;
using ownership::Share;

namespace {

// Every label of the window wraps its text; bold is used for the heading and the closing warning.
ElidedLabel* namedLabel(QWidget* parent, const QString& name, const QString& text, bool bold = false)
{
    ElidedLabel* label = namedwidgets::elidedLabel(parent, name, text);
    label->setWordWrap(true);
    if (bold) {
        QFont font = label->font();
        font.setBold(true);
        label->setFont(font);
    }
    return label;
}

} // namespace

OwnershipWindow::OwnershipWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Multiple Owners"))
{
    useCloseOnlyFrame();
    headingLabel = namedLabel(this, QStringLiteral("lbl(3)"), {}, true);
    ownerBox = named<QComboBox>(this, QStringLiteral("cboOwner"));
    // Editable so that an owner not yet stored can be typed; NoInsert keeps a typed name from
    // being added to the drop-down list when Enter is pressed.
    ownerBox->setEditable(true);
    ownerBox->setInsertPolicy(QComboBox::NoInsert);
    // A new owner made here takes no longer a name than the owner window does.
    ownerBox->lineEdit()->setMaxLength(ownerhorse::OwnerNameLimit);
    percentBox = named<QLineEdit>(this, QStringLiteral("txtPercent"));
    ownerList = named<QListWidget>(this, QStringLiteral("lstOwner"));
    percentList = named<QListWidget>(this, QStringLiteral("lstPercent"));
    addButton = button(this, QStringLiteral("cmdAdd"), QStringLiteral("Add"));
    deleteButton = button(this, QStringLiteral("cmdDelete"), QStringLiteral("Delete"));
    editButton = button(this, QStringLiteral("cmdEdit"), QStringLiteral("Edit"));
    saveButton = button(this, QStringLiteral("cmdSave"), QStringLiteral("Save"));

    auto* grid = new QGridLayout(this);
    grid->addWidget(headingLabel, 0, 0, 1, 3);
    grid->addWidget(namedLabel(this, QStringLiteral("lbl(2)"),
        // The example as the desk writes it: "33,333" on a German desk.
        QStringLiteral("Use 3 decmal places for greater accuracy . For example for 1/3 enter %1 for percent. "
                       "This will make billing more accurate. ").arg(localeformat::numberText(33.333))), 1, 0, 1, 3);
    grid->addWidget(namedLabel(this, QStringLiteral("lbl(0)"), QStringLiteral("Owner")), 2, 0);
    grid->addWidget(namedLabel(this, QStringLiteral("lbl(1)"), QStringLiteral("% ")), 2, 1);
    grid->addWidget(ownerBox, 3, 0);
    grid->addWidget(percentBox, 3, 1);
    grid->addWidget(addButton, 3, 2);
    grid->addWidget(ownerList, 4, 0, 3, 1);
    grid->addWidget(percentList, 4, 1, 3, 1);
    grid->addWidget(deleteButton, 4, 2);
    grid->addWidget(editButton, 5, 2);
    grid->addWidget(saveButton, 6, 2, Qt::AlignTop);
    grid->addWidget(namedLabel(this, QStringLiteral("Label1"),
        QStringLiteral("IMPORTANT: An Owner will be created if the owner doesn't already exist in the owner drop "
                       "down menu."), true), 7, 0, 1, 3);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 1);

    onClicked(addButton, [this] { addShare(); });
    onClicked(editButton, [this] { editShare(); });
    onClicked(deleteButton, [this] { deleteShare(); });
    onClicked(saveButton, [this] { saveShares(); });
    // Either list's selection moves the other to the same row, so an owner and its percent are
    // chosen together; the echo stops because setting the row that is already current emits no
    // further change.
    connect(ownerList, &QListWidget::currentRowChanged, this, &OwnershipWindow::selectRow);
    connect(percentList, &QListWidget::currentRowChanged, this, &OwnershipWindow::selectRow);
    resize(460, 400);
}

void OwnershipWindow::load()
{
    // The id is kept for the save, so the shares are written to the horse that was current when
    // the window opened.
    horseId_ = state().CurHorseID;
    headingLabel->setText(QStringLiteral("Ownership for ") + state().CurHorseName);
    centreAcross(17);
    owners_ = std::make_unique<NameListBox>(*ownerBox, QStringLiteral("tblHorseOwners"), QStringLiteral("OwnersName"),
                                            NameListModel::Order::ByName);
    for (const Share& share : ownership::sharesOf(horseId_))
        appendShare(share);
}

void OwnershipWindow::unload()
{
    // Also when nothing was saved, the owner lists are read again.
    windows().announceDataChanged();
}

void OwnershipWindow::selectRow(int row)
{
    ownerList->setCurrentRow(row);
    percentList->setCurrentRow(row);
}

QList<Share> OwnershipWindow::listedShares() const
{
    // Pairs the two lists row by row; every method that adds or takes a row does it to both lists,
    // so item i of one list always has an item i in the other.
    QList<Share> shares;
    for (int i = 0; i < ownerList->count(); ++i)
        shares.append({ownerList->item(i)->text(), percentList->item(i)->text()});
    return shares;
}

void OwnershipWindow::appendShare(const Share& share)
{
    ownerList->addItem(share.owner);
    percentList->addItem(share.percent);
}

void OwnershipWindow::addShare()
{
    const Share share{ownerBox->currentText(), percentBox->text()};
    // Invalid returns before the boxes are cleared, so the typed owner and percent stay for
    // correcting; an owner already listed is refused, but the boxes are still cleared.
    switch (ownership::checkAdd(share.owner, share.percent, listedShares())) {
    case ownership::AddCheck::Invalid:
        services().dialogs.message(
            QStringLiteral("You must have an onwer and percent filled in. The Percent must be numeric, greater than "
                           "zero, and contain no percent sign."),
            dialogs::Buttons::Ok, dialogs::Icon::Critical, QStringLiteral("Error"));
        return;
    case ownership::AddCheck::AlreadyListed:
        services().dialogs.message(QStringLiteral("This owner is already listed. Click Edit to Edit Ownership."),
                                   dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Click Edit"));
        break;
    case ownership::AddCheck::Accepted:
        appendShare(share);
        break;
    }
    percentBox->clear();
    // Clears both the chosen entry and the typed text, so the next Add starts from empty boxes.
    ownerBox->setCurrentIndex(-1);
    ownerBox->setEditText(QString());
}

void OwnershipWindow::showSelectFirst()
{
    services().dialogs.message(QStringLiteral("You must first select which owner it to be removed."));
}

void OwnershipWindow::editShare()
{
    const int row = ownerList->currentRow();
    if (row < 0) {
        showSelectFirst();
        return;
    }
    // Edit moves the row back into the boxes and off both lists; until Add is clicked again the
    // share is not listed, and a save at that point leaves it out.
    ownerBox->setEditText(ownerList->item(row)->text());
    percentBox->setText(percentList->item(row)->text());
    // takeItem hands the item to the caller, so it is deleted here.
    delete ownerList->takeItem(row);
    delete percentList->takeItem(row);
    ownerBox->setFocus();
}

void OwnershipWindow::deleteShare()
{
    const int row = ownerList->currentRow();
    if (row < 0) {
        showSelectFirst();
        return;
    }
    delete ownerList->takeItem(row);
    delete percentList->takeItem(row);
}

bool OwnershipWindow::confirmTotal(ownership::Total total)
{
    // A total of exactly a whole passes without asking; a total over or under a whole asks, and
    // only Yes lets the save go on.
    if (total == ownership::Total::Whole)
        return true;
    const QString question =
        total == ownership::Total::Over
            ? QStringLiteral("The percent total is greater that 100%. Are you sure you wish to continue?")
            : QStringLiteral("The percent total is less than 100%. Are you sure you wish to continue?");
    return services().dialogs.message(question, dialogs::Buttons::YesNo, dialogs::Icon::Critical,
                                      QStringLiteral("Percent Total")) == dialogs::Answer::Yes;
}

std::optional<QList<Share>> OwnershipWindow::resolveOwners(QStringList& newOwners)
{
    QList<Share> resolved;
    // Each share is a copy, so giving it the stored owner name changes only the resolved list, not
    // the text shown.
    for (Share share : listedShares()) {
        if (const auto stored = ownership::storedOwnerName(share.owner)) {
            share.owner = *stored;
        } else if (std::none_of(newOwners.cbegin(), newOwners.cend(),
                                [&share](const QString& added) { return names::same(added, share.owner); })) {
            const auto answer = services().dialogs.message(
                share.owner + QStringLiteral(" doen't not match any existing horse owners.\r\nCreate a new owner \"")
                    + share.owner + QLatin1Char('"'),
                dialogs::Buttons::YesNo, dialogs::Icon::Critical, QStringLiteral("Create Owner?"));
            // Declining any one new owner drops the whole save; newOwners may then hold names
            // already accepted, and they are lost with saveShares' local list.
            if (answer != dialogs::Answer::Yes)
                return std::nullopt;
            newOwners << share.owner;
        }
        resolved.append(share);
    }
    return resolved;
}

void OwnershipWindow::saveShares()
{
    if (ownerList->count() == 0) {
        services().dialogs.message(QStringLiteral("You must have atleast one owner."), dialogs::Buttons::Ok,
                                   dialogs::Icon::None, QStringLiteral("Owner"));
        return;
    }
    if (!confirmTotal(ownership::totalOf(listedShares())))
        return;
    QStringList newOwners;
    // resolveOwners fills the empty newOwners, so replaceShares receives the shares and the owners
    // to create from the same pass.
    const std::optional<QList<Share>> shares = resolveOwners(newOwners);
    if (!shares)
        return;
    // A failure leaves the window open with its lists, to try again.
    ownership::replaceShares(horseId_, *shares, newOwners);
    unloadSelf();
}
