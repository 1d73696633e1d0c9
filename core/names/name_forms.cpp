// The names that are not substitutive: esters named from the acid
// ("Essigsäureethylester"), acid amides, nitriles, chlorides and anhydrides
// named from the acid, and functional class names ("Diethylether",
// "Ethylmethylketon", "Methylamin", "Ethylacetat").
#include <algorithm>

#include "core/names/molecule_draft.h"
#include "core/names/name_grammar.h"
#include "core/names/trivial_names.h"

namespace molvana::names {

namespace {

using chem::BondOrder;
using chem::Element;
using chem::Molecule;

constexpr std::string_view kAcid = "saeure";

// Indices above `atom` drop by one, so one that a caller kept from before is no longer valid.
void RemoveAtom(Molecule& molecule, uint32_t atom) {
    molecule.atoms.erase(molecule.atoms.begin() + atom);
    // Bonds to the atom must go before the renumbering: after it, a bond to the next atom would
    // carry the removed atom's number. Removing atom 2 turns a bond between 1 and 3 into one
    // between 1 and 2.
    std::erase_if(molecule.bonds, [&](const chem::Bond& bond) { return bond.first == atom || bond.second == atom; });
    for (chem::Bond& bond : molecule.bonds) {
        if (bond.first > atom) --bond.first;
        if (bond.second > atom) --bond.second;
    }
}

// The carbon of a carboxyl group, by its hydroxyl oxygen.
uint32_t CarboxylCarbon(const Molecule& molecule, uint32_t oxygen) {
    // A hydroxyl oxygen from CarboxylOxygens has just one bond, so the first bond that touches it
    // leads to the carbon.
    for (const chem::Bond& bond : molecule.bonds) {
        if (bond.first == oxygen) return bond.second;
        if (bond.second == oxygen) return bond.first;
    }
    return oxygen;
}

// The alkyl prefixes of a functional class name, each as often as its
// multiplier says; nullopt when one is no carbon group or has a locant
// other than 1 ("1-Propylamin").
std::optional<std::vector<Molecule>> Alkyls(const std::vector<Prefix>& prefixes) {
    std::vector<Molecule> alkyls;
    for (const Prefix& prefix : prefixes) {
        if (!prefix.word.alkyl || prefix.mark) return std::nullopt;
        if (std::any_of(prefix.locants.begin(), prefix.locants.end(), [](int k) { return k != 1; }))
            return std::nullopt;
        // "Diethyl" yields two molecules, so the size of the result is the number of alkyl groups,
        // not of prefixes.
        for (int i = 0; i < prefix.count; ++i) alkyls.push_back(FromTable(prefix.word.smiles));
    }
    return alkyls;
}

// Two parts joined by one atom: the ether's oxygen, the ketone's carbonyl.
Molecule Joined(std::string_view link, const Molecule& left, const Molecule& right) {
    // Atom 0 of `link` takes both parts, so the SMILES must start with the joining atom: in "C=O"
    // that is the carbon.
    Molecule molecule = FromTable(link);
    Attach(molecule, 0, left);
    Attach(molecule, 0, right);
    return molecule;
}

}  // namespace

// Tries the forms in turn, from the most specific ending to the loose class words. An acid inside
// the name is read by calling Whole on its part of the text, so it may itself be trivial or
// substitutive.
std::optional<Molecule> Grammar::OtherForm(size_t from, size_t to) {
    const std::string_view text = Text(from, to);

    // <acid>säure<alkyls>ester
    if (text.ends_with("ester")) {
        const size_t end = to - 5;
        // Starts at the last "saeure" and moves left when the text behind it does not read as
        // alkyls. Position 0 ends the search, because an acid needs a name before that word and i
        // - 1 would wrap around.
        for (size_t i = text.rfind(kAcid); i != std::string_view::npos && i > 0; i = text.rfind(kAcid, i - 1)) {
            const size_t acidEnd = from + i + kAcid.size();
            size_t at = acidEnd;
            const std::vector<Prefix> prefixes = Prefixes(at, end);
            if (at != end || prefixes.empty()) {
                Fail(at, MessageId::kNameUnknownEsterAlkylPart);
                continue;
            }
            const std::optional<std::vector<Molecule>> alkyls = Alkyls(prefixes);
            if (!alkyls) continue;
            std::optional<Molecule> acid = Whole(from, acidEnd);
            if (!acid) return std::nullopt;
            // Esterify looks for free carboxyl groups anew for each alkyl. An oxygen that already
            // has its alkyl has two bonds and no longer counts, so a second ethyl goes to the next
            // group.
            for (const Molecule& alkyl : *alkyls)
                if (!Esterify(*acid, alkyl, 1)) {
                    Fail(acidEnd, MessageId::kNameMoreAlkylsThanAcids, true);
                    return std::nullopt;
                }
            return acid;
        }
    }

    // <acid>säureanhydrid, <acid>säure<acid>säureanhydrid
    if (text.ends_with("saeureanhydrid")) {
        const size_t end = to - 8;
        const std::string_view acids = Text(from, end);
        // Each "saeure" is tried as the border between two acids. At the last one the border is
        // the end of the text, and the single acid serves for both halves, as in
        // "Essigsäureanhydrid".
        for (size_t i = acids.find(kAcid); i != std::string_view::npos; i = acids.find(kAcid, i + 1)) {
            const size_t split = from + i + kAcid.size();
            std::optional<Molecule> first = split == end ? Whole(from, end) : Whole(from, split);
            std::optional<Molecule> second = split == end ? first : Whole(split, end);
            if (!first || !second) continue;
            const std::vector<uint32_t> hydroxyl = CarboxylOxygens(*first);
            const std::vector<uint32_t> other = CarboxylOxygens(*second);
            if (hydroxyl.empty() || other.empty()) {
                Fail(from, MessageId::kNameAnhydrideNeedsAcids, true);
                return std::nullopt;
            }
            const uint32_t carbon = CarboxylCarbon(*second, other.front());
            const uint32_t base = Append(*first, *second);
            // The first acid's hydroxyl oxygen becomes the bridge, and the second acid's is
            // dropped. The bond is added before the removal so that RemoveAtom renumbers it too.
            // The removed atom lies behind the first acid's atoms, whose indices stay as they are.
            first->bonds.push_back({hydroxyl.front(), base + carbon, BondOrder::kSingle});
            RemoveAtom(*first, base + other.front());
            return first;
        }
    }

    // <acid>säureamid, -nitril, -chlorid
    for (std::string_view derivative : {"amid", "nitril", "chlorid"}) {
        const std::string tail = std::string(kAcid) + std::string(derivative);
        if (!text.ends_with(tail) || text.size() == tail.size()) continue;
        // Cuts off just the derivative word, so the range passed to Whole still ends in "saeure".
        const size_t acidEnd = to - derivative.size();
        std::optional<Molecule> acid = Whole(from, acidEnd);
        if (!acid) return std::nullopt;
        const std::vector<uint32_t> hydroxyl = CarboxylOxygens(*acid);
        if (hydroxyl.empty()) {
            Fail(from, MessageId::kNameNotAnAcid, true);
            return std::nullopt;
        }
        // One carboxyl group is converted, the first found; further ones stay acids.
        const uint32_t oxygen = hydroxyl.front();
        // Changing the element in place keeps the single bond to the carbon. Saturate then gives
        // the nitrogen its two hydrogens.
        if (derivative == "amid") {
            acid->atoms[oxygen].element = Element::kN;
        } else if (derivative == "chlorid") {
            acid->atoms[oxygen].element = Element::kCl;
        } else {
            const uint32_t carbon = CarboxylCarbon(*acid, oxygen);
            for (chem::Bond& bond : acid->bonds) {
                // The hydroxyl oxygen doubles as the mark for a bond that does not touch the
                // carbon, so one test below skips both cases.
                const uint32_t partner = bond.first == carbon    ? bond.second
                                         : bond.second == carbon ? bond.first
                                                                 : oxygen;
                if (partner != oxygen && bond.order == BondOrder::kDouble &&
                    acid->atoms[partner].element == Element::kO) {
                    acid->atoms[partner].element = Element::kN;
                    bond.order = BondOrder::kTriple;
                }
            }
            // Removed last, because the loop above still works with the old indices.
            RemoveAtom(*acid, oxygen);
        }
        return acid;
    }

    // <alkyls><class word>: the class word first, so that "Allylchlorid" is
    // not read as "Allylchlor" and "id".
    static constexpr std::string_view kClassWords[] = {"ether",  "keton", "amin",  "alkohol", "chlorid",
                                                       "bromid", "iodid", "jodid", "fluorid"};
    std::string_view word;
    for (std::string_view classWord : kClassWords)
        if (text.ends_with(classWord)) word = classWord;
    // Runs when no class word matched. It starts at 1 to leave room for an alkyl and takes the
    // longest tail known as an anion, such as "acetat" in "Ethylacetat".
    for (size_t i = 1; word.empty() && i < text.size(); ++i)
        if (AcidOfAnion(text.substr(i))) word = text.substr(i);
    if (word.empty() || word.size() == text.size()) return std::nullopt;
    size_t at = from;
    const size_t end = to - word.size();
    const std::vector<Prefix> prefixes = Prefixes(at, end);
    if (at != end) {
        Fail(at, MessageId::kNameUnknownPart);
        return std::nullopt;
    }
    const std::optional<std::vector<Molecule>> alkyls = Alkyls(prefixes);
    if (prefixes.empty() || !alkyls) return std::nullopt;
    const size_t count = alkyls->size();
    auto wrongCount = [&]() {
        Fail(end, MessageId::kNameAlkylCountMismatch, {std::string(word)}, true);
        return std::nullopt;
    };
    // The acid's name is not part of this text, so it is parsed by a grammar of its own, whose
    // faults stay there.
    if (std::optional<std::string_view> acidName = AcidOfAnion(word)) {
        Grammar acidGrammar(*acidName);
        std::optional<Molecule> acid = acidGrammar.Whole(0, acidName->size());
        if (!acid) return std::nullopt;
        Molecule ester = std::move(*acid);
        for (const Molecule& alkyl : *alkyls)
            if (!Esterify(ester, alkyl, 1)) return wrongCount();
        return ester;
    }
    if (word == "ether" || word == "keton") {
        if (count != 2) return wrongCount();
        return Joined(word == "ether" ? "O" : "C=O", (*alkyls)[0], (*alkyls)[1]);
    }
    if (word == "amin") {
        // Nitrogen has three bonds to give; with fewer alkyls Saturate fills the rest with
        // hydrogen.
        if (count > 3) return wrongCount();
        Molecule amine = FromTable("N");
        for (const Molecule& alkyl : *alkyls) Attach(amine, 0, alkyl);
        return amine;
    }
    for (const auto& [classWord, smiles] : std::initializer_list<std::pair<std::string_view, std::string_view>>{
             {"alkohol", "O"}, {"chlorid", "Cl"}, {"bromid", "Br"}, {"iodid", "I"}, {"jodid", "I"}, {"fluorid", "F"}}) {
        if (word != classWord) continue;
        if (count != 1) return wrongCount();
        // The alkyl's atom 0 is where it bonds to a parent, so the group goes there.
        Molecule molecule = alkyls->front();
        Attach(molecule, 0, FromTable(smiles));
        return molecule;
    }
    Fail(at, MessageId::kNameUnknownPart);
    return std::nullopt;
}

}  // namespace molvana::names
