// How fast the search answers a keystroke: names typed letter by letter,
// each prefix searched over the whole catalogue as the search field and
// the page do (goal: at most 10 µs a keystroke). `per_keystroke` is the
// mean time of one search. The catalogue is searched as built in and as a
// copy in another order, as the window hands over the rows of its list:
// mapped to catalogue rows once, as the window does, and, for comparison,
// looked up by name at every keystroke.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/compound_search.h"
#include "core/catalogue/name_lookup.h"
#include "core/text/cp1252.h"

namespace {

// What a user types, in full; every prefix is one keystroke. A name with an
// umlaut, one only found by its molecule, one with locants and one with
// a ring.
const char* const kTypedNames[] = {"Essigsäuremethylester", "2-Methylpropan", "1,4-Dibrombenzol", "Tyrosin",
                                   "Butan-2-ol"};

std::vector<std::string> Keystrokes() {
    std::vector<std::string> prefixes;
    for (const char* typed : kTypedNames) {
        const std::string name = molvana::Utf8ToCp1252(typed).value();
        for (size_t length = 1; length <= name.size(); ++length) prefixes.push_back(name.substr(0, length));
    }
    return prefixes;
}

template <typename Compounds>
void Typing(benchmark::State& state, const Compounds& compounds) {
    const std::vector<std::string> keystrokes = Keystrokes();
    for (const std::string& query : keystrokes) benchmark::DoNotOptimize(molvana::MatchingCompounds(query, compounds));
    for (auto _ : state)
        for (const std::string& query : keystrokes)
            benchmark::DoNotOptimize(molvana::MatchingCompounds(query, compounds));
    state.counters["per_keystroke"] =
        benchmark::Counter(static_cast<double>(keystrokes.size()),
                           benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

void BM_SearchKeystroke(benchmark::State& state) { Typing(state, molvana::Compounds()); }
BENCHMARK(BM_SearchKeystroke);

// The list's copy of the catalogue in the list's order (sorted by name), its
// rows looked up once as the window's search field does when the list is
// first searched.
void BM_SearchKeystrokeListedCopy(benchmark::State& state) {
    std::vector<molvana::Compound> listed(molvana::Compounds().begin(), molvana::Compounds().end());
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    Typing(state, molvana::SearchableCompounds(std::move(listed)));
}
BENCHMARK(BM_SearchKeystrokeListedCopy);

// The same copy searched as a plain list, its rows looked up by name at
// every keystroke.
void BM_SearchKeystrokeListedCopyByName(benchmark::State& state) {
    std::vector<molvana::Compound> listed(molvana::Compounds().begin(), molvana::Compounds().end());
    std::stable_sort(listed.begin(), listed.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    Typing(state, std::span<const molvana::Compound>(listed));
}
BENCHMARK(BM_SearchKeystrokeListedCopyByName);

// A name no compound has looked up as the exporter does: the search for
// names that contain it, every row folded.
void BM_LookUpUnknownName(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(molvana::LookUpName("Essigsaeuremethylesterx"));
}
BENCHMARK(BM_LookUpUnknownName);

}  // namespace
