// The exporter's --caption: the captions written condensed as a school book
// writes them, for one compound and a pair; the formula string stays
// the default; a wrong value or a job without a picture is refused.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/scene/svg_pictures.h"
#include "export/messages.h"
#include "exporter_in_language.h"
#include "svg_elements.h"

namespace molvana::test {
namespace {

// The right-aligned texts of an SVG picture: its captions.
std::vector<std::string> Captions(const std::string& svg) {
    std::vector<std::string> captions;
    for (const SvgElement& element : SvgElements(svg))
        if (element.name == "text" && element.attributes.count("text-anchor")) captions.push_back(element.text);
    return captions;
}

TEST(ExporterCaption, CondensedWritesTheCaptionsAsASchoolBook) {
    const Answer benzoic = ExportInLanguage("C", {"--name", "Benzoes\u00e4ure", "--caption", "condensed"});
    EXPECT_EQ(benzoic.status, kExitOk) << benzoic.err;
    EXPECT_EQ(Captions(benzoic.out), std::vector<std::string>{"C\u2086H\u2085\u2013COOH"});

    const Answer pair =
        ExportInLanguage("C", {"--pair", "2-Butins\u00e4ure", "Ethanol", "--caption", "condensed", "--with-facts"});
    EXPECT_EQ(pair.status, kExitOk) << pair.err;
    EXPECT_EQ(Captions(pair.out),
              (std::vector<std::string>{"CH\u2083\u2013C\u2261C\u2013COOH", "CH\u2083\u2013CH\u2082\u2013OH"}));

    // Only the captions differ: the drawing stays as it was.
    std::vector<SvgElement> plain = SvgElements(ExportInLanguage("C", {"--name", "Benzoes\u00e4ure"}).out);
    std::vector<SvgElement> condensed = SvgElements(benzoic.out);
    ASSERT_EQ(plain.size(), condensed.size());
    for (size_t i = 0; i < plain.size(); ++i) {
        if (plain[i].attributes.count("text-anchor")) continue;
        EXPECT_EQ(plain[i].ToString(), condensed[i].ToString());
    }
}

TEST(ExporterCaption, TheFormulaStringIsTheDefault) {
    const std::vector<std::string> name{"--name", "2-Butins\u00e4ure"};
    const Answer plain = ExportInLanguage("C", name);
    EXPECT_EQ(Captions(plain.out), std::vector<std::string>{"CH3-C#C-COOH"});
    std::vector<std::string> formula = name;
    formula.insert(formula.end(), {"--caption", "formula"});
    EXPECT_EQ(ExportInLanguage("C", formula).out, plain.out);
}

TEST(ExporterCaption, AWrongValueOrAJobWithoutAPictureIsRefused) {
    struct Case {
        std::vector<std::string> args;
        const char* german;
    };
    const Case cases[] = {
        {{"--name", "Ethanol", "--caption", "kurz"},
         "molvana-draw: unbekannte Beschriftung \"kurz\"; bitte formula oder condensed angeben\n"},
        {{"--list", "--caption", "condensed"},
         "molvana-draw: --caption gilt nur f\u00fcr --formula, --name, --pair und --pair-formula\n"},
        {{"--name", "Ethanol", "--caption"}, ""},
    };
    for (const Case& c : cases) {
        const Answer r = ExportInLanguage("de_DE.UTF-8", c.args);
        EXPECT_EQ(r.status, kExitUsage) << c.args.back();
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(r.err.rfind(c.german, 0), 0u) << r.err;
    }
}

}  // namespace
}  // namespace molvana::test
