// The exporter: what it writes for a formula string, and how it refuses bad
// usage, bad input and unwritable output.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "draw_command.h"
#include "svg_elements.h"

namespace molvana::test {
namespace {

namespace fs = std::filesystem;

struct Result {
    int status;
    std::string out;
    std::string err;
};

Result Export(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = RunDrawCommand(args, out, err);
    return {status, out.str(), err.str()};
}

class TempDir {
public:
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "molvana-draw-XXXXXX").string();
        path_ = ::mkdtemp(pattern.data());
    }
    ~TempDir() { fs::remove_all(path_); }
    fs::path operator/(const std::string& name) const { return path_ / name; }
    std::vector<std::string> Files() const {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(path_)) names.push_back(entry.path().filename().string());
        return names;
    }

private:
    fs::path path_;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(Exporter, WritesTheStructureThenTheCaption) {
    const Result r = Export({"--formula", "CH3-CH(NH2)-CN"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_NE(r.out.find("width=\"710\" height=\"346\""), std::string::npos);

    const auto elements = SvgElements(r.out);
    const auto expected = Calls(
        "H(65,50) C(65,90) H(30,90) H(65,130) L(69,75,69,90) L(45,104,60,104) L(69,136,69,121)"
        " L(82,104,122,104)"
        " C(130,90) H(130,50) N(130,130) H(105,165) H(155,165)"
        " L(134,76,134,91) L(134,116,134,135) L(125,155,115,170) L(145,155,155,170)"
        " L(147,104,187,104)"
        " C(195,90) N(235,90) L(210,102,229,102) L(210,105,229,105) L(210,108,229,108) L(248,98,248,111)");
    ASSERT_EQ(elements.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(elements[i].ToString(), ToString(expected[i])) << i;

    const SvgElement& caption = elements.back();
    EXPECT_EQ(caption.ToString(), "text x=690 y=20 CH3-CH(NH2)-CN");
    EXPECT_EQ(caption.attributes.at("text-anchor"), "end");
    EXPECT_EQ(caption.attributes.at("dominant-baseline"), "text-before-edge");
}

TEST(Exporter, HashAndEthBothStandForTheTripleBond) {
    const Result hash = Export({"--formula", "CH3-C#C-COOH"});
    const Result eth = Export({"--formula=CH3-C\xC3\xB0" "C-COOH"});
    ASSERT_EQ(hash.status, kExitOk);
    EXPECT_EQ(hash.out, eth.out);
    const auto elements = SvgElements(hash.out);
    // The triple bond's strokes are drawn, and the caption shows '#'.
    EXPECT_EQ(elements[9].ToString(), "line x1=144 y1=122 x2=184 y2=122");
    EXPECT_EQ(elements.back().text, "CH3-C#C-COOH");
}

TEST(Exporter, TakesOtherCharactersAsTheirWindows1252Bytes) {
    const Result r = Export({"--formula", "C\xE2\x82\xAC\xC3\xA4"});  // "C€ä"
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(SvgElements(r.out).back().text, "C\xE2\x82\xAC\xC3\xA4");
}

TEST(Exporter, EmptyFormulaGivesAnEmptyPicture) {
    const Result r = Export({"--formula", ""});
    ASSERT_EQ(r.status, kExitOk);
    const auto elements = SvgElements(r.out);
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].text, "");
}

TEST(Exporter, AcceptsAThousandBytes) {
    EXPECT_EQ(Export({"--formula", std::string(1000, 'C')}).status, kExitOk);
}

struct BadUsage {
    std::vector<std::string> args;
    const char* message;
};

class ExporterRefuses : public ::testing::TestWithParam<BadUsage> {};

TEST_P(ExporterRefuses, WithAClearMessageAndStatus2) {
    const Result r = Export(GetParam().args);
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find(GetParam().message), std::string::npos) << r.err;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ExporterRefuses,
    ::testing::Values(BadUsage{{}, "missing --formula"}, BadUsage{{"-o", "x.svg"}, "missing --formula"},
                      BadUsage{{"--formula"}, "--formula needs a value"},
                      BadUsage{{"--formula", "CH4", "-o"}, "-o needs a value"},
                      BadUsage{{"--formula", "CH4", "--colour"}, "unknown argument \"--colour\""},
                      BadUsage{{"--formula", "CH4", "extra"}, "unknown argument \"extra\""},
                      BadUsage{{"--formula", "CH4", "--formula", "CH4"}, "given twice"},
                      BadUsage{{"--formula", "CH4", "--list"}, "only one of"},
                      BadUsage{{"--name", "Methan", "--formula", "CH4"}, "only one of"},
                      BadUsage{{"--formula", "CH\xCE\xA9"}, "without a Windows-1252 byte"},  // Greek Omega
                      BadUsage{{"--formula", "CH\xC2\x81"}, "without a Windows-1252 byte"},  // U+0081
                      BadUsage{{"--formula", "CH\xFF"}, "not valid UTF-8"},
                      BadUsage{{"--formula", std::string(1001, 'C')}, "1001 characters long"}));

TEST(Exporter, DrawsACompoundByItsExactName) {
    const Result byName = Export({"--name", "2-Butins\xC3\xA4ure"});
    ASSERT_EQ(byName.status, kExitOk) << byName.err;
    EXPECT_EQ(byName.out, Export({"--formula", "CH3-C#C-COOH"}).out);
    // Synonyms draw the same picture.
    EXPECT_EQ(Export({"--name", "Aceton"}).out, Export({"--name", "Propanon"}).out);
}

TEST(Exporter, RefusesAnUnknownNameAndSuggestsCloseOnes) {
    const Result r = Export({"--name", "Propanonn"});
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("no compound of the catalogue is named \"Propanonn\"; did you mean \"Propanon\""),
              std::string::npos)
        << r.err;
    // Letter case counts.
    EXPECT_EQ(Export({"--name", "aceton"}).status, kExitUsage);
    EXPECT_EQ(Export({"--name", "\xCE\xA9"}).status, kExitUsage);
}

TEST(Exporter, ListsTheCatalogueInStoredOrder) {
    const Result r = Export({"--list"});
    ASSERT_EQ(r.status, kExitOk);
    std::istringstream lines(r.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    ASSERT_EQ(rows.size(), 387u);
    EXPECT_EQ(rows[0], "0\t(OH)-(CH2)-(C6H6)-(OH)\t4-Hydroxymethyl-phenol");
    EXPECT_EQ(rows[37], "37\tCH3-C#C-COOH\t2-Butins\xC3\xA4ure");
    EXPECT_EQ(rows[386], "386\tCOOH-CH(OH)-CH(OH)-COOH\tmeso-Weins\xC3\xA4ure");
}

TEST(Exporter, HelpExplainsTheUsage) {
    const Result r = Export({"--help"});
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_NE(r.out.find("Usage: molvana-draw --formula STRING"), std::string::npos);
}

TEST(Exporter, WritesTheFileWholeAndNothingElse) {
    TempDir dir;
    const fs::path target = dir / "ethin.svg";
    ASSERT_EQ(Export({"--formula", "CH#CH", "-o", target.string()}).status, kExitOk);
    EXPECT_EQ(ReadFile(target), Export({"--formula", "CH#CH"}).out);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"ethin.svg"});

    // "-o -" writes to standard output.
    EXPECT_EQ(Export({"--formula", "CH#CH", "-o", "-"}).out, ReadFile(target));
}

TEST(Exporter, LeavesNoFileWhenTheOutputCannotBeWritten) {
    TempDir dir;
    const Result missingDir = Export({"--formula", "CH4", "-o", (dir / "no/such/dir.svg").string()});
    EXPECT_EQ(missingDir.status, kExitOutputFailed);
    EXPECT_NE(missingDir.err.find("cannot write"), std::string::npos);

    fs::create_directory(dir / "taken");
    const Result isDir = Export({"--formula", "CH4", "--output", (dir / "taken").string()});
    EXPECT_EQ(isDir.status, kExitOutputFailed);
    EXPECT_TRUE(fs::is_empty(dir / "taken"));
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"taken"});
}

TEST(Exporter, KeepsAnExistingFileWhenItFailsBeforeWriting) {
    TempDir dir;
    const fs::path target = dir / "keep.svg";
    std::ofstream(target) << "old";
    EXPECT_EQ(Export({"--formula", "CH\xCE\xA9", "-o", target.string()}).status, kExitUsage);
    EXPECT_EQ(ReadFile(target), "old");
}

TEST(ExporterProgram, ExitsWithTheCommandsStatus) {
    const std::string exe = MOLVANA_DRAW_EXE;
    EXPECT_EQ(std::system((exe + " --formula CH4 > /dev/null").c_str()), 0);
    const int status = std::system((exe + " --bogus 2> /dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kExitUsage);
    // A full standard output is a failure, not a success.
    const int full = std::system((exe + " --formula CH4 > /dev/full 2> /dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(full));
    EXPECT_EQ(WEXITSTATUS(full), kExitOutputFailed);
}

}  // namespace
}  // namespace molvana::test
