/*
 * Builds the stud record tab: a services frame whose fee boxes and service checks are bound to the
 * stallion's fee row through one FieldBinder, two record panels for bookings and fertility tests,
 * and an Export button. showStallion first forgets the fees shown, then points both panels at the
 * horse and reloads them, and last reads the fee row through showFees. feesOf_ ties the boxes to
 * one stallion: saveFees does nothing until showFees has set it. A save refuses fee text that is
 * not currency, and otherwise stores the changes and reads the row back.
 */
#include "feeding_breeding/ui/StudRecordTab.h"

#include "common/Services.h"
#include "feeding_breeding/StudRecords.h"
#include "gui/Form.h"
#include "gui/WindowRegistry.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Column names and captions are given as Latin-1 C strings.
GridColumn text(const char* name, const char* caption)
{
    return GridColumn::text(QString::fromLatin1(name), QString::fromLatin1(caption));
}

// The booking grid reads tblStudBooking keyed on StudBookingID; both id columns are marked locked,
// and the other columns mix dates, free text, one number and two money amounts.
GridSource bookingSource()
{
    const auto date = [](const char* name, const char* caption) {
        return GridColumn::date(QString::fromLatin1(name), QString::fromLatin1(caption));
    };
    const auto money = [](const char* name, const char* caption) {
        return GridColumn::money(QString::fromLatin1(name), QString::fromLatin1(caption));
    };
    return {QStringLiteral("tblStudBooking"), QStringLiteral("StudBookingID"),
            {GridColumn::number(QStringLiteral("StudBookingID"), QStringLiteral("StudBookingID")).locked(),
             GridColumn::number(QStringLiteral("HorseID"), QStringLiteral("HorseID")).locked(),
             date("BookingDate", "Booking Date"), date("BreedDate", "Breed Date"), text("Mare", "Mare"),
             text("Owner", "Owner"), text("Sire", "Sire"), text("Dam", "Dam"), text("Breed", "Breed"),
             GridColumn::number(QStringLiteral("Age"), QStringLiteral("Age")), text("Maiden", "Maiden"),
             text("LastFoaled", "Last Foaled"), text("Terms", "Terms"), text("Service", "Service"),
             money("BookingFee", "Booking Fee"), date("DateBookingFeePaid", "Date Booking Fee Paid"),
             money("StudFee", "Stud Fee"), date("DateStudFeesPaid", "Date Stud Fees Paid"), text("Note", "Note")}};
}

// Every column except TestDate is numeric; the two id columns come in the opposite order to the
// booking grid's and are locked.
GridSource fertilitySource()
{
    const auto measure = [](const char* name, const char* caption) {
        return GridColumn::number(QString::fromLatin1(name), QString::fromLatin1(caption));
    };
    return {QStringLiteral("tblStudHistory"), QStringLiteral("StudHistoryID"),
            {measure("HorseID", "HorseID").locked(), measure("StudHistoryID", "StudHistoryID").locked(),
             GridColumn::date(QStringLiteral("TestDate"), QStringLiteral("Test Date")),
             measure("SpermCount", "Sperm Count"), measure("SpermVolume", "Sperm Volume"),
             measure("GelVolume", "Gel Volume"), measure("MotilityPercent", "Motility Percent"),
             measure("MorphologyPercent", "Morphology Percent")}};
}

} // namespace

StudRecordTab::StudRecordTab(Form& form, QWidget* parent)
    : BreedingTab(form, QStringLiteral("framStud"), QStringLiteral("Label1(2)"),
                  QStringLiteral("Unavailable to Mares"), parent)
{
    // Worked from the setup's field order: Save runs cmdUpdate(4), Add New cmdUpdate(5) and Delete
    // cmdDelete(2), with BookingDate both ordering the rows and taking a new row's first typing.
    bookings_ = new RecordsPanel(form,
                                 recordsPlan({QStringLiteral("Stud Bookings"), QStringLiteral("dbBookingGrid"),
                                              QStringLiteral("BookSort"), 4, 2, QStringLiteral("BookingDate"),
                                              QStringLiteral("BookingDate")},
                                             bookingSource()),
                                 &frame());
    // Here Save runs cmdUpdate(2), Add New cmdUpdate(3) and Delete cmdDelete(1), with TestDate
    // ordering the rows and taking a new row's first typing.
    fertility_ = new RecordsPanel(form,
                                  recordsPlan({QStringLiteral("Fertility History"), QStringLiteral("FertilityGrid"),
                                               QStringLiteral("FertSort"), 2, 1, QStringLiteral("TestDate"),
                                               QStringLiteral("TestDate")},
                                              fertilitySource()),
                                  &frame());
    // The callback names the stallion whose fee row is shown, or gives an empty string while
    // feesOf_ is unset.
    fees_.nameUnreadableMoney(form.services().dialogs,
                              [this] { return feesOf_ ? stud::stallion(*feesOf_) : QString(); });
    exportButton = new QPushButton(QStringLiteral("Export"), &frame());
    exportButton->setObjectName(QStringLiteral("cmdExport"));
    onClicked(exportButton, [this] { exportIncome(); });

    auto* top = new QHBoxLayout;
    top->addWidget(buildServices());
    top->addWidget(fertility_, 1);
    auto* layout = new QVBoxLayout(&frame());
    // The services and fertility row and the bookings grid share the height 2 to 3; the Export
    // button takes no extra height.
    layout->addLayout(top, 2);
    layout->addWidget(bookings_, 3);
    layout->addWidget(exportButton, 0, Qt::AlignRight);
}

QLineEdit* StudRecordTab::addBox(const QString& name, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(name);
    return box;
}

QCheckBox* StudRecordTab::addCheck(int index, const QString& caption, const QString& column, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    // The object name follows the given index, not creation order: Live Service is chkService(2),
    // A.I. Frozen chkService(0), A.I. Cooled chkService(1).
    box->setObjectName(QStringLiteral("chkService(%1)").arg(index));
    fees_.bind(box, column);
    return box;
}

QWidget* StudRecordTab::buildServices()
{
    auto* services = new QGroupBox(QStringLiteral("Services"), &frame());
    services->setObjectName(QStringLiteral("Frame2"));
    breedingsBox = addBox(QStringLiteral("txtBreedingPerYear"), services);
    studFeeBox = addBox(QStringLiteral("txtStudFee"), services);
    bookingFeeBox = addBox(QStringLiteral("txtBookingFee"), services);
    // Both fee boxes read "0" until a stallion's fee row is shown.
    studFeeBox->setText(QStringLiteral("0"));
    bookingFeeBox->setText(QStringLiteral("0"));
    fees_.bind(breedingsBox, stud::BreedingsPerYear, fieldform::Form::Number);
    fees_.bindMoney(studFeeBox, stud::StudFee, fieldform::Form::Money, QStringLiteral("the stud fee"));
    fees_.bindMoney(bookingFeeBox, stud::BookingFee, fieldform::Form::Money, QStringLiteral("the booking fee"));
    FieldBinder::fitAmounts(*studFeeBox);
    FieldBinder::fitAmounts(*bookingFeeBox);
    liveBox = addCheck(2, QStringLiteral("Live Service"), stud::Live, services);
    frozenBox = addCheck(0, QStringLiteral("A.I. Frozen"), stud::AIFrozen, services);
    cooledBox = addCheck(1, QStringLiteral("A.I. Cooled"), stud::AICool, services);
    saveFeesButton = new QPushButton(QStringLiteral("Save Changes"), services);
    saveFeesButton->setObjectName(QStringLiteral("cmdSaveStud"));
    onClicked(saveFeesButton, [this] { saveFees(); });

    auto* grid = new QGridLayout(services);
    const auto caption = [services](const char* text) { return new QLabel(QString::fromLatin1(text), services); };
    grid->addWidget(caption("Breedings/Year:"), 0, 0);
    grid->addWidget(breedingsBox, 0, 1);
    grid->addWidget(caption("Stud Fee:"), 1, 0);
    grid->addWidget(studFeeBox, 1, 1);
    grid->addWidget(caption("Booking Fee:"), 2, 0);
    grid->addWidget(bookingFeeBox, 2, 1);
    grid->addWidget(liveBox, 3, 0, 1, 2);
    grid->addWidget(frozenBox, 4, 0, 1, 2);
    grid->addWidget(cooledBox, 5, 0, 1, 2);
    grid->addWidget(saveFeesButton, 6, 0, 1, 2);
    // Stretching the empty row below the button keeps the controls at the top of the frame.
    grid->setRowStretch(7, 1);
    return services;
}

void StudRecordTab::showStallion(std::optional<qint64> horseId)
{
    // Nothing of the stallion shown before stays to be saved as this one's.
    feesOf_.reset();
    // Done before the panels reload, so if a later step fails, Save Changes finds feesOf_ unset
    // and stores nothing against the wrong stallion.
    fees_.show({});
    for (RecordsPanel* panel : {fertility_, bookings_}) {
        panel->setShown(horseId);
        panel->reload();
    }
    showFees(horseId);
}

void StudRecordTab::clearViews()
{
    fertility_->clearView();
    bookings_->clearView();
}

// A fee that is no amount is shown as stored and marked, named once, and
// stays as stored until an amount is typed in its place.
void StudRecordTab::showFees(std::optional<qint64> horseId)
{
    // No horse gives an empty row, so the boxes are emptied.
    const QVariantMap row = horseId ? stud::ensureFees(*horseId) : QVariantMap{};
    // Set only after ensureFees returns, so a failure there leaves feesOf_ unset.
    feesOf_ = horseId;
    fees_.show(row);
}

void StudRecordTab::showFeesAsCurrency()
{
    // Only redisplays the bound amounts; nothing is stored.
    fees_.showAmounts();
}

void StudRecordTab::saveFees()
{
    // With no stallion shown, Save Changes does nothing.
    if (!feesOf_)
        return;
    if (const std::optional<FieldBinder::Refusal> refused = fees_.refusal()) {
        // The refused box is read as a line edit; only the two fee boxes are bound as money.
        const QString typed = static_cast<const QLineEdit*>(refused->box)->text();
        form().services().dialogs.message(fieldform::moneyRefusal({typed}, QStringLiteral("Values must be a Currency!")),
                                          dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Invalid Data"));
        // Focus goes back to the refused box, and nothing is stored.
        refused->box->setFocus();
        return;
    }
    // Only the binder's changes are stored, and the row is read back so the boxes show the stored
    // values.
    stud::storeFees(*feesOf_, fees_.changes());
    showFees(feesOf_);
}

void StudRecordTab::exportIncome()
{
    // The mode is set in the shared state before the export settings window opens, so that window
    // can read it.
    form().state().ModeStr = OpenMode::Stud;
    form().windows().show(WindowKey::ExportSettings);
}
