// Where the window's practice round stands, kept beside the window's other
// settings (settings.h) as the page keeps it in its browser: the round's set
// and seed, how many of its questions are answered and how many of them
// right. Closing and reopening the dialog, or the program, continues the
// round; a new round replaces it. When the settings cannot be written, the
// round is still kept for as long as the program runs.
#pragma once

#include <cstdint>
#include <optional>

#include "core/quiz/quiz_set.h"

namespace molvana {

struct KeptRound {
    quiz::QuizSet set;
    uint64_t seed = 0;
    int answered = 0;
    int right = 0;
};

// The round last kept, or nullopt when there is none or what is kept is
// not a round (a set the core refuses or makes no questions of, counts
// that do not fit the set).
std::optional<KeptRound> StoredPracticeRound();

// Keeps the round; false when the settings could not be written (the
// round is then kept for this run of the program only).
bool StorePracticeRound(const KeptRound& round);

// The kept round, or a new one of every kind over the whole catalogue
// seeded from the clock, kept from now on.
KeptRound RoundToContinue();

}  // namespace molvana
