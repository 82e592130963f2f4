#include "facilities/Locations.h"

#include "platform/Database.h"

namespace locations {

std::optional<int> defaultLocationId()
{
    const QVariant id = db::scalar(
        QStringLiteral("SELECT LocationID FROM tblLocation ORDER BY Priority ASC, LocationID ASC LIMIT 1"));
    if (id.isNull())
        return std::nullopt;
    return id.toInt();
}

} // namespace locations
