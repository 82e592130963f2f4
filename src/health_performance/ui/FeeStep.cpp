/*
 * Puts the service's standard fee on a new row and asks whether the row goes on an invoice. With
 * no fee it asks nothing and leaves the row untouched.
 */
#include "health_performance/ui/FeeStep.h"

#include "books/BilledMarks.h"
#include "platform/DialogService.h"

namespace feestep {

void chargeFee(dialogs::DialogService& dialogs, const std::optional<Currency>& fee, const QString& costColumn,
               QVariantMap& row)
{
    if (!fee)
        return;
    const dialogs::Answer answer =
        dialogs.message(QStringLiteral("Is this billable?\r\nIn other words, will you want it to apear on an Invoice?"),
                        dialogs::Buttons::YesNo, dialogs::Icon::None, QStringLiteral("Billable?"));
    // On Yes, the billing marker replaces whatever Notes the row held. On No, Notes is left alone,
    // and the fee is stored as the cost either way.
    if (answer == dialogs::Answer::Yes)
        row.insert(QStringLiteral("Notes"), books::BillableMarker);
    row.insert(costColumn, fee->toDbValue());
}

} // namespace feestep
