#pragma once

// What the programs make (lock files, settings and their folders, the
// login entry, exports) is never writable by other users, whatever the
// umask the program was started with: the login entry says what runs at
// login, and the lock says which copy runs.
namespace filemodes {

// Adds group and others' write to the process's umask; the rest of the
// umask stays as the user set it.
void withholdWritesFromOthers();

} // namespace filemodes
