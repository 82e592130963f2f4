#include "health_performance/ui/HoofServiceDialog.h"

#include "platform/LocaleFormat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
enum Box { TrimBox, ResetBox, NewShoesBox, BillableBox };
}

HoofServiceDialog::HoofServiceDialog(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Service Provided"))
{
    useCloseOnlyFrame();
    auto* layout = new QGridLayout(this);
    const QString captions[] = {QStringLiteral("Trim"), QStringLiteral("Reset"), QStringLiteral("New Shoes"),
                                QStringLiteral("Billable")};
    for (int i = TrimBox; i <= BillableBox; ++i) {
        boxes_[i] = new QCheckBox(captions[i], this);
        boxes_[i]->setObjectName(QStringLiteral("Check1(%1)").arg(i));
        layout->addWidget(boxes_[i], i, 0);
    }
    // Each service's fee beside its box, so the user sees what a tick costs.
    for (int i = TrimBox; i < BillableBox; ++i) {
        feeLabels_[i] = new QLabel(this);
        feeLabels_[i]->setObjectName(QStringLiteral("lblFee(%1)").arg(i));
        feeLabels_[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        layout->addWidget(feeLabels_[i], i, 1);
    }
    boxes_[BillableBox]->setChecked(true);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    layout->addWidget(okButton_, BillableBox + 1, 0, 1, 2);
    layout->setSizeConstraint(QLayout::SetFixedSize);
    onClicked(okButton_, [this] { complete(); });
}

void HoofServiceDialog::serve(qint64 hoofCareId, const fees::HoofFees& fees)
{
    hoofCareId_ = hoofCareId;
    fees_ = fees;
    const std::optional<Currency> shown[] = {fees.trim, fees.reset, fees.newShoes};
    for (int i = TrimBox; i < BillableBox; ++i)
        feeLabels_[i]->setText(shown[i] ? localeformat::currencyText(*shown[i]) : QString());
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
