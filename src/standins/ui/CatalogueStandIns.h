#pragma once

#include "standins/ui/StandInForm.h"

class QListWidget;

// The services catalogue.
class ServicesCatalogueWindow : public StandInForm {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::ServicesCatalogue;
    explicit ServicesCatalogueWindow(WindowRegistry& windows);
    void load() override;

private:
    QListWidget* serviceList;
};

class HorseReportsWindow : public StandInForm {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::HorseReports;
    explicit HorseReportsWindow(WindowRegistry& windows);
};

class FacilityReportsWindow : public StandInForm {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::FacilityReports;
    explicit FacilityReportsWindow(WindowRegistry& windows);
};
