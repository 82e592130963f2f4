#include "owners_horses/ui/OwnerWindow.h"

#include "common/General.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/ui/HorseWindowHandOver.h"
#include "owners_horses/OwnerHorseRecords.h"
#include "owners_horses/ui/PictureBoxes.h"
#include "owners_horses/ui/EmergencyContactWindow.h"
#include "platform/Database.h"
#include "platform/LocaleFormat.h"
#include "common/Services.h"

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
    State validate(QString& input, int&) const override
    {
        return input.size() <= limit_ ? Acceptable : Invalid;
    }

private:
    int limit_;
};

constexpr int DepositLimit = 12;

} // namespace

OwnerWindow::OwnerWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Owner Information"))
{
    auto* page = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    top->addWidget(buildContactBoxes(), 1);
    top->addWidget(buildRightColumn(), 0, Qt::AlignTop);
    page->addLayout(top, 1);
    page->addWidget(buildButtons());
    Text1->installEventFilter(this);
    resize(760, 560);
}

// ---------------------------------------------------------------- layout

QLineEdit* OwnerWindow::addBox(const QString& name, const QString& column, int limit)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    if (limit > 0)
        box->setValidator(new TypingLimit(limit, box));
    fields_.bind(box, column);
    return box;
}

QWidget* OwnerWindow::buildContactBoxes()
{
    auto* area = new QWidget(this);
    auto* grid = new QGridLayout(area);
    grid->setContentsMargins(0, 0, 0, 0);
    const auto caption = [this](const QString& text) { return new QLabel(text, this); };

    Text1 = addBox(QStringLiteral("Text1"), QStringLiteral("OwnersName"), ownerhorse::OwnerNameLimit);
    QFont bold = Text1->font();
    bold.setBold(true);
    Text1->setFont(bold);
    grid->addWidget(caption(QStringLiteral("Name")), 0, 0);
    grid->addWidget(Text1, 0, 1, 1, 3);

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

    Text11 = new QPlainTextEdit(this);
    Text11->setObjectName(QStringLiteral("Text11"));
    fields_.bind(Text11, QStringLiteral("Notes"));
    grid->addWidget(caption(QStringLiteral("NOTES")), 7, 0, Qt::AlignTop);
    grid->addWidget(Text11, 7, 1, 1, 3);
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
    Image1 = pictureboxes::makeBox(this, QStringLiteral("Image1"), QSize(200, 167));
    Image1->setPixmap(QPixmap(QStringLiteral(":/pictures/owner_page.png")));
    column->addWidget(Image1);
    pictureboxes::onClick(*Image1, [this] {
        services().dialogs.message(QStringLiteral("Go to File 'Change Pictures' to change this picture"),
                                   dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Change Picture"));
    });

    Check4 = new QCheckBox(QStringLiteral("Insured ?"), this);
    Check4->setObjectName(QStringLiteral("Check4"));
    fields_.bind(Check4, QStringLiteral("Insured"));
    column->addWidget(Check4);

    auto* signedFrame = new QGroupBox(QStringLiteral("Owner has signed"), this);
    auto* signedBoxes = new QVBoxLayout(signedFrame);
    const std::array<std::pair<QString, QString>, 3> documents = {{
        {QStringLiteral("Waiver"), QStringLiteral("Waiver")},
        {QStringLiteral("Contract"), QStringLiteral("Contract")},
        {QStringLiteral("Breeding Agreement"), QStringLiteral("BreedingAgreement")}}};
    for (int i = 0; i < 3; ++i) {
        Signed[i] = new QCheckBox(documents[i].first, signedFrame);
        Signed[i]->setObjectName(QStringLiteral("Signed(%1)").arg(i));
        fields_.bind(Signed[i], documents[i].second);
        signedBoxes->addWidget(Signed[i]);
    }
    column->addWidget(signedFrame);

    auto* deposits = new QGridLayout;
    Text13 = addBox(QStringLiteral("Text13"), QStringLiteral("blank1"), DepositLimit);
    Text14 = addBox(QStringLiteral("Text14"), QStringLiteral("blank2"), DepositLimit);
    deposits->addWidget(new QLabel(QStringLiteral("Deposit Paid ($)"), this), 0, 0);
    deposits->addWidget(Text13, 0, 1);
    deposits->addWidget(new QLabel(QStringLiteral("Deposit Returned ($)"), this), 1, 0);
    deposits->addWidget(Text14, 1, 1);
    for (QLineEdit* deposit : {Text13, Text14}) {
        deposit->setAlignment(Qt::AlignRight);
        deposit->setMaximumWidth(100);
        deposit->installEventFilter(this);
    }
    column->addLayout(deposits);
    column->addStretch();
    return area;
}

QPushButton* OwnerWindow::addButton(const QString& name, const QString& caption, void (OwnerWindow::*handler)())
{
    auto* b = new QPushButton(caption, this);
    b->setObjectName(name);
    connect(b, &QPushButton::clicked, this, handler);
    return b;
}

QWidget* OwnerWindow::buildButtons()
{
    auto* area = new QWidget(this);
    auto* row = new QHBoxLayout(area);
    row->setContentsMargins(0, 6, 0, 0);
    cmdSave = addButton(QStringLiteral("cmdSave"), QStringLiteral("Save"), &OwnerWindow::cmdSave_Click);
    cmdDelete = addButton(QStringLiteral("cmdDelete"), QStringLiteral("Delete"), &OwnerWindow::cmdDelete_Click);
    cmdAddNew = addButton(QStringLiteral("cmdAddNew"), QStringLiteral("Add New"), &OwnerWindow::cmdAddNew_Click);
    cmdSearch = addButton(QStringLiteral("cmdSearch"), QStringLiteral("Search"), &OwnerWindow::cmdSearch_Click);
    cmdAddHorse = addButton(QStringLiteral("cmdAddHorse"), QStringLiteral("Add a Horse to this Owner"),
                            &OwnerWindow::cmdAddHorse_Click);
    cmdEnergangy = addButton(QStringLiteral("cmdEnergangy"), QStringLiteral("Emergency Info."),
                             &OwnerWindow::cmdEnergangy_Click);
    cmdClose = addButton(QStringLiteral("cmdClose"), QStringLiteral("Close"), &Form::unloadSelf);
    for (QPushButton* b : {cmdSave, cmdDelete, cmdAddNew, cmdSearch, cmdAddHorse, cmdEnergangy})
        row->addWidget(b);
    row->addStretch();

    auto* scroll = new QGroupBox(QStringLiteral("Scroll Owner Records"), this);
    auto* scrollButtons = new QHBoxLayout(scroll);
    cmdPrevious = addButton(QStringLiteral("cmdPrevious"), QStringLiteral("Previous"), &OwnerWindow::cmdPrevious_Click);
    cmdNext = addButton(QStringLiteral("cmdNext"), QStringLiteral("Next"), &OwnerWindow::cmdNext_Click);
    scrollButtons->addWidget(cmdPrevious);
    scrollButtons->addWidget(cmdNext);
    row->addWidget(scroll);
    row->addWidget(cmdClose, 0, Qt::AlignBottom);
    return area;
}

// ---------------------------------------------------------------- state

void OwnerWindow::load()
{
    pictureboxes::showPagePicture(*Image1, pagepictures::Page::Owner, services());
    guarded([this] { dbAddOwner.open(); });
    showCurrent();
    centreAcross(0);
    state().NewOwnerFlag = false;
    setBrowsing(true);
}

void OwnerWindow::setBrowsing(bool browsing)
{
    Text1->setReadOnly(browsing);
    for (QPushButton* b : {cmdAddHorse, cmdAddNew, cmdDelete, cmdEnergangy, cmdNext, cmdPrevious, cmdSearch})
        b->setEnabled(browsing);
    cmdSave->setEnabled(true);
}

void OwnerWindow::showCurrent()
{
    owners::Values row;
    if (dbAddOwner.onRow())
        guarded([this, &row] { row = owners::readRow(dbAddOwner.currentRow()); });
    fields_.show(row);
}

QString OwnerWindow::shownName() const
{
    return Text1->text();
}

bool OwnerWindow::guarded(const std::function<void()>& action)
{
    try {
        action();
        return true;
    } catch (const db::DbError& e) {
        services().dialogs.message(QStringLiteral("The owner could not be read or written:\r%1")
                                       .arg(QString::fromUtf8(e.what())),
                                   dialogs::Buttons::Ok, dialogs::Icon::Critical);
        return false;
    }
}

bool OwnerWindow::storeEdits()
{
    if (pendingNew_ || !dbAddOwner.onRow())
        return true;
    owners::Values changes = fields_.changes();
    // The name is the owner's key and never changes once saved.
    changes.remove(owners::NameColumn);
    if (changes.isEmpty())
        return true;
    const bool stored = guarded([&] { owners::writeRow(dbAddOwner.currentRow(), changes); });
    if (stored)
        showCurrent();
    return stored;
}

void OwnerWindow::unload()
{
    // A new owner not saved yet is dropped.
    if (!pendingNew_)
        storeEdits();
}

bool OwnerWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Text1 && event->type() == QEvent::MouseButtonRelease && Text1->isReadOnly())
        services().dialogs.message(
            QStringLiteral("Owner name can't be changed once it is entered. You may delete this Owner!"));
    else if ((watched == Text13 || watched == Text14) && event->type() == QEvent::FocusOut)
        depositLeft(static_cast<QLineEdit*>(watched));
    return Form::eventFilter(watched, event);
}

void OwnerWindow::depositLeft(QLineEdit* box)
{
    if (const auto amount = localeformat::parseCurrency(box->text()))
        box->setText(localeformat::currencyText(*amount));
}

// ---------------------------------------------------------------- procedures for other windows

void OwnerWindow::NewOwnerRecord()
{
    if (!storeEdits())
        return;
    pendingNew_ = true;
    fields_.show({});
    setBrowsing(false);
    const QString zero = localeformat::currencyText(Currency());
    Text13->setText(zero);
    Text14->setText(zero);
    for (QCheckBox* box : Signed)
        box->setChecked(false);
    state().NewOwnerFlag = true;
    Text1->setFocus();
}

void OwnerWindow::FindOwner(const QString& name)
{
    storeEdits();
    if (pendingNew_) {
        // Moving off a new owner that was never saved drops it.
        pendingNew_ = false;
        state().NewOwnerFlag = false;
        setBrowsing(true);
    }
    state().FoundFlag = dbAddOwner.find(name);
    showCurrent();
}

void OwnerWindow::SaveRcd()
{
    if (!guarded([this] { dbAddOwner.add(fields_.shown()); }))
        return;
    pendingNew_ = false;
    showCurrent();
    setBrowsing(true);
    state().CurOwnerName = shownName();
}

// ---------------------------------------------------------------- buttons

void OwnerWindow::cmdSave_Click()
{
    const QString name = shownName();
    if (name.isEmpty()) {
        services().dialogs.message(QStringLiteral("An Owner Name is required!"), dialogs::Buttons::Ok,
                                   dialogs::Icon::None, QStringLiteral("Name Required"));
        return;
    }
    if (pendingNew_) {
        bool taken = false;
        if (!guarded([&] { taken = ownerhorse::ownerNameTaken(name); }))
            return;
        if (taken) {
            services().dialogs.message(QStringLiteral("There is already an Owner with this Name!\r"
                                                      "An Owner's Name must be unique.\r"
                                                      "Try Changing the Owner Name by Adding Mr, Mis, or Miss."),
                                       dialogs::Buttons::Ok, dialogs::Icon::Critical,
                                       QStringLiteral("Owners with same name!"));
            return;
        }
        SaveRcd();
        if (pendingNew_)
            return;
        state().NewOwnerFlag = false;
    }
    storeEdits();
}

void OwnerWindow::cmdAddNew_Click()
{
    NewOwnerRecord();
}

void OwnerWindow::cmdNext_Click()
{
    if (!storeEdits())
        return;
    dbAddOwner.moveNext();
    showCurrent();
    state().CurOwnerName = shownName();
}

void OwnerWindow::cmdPrevious_Click()
{
    if (!storeEdits())
        return;
    dbAddOwner.movePrevious();
    showCurrent();
    state().CurOwnerName = shownName();
}

void OwnerWindow::cmdSearch_Click()
{
    const QString name = services().dialogs.input(QStringLiteral("Name of Owner to find:"));
    if (name.isEmpty()) {
        services().dialogs.message(QStringLiteral("Must enter a Name."));
    } else {
        FindOwner(name);
        if (!state().FoundFlag) {
            services().dialogs.message(QStringLiteral("Unable to find!"));
            dbAddOwner.moveFirst();
            showCurrent();
        }
    }
    state().CurOwnerName = shownName();
}

void OwnerWindow::cmdDelete_Click()
{
    if (!dbAddOwner.onRow())
        return;
    const dialogs::Answer answer = services().dialogs.message(
        QStringLiteral("This will also delete all horse records for this owner! Do you wish to continue?"),
        dialogs::Buttons::YesNo);
    if (answer != dialogs::Answer::Yes)
        return;
    const QString name = dbAddOwner.currentName();
    if (!guarded([&] { ownerhorse::deleteOwner(name); }))
        return;
    // Nothing of the deleted owner may be written back as the window closes.
    dbAddOwner.close();
    state().DataChangedFlag = true;
    unloadSelf();
}

void OwnerWindow::cmdEnergangy_Click()
{
    state().CurOwnerName = shownName();
    EmergencyContactWindow::showFor(windows(), state().CurOwnerName);
}

void OwnerWindow::cmdAddHorse_Click()
{
    horsewindow::beginNewHorse(windows(), shownName());
}

void OwnerWindow::showPagePictureFile(const QString& path)
{
    pictureboxes::showFile(*Image1, path);
}
