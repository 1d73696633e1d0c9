// The groups of the notation around one atom of the written chain: a chain
// carbon with its side groups ("CH(OH)", "CH(C2H5)", "C(Cl)2", "C(OH)(COOH)") and a
// group at a benzene ring's corner ("OH", "COOH", "OCOCH3").
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/chem/molecule.h"
#include "core/names/name_message.h"

namespace molvana::names {

class GroupWriter {
public:
    GroupWriter(const chem::Molecule& molecule, const chem::Neighbours& neighbours)
        : molecule_(molecule), neighbours_(neighbours) {}

    // The chain carbon `atom` with `hydrogens` and the atoms `side` off the
    // chain; nullopt when the notation has no such group.
    std::optional<std::string> Carbon(uint32_t atom, int hydrogens, const std::vector<uint32_t>& side);
    // The group from `atom` on, bonded to the ring's `ringAtom`.
    std::optional<std::string> Corner(uint32_t ringAtom, uint32_t atom);

    bool Terminal(uint32_t atom, uint32_t from) const {
        return neighbours_.Count(atom) == 1 && neighbours_.Of(atom)[0].atom == from;
    }
    std::optional<chem::BondOrder> BondBetween(uint32_t a, uint32_t b) const;

    // The first group the notation lacked, for the refusal.
    void Missing(MessageId what, std::vector<std::string> args = {}) {
        if (!missing_) missing_ = NameMessage{what, std::move(args)};
    }
    const std::optional<NameMessage>& MissingGroup() const { return missing_; }

private:
    // `atom`, bonded to `from`, a carbon with a C=O and an OH beyond it.
    bool IsCarboxyl(uint32_t atom, uint32_t from) const;
    // `atom`, bonded to `from` by a single bond, a CH2 with a CH3 beyond it.
    bool IsEthyl(uint32_t atom, uint32_t from) const;
    // `atom`, bonded to `from`, a carbon with a C=O and a CH3 beyond it.
    bool IsAcetyl(uint32_t atom, uint32_t from) const;
    bool IsCarbonylWith(uint32_t atom, uint32_t from, chem::Element element, int hydrogens) const;

    const chem::Molecule& molecule_;
    const chem::Neighbours& neighbours_;
    std::optional<NameMessage> missing_;
};

}  // namespace molvana::names
