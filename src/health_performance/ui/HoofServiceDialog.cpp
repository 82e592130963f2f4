#include "health_performance/ui/HoofServiceDialog.h"

#include <QCheckBox>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
enum Box { TrimBox, ResetBox, NewShoesBox, BillableBox };
}

HoofServiceDialog::HoofServiceDialog(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Service Provided"))
{
    useCloseOnlyFrame();
    auto* layout = new QVBoxLayout(this);
    const QString captions[] = {QStringLiteral("Trim"), QStringLiteral("Reset"), QStringLiteral("New Shoes"),
                                QStringLiteral("Billable")};
    for (int i = TrimBox; i <= BillableBox; ++i) {
        boxes_[i] = new QCheckBox(captions[i], this);
        boxes_[i]->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        layout->addWidget(boxes_[i]);
    }
    boxes_[BillableBox]->setChecked(true);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    layout->addWidget(okButton_);
    onClicked(okButton_, [this] { complete(); });
}

void HoofServiceDialog::serve(qint64 hoofCareId, const fees::HoofFees& fees)
{
    hoofCareId_ = hoofCareId;
    fees_ = fees;
}

void HoofServiceDialog::complete()
{
    if (hoofCareId_) {
        fees::completeHoofVisit(*hoofCareId_,
                                {boxes_[TrimBox]->isChecked(), boxes_[ResetBox]->isChecked(),
                                 boxes_[NewShoesBox]->isChecked(), boxes_[BillableBox]->isChecked()},
                                fees_);
        emit visitCompleted(*hoofCareId_);
    }
    unloadSelf();
}
