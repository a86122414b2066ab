#pragma once

#include <sys/resource.h>

#include <csignal>

namespace korvel {

/// While it lives no file of this process may grow past a few bytes; writing past the limit fails as it does on a
/// full disk. The disk has room again once it is gone, also for whatever runs after the test in the same process.
class FullDisk {
public:
    explicit FullDisk(rlim_t room = 0) : _oldHandler(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &_before);
        const rlimit full{room, _before.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
    }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

    ~FullDisk()
    {
        setrlimit(RLIMIT_FSIZE, &_before);
        std::signal(SIGXFSZ, _oldHandler);
    }

private:
    void (*_oldHandler)(int);
    rlimit _before{};
};

} // namespace korvel
