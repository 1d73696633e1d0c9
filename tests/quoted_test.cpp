// Outside text in a message: what could act on a terminal or on the text
// around it is escaped, byte by byte, and a long text is cut.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "core/text/quoted.h"

namespace molvana::testing {
namespace {

// One case; name becomes the test's suffix, so GoogleTest allows only letters, digits and
// underscores in it.
struct Shown {
    const char* name;
    std::string text;
    size_t maxChars;
    std::string expected;
};

class PrintableTest : public ::testing::TestWithParam<Shown> {};

TEST_P(PrintableTest, ShowsTheTextAsAMessageMay) {
    const Shown& c = GetParam();
    EXPECT_EQ(Printable(c.text, c.maxChars), c.expected);
}

// Literals such as "\x85" "b" are split because a hex escape would otherwise take the following b
// as another digit. The limit counts characters of the input: "äöüßx" at 4 keeps four letters,
// which are eight bytes, and the escaped override counts as one, leaving room for a and b at limit
// 3.
INSTANTIATE_TEST_SUITE_P(
    Texts, PrintableTest,
    ::testing::Values(
        Shown{"Plain", "Essigsäure", 80, "Essigsäure"},
        Shown{"Empty", "", 80, ""},
        Shown{"TerminalControls", "a\x1B[2J\tb\x7F", 80, "a\\x1B[2J\\x09b\\x7F"},
        Shown{"C1Control", "a\xC2\x85" "b", 80, "a\\xC2\\x85b"},
        Shown{"NoUtf8", "a\xFF\xC3", 80, "a\\xFF\\xC3"},
        Shown{"RightToLeftOverride", "\xE2\x80\xAEtxt.exe", 80, "\\xE2\\x80\\xAEtxt.exe"},
        Shown{"IsolatesAndMarks", "\xE2\x81\xA6" "a\xE2\x81\xA9\xE2\x80\x8F\xD8\x9C", 80,
              "\\xE2\\x81\\xA6a\\xE2\\x81\\xA9\\xE2\\x80\\x8F\\xD8\\x9C"},
        Shown{"LineSeparator", "a\xE2\x80\xA8" "b", 80, "a\\xE2\\x80\\xA8b"},
        Shown{"OtherPunctuationStays", "\xE2\x80\x93\xE2\x80\x9E\xE2\x82\xAC", 80, "\xE2\x80\x93\xE2\x80\x9E\xE2\x82\xAC"},
        Shown{"CutByCharactersNotBytes", "äöüßx", 4, "äöüß..."},
        Shown{"AtTheLimitUncut", "abcd", 4, "abcd"},
        Shown{"EscapedCountsAsOne", "\xE2\x80\xAE" "abcdef", 3, "\\xE2\\x80\\xAEab..."}),
    [](const ::testing::TestParamInfo<Shown>& info) { return info.param.name; });

TEST(QuotedTest, PutsThePrintableTextInDoubleQuotes) {
    EXPECT_EQ(Quoted("--x\x1B", 80), "\"--x\\x1B\"");
    // The limit applies to the text alone: at 2, "ab" is kept, and the dots and both quotation
    // marks come on top.
    EXPECT_EQ(Quoted("abc", 2), "\"ab...\"");
}

}  // namespace
}  // namespace molvana::testing
