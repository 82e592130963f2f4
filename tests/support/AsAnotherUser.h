#pragma once

#include <unistd.h>

// The test's own process acts as another user (nobody) for a part of a
// test where it runs as the administrator, whom the system lets read and
// write every file: it then holds the process to the files' modes as it
// holds that user. The process is the administrator again as the part ends.
// A test run as a normal user is held to the modes already, and stays who
// it is.
class AsAnotherUser {
public:
    AsAnotherUser()
    {
        if (::geteuid() != 0)
            return;
        // The administrator's own stays kept, to be taken back at the end.
        switched_ = ::setresgid(Nobody, Nobody, 0) == 0 && ::setresuid(Nobody, Nobody, 0) == 0;
    }
    ~AsAnotherUser()
    {
        if (!switched_)
            return;
        [[maybe_unused]] const int user = ::setresuid(0, 0, 0);
        [[maybe_unused]] const int group = ::setresgid(0, 0, 0);
    }
    AsAnotherUser(const AsAnotherUser&) = delete;
    AsAnotherUser& operator=(const AsAnotherUser&) = delete;

    // Whether the system now holds the process to the files' modes.
    bool ok() const { return ::geteuid() != 0; }

private:
    static constexpr uid_t Nobody = 65534;
    bool switched_ = false;
};
