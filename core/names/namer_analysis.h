// What the namer needs to know about a molecule before it chooses a parent:
// each carbon's characteristic group, the benzene rings in ring order and
// the principal group, the one the name cites as its suffix.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "core/chem/molecule.h"
#include "core/names/namer_words.h"

namespace molvana::names {

// A carbon's part in a characteristic group; the carbons of carboxylic
// acids, aldehydes, nitriles and amides belong to their group.
enum class CarbonRole : uint8_t { kPlain, kAcid, kEster, kAmide, kNitrile, kAldehyde, kKetone };

// Characteristic groups in order of seniority, the most senior first;
// kNone for a molecule with none that can be a suffix.
enum class GroupClass : uint8_t {
    kAcid,
    kEster,
    kAmide,
    kNitrile,
    kAldehyde,
    kKetone,
    kAlcohol,
    kThiol,
    kAmine,
    kNone
};

class Analysis {
public:
    // Nullopt for a molecule outside what the namer names: an atom or
    // group other than those of the notation's organic compounds (N=N,
    // O-O, anhydrides, secondary amines, ...), or a molecule in pieces.
    static std::optional<Analysis> Of(const chem::Molecule& molecule);

    const chem::Molecule& molecule() const { return *molecule_; }
    const chem::Neighbours& links() const { return links_; }
    const chem::Atom& atom(uint32_t a) const { return molecule_->atoms[a]; }
    CarbonRole role(uint32_t a) const { return roles_[a]; }
    GroupClass principal() const { return principal_; }
    // More than two carboxyl groups on an acyclic molecule: all of them are
    // cited as "-carbons\xE4ure" on a parent chain without their carbons
    // ("Propan-1,2,3-tricarbons\xE4ure"), not two as "-dis\xE4ure" and the
    // others as carboxy prefixes (IUPAC 2013, P-65.1.2.2).
    bool carboxylicSuffix() const { return carboxylicSuffix_; }
    // The ring an aromatic carbon lies in, or -1.
    int ringOf(uint32_t a) const { return ringOf_[a]; }
    const std::vector<std::array<uint32_t, 6>>& rings() const { return rings_; }

    bool IsCarbon(uint32_t a) const { return atom(a).element == chem::Element::kC; }
    // An oxygen bonded to the carbon by a double bond and to nothing else.
    bool IsOxo(uint32_t carbon, uint32_t o) const;
    // An OH, SH or NH2 on a carbon, the atom bonded to nothing else.
    bool IsHydroxy(uint32_t o) const;
    bool IsSulfanyl(uint32_t s) const;
    bool IsAmino(uint32_t n) const;
    // The OH, SH or NH2 on a carbon that the principal group (alcohol,
    // thiol or amine) cites as its suffix; with carboxylicSuffix() the
    // carboxyl carbon on a chain carbon.
    bool IsSuffixHeteroatom(uint32_t a) const;
    // The NH of an N-substituted amide: bonded to one carbonyl carbon and
    // to one other carbon. The other carbon, or kNone for any other atom.
    static constexpr uint32_t kNone = 0xFFFFFFFF;
    uint32_t AmideSubstituent(uint32_t n) const;
    // How many principal groups the atom carries as a suffix would: the
    // group's carbon itself or the OH/SH/NH2 on a carbon.
    int PrincipalCount(uint32_t carbon) const;
    // A carbon that may lie in a parent or substituent chain: not aromatic,
    // and not the carbon of an acid, amide or nitrile unless that group is
    // the principal one.
    bool ChainCarbon(uint32_t a) const;

    // The name of the branch from `atom` away from `from`, once it is known.
    using BranchName = std::optional<SubstituentName>;
    const BranchName* KnownBranch(uint32_t atom, uint32_t from) const;
    void RememberBranch(uint32_t atom, uint32_t from, BranchName name) const;

private:
    Analysis(const chem::Molecule& molecule) : molecule_(&molecule), links_(molecule) {}
    bool Classify();
    bool FindRings();

    const chem::Molecule* molecule_;
    chem::Neighbours links_;
    std::vector<CarbonRole> roles_;
    std::vector<int> ringOf_;
    std::vector<std::array<uint32_t, 6>> rings_;
    GroupClass principal_ = GroupClass::kNone;
    bool carboxylicSuffix_ = false;
    mutable std::map<std::pair<uint32_t, uint32_t>, BranchName> branches_;
};

}  // namespace molvana::names
