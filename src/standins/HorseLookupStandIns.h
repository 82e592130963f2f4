#pragma once

#include "standins/StandInForm.h"

class QComboBox;
class QListWidget;
class QRadioButton;

// Windows that take the current owner and horse by name and look the
// horse's identifier up from the two names.
class HorseBoxesStandIn : public StandInForm {
    Q_OBJECT
public:
    HorseBoxesStandIn(WindowRegistry& windows, const QString& className, const QString& caption);
    void load() override;

protected:
    QComboBox* dCboOwner;
    QComboBox* dCboHorse;

private:
    void horseChanged(const QString& horseName);
};

class frmHealth : public HorseBoxesStandIn {
    Q_OBJECT
public:
    explicit frmHealth(WindowRegistry& windows);
};

class frmPerformance : public HorseBoxesStandIn {
    Q_OBJECT
public:
    explicit frmPerformance(WindowRegistry& windows);
};

class frmFeeding1 : public HorseBoxesStandIn {
    Q_OBJECT
public:
    explicit frmFeeding1(WindowRegistry& windows);
    // However it closes, the start page is enabled again.
    void unload() override;
};

class frmBreeding : public StandInForm {
    Q_OBJECT
public:
    explicit frmBreeding(WindowRegistry& windows);
    void load() override;

    // The list line of a horse and one of its owners.
    static QString listEntry(const QString& horseName, const QString& ownerName);

private:
    QRadioButton* optSex[2];
    QListWidget* lstHorses;
};
