/*
 * Builds a window of labelled text boxes for one owner's contact columns, with a read-only owner
 * name box on top and a notes box below. Each box is bound through fields_ to a column of the
 * owner's row. load and showFor go through openOwner, which looks up the row by owner name, reads
 * its columns and shows them. A failed read is reported and the boxes are shown empty values. save
 * writes only the columns whose boxes changed since that show, minus the owner name, and then
 * closes the window.
 */
#include "owners_horses/ui/EmergencyContactWindow.h"

#include "gui/ErrorBoundary.h"

#include "common/General.h"
#include "gui/WindowRegistry.h"
#include "owners_horses/OwnerRecords.h"
#include "platform/Database.h"
#include "common/Services.h"

#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <array>
#include <QVBoxLayout>

namespace {

// One text box: its object name, caption and bound column. A null name marks an unused slot.
struct Box {
    const char* name;
    const char* label;
    const char* column;
};

// A titled frame of up to four boxes. std::array fixes the count, so shorter groups pad with null
// entries, as Farrier does with three.
struct Group {
    const char* title;
    std::array<Box, 4> boxes;
};

// Each group: a contact with two phones, and the contact's firm.
const std::array<Group, 3> Groups = {{
    {"Emergency Contact", {{{"txtEmergencyContact", "Primary Emergency Contact", "EmergContact"},
                            {"txtEmergencyContactDayPhone", "Day Phone", "EmergDayPhone"},
                            {"txtEmergencyContactEveningPhone", "Evening/Cell Phone", "EmergEvenPhon"},
                            {"txtCompany", "Business Name", "Business"}}}},
    {"Veterinarian", {{{"txtVeternarian", "Primary Veterinarian", "PrimaryVet"},
                       {"txtVeternarianDayPhone", "Day Phone", "VetDayPhone"},
                       {"txtVeternarianEveningPhone", "Evening/Cell Phone", "VetEvenPhon"},
                       {"txtClinic", "Clinic", "VetClinic"}}}},
    {"Farrier", {{{"txtFarrier", "Primary Farrier", "PrimaryFarrier"},
                  {"txtFarrierDayPhone", "Day Phone", "FarDayPhon"},
                  {"txtFarrierEveningPhone", "Evening/Cell Phone", "FarEvenPhone"},
                  {nullptr, nullptr, nullptr}}}},
}};

} // namespace

EmergencyContactWindow::EmergencyContactWindow(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Emergency Contact Information"))
{
    auto* page = new QVBoxLayout(this);
    auto* owner = new QHBoxLayout;
    ownerNameBox_ = new QLineEdit(this);
    ownerNameBox_->setObjectName(QStringLiteral("Text1"));
    ownerNameBox_->setReadOnly(true);
    ownerNameBox_->setAlignment(Qt::AlignCenter);
    QFont bold = ownerNameBox_->font();
    bold.setBold(true);
    ownerNameBox_->setFont(bold);
    // The owner name is bound too, so show fills it; save strips it from the changes.
    fields_.bind(ownerNameBox_, owners::NameColumn);
    owner->addWidget(new QLabel(QStringLiteral("Horse Owner"), this));
    owner->addWidget(ownerNameBox_, 1);
    page->addLayout(owner);

    // One label width for all groups, so their boxes line up.
    const int labelWidth = fontMetrics().horizontalAdvance(QStringLiteral("Primary Emergency Contact")) + 8;
    for (const Group& group : Groups) {
        auto* frame = new QGroupBox(QString::fromLatin1(group.title), this);
        auto* form = new QFormLayout(frame);
        for (const Box& box : group.boxes) {
            // Skips the padding slot, so the Farrier frame gets three rows.
            if (!box.name)
                continue;
            auto* caption = new QLabel(QString::fromLatin1(box.label), frame);
            caption->setFixedWidth(labelWidth);
            form->addRow(caption, addBox(QString::fromLatin1(box.name), QString::fromLatin1(box.column)));
        }
        page->addWidget(frame);
    }

    auto* notes = new QPlainTextEdit(this);
    notes->setObjectName(QStringLiteral("txtNotes"));
    notes->setMaximumHeight(80);
    fields_.bind(notes, QStringLiteral("EmergNotes"));
    page->addWidget(new QLabel(QStringLiteral("Notes"), this));
    page->addWidget(notes);

    auto* buttons = new QHBoxLayout;
    saveButton_ = new QPushButton(QStringLiteral("Save/Update  Information"), this);
    saveButton_->setObjectName(QStringLiteral("cmdSave"));
    closeButton_ = new QPushButton(QStringLiteral("Close"), this);
    closeButton_->setObjectName(QStringLiteral("cmdClose"));
    buttons->addStretch();
    buttons->addWidget(saveButton_);
    buttons->addWidget(closeButton_);
    page->addLayout(buttons);
    onClicked(saveButton_, [this] { save(); });
    onClicked(closeButton_, [this] { unloadSelf(); });
    resize(460, 600);
}

QLineEdit* EmergencyContactWindow::addBox(const QString& name, const QString& column)
{
    auto* box = new QLineEdit(this);
    box->setObjectName(name);
    fields_.bind(box, column);
    return box;
}

void EmergencyContactWindow::load()
{
    // Opens on the owner held as current in the shared state.
    openOwner(state().CurOwnerName);
    centreAcross(0);
}

EmergencyContactWindow* EmergencyContactWindow::showFor(WindowRegistry& windows, const QString& ownerName)
{
    const bool wasOpen = windows.isLoaded(WindowKey::EmergencyContact);
    auto* window = windows.show<EmergencyContactWindow>();
    // Only a window that was open before this call is switched, and only when its owner differs;
    // otherwise the window is left as show returned it.
    if (window && wasOpen && window->ownerName_ != ownerName)
        window->openOwner(ownerName);
    return window;
}

void EmergencyContactWindow::openOwner(const QString& ownerName)
{
    ownerName_ = ownerName;
    // Cleared before the lookup, so that a failed or empty lookup leaves no earlier row for save
    // to write into.
    row_.reset();
    owners::Values values;
    try {
        row_ = owners::findRow(ownerName);
        if (row_)
            values = owners::readRow(*row_);
    } catch (const db::DbError& e) {
        errorboundary::report(services().dialogs, QStringLiteral("The owner could not be read."), e);
    }
    // Runs on every path, so after a failure or an unknown owner the boxes get an empty set of
    // values instead of keeping the previous owner's.
    fields_.show(values);
}

void EmergencyContactWindow::save()
{
    // Without a row there is nothing to update, and the window stays open.
    if (!row_) {
        services().dialogs.message(QStringLiteral("You do not have a valid Owner above."));
        return;
    }
    owners::Values changes = fields_.changes();
    // The owner name box is display only; its column is not written.
    changes.remove(owners::NameColumn);
    owners::writeRow(*row_, changes);
    unloadSelf();
}
