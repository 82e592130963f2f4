#include "platform/FileModes.h"

#include <sys/stat.h>

namespace filemodes {

void withholdWritesFromOthers()
{
    // umask() only sets: the old mask is read by setting a new one.
    const mode_t given = ::umask(S_IWGRP | S_IWOTH);
    ::umask(given | S_IWGRP | S_IWOTH);
}

} // namespace filemodes
