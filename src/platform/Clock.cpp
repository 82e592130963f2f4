/*
 * SystemClock gives the machine's local date and time.
 */
#include "platform/Clock.h"

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}
