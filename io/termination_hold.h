// Keeping an interrupt out of the short windows in which a temporary file
// exists under a name of its own (POSIX signal masks).
#pragma once

#include <signal.h>

namespace molvana {

// Holds back the signals that end a program from a terminal or a session
// while it lives, so that an interrupt cannot strike between creating a
// temporary file and renaming or removing it; a signal that arrives in
// between is delivered when it ends. A signal the program ignores is left
// alone. Threads started meanwhile inherit it.
class TerminationHold {
public:
    TerminationHold();
    ~TerminationHold();
    TerminationHold(const TerminationHold&) = delete;
    TerminationHold& operator=(const TerminationHold&) = delete;

    // Whether one of the held signals has arrived and waits.
    bool Pending() const;
    // Takes the held signals that wait, so that none is delivered when the
    // hold ends; those held before it stay.
    void Discard();

private:
    sigset_t held_;
    sigset_t saved_;
};

}  // namespace molvana
