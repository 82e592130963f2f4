/*
 * Fits the records panel to one health kind. New rows come from health::newRecord dated with the
 * services clock's today and take the kind's standard fee through feestep. On the hoof grid, the
 * farrier's fees are read at that moment so the added signal can hand them to the service dialog.
 */
#include "health_performance/ui/HealthRecordPanel.h"

#include "common/Services.h"
#include "gui/Form.h"
#include "health_performance/ui/FeeStep.h"
#include "health_performance/ui/HealthGrids.h"

HealthRecordPanel::HealthRecordPanel(Form& window, health::Kind kind, QWidget* parent)
    : RecordsPanel(window, healthgrids::plan(kind), parent), window_(window), kind_(kind)
{
    if (kind_ == health::Kind::Vaccination) {
        // The stamp writes the chosen type into each row it is given, so stored rows match the
        // Vaccination_Type condition the grid filters on.
        setStamp([this](QVariantMap& row) { row.insert(QStringLiteral("Vaccination_Type"), vaccinationType_); });
        // No type chosen shows no rows.
        setVaccinationType({});
    }
    setNewRow([this] { return newRecord(); });
    // Emits with the fees read by newRecord for this row. On the other grids hoofFees_ is reset to
    // default fees there.
    connect(this, &RecordsPanel::added, this, [this](qint64 key) {
        if (hoofFees_.anyFee())
            emit hoofVisitAdded(key, hoofFees_);
    });
}

void HealthRecordPanel::setVaccinationType(const QString& type)
{
    vaccinationType_ = type;
    // The type is bound as a query parameter rather than put into the condition text.
    setCondition(QStringLiteral("Vaccination_Type = ?"), {type});
}

std::optional<QVariantMap> HealthRecordPanel::newRecord()
{
    QVariantMap row = health::newRecord(kind_, window_.services().clock.today(), vaccinationType_);
    feestep::chargeFee(window_.services().dialogs, fees::newRecordFee(kind_), health::table(kind_).costColumn, row);
    // Read before the row is added, as the visit's dialog charges them.
    hoofFees_ = kind_ == health::Kind::Hoof ? fees::hoofFees() : fees::HoofFees{};
    return row;
}
