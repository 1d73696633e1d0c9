#include "io/termination_hold.h"

#include <pthread.h>

#include <ctime>

namespace molvana {

namespace {

constexpr int kTerminationSignals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT};

}  // namespace

TerminationHold::TerminationHold() {
    sigemptyset(&held_);
    for (const int sig : kTerminationSignals) {
        // Held back, an ignored signal (as under nohup, or SIGINT in a job
        // a script starts with &) would wait as pending and read as a
        // request to stop; it must stay as ignored as it was.
        struct sigaction action;
        if (::sigaction(sig, nullptr, &action) == 0 && action.sa_handler == SIG_IGN) continue;
        sigaddset(&held_, sig);
    }
    ::pthread_sigmask(SIG_BLOCK, &held_, &saved_);
}

bool TerminationHold::Pending() const {
    sigset_t pending;
    if (::sigpending(&pending) != 0) return false;
    for (const int sig : kTerminationSignals)
        if (sigismember(&held_, sig) == 1 && sigismember(&pending, sig) == 1 && sigismember(&saved_, sig) != 1)
            return true;
    return false;
}

void TerminationHold::Discard() {
    sigset_t ours;
    sigemptyset(&ours);
    for (const int sig : kTerminationSignals)
        if (sigismember(&held_, sig) == 1 && sigismember(&saved_, sig) != 1) sigaddset(&ours, sig);
    const struct timespec now {};
    while (::sigtimedwait(&ours, nullptr, &now) > 0) {
    }
}

TerminationHold::~TerminationHold() { ::pthread_sigmask(SIG_SETMASK, &saved_, nullptr); }

}  // namespace molvana
