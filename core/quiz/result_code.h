// The code a pupil shows at the end of a round: it carries the score and a
// check made of the seed, the set and the score, so that a teacher can see
// that it belongs to this round ("7KQ3M-8/10"). Nothing is sent anywhere.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/quiz/quiz_set.h"

namespace molvana::quiz {

struct Score {
    int right = 0;
    int total = 0;
    bool operator==(const Score&) const = default;
};

// Five letters and digits (Crockford's base 32) of a hash of the seed, the
// encoded set and the score, then "-", the right answers, "/" and the total.
std::string ResultCode(uint64_t seed, const QuizSet& set, Score score);

// The score a code shows when it was made for this seed and set; nullopt
// for any other code. Letter case, blanks and the letters O, I, L read as
// 0, 1, 1 do not count.
std::optional<Score> CheckResultCode(std::string_view code, uint64_t seed, const QuizSet& set);

}  // namespace molvana::quiz
