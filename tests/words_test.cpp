#include <gtest/gtest.h>

#include <set>
#include <string>
#include <string_view>

#include "core/words/fill.h"
#include "core/words/message_table.h"
#include "core/words/messages.h"

namespace molvana::test {
namespace {

// The placeholders %1 to %9 a text holds.
std::set<char> Placeholders(std::string_view text) {
    std::set<char> found;
    for (size_t i = 0; i + 1 < text.size(); ++i)
        if (text[i] == '%' && text[i + 1] >= '1' && text[i + 1] <= '9') found.insert(text[i + 1]);
    return found;
}

// Every id has exactly one entry, in both languages, and the two texts take
// the same arguments: a message added to the enum but to no table, or to
// two, fails here rather than showing an empty line.
TEST(Words, EveryMessageHasOneEntryInBothLanguagesWithTheSameArguments) {
    std::multiset<MessageId> seen;
    for (auto table : kMessageTables)
        for (const MessageEntry& entry : table()) {
            seen.insert(entry.id);
            EXPECT_FALSE(entry.english.empty()) << static_cast<int>(entry.id);
            EXPECT_FALSE(entry.german.empty()) << entry.english;
            EXPECT_EQ(Placeholders(entry.english), Placeholders(entry.german)) << entry.english;
        }
    for (int id = 0; id < static_cast<int>(MessageId::kCount); ++id)
        EXPECT_EQ(seen.count(static_cast<MessageId>(id)), 1u) << "message id " << id;
}

// A label of the page that another part already says, the window's above
// all, is that part's message: a second copy could drift from it.
TEST(Words, ThePagesLabelsRepeatNoOtherMessage) {
    std::set<std::string_view> elsewhere;
    for (auto table : kMessageTables)
        if (table != PageLabelMessages)
            for (const MessageEntry& entry : table()) elsewhere.insert(entry.german);
    for (const MessageEntry& entry : PageLabelMessages())
        EXPECT_FALSE(elsewhere.contains(entry.german)) << entry.german;
}

TEST(Words, AMessageIsLookedUpByIdAndLanguage) {
    EXPECT_EQ(MessageText(MessageId::kOptionNeedsValue, Language::kEnglish), "option %1 needs a value");
    EXPECT_EQ(Message(MessageId::kOptionNeedsValue, Language::kGerman, {"-o"}), "die Option -o braucht einen Wert");
    EXPECT_EQ(Message(MessageId::kCannotWrite, Language::kGerman, {"x.svg", "der Datentr\u00e4ger ist voll"}),
              "x.svg kann nicht geschrieben werden: der Datentr\u00e4ger ist voll");
}

TEST(Words, FillPutsArgumentsInOnePass) {
    struct Case {
        std::string_view pattern;
        std::initializer_list<std::string_view> args;
        std::string_view filled;
    };
    const Case cases[] = {
        {"%2 before %1", {"a", "b"}, "b before a"},
        {"%1 typed", {"%2"}, "%2 typed"},        // an argument's own %2 stays
        {"%1 and %2", {"only"}, "only and %2"},  // a missing argument leaves its mark
        {"100%", {"x"}, "100%"},
        {"%1%1", {"ab"}, "abab"},
    };
    for (const Case& c : cases) EXPECT_EQ(Fill(c.pattern, c.args), c.filled) << c.pattern;
}

}  // namespace
}  // namespace molvana::test
