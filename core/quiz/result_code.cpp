/*
 * Ties a quiz score to one round in a short text and reads it back. Nothing is stored:
 * CheckResultCode takes the score from the plain digits, has Check compute the letters again for
 * the same seed and set, and compares. Both directions share Check, so changing its text or
 * alphabet makes codes already handed out fail.
 */
#include "core/quiz/result_code.h"

#include <charconv>

#include "core/quiz/random.h"

namespace molvana::quiz {

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEFGHJKMNPQRSTVWXYZ";  // Crockford's base 32
constexpr int kCheckLength = 5;

std::string Check(uint64_t seed, const QuizSet& set, Score score) {
    // The separators keep the fields apart; without them seed 1 before "23" and seed 12 before "3"
    // would hash alike.
    const std::string text = std::to_string(seed) + '|' + EncodeSet(set) + '|' + std::to_string(score.right) + '/' +
                             std::to_string(score.total);
    uint64_t hash = Hash64(text.data(), text.size());
    std::string check;
    // Five bits pick one of 32 digits, lowest bits first, so the check covers 25 bits of the hash.
    for (int i = 0; i < kCheckLength; ++i, hash >>= 5) check += kDigits[hash & 31];
    return check;
}

// The code as its maker wrote it: upper case, no blanks, the letters people
// mistake for digits read as those digits.
std::string Normalised(std::string_view code) {
    std::string normal;
    for (char c : code) {
        if (c == ' ' || c == '\t') continue;
        // Raised before the next two tests, so that a small "o", "i" or "l" is replaced too.
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        if (c == 'O') c = '0';
        if (c == 'I' || c == 'L') c = '1';
        normal += c;
    }
    return normal;
}

std::optional<int> Number(std::string_view text) {
    int value = 0;
    if (text.empty() || text.size() > 4) return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first non-digit and accepts a minus sign, hence the tests of
    // end and value: "8x" and "-3" both fail.
    if (error != std::errc() || end != text.data() + text.size() || value < 0) return std::nullopt;
    return value;
}

}  // namespace

std::string ResultCode(uint64_t seed, const QuizSet& set, Score score) {
    return Check(seed, set, score) + '-' + std::to_string(score.right) + '/' + std::to_string(score.total);
}

std::optional<Score> CheckResultCode(std::string_view code, uint64_t seed, const QuizSet& set) {
    const std::string normal = Normalised(code);
    const size_t dash = normal.find('-');
    const size_t slash = normal.find('/');
    // A missing dash gives npos, which also differs from 5. In "7KQ3M-8/10" the dash is at 5 and
    // the slash at 7, leaving "8" and "10".
    if (dash != kCheckLength || slash == std::string::npos || slash < dash) return std::nullopt;
    const auto right = Number(std::string_view(normal).substr(dash + 1, slash - dash - 1));
    const auto total = Number(std::string_view(normal).substr(slash + 1));
    if (!right || !total || *right > *total) return std::nullopt;
    const Score score{*right, *total};
    if (normal.substr(0, dash) != Check(seed, set, score)) return std::nullopt;
    return score;
}

}  // namespace molvana::quiz
