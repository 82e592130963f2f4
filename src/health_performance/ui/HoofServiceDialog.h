#pragma once

#include "gui/Form.h"
#include "health_performance/ServiceFees.h"

class QCheckBox;
class QLabel;
class QPushButton;

// "Service Provided": which services a farrier visit just added included,
// and whether it is billable. OK writes them, with the sum of their fees,
// into that visit's row; closing it otherwise leaves the row as added. A
// fee that is no amount is shown as stored and marked, and charged to no
// visit until it is corrected.
class HoofServiceDialog : public Form {
    Q_OBJECT
public:
    static constexpr WindowKey Key = WindowKey::Hoof;
    explicit HoofServiceDialog(WindowRegistry& windows);

    // The visit to complete and the fees read when it was added.
    void serve(qint64 hoofCareId, const fees::HoofFees& fees);

    QPushButton* okButton() const { return okButton_; }

signals:
    void visitCompleted(qint64 hoofCareId);

private:
    void complete();

    QCheckBox* boxes_[4];   // Trim, Reset, New Shoes, Billable
    QLabel* feeLabels_[3];  // beside Trim, Reset, New Shoes
    QPushButton* okButton_;
    std::optional<qint64> hoofCareId_;
    fees::HoofFees fees_;
};
