/*
 * Writes a QuizSet as short text or as a link fragment with a seed, and reads both back.
 * TryParseSetLink cuts off the seed, undoes the percent-encoding and passes the rest to
 * TryParseSet, which checks kinds, topic and count in that order and then asks AskableRows whether
 * the topic has rows for the kinds. The first fault found is the one returned; ParseSet and
 * ParseSetLink throw it as a UsageError.
 */
#include "core/quiz/quiz_set.h"

#include <array>
#include <charconv>
#include <optional>

#include "core/error/error.h"
#include "core/quiz/question_makers.h"
#include "core/quiz/topic_rows.h"
#include "core/text/quoted.h"

namespace molvana::quiz {

namespace {

// The order must follow enum Kind: KindKey uses the enum value as index, and TryParseSet casts the
// index back to a Kind.
constexpr std::array<std::string_view, kKindCount> kKindKeys = {"name",  "name4",    "structure",
                                                                "class", "relation", "formula"};
// Must equal the initial value of QuizSet::count. EncodeSet leaves this count out, and TryParseSet
// then keeps the initial value.
constexpr int kDefaultCount = 10;
constexpr std::string_view kLinkKey = "ueben=";
constexpr std::string_view kSeedKey = "&seed=";

// Gives at least one part, even for empty text, so parts[0] can be read without a check. Empty
// parts are kept: "name//20" gives "name", "" and "20".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (size_t start = 0;;) {
        const size_t end = text.find(separator, start);
        parts.push_back(text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start));
        if (end == std::string_view::npos) return parts;
        start = end + 1;
    }
}

std::optional<uint64_t> WholeNumber(std::string_view text) {
    uint64_t value = 0;
    if (text.empty() || text.front() == '+' || text.front() == '-') return std::nullopt;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The number must fill the text and fit 64 bits; "12a" is refused rather than read as 12.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// Sorts out the form alone. Whether the catalogue knows the class, formula or series is found out
// later by AskableRows.
OrFault<Topic> ParseTopic(std::string_view text) {
    if (text.empty()) return {};
    static constexpr std::array<std::pair<std::string_view, Topic::Type>, 3> kTypes{{
        {"klasse:", Topic::Type::kClass},
        {"formel:", Topic::Type::kFormula},
        {"reihe:", Topic::Type::kSeries},
    }};
    // A prefix with nothing after it, as in "klasse:", is refused like an unknown topic type.
    for (const auto& [prefix, type] : kTypes)
        if (text.starts_with(prefix) && text.size() > prefix.size())
            return {{type, std::string(text.substr(prefix.size()))}, std::nullopt};
    return {{}, Fault{MessageId::kQuizUnknownTopic, {Quoted(text, 40)}}};
}

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

std::string PercentDecoded(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "%" without two hex digits after it is kept as it stands. "%2F" gives 2 * 16 + 15 =
        // 47, the "/".
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 && HexValue(text[i + 2]) >= 0) {
            decoded += static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2]));
            i += 2;
        } else {
            decoded += text[i];
        }
    }
    return decoded;
}

// Letters, digits and the set's own separators stay; every other byte,
// a UTF-8 letter's included, as %XX.
std::string PercentEncoded(std::string_view text) {
    static constexpr std::string_view kKept = "-._~:,/";
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // Unsigned, so that bytes from 128 up give a valid index into kHex: "ä" is the bytes C3
        // A4, and 0xC3 splits into 12 and 3, giving "%C3".
        const auto byte = static_cast<unsigned char>(c);
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z') || (byte >= '0' && byte <= '9') ||
            kKept.find(c) != std::string_view::npos) {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 15];
        }
    }
    return encoded;
}

}  // namespace

std::string_view KindKey(Kind kind) { return kKindKeys[static_cast<size_t>(kind)]; }

std::string EncodeSet(const QuizSet& set) {
    std::string text;
    for (const Kind kind : set.kinds) {
        if (!text.empty()) text += ',';
        text += KindKey(kind);
    }
    const std::string topic = TopicText(set.topic);
    // The topic's place is written even when it is empty, because the count is read as the third
    // part: "name" with 20 questions becomes "name//20".
    if (set.count != kDefaultCount) return text + '/' + topic + '/' + std::to_string(set.count);
    if (!topic.empty()) text += '/' + topic;
    return text;
}

OrFault<QuizSet> TryParseSet(std::string_view text) {
    const auto refused = [](MessageId message, std::vector<std::string> args) {
        return OrFault<QuizSet>{{}, Fault{message, std::move(args)}};
    };
    const std::vector<std::string_view> parts = Split(text, '/');
    if (parts.size() > 3) return refused(MessageId::kQuizSetTooManyParts, {Quoted(text, 40)});
    QuizSet set;
    if (!parts[0].empty()) {
        for (const std::string_view key : Split(parts[0], ',')) {
            size_t index = 0;
            while (index < kKindKeys.size() && kKindKeys[index] != key) ++index;
            // An empty key lands here too, so "name," is refused because of its trailing comma.
            if (index == kKindKeys.size()) return refused(MessageId::kQuizUnknownKind, {Quoted(key, 40)});
            const auto kind = static_cast<Kind>(index);
            for (const Kind known : set.kinds)
                if (known == kind) return refused(MessageId::kQuizKindTwice, {Quoted(key, 40)});
            set.kinds.push_back(kind);
        }
    }
    // Reached with no kinds when the first part is empty, as in "/klasse:Alkohol".
    if (set.kinds.empty()) return refused(MessageId::kQuizNoKinds, {});
    if (parts.size() > 1) {
        OrFault<Topic> topic = ParseTopic(parts[1]);
        if (topic.fault) return {{}, std::move(topic.fault)};
        set.topic = std::move(topic.value);
    }
    if (parts.size() > 2) {
        const auto count = WholeNumber(parts[2]);
        // The range is checked in 64 bits, before the cast to int could change a large number.
        if (!count || *count < 1 || *count > static_cast<uint64_t>(kMaxCount))
            return refused(MessageId::kQuizCountOutOfRange, {Quoted(parts[2], 40), std::to_string(kMaxCount)});
        set.count = static_cast<int>(*count);
    }
    // A topic without rows for its kinds is refused here, not at the first question.
    if (OrFault<std::vector<std::vector<size_t>>> askable = AskableRows(set); askable.fault)
        return {{}, std::move(askable.fault)};
    return {std::move(set), std::nullopt};
}

QuizSet ParseSet(std::string_view text) {
    OrFault<QuizSet> set = TryParseSet(text);
    if (set.fault) throw UsageError(set.fault->message, std::move(set.fault->args));
    return std::move(set.value);
}

std::string SetLink(const QuizSet& set, uint64_t seed) {
    // "&" and "=" are not among the kept characters, so a topic containing them cannot be mistaken
    // for the link's own separators.
    return std::string(kLinkKey) + PercentEncoded(EncodeSet(set)) + std::string(kSeedKey) + std::to_string(seed);
}

OrFault<LinkedSet> TryParseSetLink(std::string_view fragment) {
    std::string_view text = fragment;
    if (text.starts_with('#')) text.remove_prefix(1);
    // The last "&seed=" counts, so an earlier one stays part of the set. As the text must start
    // with kLinkKey, seedAt is at least that key's length and the subtraction further down cannot
    // wrap.
    const size_t seedAt = text.rfind(kSeedKey);
    if (!text.starts_with(kLinkKey) || seedAt == std::string_view::npos)
        return {{}, Fault{MessageId::kQuizNotALink, {Quoted(fragment, 40)}}};
    const std::string_view seedText = text.substr(seedAt + kSeedKey.size());
    // Everything after the key must be the number; a further parameter behind the seed makes the
    // link fail.
    const auto seed = WholeNumber(seedText);
    if (!seed) return {{}, Fault{MessageId::kQuizSeedOutOfRange, {Quoted(seedText, 40)}}};
    // Decoding comes before the split, so "%2C" and "%2F" act as the separators "," and "/".
    OrFault<QuizSet> set = TryParseSet(PercentDecoded(text.substr(kLinkKey.size(), seedAt - kLinkKey.size())));
    if (set.fault) return {{}, std::move(set.fault)};
    return {{std::move(set.value), *seed}, std::nullopt};
}

LinkedSet ParseSetLink(std::string_view fragment) {
    OrFault<LinkedSet> linked = TryParseSetLink(fragment);
    if (linked.fault) throw UsageError(linked.fault->message, std::move(linked.fault->args));
    return std::move(linked.value);
}

}  // namespace molvana::quiz
