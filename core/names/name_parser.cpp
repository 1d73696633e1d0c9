#include "core/names/name_parser.h"

#include <algorithm>
#include <array>

#include "core/names/fragment_smiles.h"
#include "core/names/molecule_draft.h"
#include "core/names/name_grammar.h"
#include "core/names/trivial_names.h"
#include "core/text/cp1252.h"

namespace molvana::names {

namespace {

using chem::BondOrder;
using chem::Element;
using chem::Molecule;

enum class Suffix { kNone, kAcid, kEster, kNitrile, kAmide, kAmine, kOl, kAl, kOn };

struct SuffixWord {
    std::string_view word;
    Suffix suffix;
};

constexpr SuffixWord kChainSuffixes[] = {
    {"saeure", Suffix::kAcid}, {"nitril", Suffix::kNitrile}, {"amid", Suffix::kAmide}, {"amin", Suffix::kAmine},
    {"oat", Suffix::kEster},   {"ol", Suffix::kOl},          {"al", Suffix::kAl},      {"on", Suffix::kOn},
};

struct RingSuffixWord {
    std::string_view word;
    std::string_view smiles;
    bool ester;
};

constexpr RingSuffixWord kRingSuffixes[] = {
    {"carbonsaeure", "C(=O)O", false},
    {"carboxylat", "C(=O)O", true},
    {"carbaldehyd", "C=O", false},
    {"carbonitril", "C#N", false},
    {"nitril", "C#N", false},
    {"saeure", "C(=O)O", false},
    {"amin", "N", false},
    {"ol", "O", false},
};

struct Unsaturation {
    std::string_view word;
    int count;
    BondOrder order;
};

constexpr Unsaturation kUnsaturations[] = {
    {"dien", 2, BondOrder::kDouble},  {"diin", 2, BondOrder::kTriple}, {"trien", 3, BondOrder::kDouble},
    {"triin", 3, BondOrder::kTriple}, {"an", 0, BondOrder::kSingle},   {"en", 1, BondOrder::kDouble},
    {"in", 1, BondOrder::kTriple},
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The ring's atom at a corner: a parent's SMILES ("c1ccccc1O") closes its
// ring at the atom that carries its group, corner 1, whose neighbours are
// the first and the fifth atom.
uint32_t RingAtom(int corner) { return static_cast<uint32_t>((corner + 4) % 6); }

std::string Number(int n) { return std::to_string(n); }

// The suffix's group on a chain carbon: its atoms bonded to the carbon.
void AddSuffixGroup(Molecule& molecule, uint32_t carbon, Suffix suffix) {
    switch (suffix) {
        case Suffix::kAcid:
        case Suffix::kEster:
            Attach(molecule, carbon, FromTable("O"), BondOrder::kDouble);
            Attach(molecule, carbon, FromTable("O"));
            break;
        case Suffix::kAmide:
            Attach(molecule, carbon, FromTable("O"), BondOrder::kDouble);
            Attach(molecule, carbon, FromTable("N"));
            break;
        case Suffix::kNitrile: Attach(molecule, carbon, FromTable("N"), BondOrder::kTriple); break;
        case Suffix::kAl:
        case Suffix::kOn: Attach(molecule, carbon, FromTable("O"), BondOrder::kDouble); break;
        case Suffix::kOl: Attach(molecule, carbon, FromTable("O")); break;
        case Suffix::kAmine: Attach(molecule, carbon, FromTable("N")); break;
        case Suffix::kNone: break;
    }
}

bool AtChainEnd(Suffix suffix) {
    return suffix == Suffix::kAcid || suffix == Suffix::kEster || suffix == Suffix::kNitrile ||
           suffix == Suffix::kAmide || suffix == Suffix::kAl;
}

std::string_view SuffixText(Suffix suffix) {
    switch (suffix) {
        case Suffix::kAcid: return "-s\xe4ure";
        case Suffix::kEster: return "-oat";
        case Suffix::kNitrile: return "-nitril";
        case Suffix::kAmide: return "-amid";
        case Suffix::kAmine: return "-amin";
        case Suffix::kOl: return "-ol";
        case Suffix::kAl: return "-al";
        case Suffix::kOn: return "-on";
        case Suffix::kNone: break;
    }
    return "";
}

// The ester's alkyl: the first prefix without a locant that names a carbon
// group ("Ethyl-2-methylpropanoat", "Dimethylbutindioat"), taken out of the
// prefixes.
std::optional<Prefix> TakeEsterAlkyl(std::vector<Prefix>& prefixes) {
    for (auto it = prefixes.begin(); it != prefixes.end(); ++it) {
        if (!it->locants.empty() || it->mark || !it->word.alkyl) continue;
        Prefix alkyl = std::move(*it);
        prefixes.erase(it);
        return alkyl;
    }
    return std::nullopt;
}

// "(Z)-", "(2E,4Z)-", "D-", "D-(+)-", "meso-", "cis-": the descriptors
// before a name, as long as they go on.
size_t StereoLength(std::string_view name) {
    size_t at = 0;
    for (;;) {
        const std::string_view rest = name.substr(at);
        size_t length = 0;
        if (rest.starts_with('(')) {
            const size_t close = rest.find(')');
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

Molecule FromTable(std::string_view smiles) { return ReadFragmentSmiles(smiles).value_or(Molecule{}); }

bool Esterify(Molecule& acid, const Molecule& alkyl, int count) {
    const std::vector<uint32_t> oxygens = CarboxylOxygens(acid);
    if (count < 1 || static_cast<size_t>(count) > oxygens.size()) return false;
    for (int i = 0; i < count; ++i) Attach(acid, oxygens[static_cast<size_t>(i)], alkyl);
    return true;
}

void Grammar::Fail(size_t at, std::string reason, bool sense) {
    if (failed_ && (fault_.sense > sense || (fault_.sense == sense && fault_.at >= at))) return;
    fault_ = {at, std::move(reason), sense};
    failed_ = true;
}

std::optional<std::vector<int>> Grammar::Locants(size_t& at, size_t to) {
    if (at >= to || !IsDigit(text_[at])) return std::nullopt;
    std::vector<int> locants;
    size_t i = at;
    while (i < to && IsDigit(text_[i])) {
        int value = 0;
        while (i < to && IsDigit(text_[i]) && value < 1000) value = value * 10 + (text_[i++] - '0');
        locants.push_back(value);
        if (i + 1 < to && text_[i] == ',' && IsDigit(text_[i + 1])) ++i;
        else break;
    }
    at = i;
    return locants;
}

int Grammar::Multiplier(size_t& at, size_t to, bool beforeSuffix) {
    static constexpr std::pair<std::string_view, int> kWords[] = {{"tetra", 4}, {"penta", 5}, {"hexa", 6},
                                                                  {"tri", 3},   {"di", 2},    {"mono", 1}};
    const std::string_view rest = Text(at, to);
    for (const auto& [word, count] : kWords) {
        if (beforeSuffix && count > 3) continue;
        if (rest.starts_with(word)) {
            at += word.size();
            return count;
        }
    }
    return 1;
}

std::vector<Prefix> Grammar::Prefixes(size_t& at, size_t to) {
    std::vector<Prefix> prefixes;
    while (at < to) {
        const size_t start = at;
        if (auto whole = SubstituentAt(Text(at, to))) {
            at += whole->word.size();
            prefixes.push_back({{}, 0, 1, std::move(*whole), start});
            continue;
        }
        Prefix prefix;
        prefix.at = start;
        if (text_[at] == 'O' || text_[at] == 'M' || text_[at] == 'P') prefix.mark = text_[at++];
        else if (auto locants = Locants(at, to)) prefix.locants = std::move(*locants);
        const size_t beforeMultiplier = at;
        prefix.count = Multiplier(at, to, false);
        auto word = SubstituentAt(Text(at, to));
        if (!word && prefix.count > 1) {
            at = beforeMultiplier;
            prefix.count = 1;
            word = SubstituentAt(Text(at, to));
        }
        if (!word) {
            at = start;
            break;
        }
        at += word->word.size();
        prefix.word = std::move(*word);
        prefixes.push_back(std::move(prefix));
    }
    return prefixes;
}

std::optional<Molecule> Grammar::Whole(size_t from, size_t to) {
    if (from >= to) {
        Fail(from, "hier fehlt der Name");
        return std::nullopt;
    }
    if (auto smiles = TrivialSmiles(Text(from, to))) return FromTable(*smiles);
    if (auto molecule = Substitutive(from, to)) return molecule;
    return OtherForm(from, to);
}

std::optional<Molecule> Grammar::Substitutive(size_t from, size_t to) {
    size_t at = from;
    std::vector<Prefix> prefixes = Prefixes(at, to);
    const size_t pendingAt = at;
    std::optional<std::vector<int>> pending = Locants(at, to);
    if (const std::optional<RingParentWord> ring = RingParentAt(Text(at, to)))
        return Ring(*ring, at, to, std::move(prefixes), std::move(pending), pendingAt);
    if (const std::optional<Stem> stem = StemAt(Text(at, to)))
        return Chain(*stem, at, to, std::move(prefixes), std::move(pending), pendingAt);
    Fail(at, at < to ? "unbekannter Namensteil" : "der Name endet, bevor die Stammkette kommt");
    return std::nullopt;
}

std::optional<Molecule> Grammar::Chain(const Stem& stem, size_t at, size_t to, std::vector<Prefix> prefixes,
                                       std::optional<std::vector<int>> pending, size_t pendingAt) {
    const int n = stem.carbons;
    at += stem.word.size();
    // "Buta-1,3-dien", "Butadien": the stem's "a" before a locant or a multiplied ending.
    if (at < to && text_[at] == 'a' && at + 1 < to &&
        (IsDigit(text_[at + 1]) || Text(at + 1, to).starts_with("di") || Text(at + 1, to).starts_with("tri")))
        ++at;
    const size_t unsaturationAt = at;
    std::optional<std::vector<int>> unsaturationLocants = Locants(at, to);
    const Unsaturation* unsaturation = nullptr;
    for (const Unsaturation& u : kUnsaturations)
        if (Text(at, to).starts_with(u.word)) {
            unsaturation = &u;
            break;
        }
    if (!unsaturation) {
        Fail(at, "hier fehlt die Endung -an, -en oder -in der Stammkette");
        return std::nullopt;
    }
    at += unsaturation->word.size();
    // "Pent-1-en-4-in": triple bonds after the double bonds.
    const Unsaturation* triple = nullptr;
    const size_t tripleAt = at;
    std::optional<std::vector<int>> tripleLocants;
    if (unsaturation->order == BondOrder::kDouble) {
        size_t next = at;
        std::optional<std::vector<int>> locants = Locants(next, to);
        for (const Unsaturation& u : kUnsaturations)
            if (u.order == BondOrder::kTriple && Text(next, to).starts_with(u.word)) {
                triple = &u;
                tripleLocants = std::move(locants);
                at = next + u.word.size();
                break;
            }
    }
    const size_t suffixAt = at;
    std::optional<std::vector<int>> suffixLocants = Locants(at, to);
    const size_t multiplierAt = at;
    int suffixCount = Multiplier(at, to, true);
    Suffix suffix = Suffix::kNone;
    for (const SuffixWord& s : kChainSuffixes)
        if (Text(at, to).starts_with(s.word)) {
            suffix = s.suffix;
            at += s.word.size();
            break;
        }
    if (suffix == Suffix::kNone) {
        at = multiplierAt;
        suffixCount = 0;
        if (suffixLocants) {
            Fail(at, "nach der Stellenangabe fehlt die Endung (-ol, -al, -on, -s\xe4ure, ...)");
            return std::nullopt;
        }
    }
    if (at != to) {
        Fail(at, "unbekannter Namensteil");
        return std::nullopt;
    }

    if (unsaturation->count == 0 && unsaturationLocants) {
        Fail(unsaturationAt, "ein Alkan (-an) hat keine Stellenangabe", true);
        return std::nullopt;
    }
    // Locants before the stem ("2-Butanol", "1,3-Butadien") belong to the
    // first ending that has none of its own.
    if (pending && unsaturation->count > 0 && !unsaturationLocants) {
        unsaturationLocants = std::move(pending);
        pending.reset();
    } else if (pending && suffix != Suffix::kNone && !suffixLocants) {
        suffixLocants = std::move(pending);
        pending.reset();
    }
    if (pending) {
        Fail(pendingAt, "diese Stellenangabe geh\xf6rt zu keiner Gruppe", true);
        return std::nullopt;
    }
    auto outside = [&](int k, int last, size_t where) {
        Fail(where,
             "die Stelle " + Number(k) + " gibt es in einer Kette aus " + Number(n) + " Kohlenstoffatom" +
                 (n == 1 ? "" : "en") + " nicht" + (last < n ? " f\xfcr eine Mehrfachbindung" : ""),
             true);
    };
    auto countMismatch = [&](size_t locants, int count, size_t where) {
        Fail(where,
             "die Zahl der Stellen (" + Number(static_cast<int>(locants)) + ") passt nicht zum Zahlwort (" +
                 Number(count) + ")",
             true);
    };

    std::optional<Prefix> esterAlkyl;
    if (suffix == Suffix::kEster) {
        esterAlkyl = TakeEsterAlkyl(prefixes);
        if (!esterAlkyl) {
            Fail(suffixAt, "zum Ester fehlt der Alkylrest (etwa Ethyl- in Ethylethanoat)", true);
            return std::nullopt;
        }
    }

    // The suffix's carbons: those at a chain end counted from 1.
    std::vector<int> suffixCarbons;
    if (suffix != Suffix::kNone) {
        if (suffixLocants) {
            suffixCarbons = *suffixLocants;
        } else if (AtChainEnd(suffix)) {
            suffixCarbons = suffixCount == 1 ? std::vector<int>{1} : std::vector<int>{1, n};
        } else if (suffix == Suffix::kOn) {
            if (n <= 2) suffixCarbons = suffixCount == 1 ? std::vector<int>{1} : std::vector<int>{1, 2};
            else if (n == 3 || n == 4) suffixCarbons = suffixCount == 1 ? std::vector<int>{2} : std::vector<int>{2, 3};
        } else if (suffixCount == 1 && n <= 2) {
            suffixCarbons = {1};  // "Propanol" and "Butanol" leave the place open
        } else if (suffixCount == 2 && n == 2) {
            suffixCarbons = {1, 2};
        } else if (suffixCount == 3 && n == 3) {
            suffixCarbons = {1, 2, 3};
        }
        if (suffixCarbons.empty()) {
            Fail(suffixAt, "die Stelle der Endung " + std::string(SuffixText(suffix)) + " fehlt", true);
            return std::nullopt;
        }
        if (suffixCarbons.size() != static_cast<size_t>(suffixCount)) {
            countMismatch(suffixCarbons.size(), suffixCount, suffixAt);
            return std::nullopt;
        }
        for (int k : suffixCarbons) {
            if (k < 1 || k > n) {
                outside(k, n, suffixAt);
                return std::nullopt;
            }
            if (AtChainEnd(suffix) && k != 1 && k != n) {
                Fail(suffixAt,
                     "die Endung " + std::string(SuffixText(suffix)) + " steht am Kettenende, nicht an Stelle " +
                         Number(k),
                     true);
                return std::nullopt;
            }
        }
    }
    auto endGroupAt = [&](int k) {
        return AtChainEnd(suffix) && std::find(suffixCarbons.begin(), suffixCarbons.end(), k) != suffixCarbons.end();
    };

    std::vector<int> multipleBonds;
    if (unsaturation->count > 0) {
        if (unsaturationLocants) {
            multipleBonds = *unsaturationLocants;
        } else {
            std::vector<int> candidates;
            for (int k = 1; k < n; ++k)
                if (!endGroupAt(k) && !endGroupAt(k + 1)) candidates.push_back(k);
            if (unsaturation->count == 1 && !candidates.empty() && (candidates.size() == 1 || n <= 3))
                multipleBonds = {candidates.front()};
            else if (unsaturation->count == 2 && n == 3 && suffix == Suffix::kNone) multipleBonds = {1, 2};
            else if (unsaturation->count == 2 && n == 4 && suffix == Suffix::kNone) multipleBonds = {1, 3};
        }
        if (multipleBonds.empty()) {
            Fail(unsaturationAt, "die Stelle der Mehrfachbindung fehlt", true);
            return std::nullopt;
        }
        if (multipleBonds.size() != static_cast<size_t>(unsaturation->count)) {
            countMismatch(multipleBonds.size(), unsaturation->count, unsaturationAt);
            return std::nullopt;
        }
    }

    Molecule molecule;
    for (int i = 0; i < n; ++i) molecule.atoms.push_back({Element::kC});
    for (int i = 0; i + 1 < n; ++i)
        molecule.bonds.push_back({static_cast<uint32_t>(i), static_cast<uint32_t>(i + 1), BondOrder::kSingle});
    for (int k : multipleBonds) {
        if (k < 1 || k >= n) {
            outside(k, n - 1, unsaturationAt);
            return std::nullopt;
        }
        chem::Bond& bond = molecule.bonds[static_cast<size_t>(k - 1)];
        if (bond.order != BondOrder::kSingle) {
            Fail(unsaturationAt, "die Stelle " + Number(k) + " steht zweimal", true);
            return std::nullopt;
        }
        bond.order = unsaturation->order;
    }
    if (triple) {
        if (!tripleLocants || tripleLocants->size() != static_cast<size_t>(triple->count)) {
            Fail(tripleAt, "die Stellen der Dreifachbindungen fehlen oder passen nicht zum Zahlwort", true);
            return std::nullopt;
        }
        for (int k : *tripleLocants) {
            if (k < 1 || k >= n) {
                outside(k, n - 1, tripleAt);
                return std::nullopt;
            }
            chem::Bond& bond = molecule.bonds[static_cast<size_t>(k - 1)];
            if (bond.order != BondOrder::kSingle) {
                Fail(tripleAt, "die Stelle " + Number(k) + " steht zweimal", true);
                return std::nullopt;
            }
            bond.order = BondOrder::kTriple;
        }
    }
    for (int k : suffixCarbons) AddSuffixGroup(molecule, static_cast<uint32_t>(k - 1), suffix);

    for (const Prefix& prefix : prefixes) {
        std::vector<int> carbons = prefix.locants;
        if (prefix.mark) {
            Fail(prefix.at, "o-, m- und p- gelten nur am Benzolring", true);
            return std::nullopt;
        }
        if (carbons.empty()) {
            int k = 0;
            if (n <= 2) {
                k = 1;
                while (k < n && std::find(suffixCarbons.begin(), suffixCarbons.end(), k) != suffixCarbons.end()) ++k;
            } else if (prefix.word.alkyl && !prefix.word.doubleBond && n <= 4 && !AtChainEnd(suffix)) {
                k = 2;
            } else if (!prefix.word.alkyl) {
                k = endGroupAt(1) ? 2 : 1;
            }
            if (k == 0) {
                Fail(prefix.at, "die Stelle von " + std::string(prefix.word.word) + "- fehlt", true);
                return std::nullopt;
            }
            carbons.assign(static_cast<size_t>(prefix.count), k);
        }
        if (carbons.size() != static_cast<size_t>(prefix.count)) {
            countMismatch(carbons.size(), prefix.count, prefix.at);
            return std::nullopt;
        }
        const Molecule part = FromTable(prefix.word.smiles);
        for (int k : carbons) {
            if (k < 1 || k > n) {
                outside(k, n, prefix.at);
                return std::nullopt;
            }
            Attach(molecule, static_cast<uint32_t>(k - 1), part,
                   prefix.word.doubleBond ? BondOrder::kDouble : BondOrder::kSingle);
        }
    }
    if (suffix == Suffix::kOn)
        for (int k : suffixCarbons)
            if (FreeBonds(molecule, static_cast<uint32_t>(k - 1)) > 0) {
                Fail(suffixAt, "an Stelle " + Number(k) + " w\xe4re die Gruppe -on ein Aldehyd (-al), kein Keton",
                     true);
                return std::nullopt;
            }
    if (esterAlkyl && !Esterify(molecule, FromTable(esterAlkyl->word.smiles), esterAlkyl->count)) {
        Fail(esterAlkyl->at, "mehr Alkylreste als S\xe4uregruppen", true);
        return std::nullopt;
    }
    return molecule;
}

std::optional<Molecule> Grammar::Ring(const RingParentWord& parent, size_t at, size_t to, std::vector<Prefix> prefixes,
                                      std::optional<std::vector<int>> pending, size_t pendingAt) {
    Molecule molecule = FromTable(parent.smiles);
    bool cornerOneTaken = molecule.atoms.size() > 6;
    at += parent.word.size();

    const RingSuffixWord* suffix = nullptr;
    const size_t suffixAt = at;
    std::optional<std::vector<int>> suffixLocants;
    int suffixCount = 0;
    if (!cornerOneTaken && at < to) {
        suffixLocants = Locants(at, to);
        suffixCount = Multiplier(at, to, true);
        for (const RingSuffixWord& s : kRingSuffixes)
            if (Text(at, to).starts_with(s.word)) {
                suffix = &s;
                at += s.word.size();
                break;
            }
        if (!suffix) {
            Fail(at, "unbekannter Namensteil");
            return std::nullopt;
        }
    }
    if (at != to) {
        Fail(at, "unbekannter Namensteil");
        return std::nullopt;
    }
    if (pending && suffix && !suffixLocants) {
        suffixLocants = std::move(pending);
        pending.reset();
    }
    if (pending) {
        Fail(pendingAt, "diese Stellenangabe geh\xf6rt zu keiner Gruppe", true);
        return std::nullopt;
    }
    auto outside = [&](int k, size_t where) {
        Fail(where, "die Stelle " + Number(k) + " gibt es am Benzolring nicht (1 bis 6)", true);
    };
    auto attachAt = [&](const std::vector<int>& corners, const Molecule& part, BondOrder order, size_t where) {
        for (int k : corners) {
            if (k < 1 || k > 6) {
                outside(k, where);
                return false;
            }
            Attach(molecule, RingAtom(k), part, order);
        }
        return true;
    };

    std::optional<Prefix> esterAlkyl;
    if (suffix) {
        std::vector<int> corners = suffixLocants.value_or(std::vector<int>{});
        if (corners.empty() && suffixCount == 1) corners = {1};
        if (corners.size() != static_cast<size_t>(suffixCount)) {
            Fail(suffixAt, "die Stellen der Gruppen am Ring fehlen oder passen nicht zum Zahlwort", true);
            return std::nullopt;
        }
        if (!attachAt(corners, FromTable(suffix->smiles), BondOrder::kSingle, suffixAt)) return std::nullopt;
        cornerOneTaken = std::find(corners.begin(), corners.end(), 1) != corners.end();
        if (suffix->ester) {
            esterAlkyl = TakeEsterAlkyl(prefixes);
            if (!esterAlkyl) {
                Fail(suffixAt, "zum Ester fehlt der Alkylrest (etwa Ethyl- in Ethylbenzolcarboxylat)", true);
                return std::nullopt;
            }
        }
    }

    auto markCorner = [](char mark) { return mark == 'O' ? 2 : mark == 'M' ? 3 : 4; };
    int nextCorner = 0;  // where o-, m-, p- put the next prefix without a locant
    for (const Prefix& prefix : prefixes) {
        std::vector<int> corners = prefix.locants;
        if (corners.empty() && prefix.mark) {
            if (prefix.count == 2) {
                corners = {1, markCorner(prefix.mark)};
            } else if (prefix.count == 1 && cornerOneTaken) {
                corners = {markCorner(prefix.mark)};
            } else if (prefix.count == 1) {
                corners = {1};
                nextCorner = markCorner(prefix.mark);
            }
        } else if (corners.empty() && prefix.count == 1 && nextCorner) {
            corners = {nextCorner};
            nextCorner = 0;
        } else if (corners.empty() && prefix.count == 1 && !cornerOneTaken) {
            corners = {1};
        }
        if (corners.empty()) {
            Fail(prefix.at, "die Stelle von " + prefix.word.word + "- am Ring fehlt (etwa 2-, 3-, 4- oder o-, m-, p-)",
                 true);
            return std::nullopt;
        }
        if (corners.size() != static_cast<size_t>(prefix.count)) {
            Fail(prefix.at, "die Zahl der Stellen passt nicht zum Zahlwort", true);
            return std::nullopt;
        }
        if (std::find(corners.begin(), corners.end(), 1) != corners.end()) cornerOneTaken = true;
        const Molecule part = FromTable(prefix.word.smiles);
        if (!attachAt(corners, part, prefix.word.doubleBond ? BondOrder::kDouble : BondOrder::kSingle, prefix.at))
            return std::nullopt;
    }
    if (esterAlkyl && !Esterify(molecule, FromTable(esterAlkyl->word.smiles), esterAlkyl->count)) {
        Fail(esterAlkyl->at, "mehr Alkylreste als S\xe4uregruppen", true);
        return std::nullopt;
    }
    return molecule;
}

NameReading ParseName(std::string_view name) {
    NameReading reading;
    const size_t stereoLength = StereoLength(name);
    if (stereoLength > 0) reading.stereo = std::string(name.substr(0, stereoLength - 1));
    const FoldedName folded = FoldName(name.substr(stereoLength), stereoLength);
    auto fault = [&](size_t position, std::string reason) {
        size_t end = position == 0 ? 0 : position - 1;
        while (end < name.size() && name[end] != '-' && name[end] != ',' &&
               !IsBlankCp1252(static_cast<unsigned char>(name[end])))
            ++end;
        if (end == position - 1 && end < name.size()) ++end;
        NameFault f;
        f.position = position;
        f.part = position == 0 ? std::string() : std::string(name.substr(position - 1, end - (position - 1)));
        f.message = f.part.empty() ? "Der Name ist nicht lesbar: " + reason
                                   : "Der Name ist nicht lesbar: \x84" + f.part + "\x93 an Stelle " +
                                         std::to_string(position) + ": " + reason;
        reading.fault = std::move(f);
        reading.molecule = {};
        return reading;
    };
    if (folded.text.empty()) return fault(0, "er ist leer");

    Grammar grammar(folded.text);
    std::optional<Molecule> molecule = grammar.Whole(0, folded.text.size());
    if (!molecule) {
        const GrammarFault& f = grammar.Fault();
        if (f.at >= folded.text.size()) return fault(0, "er endet zu fr\xfch (" + f.reason + ")");
        return fault(folded.origin[f.at], f.reason);
    }
    if (std::optional<uint32_t> atom = Saturate(*molecule)) {
        const std::string element(chem::Symbol(molecule->atoms[*atom].element));
        return fault(stereoLength + 1, "ein " + element + "-Atom h\xe4tte mehr Bindungen, als es eingehen kann");
    }
    reading.molecule = std::move(*molecule);
    return reading;
}

}  // namespace molvana::names
