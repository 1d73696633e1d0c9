// What the question generator knows of each catalogue row, worked out once:
// the facts, the molecule's canonical form, the functional groups its
// homologues share, and whether the row's own name reads as its molecule.
#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/chem/facts.h"

namespace molvana::quiz {

struct RowFacts {
    size_t row = 0;  // in Compounds()
    chem::Facts facts;
    std::string hill;        // "C4H10O"
    std::string canonical;   // equal for rows of one molecule
    std::string groups;      // the functional groups, joined: equal within a homologous series
    std::string stereo;      // the stereodescriptor the name gives, or empty
    bool nameReads = false;  // the name parser reads the row's name as its molecule
};

struct QuizRows {
    std::vector<RowFacts> rows;  // the rows whose formula string reads as a molecule, in catalogue order
    std::map<std::string, std::vector<size_t>> byHill;    // indices into rows
    std::map<std::string, std::vector<size_t>> byGroups;  // indices into rows
    std::vector<const RowFacts*> ofCatalogueRow;          // by row of Compounds(); nullptr for a fault
};

const QuizRows& Rows();

// Whether the name (Windows-1252) reads as the molecule of that canonical
// form: by the parser, or as a catalogue name of a row of that molecule.
bool NameMeansMolecule(std::string_view name, std::string_view canonical);

}  // namespace molvana::quiz
