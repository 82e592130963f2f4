#include "feeding_breeding/ui/StudRecordTab.h"

#include "common/Services.h"
#include "feeding_breeding/StudRecords.h"
#include "gui/FieldBinder.h"
#include "gui/Form.h"
#include "gui/WindowRegistry.h"
#include "platform/LocaleFormat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

GridColumn text(const char* name, const char* caption)
{
    return GridColumn::text(QString::fromLatin1(name), QString::fromLatin1(caption));
}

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

QString amountText(const std::optional<Currency>& amount)
{
    return amount ? localeformat::currencyText(*amount) : QString();
}

} // namespace

StudRecordTab::StudRecordTab(Form& form, QWidget* parent)
    : BreedingTab(form, QStringLiteral("framStud"), QStringLiteral("Label1(2)"),
                  QStringLiteral("Unavailable to Mares"), parent)
{
    bookings_ = new RecordsPanel(form,
                                 recordsPlan({QStringLiteral("Stud Bookings"), QStringLiteral("dbBookingGrid"),
                                              QStringLiteral("BookSort"), 4, 2, QStringLiteral("BookingDate"),
                                              QStringLiteral("BookingDate")},
                                             bookingSource()),
                                 &frame());
    fertility_ = new RecordsPanel(form,
                                  recordsPlan({QStringLiteral("Fertility History"), QStringLiteral("FertilityGrid"),
                                               QStringLiteral("FertSort"), 2, 1, QStringLiteral("TestDate"),
                                               QStringLiteral("TestDate")},
                                              fertilitySource()),
                                  &frame());
    exportButton = new QPushButton(QStringLiteral("Export"), &frame());
    exportButton->setObjectName(QStringLiteral("cmdExport"));
    onClicked(exportButton, [this] { exportIncome(); });

    auto* top = new QHBoxLayout;
    top->addWidget(buildServices());
    top->addWidget(fertility_, 1);
    auto* layout = new QVBoxLayout(&frame());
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

QCheckBox* StudRecordTab::addCheck(int index, const QString& caption, QWidget* parent)
{
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QStringLiteral("chkService(%1)").arg(index));
    return box;
}

QWidget* StudRecordTab::buildServices()
{
    auto* services = new QGroupBox(QStringLiteral("Services"), &frame());
    services->setObjectName(QStringLiteral("Frame2"));
    breedingsBox = addBox(QStringLiteral("txtBreedingPerYear"), services);
    studFeeBox = addBox(QStringLiteral("txtStudFee"), services);
    bookingFeeBox = addBox(QStringLiteral("txtBookingFee"), services);
    studFeeBox->setText(QStringLiteral("0"));
    bookingFeeBox->setText(QStringLiteral("0"));
    FieldBinder::fitAmounts(*studFeeBox);
    FieldBinder::fitAmounts(*bookingFeeBox);
    liveBox = addCheck(2, QStringLiteral("Live Service"), services);
    frozenBox = addCheck(0, QStringLiteral("A.I. Frozen"), services);
    cooledBox = addCheck(1, QStringLiteral("A.I. Cooled"), services);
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
    grid->setRowStretch(7, 1);
    return services;
}

void StudRecordTab::showStallion(std::optional<qint64> horseId)
{
    horseId_ = horseId;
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

void StudRecordTab::showFees(std::optional<qint64> horseId)
{
    const stud::Fees fees = horseId ? stud::ensureFees(*horseId) : stud::Fees{};
    breedingsBox->setText(fieldform::displayText(fieldform::Form::Number, fees.breedingsPerYear));
    studFeeBox->setText(amountText(fees.studFee));
    bookingFeeBox->setText(amountText(fees.bookingFee));
    liveBox->setChecked(fees.live);
    frozenBox->setChecked(fees.aiFrozen);
    cooledBox->setChecked(fees.aiCooled);
}

void StudRecordTab::showFeesAsCurrency()
{
    FieldBinder::showAmountAsCurrency(*studFeeBox);
    FieldBinder::showAmountAsCurrency(*bookingFeeBox);
}

void StudRecordTab::saveFees()
{
    if (!horseId_)
        return;
    const stud::FeeTexts typed{breedingsBox->text(), studFeeBox->text(), bookingFeeBox->text(),
                               liveBox->isChecked(), frozenBox->isChecked(), cooledBox->isChecked()};
    if (!stud::saveFees(*horseId_, typed)) {
        form().services().dialogs.message(
            fieldform::moneyRefusal({typed.studFee, typed.bookingFee}, QStringLiteral("Values must be a Currency!")),
            dialogs::Buttons::Ok, dialogs::Icon::None, QStringLiteral("Invalid Data"));
        return;
    }
    showFees(horseId_);
}

void StudRecordTab::exportIncome()
{
    form().state().ModeStr = OpenMode::Stud;
    form().windows().show(WindowKey::ExportSettings);
}
