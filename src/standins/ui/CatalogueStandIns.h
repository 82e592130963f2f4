#pragma once

#include "standins/ui/StandInForm.h"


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
