/*
 * Folds a name byte by byte into lower-case text and records for each byte produced where it came
 * from, so that a fault in the folded text can be shown in the name. Hyphens vanish on the way, so
 * ring marks must be recognised while theirs is still there; their upper case then tells them from
 * ordinary letters.
 */
#include "core/names/name_text.h"

#include "core/text/cp1252.h"

namespace molvana::names {

namespace {

bool IsSeparator(unsigned char byte) { return byte == '-' || IsBlankCp1252(byte); }

// "o-", "m-" or "p-" standing alone before a hyphen.
char RingMark(std::string_view name, size_t i) {
    if (i + 1 >= name.size() || name[i + 1] != '-') return 0;
    // The letter must begin a part: the last "p" of "Prop-1-en" also precedes a hyphen but follows
    // an "o".
    if (i > 0) {
        const auto before = static_cast<unsigned char>(name[i - 1]);
        if (!IsSeparator(before) && before != '(' && before != ',') return 0;
    }
    switch (LowerCaseCp1252(static_cast<unsigned char>(name[i]))) {
        case 'o': return 'O';
        case 'm': return 'M';
        case 'p': return 'P';
        default: return 0;
    }
}

}  // namespace

FoldedName FoldName(std::string_view name, size_t offset) {
    FoldedName folded;
    auto put = [&](std::string_view text, size_t i) {
        folded.text += text;
        // One byte can yield two, as "ä" does; both get the same origin, which keeps `origin` as
        // long as `text`.
        folded.origin.insert(folded.origin.end(), text.size(), offset + i + 1);
    };
    for (size_t i = 0; i < name.size(); ++i) {
        const auto byte = static_cast<unsigned char>(name[i]);
        if (IsSeparator(byte)) continue;
        if (const char mark = RingMark(name, i)) {
            put(std::string_view(&mark, 1), i);
            ++i;
            continue;
        }
        const unsigned char lower = LowerCaseCp1252(byte);
        switch (lower) {
            case 0xE4: put("ae", i); break;
            case 0xF6: put("oe", i); break;
            case 0xFC: put("ue", i); break;
            case 0xDF: put("ss", i); break;
            default: {
                const char c = static_cast<char>(lower);
                put(std::string_view(&c, 1), i);
            }
        }
    }
    // "saure": the umlaut dropped, as a reader without it types.
    for (size_t at = folded.text.find("saure"); at != std::string::npos; at = folded.text.find("saure", at + 6)) {
        // "saure" becomes "saeure", the new "e" sharing the origin of the "a". The search resumes
        // behind these six bytes.
        folded.text.insert(at + 2, 1, 'e');
        folded.origin.insert(folded.origin.begin() + static_cast<std::ptrdiff_t>(at + 2), folded.origin[at + 1]);
    }
    return folded;
}

std::string FoldWord(std::string_view word) { return FoldName(word).text; }

}  // namespace molvana::names
