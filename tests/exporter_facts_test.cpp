// The exporter's compound facts: --facts, --facts-formula and --compare as
// text in the user's language and as JSON alike in every language; and how
// --formula and --pair-formula treat a string whose bonds do not add up.
// (Strings outside the notation are refused: draw_command_test.cpp.)
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/scene/svg_pictures.h"
#include "export/messages.h"
#include "exporter_in_language.h"
#include "tools/draw_command.h"

namespace molvana::test {
namespace {


// A string as the catalogue once held 3-Methyl-3-hepten: its "CH(CH3)"
// takes one bond too few.
const std::string kFaultyFormula = "CH3-CH2-CH2-CH=CH(CH3)-CH2-CH3";

// Runs one argument list under the "C" and the "de_DE.UTF-8" locale and compares the whole of
// standard output with a text for each. Labels, class names, and the decimal mark change with the
// language (46.07 against 46,07), while the formula line and the IUPAC name stay the same.
TEST(ExporterFacts, TextInTheUsersLanguage) {
    struct Case {
        std::vector<std::string> args;
        // Complete expected output including the last newline. Both texts are std::string rather
        // than char pointers because the faulty-formula case joins them at run time from
        // kFaultyFormula and a literal.
        std::string english;
        std::string german;
    };
    // In the 2-butynoic acid case the literal is split after \xB0 since the next character, C, is
    // also a hex digit and would be read into the escape. That byte pair is typed for the triple
    // bond and comes back as "#" in the first line of the answer. In the comparison cases, CH₄O
    // and C₃H₈O differ by C₂H₄, which is reported as 2 CH₂.
    const Case cases[] = {
        {{"--facts", "Ethanol"},
         "Ethanol (CH3-CH2-(OH))\nIUPAC name: Ethanol\nmolecular formula: C₂H₆O\nmolar mass: 46.07 g/mol\n"
         "compound classes: alcohol\n",
         "Ethanol (CH3-CH2-(OH))\nIUPAC-Name: Ethanol\nSummenformel: C₂H₆O\nMolare Masse: 46,07 g/mol\n"
         "Stoffklassen: Alkohol\n"},
        {{"--facts", "2-Butanol"},
         "2-Butanol (CH3-CH2-CH(OH)-CH3)\nIUPAC name: Butan-2-ol\nmolecular formula: C₄H₁₀O\n"
         "molar mass: 74.12 g/mol\ncompound classes: alcohol\n",
         "2-Butanol (CH3-CH2-CH(OH)-CH3)\nIUPAC-Name: Butan-2-ol\nSummenformel: C₄H₁₀O\n"
         "Molare Masse: 74,12 g/mol\nStoffklassen: Alkohol\n"},
        {{"--facts-formula", "CH3-C\xC3\xB0" "C-COOH"},
         "CH3-C#C-COOH\nIUPAC name: But-2-insäure\nmolecular formula: C₄H₄O₂\nmolar mass: 84.07 g/mol\n"
         "compound classes: alkyne, carboxylic acid\n",
         "CH3-C#C-COOH\nIUPAC-Name: But-2-insäure\nSummenformel: C₄H₄O₂\nMolare Masse: 84,07 g/mol\n"
         "Stoffklassen: Alkin, Carbonsäure\n"},
        {{"--facts-formula", kFaultyFormula},
         kFaultyFormula + "\nmolecular formula cannot be determined: the group \"CH(CH3)\" at "
                          "position 16 has 3 bonds but 2 free valences\n",
         kFaultyFormula + "\nSummenformel nicht bestimmbar: die Gruppe „CH(CH3)“ an Position 16 "
                          "hat 3 Bindungen, aber 2 freie Valenzen\n"},
        {{"--compare", "1-Butanol", "2-Butanol"},
         "1-Butanol (CH3-CH2-CH2-CH2-(OH)): C₄H₁₀O\n2-Butanol (CH3-CH2-CH(OH)-CH3): C₄H₁₀O\nisomers: both C₄H₁₀O\n",
         "1-Butanol (CH3-CH2-CH2-CH2-(OH)): C₄H₁₀O\n2-Butanol (CH3-CH2-CH(OH)-CH3): C₄H₁₀O\nIsomere: beide C₄H₁₀O\n"},
        {{"--compare", "Methanol", "1-Propanol"},
         "Methanol (CH3-(OH)): CH₄O\n1-Propanol (CH3-CH2-CH2-(OH)): C₃H₈O\nhomologues (differ by 2 CH₂)\n",
         "Methanol (CH3-(OH)): CH₄O\n1-Propanol (CH3-CH2-CH2-(OH)): C₃H₈O\nHomologe (unterscheiden sich um 2 CH₂)\n"},
        {{"--compare", "Aceton", "Propanon"},
         "Aceton (CH3-CO-CH3): C₃H₆O\nPropanon (CH3-CO-CH3): C₃H₆O\nthe same compound\n",
         "Aceton (CH3-CO-CH3): C₃H₆O\nPropanon (CH3-CO-CH3): C₃H₆O\ndieselbe Verbindung\n"},
        {{"--compare", "Ethanol", "Propan"},
         "Ethanol (CH3-CH2-(OH)): C₂H₆O\nPropan (CH3-CH2-CH3): C₃H₈\ndifferent molecular formulas\n",
         "Ethanol (CH3-CH2-(OH)): C₂H₆O\nPropan (CH3-CH2-CH3): C₃H₈\nverschiedene Summenformeln\n"},
    };
    for (const Case& c : cases) {
        // Reading args[1] needs at least two arguments in a case, so a new row with a lone option
        // would index past the end.
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const Answer english = ExportInLanguage("C", c.args);
        const Answer german = ExportInLanguage("de_DE.UTF-8", c.args);
        // Success is expected for kFaultyFormula too: a formula without a molecular formula is an
        // answer on standard output here, not a failed job.
        EXPECT_EQ(english.status, kExitOk) << english.err;
        EXPECT_EQ(german.status, kExitOk) << german.err;
        EXPECT_EQ(english.out, c.english);
        EXPECT_EQ(german.out, c.german);
        // Joining the two error texts checks at once that neither run wrote a warning.
        EXPECT_EQ(english.err + german.err, "");
    }
}

// The JSON is meant for programs, so nothing in it follows the locale: the decimal point stays,
// class names are German ("Alkohol") and the fault text is English even in the other language's
// run.
TEST(ExporterFacts, JsonIsAlikeInEveryLanguage) {
    struct Case {
        std::vector<std::string> args;
        std::string json;
    };
    // The raw strings use the delimiter j because the formulas contain a closing parenthesis
    // followed by a quote, as in "CH3-CH2-(OH)", which would end a plain raw string. Newlines sit
    // in ordinary literals, where \n is an escape. The text is compared byte for byte, so key
    // order, spacing and the trailing zero of 60.10 count; the upper-case "JSON" case shows that
    // the format's value may be written in capitals.
    const Case cases[] = {
        {{"--facts", "Ethanol", "--format", "json"},
         R"j({"name": "Ethanol", "formula": "CH3-CH2-(OH)", "molecular_formula": "C2H6O", "molar_mass": 46.07, )j"
         R"j("classes": ["Alkohol"], "fault": null, "smiles": "CCO", "stereo": null, )j"
         R"j("iupac_name": "Ethanol"})j" "\n"},
        {{"--facts", "2-Methylpropan-2-ol", "--format", "json"},
         R"j({"name": "2-Methylpropan-2-ol", "formula": "CH3-C(CH3)2-(OH)", "molecular_formula": "C4H10O", )j"
         R"j("molar_mass": 74.12, "classes": ["Alkohol"], "fault": null, "smiles": "CC(C)(C)O", "stereo": null, )j"
         R"j("iupac_name": "2-Methylpropan-2-ol"})j" "\n"},
        {{"--facts-formula", "CH3-C#C-COOH", "--format", "JSON"},
         R"j({"name": null, "formula": "CH3-C#C-COOH", "molecular_formula": "C4H4O2", "molar_mass": 84.07, )j"
         R"j("classes": ["Alkin", "Carbonsäure"], "fault": null, "smiles": "CC#CC(=O)O", "stereo": null, )j"
         R"j("iupac_name": "But-2-insäure"})j" "\n"},
        {{"--facts-formula", kFaultyFormula, "--format", "json"},
         R"j({"name": null, "formula": "CH3-CH2-CH2-CH=CH(CH3)-CH2-CH3", "molecular_formula": null, )j"
         R"j("molar_mass": null, "classes": null, )j"
         R"j("fault": "the group \"CH(CH3)\" at position 16 has 3 bonds but 2 free valences", "smiles": null, )j"
         R"j("stereo": null, "iupac_name": null})j" "\n"},
        {{"--compare", "Methanol", "1-Propanol", "--format", "json"},
         "{\"relation\": \"homologues\", \"ch2_difference\": 2, \"compounds\": [\n"
         R"j(  {"name": "Methanol", "formula": "CH3-(OH)", "molecular_formula": "CH4O", "molar_mass": 32.04, )j"
         R"j("classes": ["Alkohol"], "fault": null, "smiles": "CO", "stereo": null, )j"
         R"j("iupac_name": "Methanol"},)j" "\n"
         R"j(  {"name": "1-Propanol", "formula": "CH3-CH2-CH2-(OH)", "molecular_formula": "C3H8O", "molar_mass": 60.10, )j"
         R"j("classes": ["Alkohol"], "fault": null, "smiles": "CCCO", "stereo": null, )j"
         R"j("iupac_name": "Propan-1-ol"})j" "\n]}\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const Answer english = ExportInLanguage("C", c.args);
        EXPECT_EQ(english.status, kExitOk) << english.err;
        EXPECT_EQ(english.out, c.json);
        // Compared with the first run instead of the expected text, so a failure here points to a
        // difference between languages even when the JSON itself has changed.
        EXPECT_EQ(ExportInLanguage("de_DE.UTF-8", c.args).out, english.out);
    }
}

// Covers the relation names and the rule that ch2_difference is a number for homologues and null
// otherwise. Ethanol, C₂H₆O, and 1-Propanol, C₃H₈O, differ by one CH₂; Propan, C₃H₈, has no
// oxygen, so its pair with Ethanol is "different".
TEST(ExporterFacts, TheRelationInJson) {
    struct Case {
        const char* first;
        const char* second;
        const char* relation;  // with ch2_difference
    };
    const Case cases[] = {
        {"Aceton", "Propanon", R"j("relation": "same", "ch2_difference": null)j"},
        {"1-Butanol", "2-Butanol", R"j("relation": "isomers", "ch2_difference": null)j"},
        {"Ethanol", "1-Propanol", R"j("relation": "homologues", "ch2_difference": 1)j"},
        {"Ethanol", "Propan", R"j("relation": "different", "ch2_difference": null)j"},
        {"Traubensäure", "meso-Weinsäure", R"j("relation": "stereoisomers", "ch2_difference": null)j"},
        {"D-(+)-Glycerinaldehyd", "Glycerinaldehyd", R"j("relation": "same_constitution", "ch2_difference": null)j"},
    };
    for (const Case& c : cases) {
        const Answer r = ExportInLanguage("C", {"--compare", c.first, c.second, "--format", "json"});
        EXPECT_EQ(r.status, kExitOk) << r.err;
        // Searching backwards from position 0 can match only at the very start, so the result is 0
        // or npos. Just the head of the object is checked, up to the line break after "compounds";
        // the entries themselves are left to the test above.
        EXPECT_EQ(r.out.rfind(std::string("{") + c.relation + ", \"compounds\": [\n", 0), 0u) << r.out;
    }
}

// A readable formula with a wrong bond count still gives a picture and kExitOk, and the complaint
// goes to standard error. In kFaultyFormula, CH(CH3) starts at character 16, counted from 1: its
// double bond and single bond make 3, but hydrogen and methyl leave carbon only 2 free valences.
TEST(ExporterFormulaCheck, BondsThatDoNotAddUpAreDrawnWithAWarning) {
    struct Case {
        std::vector<std::string> args;
        // The whole of standard error, not the picture.
        std::string english;
        std::string german;
    };
    // Only the shared middle of the message: a single formula's warning ends with "the formula is
    // drawn as written", a pair's with "it is drawn as written", and a pair's also says which
    // formula is meant.
    const std::string english = "the group \"CH(CH3)\" at position 16 has 3 bonds but 2 free valences";
    const std::string german = "die Gruppe „CH(CH3)“ an Position 16 hat 3 Bindungen, aber 2 freie Valenzen";
    const Case cases[] = {
        {{"--formula", kFaultyFormula},
         "molvana-draw: warning: " + english + "; the formula is drawn as written\n",
         "molvana-draw: Warnung: " + german + "; die Formel wird gezeichnet, wie sie dasteht\n"},
        {{"--pair-formula", "CH3-CH2", kFaultyFormula},
         "molvana-draw: warning: in the first formula, the group \"CH2\" at position 5 has 1 bond but 2 free "
         "valences; it is drawn as written\nmolvana-draw: warning: in the second formula, " + english +
             "; it is drawn as written\n",
         "molvana-draw: Warnung zur ersten Formel: die Gruppe „CH2“ an Position 5 hat 1 Bindung, aber 2 freie "
         "Valenzen; sie wird gezeichnet, wie sie dasteht\nmolvana-draw: Warnung zur zweiten Formel: " + german +
             "; sie wird gezeichnet, wie sie dasteht\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args[0]);
        const Answer inEnglish = ExportInLanguage("C", c.args);
        const Answer inGerman = ExportInLanguage("de_DE.UTF-8", c.args);
        EXPECT_EQ(inEnglish.status, kExitOk);
        EXPECT_EQ(inGerman.status, kExitOk);
        EXPECT_EQ(inEnglish.err, c.english);
        EXPECT_EQ(inGerman.err, c.german);
        // The warning's language must not leak into the picture.
        EXPECT_EQ(inEnglish.out, inGerman.out);
    }
    // Drawn as it was drawn before the check.
    EXPECT_EQ(ExportInLanguage("C", {"--formula", kFaultyFormula}).out, PaneSvg(kFaultyFormula));
}

// In the row's present formula the methyl group sits on a carbon without hydrogen: C(CH3) has 3
// free valences, used up by one single and one double bond, so the check has nothing to report.
TEST(ExporterFormulaCheck, CatalogueRowsAreDrawnAsTheyAreWithoutAWarning) {
    const std::string kFaultyRow = "3-Methyl-3-hepten";  // the row of the string above, now mended
    // The vectors are spelled out because auto cannot deduce a type from nested braces alone.
    for (const auto& args : {std::vector<std::string>{"--name", kFaultyRow},
                             std::vector<std::string>{"--pair", kFaultyRow, "Ethanol"}}) {
        const Answer r = ExportInLanguage("C", args);
        EXPECT_EQ(r.status, kExitOk) << args[0];
        // The status cannot stand in for this check, since a drawing with a warning also ends with
        // kExitOk.
        EXPECT_EQ(r.err, "") << args[0];
    }
    // Spelling out the formula pins the catalogue's entry: a changed row fails here even if its
    // bonds still add up.
    EXPECT_EQ(ExportInLanguage("C", {"--name", kFaultyRow}).out, PaneSvg("CH3-CH2-C(CH3)=CH-CH2-CH2-CH3"));
}

// Unlike a wrong bond count, a group the notation does not know stops the job: usage status, no
// output, and a message naming the group and its position. In CH3-S-CH3 the S is character 5; for
// a pair, positions count within the named formula, so C6H12O6 is at 1.
TEST(ExporterFormulaCheck, AStringOutsideTheNotationIsRefusedInTheUsersLanguage) {
    struct Case {
        std::vector<std::string> args;
        const char* german;
    };
    const Case cases[] = {
        {{"--formula", "CH3-S-CH3"}, "molvana-draw: die Formel ist nicht lesbar: unbekannte Gruppe „S“ an Position 5\n"},
        {{"--pair-formula", "CH4", "C6H12O6"},
         "molvana-draw: die zweite Formel von --pair-formula ist nicht lesbar: unbekannte Gruppe „C6H12O6“ an "
         "Position 1\n"},
        {{"--facts-formula", "CH3-OH)"},
         "molvana-draw: die Formel ist nicht lesbar: die Gruppe „OH)“ an Position 5 gehört in Klammern: (OH)\n"},
    };
    for (const Case& c : cases) {
        const Answer r = ExportInLanguage("de_DE.UTF-8", c.args);
        EXPECT_EQ(r.status, kExitUsage);
        EXPECT_EQ(r.out, "");
        // Matches the beginning only, so further text after the first line of the message does not
        // fail the test.
        EXPECT_EQ(r.err.rfind(c.german, 0), 0u) << r.err;
    }
}

}  // namespace
}  // namespace molvana::test
