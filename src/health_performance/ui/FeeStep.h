#pragma once

#include "platform/Currency.h"

#include <QString>
#include <QVariantMap>
#include <optional>

namespace dialogs {
class DialogService;
}

// A new care record or training entry takes the service's standard fee as
// its cost, and the user says whether it goes on an invoice: on Yes its
// notes carry the billing marker. Without a fee nothing is asked.
namespace feestep {

void chargeFee(dialogs::DialogService& dialogs, const std::optional<Currency>& fee, const QString& costColumn,
               QVariantMap& row);

} // namespace feestep
