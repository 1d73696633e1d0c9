// The compound facts as JSON: strings escaped so that any parser reads them
// back, the facts' fields, and the catalogue as one array.
#include <gtest/gtest.h>

#include <string>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/facts_json.h"
#include "core/chem/facts.h"
#include "core/text/json_string.h"

namespace molvana::test {
namespace {

// Compares the JSON writers' output with literal text. Json returns what AppendJsonString adds to
// an empty string, so the table of cases can check whole results. The compound test hands the same
// formula to FactsOf and to CompoundJson, which takes the facts as a separate argument, and
// matches either the complete object or a fragment of it. The catalogue test looks only at the
// array's framing and its line count.
std::string Json(std::string_view text) {
    std::string out;
    AppendJsonString(out, text);
    return out;
}

TEST(FactsJson, StringsEscapeWhatJsonAndTerminalsNeedAndKeepTheRest) {
    struct Case {
        std::string text;
        std::string json;
    };
    // The control character case states its length, 3, because its leading zero byte would
    // otherwise end the text. A stray 0xFF and a lead byte 0xC3 with nothing after it each become
    // U+FFFD.
    const Case cases[] = {
        {"", R"("")"},
        {"2-Butinsäure C₂H₆O", R"("2-Butinsäure C₂H₆O")"},
        {R"(the group "O" \ )", R"("the group \"O\" \\ ")"},
        {"a\nb\tc\rd\be\ff", R"("a\nb\tc\rd\be\ff")"},
        {std::string("\0\x01\x1F", 3), R"("\u0000\u0001\u001f")"},
        {"DEL \x7F C1 \xC2\x85 NBSP \xC2\xA0", "\"DEL \\u007f C1 \\u0085 NBSP \xC2\xA0\""},
        {"bad \xFF byte \xC3", "\"bad \xEF\xBF\xBD byte \xEF\xBF\xBD\""},
    };
    for (const Case& c : cases) EXPECT_EQ(Json(c.text), c.json) << c.json;
}

TEST(FactsJson, ACompoundsNameAndFormulaAsUtf8WithHashForTheTripleBond) {
    // Windows-1252 in, UTF-8 out: "ä" is 0xE4, the triple bond 0xF0.
    EXPECT_EQ(CompoundJson("2-Butins\xE4ure \"x\"", "CH3-C\xF0" "C-COOH", chem::FactsOf("CH3-C\xF0" "C-COOH")),
              R"j({"name": "2-Butinsäure \"x\"", "formula": "CH3-C#C-COOH", "molecular_formula": "C4H4O2", )j"
              R"j("molar_mass": 84.07, "classes": ["Alkin", "Carbonsäure"], "fault": null, "smiles": "CC#CC(=O)O", )j"
              R"j("stereo": null, "iupac_name": "But-2-insäure"})j");
    // Positions count from 1: four characters precede 0x80, so it is the fifth. The formula is
    // still written, with 0x80 as the euro sign.
    EXPECT_EQ(CompoundJson(std::nullopt, "CH3-\x80", chem::FactsOf("CH3-\x80")),
              "{\"name\": null, \"formula\": \"CH3-\xE2\x82\xAC\", \"molecular_formula\": null, \"molar_mass\": null, "
              "\"classes\": null, \"fault\": \"unknown byte 0x80 at position 5\", \"smiles\": null, \"stereo\": null, "
              "\"iupac_name\": null}");
    // The name's stereodescriptor.
    EXPECT_NE(CompoundJson("meso-Weins\xE4ure", "COOH-CH(OH)-CH(OH)-COOH", chem::FactsOf("COOH-CH(OH)-CH(OH)-COOH"))
                  .find(R"j("stereo": "meso", "iupac_name": "2,3-Dihydroxybutandisäure"})j"),
              std::string::npos);
    // Both decimals, a zero among them too.
    EXPECT_NE(CompoundJson("H", "CH3-CH2-(NH2)", chem::FactsOf("CH3-CH2-(NH2)")).find("\"molar_mass\": 45.09,"),
              std::string::npos);
    EXPECT_NE(CompoundJson("H", "CH3-CH2-CH2-(OH)", chem::FactsOf("CH3-CH2-CH2-(OH)")).find("\"molar_mass\": 60.10,"),
              std::string::npos);
}

TEST(FactsJson, TheCatalogueIsAnArrayOfOneObjectARow) {
    const std::string json = CatalogueJson();
    // Searching backwards from position 0 can match only at the very start.
    ASSERT_EQ(json.rfind("[\n  {\"name\": \"4-Hydroxymethyl-phenol\"", 0), 0u);
    ASSERT_TRUE(json.ends_with("}\n]\n"));
    size_t lines = 0;
    for (char c : json) lines += c == '\n';
    // The two extra newlines follow the opening and closing brackets, so 3 rows would give 5.
    EXPECT_EQ(lines, Compounds().size() + 2);
}

}  // namespace
}  // namespace molvana::test
