#pragma once

#include "standins/ui/StandInForm.h"


class FacilityReportsWindow : public StandInForm {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::FacilityReports;
    explicit FacilityReportsWindow(WindowRegistry& windows);
};
