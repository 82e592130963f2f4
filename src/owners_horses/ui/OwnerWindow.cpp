/*
 * Shows and edits owners one record at a time: contact boxes, signed documents, insurance and two
 * deposit amounts, all bound through fields_ to columns of the record set records_. The record set
 * calls storeEdits whenever it leaves a record, so changed boxes are stored first, except the
 * name, which is fixed once saved. A new owner is begun with beginNewOwner and stored by save
 * through saveNewOwner; any move before that drops it. Reads and writes the window makes itself go
 * through readOrWrite.
 */
#include "owners_horses/ui/OwnerWindow.h"

#include "gui/ErrorBoundary.h"

#include "common/General.h"
#include "common/Services.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "owners_horses/ui/EmergencyContactWindow.h"
#include "owners_horses/ui/HorseWindowHandOver.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "widgets/PictureBoxes.h"

#include <QCheckBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QValidator>
#include <QVBoxLayout>

namespace {

// Limits what the user types, not what the window shows: a stored value
// longer than the box takes is shown and written back whole.
class TypingLimit : public QValidator {
public:
    TypingLimit(int limit, QObject* parent) : QValidator(parent), limit_(limit) {}
    // Any edit that would leave the text longer than the limit is rejected outright, not cut
    // short; with limit 3, typing a fourth character after "ABC" is refused, and a longer paste is
    // refused whole.
    State validate(QString& input, int&) const override
    {
        return input.size() <= limit_ ? Acceptable : Invalid;
    }

private:
    int limit_;
};

} // namespace

OwnerWindow::OwnerWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Owner Information"))
{
    auto* page = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    // The contact area takes the spare width (stretch 1); the right column keeps its size and sits
    // at the top.
    top->addWidget(buildContactBoxes(), 1);
    top->addWidget(buildRightColumn(), 0, Qt::AlignTop);
    page->addLayout(top, 1);
    page->addWidget(buildButtons());
    // The filter lets eventFilter warn when the read-only name box is clicked.
    nameBox->installEventFilter(this);
    // The Leaving reason is ignored, so every departure from a record stores the edits the same
    // way.
    records_.setWriteBack([this](owners::OwnerRecordSet::Leaving) { return storeEdits(); });
    // The lambda reads the name column of fields_'s row when it is called, so it names whichever
    // owner is shown at that moment.
    fields_.nameUnreadableMoney(services().dialogs, [this] {
        return QStringLiteral("the owner \"%1\"").arg(fields_.row().value(owners::NameColumn).toString());
    });
    resize(760, 560);
}

// ---------------------------------------------------------------- layout

QLineEdit* OwnerWindow::newBox(const QString& name)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    return box;
}

// A limit of zero or less leaves the box without a TypingLimit. The validator is parented to the
// box, and every box made here is bound to its column.
QLineEdit* OwnerWindow::addBox(const QString& name, const QString& column, int limit)
{
    QLineEdit* box = newBox(name);
    if (limit > 0)
        box->setValidator(new TypingLimit(limit, box));
    fields_.bind(box, column);
    return box;
}

// A deposit is kept as the desk's currency text. The box takes any length:
// an amount too large to keep is refused by name rather than cut short.
QLineEdit* OwnerWindow::addDepositBox(const QString& name, const QString& column, const QString& kind)
{
    QLineEdit* box = newBox(name);
    // kind words the refusal, for example "the deposit paid".
    fields_.bindMoney(box, column, fieldform::Form::MoneyText, QStringLiteral("the deposit %1").arg(kind));
    return box;
}

QWidget* OwnerWindow::buildContactBoxes()
{
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto caption = [this](const QString& text) { return new QLabel(text, this); };

    nameBox = addBox(QStringLiteral("Text1"), QStringLiteral("OwnersName"), ownerhorse::OwnerNameLimit);
    QFont bold = nameBox->font();
    bold.setBold(true);
    nameBox->setFont(bold);
    grid->addWidget(caption(QStringLiteral("Name")), 0, 0);
    grid->addWidget(nameBox, 0, 1, 1, 3);

    grid->addWidget(caption(QStringLiteral("Day Phone")), 1, 0);
    grid->addWidget(addBox(QStringLiteral("Text2"), QStringLiteral("PhoneNumber"), 100), 1, 1);
    grid->addWidget(caption(QStringLiteral("Evening or Cell Phone")), 1, 2);
    grid->addWidget(addBox(QStringLiteral("Text3"), QStringLiteral("MobilePhone"), 100), 1, 3);
    grid->addWidget(caption(QStringLiteral("Email")), 2, 0);
    grid->addWidget(addBox(QStringLiteral("Text4"), QStringLiteral("Email"), 100), 2, 1);
    grid->addWidget(caption(QStringLiteral("Fax")), 2, 2);
    grid->addWidget(addBox(QStringLiteral("Text5"), QStringLiteral("FaxNumber"), 100), 2, 3);

    grid->addWidget(caption(QStringLiteral("Address")), 3, 0);
    grid->addWidget(addBox(QStringLiteral("Text6"), QStringLiteral("Address"), 200), 3, 1, 1, 3);
    grid->addWidget(addBox(QStringLiteral("Text12"), QStringLiteral("AddressLine2"), 200), 4, 1, 1, 3);

    grid->addWidget(caption(QStringLiteral("City")), 5, 0);
    grid->addWidget(addBox(QStringLiteral("Text7"), QStringLiteral("City"), 100), 5, 1);
    auto* stateAndZip = new QHBoxLayout;
    QLineEdit* state = addBox(QStringLiteral("Text8"), QStringLiteral("StateOrProvince"), 3);
    state->setMaximumWidth(48);
    stateAndZip->addWidget(state);
    stateAndZip->addWidget(caption(QStringLiteral("Zip")));
    stateAndZip->addWidget(addBox(QStringLiteral("Text9"), QStringLiteral("PostalCode"), 10));
    grid->addWidget(caption(QStringLiteral("State")), 5, 2);
    grid->addLayout(stateAndZip, 5, 3);
    grid->addWidget(caption(QStringLiteral("Country")), 6, 0);
    grid->addWidget(addBox(QStringLiteral("Text10"), QStringLiteral("Country"), 50), 6, 1);

    notesBox = new QPlainTextEdit(this);
    notesBox->setObjectName(QStringLiteral("Text11"));
    fields_.bind(notesBox, QStringLiteral("Notes"));
    grid->addWidget(caption(QStringLiteral("NOTES")), 7, 0, Qt::AlignTop);
    grid->addWidget(notesBox, 7, 1, 1, 3);
    // Row 7 and the two box columns take the extra space, so notes grow downward and the boxes
    // grow sideways as the window is resized.
    grid->setRowStretch(7, 1);
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(3, 1);
    return area;
}

QWidget* OwnerWindow::buildRightColumn()
{
    auto* area = new QWidget(this);
    auto* column = new QVBoxLayout(area);
    column->setContentsMargins(0, 0, 0, 0);
    // The built-in page picture shows until load replaces it through showPagePicture.
    pictureBox = pictureboxes::makeBox(this, QStringLiteral("Image1"), QSize(200, 167));
    pictureBox->setPixmap(QPixmap(QStringLiteral(":/pictures/owner_page.png")));
    column->addWidget(pictureBox);
    pictureboxes::onClick(*pictureBox, [this] {
        services().dialogs.message(QStringLiteral("Go to File 'Change Pictures' to change this picture"),
                                   dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Change Picture"));
    });

    insuredCheck = new QCheckBox(QStringLiteral("Insured ?"), this);
    insuredCheck->setObjectName(QStringLiteral("Check4"));
    fields_.bind(insuredCheck, QStringLiteral("Insured"));
    column->addWidget(insuredCheck);

    auto* signedFrame = new QGroupBox(QStringLiteral("Owner has signed"), this);
    auto* signedBoxes = new QVBoxLayout(signedFrame);
    // Each caption is paired with the column its check is bound to; the index also gives the
    // object names Signed(0) to Signed(2).
    const std::array<std::pair<QString, QString>, 3> documents = {{
        {QStringLiteral("Waiver"), QStringLiteral("Waiver")},
        {QStringLiteral("Contract"), QStringLiteral("Contract")},
        {QStringLiteral("Breeding Agreement"), QStringLiteral("BreedingAgreement")}}};
    for (int i = 0; i < 3; ++i) {
        signedChecks[i] = new QCheckBox(documents[i].first, signedFrame);
        signedChecks[i]->setObjectName(QStringLiteral("Signed(%1)").arg(i));
        fields_.bind(signedChecks[i], documents[i].second);
        signedBoxes->addWidget(signedChecks[i]);
    }
    column->addWidget(signedFrame);

    auto* deposits = new QGridLayout;
    depositPaidBox = addDepositBox(QStringLiteral("Text13"), QStringLiteral("blank1"), QStringLiteral("paid"));
    depositReturnedBox =
        addDepositBox(QStringLiteral("Text14"), QStringLiteral("blank2"), QStringLiteral("returned"));
    deposits->addWidget(new QLabel(QStringLiteral("Deposit Paid ($)"), this), 0, 0);
    deposits->addWidget(depositPaidBox, 0, 1);
    deposits->addWidget(new QLabel(QStringLiteral("Deposit Returned ($)"), this), 1, 0);
    deposits->addWidget(depositReturnedBox, 1, 1);
    for (QLineEdit* deposit : {depositPaidBox, depositReturnedBox}) {
        deposit->setAlignment(Qt::AlignRight);
        deposit->setMaximumWidth(100);
        // Leaving either deposit box has eventFilter call fields_.showAmounts.
        deposit->installEventFilter(this);
    }
    column->addLayout(deposits);
    column->addStretch();
    return area;
}

// Takes a member pointer so each button calls its handler on this window; Close uses
// Form::unloadSelf the same way.
QPushButton* OwnerWindow::addButton(const QString& name, const QString& caption, void (OwnerWindow::*handler)())
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    onClicked(b, [this, handler] { (this->*handler)(); });
    return b;
}

QWidget* OwnerWindow::buildButtons()
{
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 6, 0, 0);
    saveButton = addButton(QStringLiteral("cmdSave"), QStringLiteral("Save"), &OwnerWindow::save);
    deleteButton = addButton(QStringLiteral("cmdDelete"), QStringLiteral("Delete"), &OwnerWindow::deleteOwner);
    addNewButton = addButton(QStringLiteral("cmdAddNew"), QStringLiteral("Add New"), &OwnerWindow::beginNewOwner);
    searchButton = addButton(QStringLiteral("cmdSearch"), QStringLiteral("Search"), &OwnerWindow::search);
    addHorseButton = addButton(QStringLiteral("cmdAddHorse"), QStringLiteral("Add a Horse to this Owner"),
                               &OwnerWindow::addHorse);
    emergencyButton = addButton(QStringLiteral("cmdEnergangy"), QStringLiteral("Emergency Info."),
                                &OwnerWindow::showEmergencyContacts);
    closeButton = addButton(QStringLiteral("cmdClose"), QStringLiteral("Close"), &Form::unloadSelf);
    for (QPushButton* b : {saveButton, deleteButton, addNewButton, searchButton, addHorseButton, emergencyButton})
        row->addWidget(b);
    row->addStretch();

    auto* scroll = new QGroupBox(QStringLiteral("Scroll Owner Records"), this);
    auto* scrollButtons = new QHBoxLayout(scroll);
    previousButton = addButton(QStringLiteral("cmdPrevious"), QStringLiteral("Previous"), &OwnerWindow::showPrevious);
    nextButton = addButton(QStringLiteral("cmdNext"), QStringLiteral("Next"), &OwnerWindow::showNext);
    scrollButtons->addWidget(previousButton);
    scrollButtons->addWidget(nextButton);
    row->addWidget(scroll);
    row->addWidget(closeButton, 0, Qt::AlignBottom);
    return area;
}

// ---------------------------------------------------------------- state

void OwnerWindow::load()
{
    // The records are opened before showCurrent reads a row, and the window ends browsing with no
    // new owner pending.
    pictureboxes::showPagePicture(*pictureBox, pagepictures::Page::Owner, services());
    readOrWrite([this] { records_.open(); });
    showCurrent();
    centreAcross(0);
    state().NewOwnerFlag = false;
    setBrowsing(true);
}

// Browsing locks the name and enables moving, searching, adding and deleting; editing a new owner
// disables them all. Save stays enabled either way, and Close is never touched.
void OwnerWindow::setBrowsing(bool browsing)
{
    nameBox->setReadOnly(browsing);
    for (QPushButton* b : {addHorseButton, addNewButton, deleteButton, emergencyButton, nextButton, previousButton,
                           searchButton})
        b->setEnabled(browsing);
    saveButton->setEnabled(true);
}

void OwnerWindow::showCurrent()
{
    // When records_ is on no record, or the read fails, an empty row goes to fields_.
    owners::Values row;
    if (records_.onRecord())
        readOrWrite([this, &row] { row = owners::readRow(records_.currentRow()); });
    fields_.show(row);
}

QString OwnerWindow::shownName() const
{
    return nameBox->text();
}

// Only db::DbError is caught. It is reported with a fixed message and turned into false, so
// callers just return; other exceptions pass through.
bool OwnerWindow::readOrWrite(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const db::DbError& e) {
        errorboundary::report(services().dialogs, QStringLiteral("The owner could not be read or written."), e);
        return false;
    }
}

// The records' write-back: a new owner not saved yet has nothing stored to
// write to, and is dropped by any move.
bool OwnerWindow::storeEdits()
{
    // Off every record there is nothing to write, so leaving succeeds.
    if (records_.isNewPending() || !records_.onRecord())
        return true;
    // A value fields_ refuses, such as a deposit too large to keep, is told to the user and blocks
    // the write-back.
    if (fields_.tellRefusal(services().dialogs))
        return false;
    owners::Values changes = fields_.changes();
    // The name is the owner's key and never changes once saved.
    changes.remove(owners::NameColumn);
    // With nothing changed there is no write and no reread.
    if (changes.isEmpty())
        return true;
    const bool stored = readOrWrite([&] { owners::writeRow(records_.currentRow(), changes); });
    // After a write the row is read back so the boxes show what was stored.
    if (stored)
        showCurrent();
    return stored;
}

bool OwnerWindow::queryUnload()
{
    return records_.close();
}

bool OwnerWindow::eventFilter(QObject* watched, QEvent* event)
{
    // The name click is warned about only while the box is read-only, so a new owner's name stays
    // editable. Every event still goes on to Form's filter, so none is swallowed.
    if (watched == nameBox && event->type() == QEvent::MouseButtonRelease && nameBox->isReadOnly())
        services().dialogs.message(
            QStringLiteral("Owner name can't be changed once it is entered. You may delete this Owner!"));
    else if ((watched == depositPaidBox || watched == depositReturnedBox) && event->type() == QEvent::FocusOut)
        fields_.showAmounts();
    return Form::eventFilter(watched, event);
}

// ---------------------------------------------------------------- procedures for other windows

void OwnerWindow::beginNewOwner()
{
    // When records_ refuses to begin a new owner, nothing in the window changes.
    if (!records_.beginNew())
        return;
    fields_.show({});
    setBrowsing(false);
    // The deposits start as the currency text of a default Currency rather than empty.
    const QString zero = localeformat::currencyText(Currency());
    depositPaidBox->setText(zero);
    depositReturnedBox->setText(zero);
    for (QCheckBox* box : signedChecks)
        box->setChecked(false);
    // Cleared by save once the owner is stored, or by findOwner when a move drops the new owner.
    state().NewOwnerFlag = true;
    nameBox->setFocus();
}

bool OwnerWindow::findOwner(const QString& name)
{
    // Moving off a new owner that was never saved drops it.
    const bool droppingNew = records_.isNewPending();
    // On Refused the flags and boxes stay as they were and false is returned. Found and not found
    // both return true, and FoundFlag tells which.
    const owners::OwnerRecordSet::FindResult found = records_.find(name);
    if (found == owners::OwnerRecordSet::FindResult::Refused)
        return false;
    if (droppingNew) {
        state().NewOwnerFlag = false;
        setBrowsing(true);
    }
    state().FoundFlag = found == owners::OwnerRecordSet::FindResult::Found;
    showCurrent();
    return true;
}

// A refusal or a store error leaves the new owner pending, and save checks that through
// isNewPending afterwards.
void OwnerWindow::saveNewOwner()
{
    if (fields_.tellRefusal(services().dialogs))
        return;
    if (!readOrWrite([this] { records_.storeNew(fields_.shown()); }))
        return;
    showCurrent();
    setBrowsing(true);
    state().CurOwnerName = shownName();
}

// ---------------------------------------------------------------- buttons

void OwnerWindow::save()
{
    // The empty-name check covers new and existing owners alike. A new owner must also have an
    // unused name; once stored, storeEdits runs as it does for any owner.
    const QString name = shownName();
    if (name.isEmpty()) {
        services().dialogs.message(QStringLiteral("An Owner Name is required!"), dialogs::Buttons::Ok,
                                   dialogs::Icon::None, QStringLiteral("Name Required"));
        return;
    }
    if (records_.isNewPending()) {
        bool taken = false;
        // A failed lookup stops the save, as does a name already in use.
        if (!readOrWrite([&] { taken = ownerhorse::ownerNameTaken(name); }))
            return;
        if (taken) {
            services().dialogs.message(QStringLiteral("There is already an Owner with this Name!\r"
                                                      "An Owner's Name must be unique.\r"
                                                      "Try Changing the Owner Name by Adding Mr, Mis, or Miss."),
                                       dialogs::Buttons::Ok, dialogs::Icon::Critical,
                                       QStringLiteral("Owners with same name!"));
            return;
        }
        saveNewOwner();
        // Still pending means the refusal or error has already been shown.
        if (records_.isNewPending())
            return;
        state().NewOwnerFlag = false;
    }
    // The name is never written here because storeEdits drops it. The result is not needed, since
    // storeEdits reports its own refusal or error.
    storeEdits();
}

void OwnerWindow::showNext()
{
    // When records_ does not move, nothing is shown again and CurOwnerName is kept.
    if (!records_.next())
        return;
    showCurrent();
    state().CurOwnerName = shownName();
}

void OwnerWindow::showPrevious()
{
    if (!records_.previous())
        return;
    showCurrent();
    state().CurOwnerName = shownName();
}

void OwnerWindow::search()
{
    // An empty name is only reported, and a refused find leaves the window as it was. A name that
    // is not found brings a message and a return to the first owner. CurOwnerName always ends as
    // the name box text.
    const QString name = services().dialogs.input(QStringLiteral("Name of Owner to find:"));
    if (name.isEmpty()) {
        services().dialogs.message(QStringLiteral("Must enter a Name."));
    } else if (findOwner(name) && !state().FoundFlag) {
        services().dialogs.message(QStringLiteral("Unable to find!"));
        records_.moveFirst();
        showCurrent();
    }
    state().CurOwnerName = shownName();
}

void OwnerWindow::deleteOwner()
{
    // Off every record there is no owner to delete.
    if (!records_.onRecord())
        return;
    const dialogs::Answer answer = services().dialogs.message(
        QStringLiteral("This will also delete all horse records for this owner! Do you wish to continue?"),
        dialogs::Buttons::YesNo);
    if (answer != dialogs::Answer::Yes)
        return;
    // The name is taken from the record set, not from the box.
    const QString name = records_.currentName();
    if (!readOrWrite([&] { ownerhorse::deleteOwner(name); }))
        return;
    // Nothing of the deleted owner may be written back as the window closes.
    records_.reset({});
    windows().announceDataChanged();
    unloadSelf();
}

void OwnerWindow::showEmergencyContacts()
{
    state().CurOwnerName = shownName();
    EmergencyContactWindow::showFor(windows(), state().CurOwnerName);
}

void OwnerWindow::addHorse()
{
    // The button is enabled only while browsing, so the name passed is that of a stored owner.
    horsewindow::beginNewHorse(windows(), shownName());
}

void OwnerWindow::showPagePictureFile(const QString& path)
{
    pictureboxes::showFile(*pictureBox, path);
}
