#pragma once

#include "standins/ui/StandInForm.h"

class QComboBox;

// Windows that take the current owner and horse by name and look the
// horse's identifier up from the two names.
class HorseBoxesStandIn : public StandInForm {
    Q_OBJECT
public:
    HorseBoxesStandIn(WindowRegistry& windows, WindowKey key, const QString& caption);
    void load() override;

protected:
    QComboBox* ownerBox;
    QComboBox* horseBox;

private:
    void horseChanged(const QString& horseName);
};

class PerformanceWindow : public HorseBoxesStandIn {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Performance;
    explicit PerformanceWindow(WindowRegistry& windows);
};
