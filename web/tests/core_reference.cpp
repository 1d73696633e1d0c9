// The native core's answers for the browser edition's module test: reads
// search queries (UTF-8, one a line) and prints one line for each, so the
// test can hold the WebAssembly build's answers against them: "empty" for a
// query with nothing to look for, "unreadable" for one with a character no
// compound can hold, otherwise the matching catalogue rows in stored order.
#include <iostream>
#include <optional>
#include <string>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/compound_search.h"
#include "core/text/cp1252.h"

int main() {
    using namespace molvana;
    std::string query;
    while (std::getline(std::cin, query)) {
        const std::optional<std::string> bytes = Utf8ToCp1252(query);
        if (!bytes) {
            std::cout << "unreadable\n";
            continue;
        }
        if (CompoundQuery(*bytes).Empty()) {
            std::cout << "empty\n";
            continue;
        }
        std::string rows;
        for (size_t row : MatchingCompounds(*bytes, Compounds())) rows += (rows.empty() ? "" : " ") + std::to_string(row);
        std::cout << rows << '\n';
    }
    return 0;
}
