#pragma once

#include "standins/StandInForm.h"

class QLabel;
class QLineEdit;
class QListWidget;

// The pedigree of the horse shown in the horse window: it takes the horse's
// name, sire and dam from there and hands the sire and dam back, saving the
// horse, when it closes.
class frmPedigree : public StandInForm {
    Q_OBJECT
public:
    explicit frmPedigree(WindowRegistry& windows);
    void load() override;
    void unload() override;

private:
    QLabel* lblHorse;
    QLineEdit* txtSir;
    QLineEdit* txtDam;
};

// The co-owners of the horse handed over; however it closes, the horse
// window and the start page read the owners again when next activated.
class frmMultipleOwners : public StandInForm {
    Q_OBJECT
public:
    explicit frmMultipleOwners(WindowRegistry& windows);
    void load() override;
    void unload() override;

private:
    QLabel* lblHorse;
    QListWidget* lstOwner;
};
