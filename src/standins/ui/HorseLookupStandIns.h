#pragma once

#include "standins/ui/StandInForm.h"

class QComboBox;
class QListWidget;
class QRadioButton;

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

class BreedingWindow : public StandInForm {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Breeding;
    explicit BreedingWindow(WindowRegistry& windows);
    void load() override;

    // The list line of a horse and one of its owners.
    static QString listEntry(const QString& horseName, const QString& ownerName);

private:
    QRadioButton* sexButtons[2];   // stallion, mare
    QListWidget* horseList;
};
