// The compound facts as JSON, alike for every front end and every locale:
// the classes by their German names as the lesson names them, a reader's
// fault in English.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/chem/facts.h"
#include "core/chem/relation.h"

namespace molvana {

// One compound as an object on one line:
//   {"name": "Ethanol", "formula": "CH3-CH2-(OH)", "molecular_formula": "C2H6O",
//    "molar_mass": 46.07, "classes": ["Alkohol"], "fault": null, "smiles": "CCO",
//    "stereo": null, "iupac_name": "Ethanol"}
// "smiles" is the molecule as chem/smiles.h writes it (null with a fault),
// "stereo" the stereodescriptor the name gives ("meso", "(Z)"; null for none),
// "iupac_name" the molecule's current IUPAC name (null with a fault or where
// the namer gives none).
// `name` and `formula` are Windows-1252 bytes as the catalogue holds them;
// the formula is written with '#' for the triple bond. Without a name,
// "name" is null; for a string with a fault, the molecular formula, mass
// and classes are null and "fault" is the reader's message.
std::string CompoundJson(std::optional<std::string_view> name, std::string_view formula, const chem::Facts& facts);

// "same", "stereoisomers", "same_constitution", "isomers", "homologues" or
// "different"; nullopt when a string has a fault.
std::optional<std::string_view> RelationKey(chem::Relation relation);

// Two compounds and their relation, the compounds as CompoundJson gives them:
//   {"relation": "homologues", "ch2_difference": 1, "compounds": [..., ...]}
// "ch2_difference" is null unless they are homologues; "relation" is null
// when a string has a fault.
std::string ComparisonJson(const chem::Comparison& comparison, std::string_view firstJson,
                           std::string_view secondJson);

// The catalogue in stored order as a JSON array, one compound a line.
std::string CatalogueJson();

}  // namespace molvana
