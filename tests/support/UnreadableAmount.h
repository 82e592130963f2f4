#pragma once

#include "platform/StoredMoney.h"

#include <QString>

// What a read of stored money said when it found no amount: the message of
// the storedmoney::Unreadable it threw, or the empty text when it read.
template <typename Read>
QString messageOfUnreadable(Read read)
{
    try {
        read();
    } catch (const storedmoney::Unreadable& e) {
        return QString::fromUtf8(e.what());
    }
    return {};
}
