// The native core's answers for the browser edition's module test, which
// holds the WebAssembly build's answers against them.
//   web-core-reference search   reads a list order (catalogue rows, blank
//       separated) on its first line, then queries (UTF-8), one a line, and
//       prints one line for each: "empty" for a query with nothing to look
//       for, "unreadable" for one with a character no compound can hold,
//       otherwise the matching rows, best first.
//   web-core-reference facts    prints for each catalogue row its fact lines
//       joined by " | ", a tab, and its relation to the next row.
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/compound_search.h"
#include "core/catalogue/pair_facts.h"
#include "core/text/cp1252.h"

namespace {

using namespace molvana;

int Search() {
    std::string line;
    std::getline(std::cin, line);
    std::istringstream orderText(line);
    std::vector<size_t> order;
    std::vector<Compound> listed;
    for (size_t row; orderText >> row;) {
        order.push_back(row);
        listed.push_back(Compounds()[row]);
    }
    while (std::getline(std::cin, line)) {
        const std::optional<std::string> query = Utf8ToCp1252(line);
        if (!query) {
            std::cout << "unreadable\n";
        } else if (CompoundQuery(*query).Empty()) {
            std::cout << "empty\n";
        } else {
            std::string rows;
            for (size_t position : MatchingCompounds(*query, listed)) {
                rows += (rows.empty() ? "" : " ") + std::to_string(order[position]);
            }
            std::cout << rows << '\n';
        }
    }
    return 0;
}

int Facts() {
    const auto compounds = Compounds();
    for (size_t row = 0; row < compounds.size(); ++row) {
        const PairFacts facts = FactsOfPair({compounds[row], compounds[(row + 1) % compounds.size()]});
        std::string lines;
        for (const std::string& line : FactsBlockLines(facts.upper)) lines += (lines.empty() ? "" : " | ") + line;
        std::cout << lines << '\t' << RelationLine(facts) << '\n';
    }
    return 0;
}

}  // namespace

int main(int argc, char* argv[]) {
    const std::string_view mode = argc == 2 ? argv[1] : "";
    if (mode == "search") return Search();
    if (mode == "facts") return Facts();
    std::cerr << "usage: web-core-reference search|facts\n";
    return 2;
}
