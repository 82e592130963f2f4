#pragma once

#include "gui/RecordsPanel.h"
#include "health_performance/HealthTables.h"
#include "health_performance/ServiceFees.h"

// One health grid of the current horse on the kit's records panel. Add New
// asks whether its fee is billable; on the vaccination grid every row
// carries the type chosen and only that type's rows show.
class HealthRecordPanel : public RecordsPanel {
    Q_OBJECT
public:
    HealthRecordPanel(Form& window, health::Kind kind, QWidget* parent);

    health::Kind kind() const { return kind_; }
    void setHorse(std::optional<qint64> horseId) { setShown(horseId); }
    void setVaccinationType(const QString& type);
    QString vaccinationType() const { return vaccinationType_; }

signals:
    // A farrier visit was added and its services' fees are known: the
    // service dialog completes it.
    void hoofVisitAdded(qint64 hoofCareId, const fees::HoofFees& fees);

private:
    std::optional<QVariantMap> newRecord();

    Form& window_;
    health::Kind kind_;
    QString vaccinationType_;
    // The farrier's fees read as the last visit was added.
    fees::HoofFees hoofFees_;
};
