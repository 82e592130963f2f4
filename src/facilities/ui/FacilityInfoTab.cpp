/*
 * A tab that shows and edits one location at a time: address boxes, an owner combo, detail and
 * default check boxes, and three frames of rate boxes, each bound to a column through fields_.
 * records_ holds the locations and which one is current. showCurrent reads that row into the
 * boxes, and the write-back hook set in the constructor refuses or stores edits whenever records_
 * leaves a record. Add New clears the boxes and keeps a new location pending until Save Changes
 * inserts it, while saving a shown location writes only its changed columns. The boarding charge
 * boxes are money fields, shown again as amounts when they lose focus and before each store.
 */
#include "facilities/ui/FacilityInfoTab.h"
#include "gui/NamedWidgets.h"

#include "common/Services.h"
#include "gui/Form.h"
#include "platform/Database.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSqlQuery>
#include <QVBoxLayout>

namespace {

// One box: its widget object name, the location column it is bound to, and its caption. The check
// boxes take index names instead of the name given here.
struct BoxPlan {
    const char* name;
    const char* column;
    const char* caption;
};

// Listed in grid order, one row each. buildAddress finds the name box by the object name txtName,
// so that entry must keep it.
const BoxPlan AddressBoxes[] = {
    {"txtName", "LocationName", "Farm, Ranch, Stable Name"},
    {"txtAddress1", "LocationAddress1", "Address "},
    {"txtaddress2", "LocationAddress2", ""},
    {"Text1", "LocationCity", "City"},
    {"Text2", "LocationState", "State"},
    {"Text3", "LocationZip", "Zip"},
    {"Text25", "LocationPhone", "Phone"},
    {"Text26", "LocationEmail", "Email"},
    {"Text27", "LocationWeb", "Web Address"},
};

// chkDetails(0) to chkDetails(5).
const BoxPlan DetailChecks[] = {
    {"", "RoundPen", "Round Pen"},       {"", "RidingTrails", "Riding Trails"},
    {"", "OutsideArena", "Outside Arena"}, {"", "IndoorArena", "Indoor Arena"},
    {"", "RaceTrack", "RaceTrack"},      {"", "HorseWalker", "Horse Walker"},
};

// Three frames of four boxes: count or size, size or capacity, and the two
// boarding charges.
const BoxPlan RateBoxes[] = {
    {"Text4", "IndoorStall#", "Number of Stalls"},   {"Text5", "IndoorSize", "Approximate Size"},
    {"Text6", "IndoorPerMonth", "Boarding charge/month"}, {"Text7", "IndoorPerDay", "Boarding charge/day"},
    {"Text11", "Runs#", "Number of Stalls"},         {"Text10", "RunSize", "Approximate Size"},
    {"Text9", "RunsPerMonth", "Boarding charge/month"}, {"Text8", "RunsPerDay", "Boarding charge/day"},
    {"Text14", "PastureSize", "Approximate Size"},   {"Text15", "PastureCapacity", "Pasture capacity"},
    {"Text13", "PasturePerMonth", "Boarding charge/month"}, {"Text12", "PasturePerDay", "Boarding charge/day"},
};

// Chosen by caption: the two boarding charge rows of each frame, six boxes in all, are bound as
// money, and the rest as plain text.
bool isCharge(const BoxPlan& plan)
{
    return QByteArray(plan.caption).startsWith("Boarding charge");
}

const QString NameLabel = QStringLiteral("Farm, Ranch, Stable Name");

} // namespace

FacilityInfoTab::FacilityInfoTab(facilityui::TabContext context, QWidget* parent)
    : QWidget(parent), context_(std::move(context))
{
    auto* page = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(buildAddress(), 1);
    top->addWidget(buildDetails());
    page->addLayout(top);
    page->addWidget(buildRates());
    page->addStretch();
    page->addWidget(buildButtons());
    // The lambda runs only when a message needs it, so an unreadable amount is named with the
    // location shown at that moment.
    fields_.nameUnreadableMoney(context_.window.services().dialogs, [this] {
        return QStringLiteral("the location \"%1\"").arg(fields_.row().value(locations::NameColumn).toString());
    });
    // However records_ leaves the record, refused edits keep it where it is by returning false;
    // otherwise the edits are stored before it moves.
    records_.setWriteBack([this](locations::LocationRecordSet::Leaving) {
        if (editsRefused())
            return false;
        storeEdits();
        return true;
    });
}

QLineEdit* FacilityInfoTab::bound(const QString& name, const QString& column)
{
    QLineEdit* box = namedwidgets::named<QLineEdit>(this, name);
    fields_.bind(box, column);
    return box;
}

QWidget* FacilityInfoTab::buildAddress()
{
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    int row = 0;
    for (const BoxPlan& plan : AddressBoxes) {
        QLineEdit* box = bound(QString::fromLatin1(plan.name), QString::fromLatin1(plan.column));
        grid->addWidget(new QLabel(QString::fromLatin1(plan.caption), area), row, 0);
        grid->addWidget(box, row++, 1);
    }
    nameBox = findChild<QLineEdit*>(QStringLiteral("txtName"));
    ownerCombo = new QComboBox(area);
    ownerCombo->setObjectName(QStringLiteral("DBCombo4"));
    // Editable, so an owner not yet listed can be typed in; the list itself is filled from
    // tblHorseOwners in open().
    ownerCombo->setEditable(true);
    fields_.bind(ownerCombo, QStringLiteral("OwnerName"));
    grid->addWidget(new QLabel(QStringLiteral("Owner"), area), row, 0);
    grid->addWidget(ownerCombo, row, 1);
    return area;
}

QWidget* FacilityInfoTab::buildDetails()
{
    auto* frame = new QGroupBox(QStringLiteral("Details"), this);
    auto* column = new QVBoxLayout(frame);
    int index = 0;
    for (const BoxPlan& plan : DetailChecks) {
        auto* check = new QCheckBox(QString::fromLatin1(plan.caption), frame);
        check->setObjectName(QStringLiteral("chkDetails(%1)").arg(index++));
        fields_.bind(check, QString::fromLatin1(plan.column));
        column->addWidget(check);
    }
    defaultCheck = new QCheckBox(QStringLiteral("Default Location"), frame);
    defaultCheck->setObjectName(QStringLiteral("chkDefault"));
    // The filter takes this box's mouse clicks; eventFilter shows what happens to them.
    defaultCheck->installEventFilter(this);
    fields_.bind(defaultCheck, QStringLiteral("Priority"));
    column->addSpacing(8);
    column->addWidget(defaultCheck);
    column->addStretch();
    return frame;
}

// first is the index into RateBoxes of the frame's first of four rows: 0, 4 or 8. A charge is
// named in messages as, for example, the boarding charge/month of box stalls.
QGroupBox* FacilityInfoTab::buildRateFrame(const QString& caption, int first)
{
    auto* frame = new QGroupBox(caption, this);
    auto* grid = new QGridLayout(frame);
    for (int i = 0; i < 4; ++i) {
        const BoxPlan& plan = RateBoxes[first + i];
        const QString name = QString::fromLatin1(plan.name);
        const QString column = QString::fromLatin1(plan.column);
        grid->addWidget(new QLabel(QString::fromLatin1(plan.caption), frame), i, 0);
        if (!isCharge(plan)) {
            grid->addWidget(bound(name, column), i, 1);
            continue;
        }
        // Boarding charges are kept as the desk's currency text.
        QLineEdit* box = namedwidgets::named<QLineEdit>(this, name);
        const QString what = QStringLiteral("the %1 of %2").arg(QString::fromLatin1(plan.caption).toLower(),
                                                                caption.toLower());
        fields_.bindMoney(box, column, fieldform::Form::MoneyText, what);
        // The box is watched for losing focus, when its amount is shown again.
        box->installEventFilter(this);
        grid->addWidget(box, i, 1);
    }
    return frame;
}

QWidget* FacilityInfoTab::buildRates()
{
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(buildRateFrame(QStringLiteral("Box stalls"), 0));
    row->addWidget(buildRateFrame(QStringLiteral("Stalls with outside runs"), 4));
    row->addWidget(buildRateFrame(QStringLiteral("Pasture"), 8));
    return area;
}

QWidget* FacilityInfoTab::buildButtons()
{
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 0, 0, 0);
    addNewButton = namedwidgets::button(area, QStringLiteral("cmdAddNew"), QStringLiteral("Add New"));
    saveButton = namedwidgets::button(area, QStringLiteral("cmdSave"), QStringLiteral("Save Changes"));
    deleteButton = namedwidgets::button(area, QStringLiteral("cmdDelete"), QStringLiteral("Delete"));
    context_.window.onClicked(addNewButton, [this] { addNew(); });
    context_.window.onClicked(saveButton, [this] { save(); });
    context_.window.onClicked(deleteButton, [this] { deleteShown(); });
    row->addStretch();
    for (QPushButton* b : {addNewButton, saveButton, deleteButton})
        row->addWidget(b);
    return area;
}

// ---------------------------------------------------------------- the locations

void FacilityInfoTab::open()
{
    // The owner list is built on the first open and reloaded on later ones, so owners added in the
    // meantime appear.
    if (owners_)
        owners_->reload();
    else
        owners_ = std::make_unique<NameListBox>(*ownerCombo, QStringLiteral("tblHorseOwners"),
                                                QStringLiteral("OwnersName"), NameListModel::Order::AsAdded);
    records_.open();
    showCurrent();
}

void FacilityInfoTab::showCurrent()
{
    // With no current record, the boxes show an empty row.
    fields_.show(records_.onRecord() ? locations::readRow(records_.currentId()) : locations::Values());
    applyMoney();
    emit locationShown();
}

QString FacilityInfoTab::shownName() const
{
    return records_.onRecord() ? fields_.row().value(locations::NameColumn).toString() : QString();
}

bool FacilityInfoTab::editsRefused()
{
    return fields_.tellRefusal(context_.window.services().dialogs);
}

void FacilityInfoTab::storeEdits()
{
    // A pending new location is stored only by saveNew, and off a record there is no row to write;
    // either way nothing is done here.
    if (records_.isNewPending() || !records_.onRecord())
        return;
    // What the rate boxes show is what is stored.
    applyMoney();
    const locations::Values changes = fields_.changes();
    // Only changed columns are written, and nothing at all when none changed.
    if (!changes.isEmpty())
        locations::writeRow(records_.currentId(), changes);
}

void FacilityInfoTab::editsStored()
{
    fields_.markStored();
}

bool FacilityInfoTab::canMove(bool forward) const
{
    if (!records_.onRecord())
        return false;
    // Forward needs a later record and back needs an earlier one. With three records, forward
    // works from positions 0 and 1, and back from 1 and 2.
    return forward ? records_.position() < records_.count() - 1 : records_.position() > 0;
}

bool FacilityInfoTab::next()
{
    // When records_ does not move, the shown location and its boxes stay as they were.
    if (!records_.next())
        return false;
    showCurrent();
    return true;
}

bool FacilityInfoTab::previous()
{
    if (!records_.previous())
        return false;
    showCurrent();
    return true;
}

bool FacilityInfoTab::close()
{
    return records_.close();
}

void FacilityInfoTab::applyMoney()
{
    fields_.showAmounts();
}

void FacilityInfoTab::setAdding(bool adding)
{
    // Add New and Delete stay disabled while a new location is pending, and the window is told so
    // it can update its move buttons.
    for (QPushButton* b : {addNewButton, deleteButton})
        b->setEnabled(!adding);
    context_.movesChanged();
}

// ---------------------------------------------------------------- buttons

void FacilityInfoTab::addNew()
{
    // When records_ will not begin a new location, the tab stays as it was shown.
    if (!records_.beginNew())
        return;
    fields_.show({});
    setAdding(true);
    dialogs::DialogService& dialogs = context_.window.services().dialogs;
    dialogs.message(QStringLiteral("Click \"Save Changes\" when finished."));
    nameBox->setFocus();
}

void FacilityInfoTab::save()
{
    // Cleared on every save; saveNew is where it gets set, when the typed name belongs to another
    // location.
    context_.window.state().FoundFlag = false;
    if (editsRefused())
        return;
    // A pending new location is inserted; a shown one has its changes written and is then read
    // back.
    if (records_.isNewPending())
        saveNew();
    else if (records_.onRecord()) {
        storeEdits();
        showCurrent();
    }
    applyMoney();
}

// A name another location has is refused before anything is stored: the
// new location stays in the boxes, as typed, to be renamed or dropped.
void FacilityInfoTab::saveNew()
{
    const QString name = nameBox->text();
    AppState& state = context_.window.state();
    state.FoundFlag = locations::nameTaken(name);
    if (state.FoundFlag) {
        context_.window.services().dialogs.message(
            QStringLiteral("You have two locations with the same name.\rSlightly rename the location you are adding."),
            dialogs::Buttons::Ok, dialogs::Icon::Critical, QStringLiteral("Location Name"));
        nameBox->setFocus();
        nameBox->selectAll();
        return;
    }
    // The charges are shown as amounts before the values are taken, so the inserted row holds them
    // in that form.
    applyMoney();
    const locations::Values values = fields_.shown();
    // The tabs follow the new location: a line taken out of the one they
    // acted on goes back to it with the new row.
    qint64 id = 0;
    // The insert runs inside leaveLocation, and id is set through the captured reference before
    // addStored uses it.
    context_.leaveLocation([&] { id = locations::insertRow(values); });
    records_.addStored({id});
    // Ending the pending state re-enables the buttons, and the inserted row is then read back and
    // shown.
    setAdding(false);
    showCurrent();
}

void FacilityInfoTab::deleteShown()
{
    const dialogs::Answer answer = context_.window.services().dialogs.message(
        QStringLiteral("Are you sure you wish to delete?\rThis will delete all Facility records!"),
        dialogs::Buttons::YesNo, dialogs::Icon::Exclamation, QStringLiteral("Delete Facility"));
    // The question is asked even when no record is shown; the delete happens only on Yes while on
    // a record.
    if (answer != dialogs::Answer::Yes || !records_.onRecord())
        return;
    records_.deleteCurrent();
    emit locationDeleted();
    // Shows whichever record records_ is on after the deletion, or empty boxes when there is none.
    showCurrent();
}

void FacilityInfoTab::flipDefault()
{
    context_.window.services().dialogs.message(
        QStringLiteral("It is recomended that you have only one default location."));
    // eventFilter swallows the mouse clicks, so the box is flipped here, after the advice has been
    // shown.
    defaultCheck->setChecked(!defaultCheck->isChecked());
}

bool FacilityInfoTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == defaultCheck) {
        // The mouse shows the advice and flips the box itself; the keyboard
        // flips it as usual.
        switch (event->type()) {
        // The press shows the advice and flips the box, run through the window's guard under the
        // title Default Location.
        case QEvent::MouseButtonPress:
            context_.window.guard(QStringLiteral("Default Location"), [this] { flipDefault(); });
            return true;
        case QEvent::MouseButtonRelease:
        // Swallowing the release and the double click keeps QCheckBox from toggling the box a
        // second time on top of flipDefault.
        case QEvent::MouseButtonDblClick:
            return true;
        default:
            break;
        }
    } else if (event->type() == QEvent::FocusOut) {
        // Only the default box and the charge boxes have this filter installed, so this is a
        // charge box losing focus, and its amount is shown again.
        applyMoney();
    }
    // All other events go on to their widget as usual.
    return QWidget::eventFilter(watched, event);
}
