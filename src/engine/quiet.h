#pragma once

#include <fcntl.h>
#include <unistd.h>

namespace plinkadoo {

/// Silences standard error while it lives. Drivers and decoders complain there as they are tried in turn.
class Quiet {
public:
    Quiet() : saved_(::fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0)) {
        const int nowhere = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        ::dup2(nowhere, STDERR_FILENO);
        ::close(nowhere);
    }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;
    ~Quiet() {
        ::dup2(saved_, STDERR_FILENO);
        ::close(saved_);
    }

private:
    int saved_;
};

}  // namespace plinkadoo
