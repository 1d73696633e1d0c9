/*
 * Turns a raw Windows-1252 name into a molecule in four steps: leading stereodescriptors are cut
 * off, the rest is folded, the grammar reads the folded text into a draft, and Saturate finishes
 * that draft. The first step that fails ends the reading with a single fault. Positions refer to
 * the name as it was given, so the descriptor's length goes into the folding as an offset.
 */
#include "core/names/name_parser.h"

#include <algorithm>

#include "core/names/molecule_draft.h"
#include "core/names/name_grammar.h"
#include "core/text/cp1252.h"

namespace molvana::names {

namespace {

using chem::Molecule;

// "(Z)-", "(2E,4Z)-", "D-", "D-(+)-", "meso-", "cis-": the descriptors
// before a name, as long as they go on.
size_t StereoLength(std::string_view name) {
    // Descriptors are taken one at a time: "D-(+)-Glucose" gives up "D-" (2 bytes), then "(+)-"
    // (4), and the third pass finds none and returns 6.
    size_t at = 0;
    for (;;) {
        const std::string_view rest = name.substr(at);
        size_t length = 0;
        if (rest.starts_with('(')) {
            const size_t close = rest.find(')');
            // The content and the hyphen after ")" are both tested because a parenthesis may also
            // open a substituted group, which has to stay for the grammar.
            if (close != std::string_view::npos && close + 1 < rest.size() && rest[close + 1] == '-' &&
                std::all_of(rest.begin() + 1, rest.begin() + static_cast<std::ptrdiff_t>(close), [](char c) {
                    return std::string_view("0123456789,EZRSezrs+-\xb1").find(c) != std::string_view::npos;
                }))
                length = close + 2;
        } else {
            for (std::string_view word :
                 {"DL-", "D-", "L-", "meso-", "cis-", "trans-", "rac-", "Meso-", "Cis-", "Trans-", "(E)-", "(Z)-"})
                if (rest.starts_with(word) && rest.size() > word.size()) {
                    length = word.size();
                    break;
                }
        }
        if (length == 0) return at;
        at += length;
    }
}

}  // namespace

NameReading ParseName(std::string_view name, Language language) {
    NameReading reading;
    const size_t stereoLength = StereoLength(name);
    if (stereoLength > 0) reading.stereo = std::string(name.substr(0, stereoLength - 1));
    const FoldedName folded = FoldName(name.substr(stereoLength), stereoLength);
    auto fault = [&](size_t position, const NameMessage& why) {
        const std::string reason = Cp1252Message(why, language);
        // `position` counts from 1, and 0 means that no place can be named; the part then stays
        // empty and the message leaves the position out.
        size_t end = position == 0 ? 0 : position - 1;
        while (end < name.size() && name[end] != '-' && name[end] != ',' &&
               !IsBlankCp1252(static_cast<unsigned char>(name[end])))
            ++end;
        // A fault that sits on a separator would give an empty part, so that one byte is quoted.
        if (end == position - 1 && end < name.size()) ++end;
        NameFault f;
        f.position = position;
        f.part = position == 0 ? std::string() : std::string(name.substr(position - 1, end - (position - 1)));
        f.message = f.part.empty() ? Cp1252Message(MessageId::kNameUnreadable, language, {reason})
                                   : Cp1252Message(MessageId::kNameUnreadableAt, language,
                                                   {f.part, std::to_string(position), reason});
        reading.fault = std::move(f);
        reading.molecule = {};
        return reading;
    };
    if (folded.text.empty()) return fault(0, {MessageId::kNameIsEmpty, {}});

    Grammar grammar(folded.text);
    std::optional<Molecule> molecule = grammar.Whole(0, folded.text.size());
    if (!molecule) {
        const GrammarFault& f = grammar.Fault();
        // `origin` has an entry only for bytes of the folded text, so a fault at its end must not
        // be looked up.
        if (f.at >= folded.text.size())
            return fault(0, {MessageId::kNameEndsEarly, {Cp1252Message(f.reason, language)}});
        return fault(folded.origin[f.at], f.reason);
    }
    if (std::optional<uint32_t> atom = Saturate(*molecule)) {
        const std::string element(chem::Symbol(molecule->atoms[*atom].element));
        return fault(stereoLength + 1, {MessageId::kNameAtomOverbonded, {element}});
    }
    reading.molecule = std::move(*molecule);
    return reading;
}

}  // namespace molvana::names
