/*
 * Counts SQLite's reports of damaged files from its log callback, and keeps the last message under
 * a mutex. watchForDamage installs the callback. damageUnnamed compares how many were met with how
 * many were named, and damageNamed raises named to met, so damage stays unnamed until someone
 * reports it. ForeignFileReads raises a per-thread depth during which the callback ignores what it
 * sees.
 */
#include "platform/DamageWatch.h"

#include <QMutex>
#include <QMutexLocker>

#include <atomic>
#include <sqlite3.h>

namespace db {

namespace {

std::atomic<qint64> met{0};
std::atomic<qint64> named{0};
thread_local int foreignDepth = 0;

QMutex& wordsLock()
{
    static QMutex lock;
    return lock;
}

QString& lastWords()
{
    static QString words;
    return words;
}

// SQLite's log: every failed statement, and each place it finds a page
// broken, with its result code.
void logged(void*, int code, const char* message)
{
    // Extended result codes keep their primary code in the low byte, so every variant of corrupt
    // or not-a-database counts.
    const int primary = code & 0xFF;
    if ((primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB) || foreignDepth > 0)
        return;
    {
        const QMutexLocker locker(&wordsLock());
        lastWords() = QString::fromUtf8(message);
    }
    met.fetch_add(1);
}

} // namespace

void watchForDamage()
{
    sqlite3_config(SQLITE_CONFIG_LOG, &logged, nullptr);
}

bool damageUnnamed()
{
    return met.load() != named.load();
}

void damageNamed()
{
    named.store(met.load());
}

QString lastDamage()
{
    const QMutexLocker locker(&wordsLock());
    return lastWords();
}

ForeignFileReads::ForeignFileReads()
{
    ++foreignDepth;
}

ForeignFileReads::~ForeignFileReads()
{
    --foreignDepth;
}

} // namespace db
