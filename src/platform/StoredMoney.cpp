#include "platform/StoredMoney.h"

#include "platform/LocaleFormat.h"

namespace storedmoney {

QString unreadableMessage(const QString& stored, const QString& record)
{
    QString named = record;
    if (!named.isEmpty())
        named[0] = named[0].toUpper();
    return QStringLiteral("%1 is stored as \"%2\", which is no amount of money.").arg(named, stored);
}

std::optional<Currency> read(const QVariant& stored, const Record& record)
{
    if (stored.isNull())
        return std::nullopt;
    if (stored.typeId() != QMetaType::QString)
        if (const std::optional<Currency> number = Currency::fromDbValue(stored))
            return number;
    const QString text = stored.toString();
    if (text.trimmed().isEmpty())
        return std::nullopt;
    if (const std::optional<Currency> amount = localeformat::parseStoredCurrency(text))
        return amount;
    throw Unreadable(unreadableMessage(text, record()).toStdString());
}

} // namespace storedmoney
