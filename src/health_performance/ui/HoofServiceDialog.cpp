/*
 * Collects which hoof services a farrier visit included and whether it is billable, then completes
 * that visit. The constructor builds four tick boxes and three fee labels in one grid. serve()
 * names the visit and hands over its fees, which are shown beside the boxes. On OK, complete()
 * refuses while any ticked service has a fee that cannot be read; otherwise it writes the visit
 * through the fees module, emits visitCompleted with the visit's id and closes the dialog.
 */
#include "health_performance/ui/HoofServiceDialog.h"

#include "common/Services.h"
#include "gui/UnreadableBox.h"
#include "platform/LocaleFormat.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {
// Indexes boxes_, and for the first three values also feeLabels_ and the fee array in serve(); the
// order must match the captions below.
enum Box { TrimBox, ResetBox, NewShoesBox, BillableBox };
}

HoofServiceDialog::HoofServiceDialog(WindowRegistry& windows)
    : Form(windows, Key, QStringLiteral("Service Provided"))
{
    useCloseOnlyFrame();
    auto* layout = new QGridLayout(this);
    // Indexed by Box, so Trim to Billable land on grid rows 0 to 3.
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
    // Billable starts ticked, so a visit counts as billable unless the user unticks it.
    boxes_[BillableBox]->setChecked(true);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setObjectName(QStringLiteral("cmdOK"));
    // OK spans both columns on the row after Billable, row 4.
    layout->addWidget(okButton_, BillableBox + 1, 0, 1, 2);
    // The dialog takes its layout's size and cannot be resized.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    onClicked(okButton_, [this] { complete(); });
}

void HoofServiceDialog::serve(qint64 hoofCareId, const fees::HoofFees& fees)
{
    // Kept for complete(), which writes this visit with these fees.
    hoofCareId_ = hoofCareId;
    fees_ = fees;
    // A fee that is no amount is shown as stored and marked.
    const fees::HoofFee* shown[] = {&fees.trim, &fees.reset, &fees.newShoes};
    for (int i = TrimBox; i < BillableBox; ++i) {
        const fees::HoofFee& fee = *shown[i];
        // Three cases: an amount is shown as currency; a readable fee without an amount shows
        // nothing; anything else shows the stored text, and the mark below flags it.
        feeLabels_[i]->setText(fee.amount ? localeformat::currencyText(*fee.amount)
                               : fee.readable() ? QString()
                                                : fee.stored);
        unreadablebox::mark(*feeLabels_[i], fee.unreadable);
    }
}

void HoofServiceDialog::complete()
{
    // Built in the order trim, reset, new shoes, billable, the same order as the boxes.
    const fees::HoofServices done{boxes_[TrimBox]->isChecked(), boxes_[ResetBox]->isChecked(),
                                  boxes_[NewShoesBox]->isChecked(), boxes_[BillableBox]->isChecked()};
    // No visit is charged a fee that is no amount; the ticks stay to be changed.
    if (const QString unreadable = fees::unreadableDone(done, fees_); !unreadable.isEmpty()) {
        // The text from unreadableDone heads the message; '\r' starts the instruction on a new
        // line.
        services().dialogs.message(
            QStringLiteral("%1\rUntick it, or correct it in the Services window first.").arg(unreadable),
            dialogs::Buttons::Ok, dialogs::Icon::Exclamation, windowTitle());
        return;
    }
    // Without a visit from serve(), nothing is written and no signal is sent, but the dialog still
    // closes.
    if (hoofCareId_) {
        fees::completeHoofVisit(*hoofCareId_, done, fees_);
        // Sent only after the visit has been written, so a listener that re-reads the row sees the
        // services and fees.
        emit visitCompleted(*hoofCareId_);
    }
    unloadSelf();
}
