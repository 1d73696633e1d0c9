#include "core/text/german_order.h"

#include <array>
#include <cstdint>
#include <optional>

namespace molvana {

namespace {

// The marks that tell the letters of one base letter apart, in the order in
// which they sort; kJoined marks the second letter of "ß", "æ" and "œ".
enum Accent : std::uint8_t {
    kNoAccent,
    kAcute,
    kGrave,
    kCircumflex,
    kRing,
    kDiaeresis,
    kTilde,
    kStroke,
    kCedilla,
    kCaron,
    kJoined,
};

// What a text is compared by: first every element's weight, then, when all
// weights agree, every element's accent.
struct Element {
    std::uint8_t weight = 0;
    Accent accent = kNoAccent;
};

// A byte sorts as up to three elements ("\x85", the ellipsis, as three full
// stops) or as none (control characters and the soft hyphen).
struct ByteElements {
    std::array<Element, 3> elements{};
    std::uint8_t count = 0;
};

// The bytes that have a weight of their own, lowest first: spaces,
// punctuation and symbols, the fraction slash (which no byte stands for,
// only a part of "½"), currency signs, digits, then the letters in lower
// case, with "ƒ" after "f" and "þ" and "µ" after "z".
constexpr std::string_view kSpacesAndSymbols =
    "\t\n\v\f\r _-\x96\x97,;:!\xA1?\xBF.\xB7'\x91\x92\x82\x8B\x9B\"\x93\x94\x84\xAB\xBB()[]{}\xA7\xB6@*/\\&#%"
    "\x89\x86\x87\x95`\xB4\x98^\xAF\xA8\xB8\x88\xB0\xA9\xAE+\xB1\xF7\xD7<=>\xAC|\xA6~";
constexpr std::string_view kCurrencies = "\xA4\xA2$\xA3\xA5\x80";
constexpr std::string_view kDigits = "0123456789";
constexpr std::string_view kLetters = "abcdef\x83ghijklmnopqrstuvwxyz\xFE\xB5";

// Bytes that sort as another with an accent: upper case and accented
// letters, and a few signs that count as a letter, digit or space.
struct Variant {
    char byte;
    char base;
    Accent accent;
};
constexpr Variant kVariants[] = {
    {'\xA0', ' ', kNoAccent},  // no-break space
    {'\xB9', '1', kNoAccent}, {'\xB2', '2', kNoAccent}, {'\xB3', '3', kNoAccent},  // superscripts
    {'\xAA', 'a', kNoAccent}, {'\xBA', 'o', kNoAccent},                            // ordinal indicators
    {'\xE1', 'a', kAcute}, {'\xE0', 'a', kGrave}, {'\xE2', 'a', kCircumflex}, {'\xE5', 'a', kRing},
    {'\xE4', 'a', kDiaeresis}, {'\xE3', 'a', kTilde},
    {'\xE7', 'c', kCedilla},
    {'\xF0', 'd', kStroke},
    {'\xE9', 'e', kAcute}, {'\xE8', 'e', kGrave}, {'\xEA', 'e', kCircumflex}, {'\xEB', 'e', kDiaeresis},
    {'\xED', 'i', kAcute}, {'\xEC', 'i', kGrave}, {'\xEE', 'i', kCircumflex}, {'\xEF', 'i', kDiaeresis},
    {'\xF1', 'n', kTilde},
    {'\xF3', 'o', kAcute}, {'\xF2', 'o', kGrave}, {'\xF4', 'o', kCircumflex}, {'\xF6', 'o', kDiaeresis},
    {'\xF5', 'o', kTilde}, {'\xF8', 'o', kStroke},
    {'\x9A', 's', kCaron},
    {'\xFA', 'u', kAcute}, {'\xF9', 'u', kGrave}, {'\xFB', 'u', kCircumflex}, {'\xFC', 'u', kDiaeresis},
    {'\xFD', 'y', kAcute}, {'\xFF', 'y', kDiaeresis},
    {'\x9E', 'z', kCaron},
};

// The upper case letters that lie outside A to Z and the Latin-1 range, and
// their lower case.
constexpr std::array<std::array<char, 2>, 3> kOtherUpperCase = {{{'\x8A', '\x9A'}, {'\x8E', '\x9E'}, {'\x9F', '\xFF'}}};

// Bytes that sort as two or three others.
struct Expansion {
    char byte;
    std::string_view as;
    Accent lastAccent;
};
constexpr char kFractionSlash = '\0';  // stands for it in the expansions below
constexpr Expansion kExpansions[] = {
    {'\xDF', "ss", kJoined},  {'\xE6', "ae", kJoined}, {'\xC6', "ae", kJoined}, {'\x9C', "oe", kJoined},
    {'\x8C', "oe", kJoined},  {'\x99', "tm", kNoAccent}, {'\x85', "...", kNoAccent},
    {'\xBD', std::string_view("1\0" "2", 3), kNoAccent}, {'\xBC', std::string_view("1\0" "4", 3), kNoAccent},
    {'\xBE', std::string_view("3\0" "4", 3), kNoAccent},
};

constexpr unsigned char Byte(char c) { return static_cast<unsigned char>(c); }

constexpr std::array<ByteElements, 256> MakeTable() {
    std::array<ByteElements, 256> table{};
    std::array<std::uint8_t, 256> weightOf{};  // by byte, and the fraction slash at index 0
    std::uint8_t weight = 0;
    auto give = [&](std::string_view bytes) {
        for (char c : bytes) {
            weightOf[Byte(c)] = ++weight;
            table[Byte(c)] = {{Element{weight, kNoAccent}}, 1};
        }
    };
    give(kSpacesAndSymbols);
    weightOf[Byte(kFractionSlash)] = ++weight;
    give(kCurrencies);
    give(kDigits);
    give(kLetters);
    for (char c = 'A'; c <= 'Z'; ++c) table[Byte(c)] = table[Byte(static_cast<char>(c - 'A' + 'a'))];
    for (const Variant& v : kVariants) table[Byte(v.byte)] = {{Element{weightOf[Byte(v.base)], v.accent}}, 1};
    // The Latin-1 upper case letters lie 0x20 below their lower case; 0xD7
    // is the multiplication sign.
    for (int upper = 0xC0; upper <= 0xDE; ++upper)
        if (upper != 0xD7) table[upper] = table[upper + 0x20];
    for (const auto& [upper, lower] : kOtherUpperCase) table[Byte(upper)] = table[Byte(lower)];
    for (const Expansion& e : kExpansions) {
        ByteElements& elements = table[Byte(e.byte)];
        elements.count = static_cast<std::uint8_t>(e.as.size());
        for (size_t i = 0; i < e.as.size(); ++i) elements.elements[i] = {weightOf[Byte(e.as[i])], kNoAccent};
        elements.elements[e.as.size() - 1].accent = e.lastAccent;
    }
    return table;
}

constexpr std::array<ByteElements, 256> kTable = MakeTable();

// The elements of a text one by one, skipping the bytes that do not sort.
class Elements {
public:
    explicit Elements(std::string_view text) : text_(text) {}

    std::optional<Element> Next() {
        while (at_ < text_.size()) {
            const ByteElements& byte = kTable[Byte(text_[at_])];
            if (part_ < byte.count) return byte.elements[part_++];
            ++at_;
            part_ = 0;
        }
        return std::nullopt;
    }

private:
    std::string_view text_;
    size_t at_ = 0;
    std::uint8_t part_ = 0;
};

template <typename Level>
int CompareBy(std::string_view a, std::string_view b, Level level) {
    Elements left(a);
    Elements right(b);
    for (;;) {
        const std::optional<Element> x = left.Next();
        const std::optional<Element> y = right.Next();
        if (!x || !y) return x ? 1 : (y ? -1 : 0);
        if (level(*x) != level(*y)) return level(*x) < level(*y) ? -1 : 1;
    }
}

}  // namespace

int CompareGermanOrder(std::string_view a, std::string_view b) {
    if (const int byWeight = CompareBy(a, b, [](Element e) { return e.weight; })) return byWeight;
    return CompareBy(a, b, [](Element e) { return e.accent; });
}

}  // namespace molvana
