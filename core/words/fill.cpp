/*
 * Both overloads share one template, which copies the pattern and puts in an argument wherever it
 * meets a valid placeholder.
 */
#include "core/words/fill.h"

namespace molvana {

namespace {

template <typename Args>
std::string FillIn(std::string_view pattern, const Args& args) {
    std::string result;
    for (size_t i = 0; i < pattern.size(); ++i) {
        // A next character below '0' wraps round to a huge number and fails the range test, as
        // does the 0 used at the end of the pattern. So a lone "%", or "%3" with two arguments, is
        // copied as it stands.
        const size_t number = i + 1 < pattern.size() ? static_cast<size_t>(pattern[i + 1] - '0') : 0;
        if (pattern[i] == '%' && number >= 1 && number <= args.size() && number <= 9) {
            result += args.begin()[number - 1];
            ++i;
        } else {
            result += pattern[i];
        }
    }
    return result;
}

}  // namespace

std::string Fill(std::string_view pattern, std::span<const std::string> args) { return FillIn(pattern, args); }

std::string Fill(std::string_view pattern, std::initializer_list<std::string_view> args) {
    return FillIn(pattern, args);
}

}  // namespace molvana
