// The exporter: what it writes for a formula string, a compound or the whole
// catalogue, in which format, and how it refuses bad usage, bad input and
// unwritable output without leaving anything half-written behind.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "core/catalogue/catalogue.h"
#include "tools/command_line.h"
#include "tools/draw_command.h"
#include "tools/export_all.h"
#include "core/scene/svg_pictures.h"
#include "child_process.h"
#include "svg_elements.h"
#include "temp_folder.h"
#include "png_stand_in.h"

namespace molvana::test {
namespace {

namespace fs = std::filesystem;

// What one run of the exporter left behind: its exit status and everything it wrote to its two
// streams. Export and ExportIn fill it from a call inside the test process, RunProgram from a
// child process, so a test checks either kind of run in the same way.
struct Result {
    int status;
    std::string out;
    std::string err;
};

// Calls the command in the test process with its default environment and string streams in place
// of the real ones. That environment has no maker for PDF pictures, which
// PdfWithoutAGraphicalApplicationIsAnOutputFailure relies on; tests that need a picture maker or a
// terminal go through ExportIn.
Result Export(std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = RunDrawCommand(args, out, err);
    return {status, out.str(), err.str()};
}

// Reads in binary mode so that pictures compare byte for byte. A file that cannot be opened reads
// as an empty string, so a missing file is only noticed where the expected contents are not empty.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Like Export, but in an environment the test sets up: which function makes the pictures, and
// whether standard output or standard error counts as a terminal. The flags are simply believed,
// so no real terminal is needed; AsksTheTerminalWhetherStandardOutputIsOne covers the real
// question.
Result ExportIn(const DrawEnvironment& env, std::vector<std::string> args) {
    std::ostringstream out, err;
    const int status = RunDrawCommand(args, out, err, env);
    return {status, out.str(), err.str()};
}

// Runs the real program with these arguments; its standard output goes to
// stdoutFd if given, else it is captured like standard error.
Result RunProgram(const std::vector<std::string>& args, int stdoutFd = -1) {
    // Descriptor 0 is a valid one, so the test is for >= 0 and the default -1 means none was
    // given. MOLVANA_DRAW_EXE has to be defined by the build as a string literal with the
    // program's path.
    const ChildEnd end =
        RunChild(MOLVANA_DRAW_EXE, args, stdoutFd >= 0 ? std::optional(ChildStream{stdoutFd, ""}) : std::nullopt);
    return {end.status, end.out, end.err};
}

// Stands in for the PNG maker, so that format selection and its failures can
// be tested without graphics: the "picture" names the formula it was given.
std::string FakePng(std::string_view formula) { return "PNG:" + std::string(formula); }

// What a PNG maker throws when it cannot make a picture.
Error NoPngHere() { return OutputError(MessageId::kPngNotEncoded); }

// The row is the catalogue's own index, the same number that --list prints and that begins the
// file names of --all. It is not checked against the size, so callers must keep it below
// kCompounds.
std::string Formula(size_t row) { return Compounds()[row].formula; }
// May be initialised before main runs, so Compounds() has to work at that time without leaning on
// globals of other source files that may not be set up yet.
const size_t kCompounds = Compounds().size();

// Pins the drawing down element by element and in order: the strokes and letters of the structure
// first, the caption as the very last element. A change of layout by one pixel, or of the order of
// drawing, fails here.
TEST(Exporter, WritesTheStructureThenTheCaption) {
    const Result r = Export({"--formula", "CH3-CH(NH2)-CN"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    // The two attributes are searched as one piece of text, so their order and the single blank
    // between them count as well as the numbers.
    EXPECT_NE(r.out.find("width=\"710\" height=\"346\""), std::string::npos);

    const auto elements = SvgElements(r.out);
    // The strings follow the chain from left to right: CH3, the bond to the middle carbon, that
    // carbon with its H and NH2, the next bond, then CN. L(82,104,122,104) and L(147,104,187,104)
    // are the bonds between the groups; the three strokes at y 102, 105 and 108 are the triple
    // bond inside CN.
    const auto expected = Calls(
        "H(65,50) C(65,90) H(30,90) H(65,130) L(69,75,69,90) L(45,104,60,104) L(69,136,69,121)"
        " L(82,104,122,104)"
        " C(130,90) H(130,50) N(130,130) H(105,165) H(155,165)"
        " L(134,76,134,91) L(134,116,134,135) L(125,155,115,170) L(145,155,155,170)"
        " L(147,104,187,104)"
        " C(195,90) N(235,90) L(210,102,229,102) L(210,105,229,105) L(210,108,229,108) L(248,98,248,111)");
    // One more than the expected calls, for the caption. This must be an ASSERT: the loop below
    // indexes elements by the length of expected, and back() needs at least one element.
    ASSERT_EQ(elements.size(), expected.size() + 1);
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(elements[i].ToString(), ToString(expected[i])) << i;

    // The caption is anchored at its end, so x=690 is its right edge, 20 short of the picture's
    // width of 710, and a longer formula grows to the left. The dy attribute shifts the baseline
    // by the label's ascent from y=20.
    const SvgElement& caption = elements.back();
    EXPECT_EQ(caption.ToString(), "text x=690 y=20 CH3-CH(NH2)-CN");
    EXPECT_EQ(caption.attributes.at("text-anchor"), "end");
    EXPECT_EQ(caption.attributes.at("dy"), std::to_string(kSvgLabelAscent));
}

// Compares the whole output of both spellings, caption included, so the spelling given must not
// show anywhere in the picture.
TEST(Exporter, HashAndEthBothStandForTheTripleBond) {
    const Result hash = Export({"--formula", "CH3-C#C-COOH"});
    // The literal is split after \xB0 because a hex escape takes every hex digit that follows, and
    // the "C" of the next group is one. C3 B0 is "ð" in UTF-8. The value is joined with "=" here,
    // so this form of the option is covered too.
    const Result eth = Export({"--formula=CH3-C\xC3\xB0" "C-COOH"});
    ASSERT_EQ(hash.status, kExitOk);
    EXPECT_EQ(hash.out, eth.out);
    // Index 9 follows from the drawing order: CH3 gives four letters and three strokes (0 to 6),
    // the single bond is 7 and the next carbon 8, so 9 is the first stroke of the triple bond.
    const auto elements = SvgElements(hash.out);
    // The triple bond's strokes are drawn, and the caption shows '#'.
    EXPECT_EQ(elements[9].ToString(), "line x1=144 y1=122 x2=184 y2=122");
    EXPECT_EQ(elements.back().text, "CH3-C#C-COOH");
}

TEST(Exporter, ReadsOtherCharactersAsTheirWindows1252Bytes) {
    // No group of the notation holds them, so the string is refused; the
    // message names the character's byte and its place among the characters.
    const Result r = Export({"--formula", "C\xE2\x82\xAC\xC3\xA4"});  // "C€ä"
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_EQ(r.out, "");
    // The euro sign takes three bytes in UTF-8 but one in Windows-1252. Positions count from 1 in
    // the converted string, so "C" is at 1 and the euro sign at 2, whatever its length on the
    // command line.
    EXPECT_NE(r.err.find("unknown byte 0x80 at position 2"), std::string::npos) << r.err;
}

// The longest formula allowed. The table of refusals has the other side of the limit, 1001
// characters, so both must change together if the limit does.
TEST(Exporter, AcceptsAThousandBytes) {
    std::string formula = "CH3-";
    for (int i = 0; i < 247; ++i) formula += "CH2-";
    formula += "CH2-(OH)";
    // 4 bytes for "CH3-", 247 times 4 for "CH2-" and 8 for "CH2-(OH)" make 4 + 988 + 8 = 1000. The
    // check keeps the test on the limit if someone edits the string.
    ASSERT_EQ(formula.size(), 1000u);
    const Result r = Export({"--formula", formula});
    EXPECT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(r.err, "");
}

// A name only selects a formula string. The output is the same as for that string given directly,
// so the caption shows the formula and the name appears nowhere; that is also why two synonyms
// give identical pictures.
TEST(Exporter, DrawsACompoundByItsName) {
    const Result byName = Export({"--name", "2-Butins\xC3\xA4ure"});
    ASSERT_EQ(byName.status, kExitOk) << byName.err;
    EXPECT_EQ(byName.out, Export({"--formula", "CH3-C#C-COOH"}).out);
    // Synonyms draw the same picture.
    EXPECT_EQ(Export({"--name", "Aceton"}).out, Export({"--name", "Propanon"}).out);
}

// Windows-1252 has no combining marks, so the letter and its mark must be joined into one
// character before the name is converted; converting first would refuse the name.
TEST(Exporter, FindsANameWrittenWithADecomposedUmlaut) {
    // "a" followed by U+0308 COMBINING DIAERESIS, as some PDFs and systems
    // write "ä".
    const Result decomposed = Export({"--name", "2-Butinsa\xCC\x88ure"});
    ASSERT_EQ(decomposed.status, kExitOk) << decomposed.err;
    EXPECT_EQ(decomposed.out, Export({"--name", "2-Butins\xC3\xA4ure"}).out);
    // A combining mark without a composed form in the catalogue's code page
    // is still an unknown name.
    EXPECT_EQ(Export({"--name", "2-Butinsa\xCC\xA3ure"}).status, kExitUsage);
}

// A name as a user may give it: letter case and blanks around it aside, or
// as the catalogue once spelt it.
TEST(Exporter, FindsANameWhateverItsLetterCaseAndBlanksAround) {
    const std::pair<const char*, const char*> cases[] = {
        {"aceton", "Aceton"},
        {"  ACETON\t", "Aceton"},
        {"\xE2\x80\x83" "Aceton\xC2\xA0", "Aceton"},  // an em space before, a no-break space after
        {"2-BUTINS\xC3\x84URE", "2-Butins\xC3\xA4ure"},
        {"2-butinsa\xCC\x88ure", "2-Butins\xC3\xA4ure"},  // decomposed as well
        {"methylflourid", "Methylfluorid"},
        {"Terephtals\xC3\xA4ure", "Terephthals\xC3\xA4ure"},
    };
    // The status is asserted before the outputs are compared, because two refused names would both
    // give an empty output and so look equal.
    for (const auto& [given, name] : cases) {
        const Result r = Export({"--name", given});
        ASSERT_EQ(r.status, kExitOk) << given << ": " << r.err;
        EXPECT_EQ(r.out, Export({"--name", name}).out) << given;
    }
    // Both names of a pair go through the same lookup as --name: the first differs in letter case,
    // the second is a former spelling with blanks around it.
    const Result pair = Export({"--pair", "ethanol", " Propanal-Cyanhdrin "});
    ASSERT_EQ(pair.status, kExitOk) << pair.err;
    EXPECT_EQ(pair.out, Export({"--pair", "Ethanol", "Propanal-Cyanhydrin"}).out);
}

// An unknown name is a usage error that writes no picture, and the message offers the nearest
// names. The suggestion is only text: the exporter does not go on to draw it.
TEST(Exporter, RefusesAnUnknownNameAndSuggestsCloseOnes) {
    const Result r = Export({"--name", "Propanonn"});
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_TRUE(r.out.empty());
    EXPECT_NE(r.err.find("no compound of the catalogue is named \"Propanonn\"; did you mean \"Propanon\""),
              std::string::npos)
        << r.err;
    // A capital Omega has no Windows-1252 byte, so it cannot be part of any name in the catalogue;
    // it must still end as an ordinary usage error.
    EXPECT_EQ(Export({"--name", "\xCE\xA9"}).status, kExitUsage);
    // A part of one name only, or a name with its umlaut spelt out: that
    // name is the one suggested.
    EXPECT_NE(Export({"--name", "Tyros"}).err.find("no compound of the catalogue is named \"Tyros\"; did you mean \"Tyrosin\"?"),
              std::string::npos);
}

// Any name the parser reads names a compound: the catalogue's row of its
// molecule, or the molecule drawn from the writer's formula string.
TEST(Exporter, TakesAnyReadableNameForTheRowOfItsMoleculeOrDrawsTheWritersString) {
    // Both spellings mean the same molecule, so each must end at the same row and give the same
    // picture, although neither "essigsaure" nor "2-Methylpropan" is how that row is written.
    EXPECT_EQ(Export({"--name", "essigsaure"}).out, Export({"--name", "Essigs\xC3\xA4ure"}).out);
    EXPECT_EQ(Export({"--name", "2-Methylpropan"}).out, Export({"--name", "Isobutan"}).out);
    // The expected string shows what the writer makes of the name: six carbons in the chain, the
    // third of them carrying the methyl group in parentheses. The comparison covers the caption
    // too, so the writer's exact spelling matters.
    const Result outside = Export({"--name", "3-Methylhexan"});
    ASSERT_EQ(outside.status, kExitOk) << outside.err;
    EXPECT_EQ(outside.out, Export({"--formula", "CH3-CH2-CH(CH3)-CH2-CH2-CH3"}).out);
    // The facts are worked out from the molecule: a central carbon with three CH3 and one OH gives
    // 4 carbons, 9 + 1 = 10 hydrogens and one oxygen. The fragments include the blank after the
    // colon, so they depend on the layout of the JSON.
    const Result facts = Export({"--facts", "2-Methylpropan-2-ol", "--format", "json"});
    ASSERT_EQ(facts.status, kExitOk) << facts.err;
    EXPECT_NE(facts.out.find("\"molecular_formula\": \"C4H10O\""), std::string::npos) << facts.out;
    EXPECT_NE(facts.out.find("\"smiles\": \"CC(C)(C)O\""), std::string::npos) << facts.out;
    // The two names differ only in the place of the OH group, so both molecules are C5H12O and the
    // comparison has to call them isomers.
    const Result compared = Export({"--compare", "Pentan-2-ol", "Pentan-3-ol"});
    ASSERT_EQ(compared.status, kExitOk) << compared.err;
    EXPECT_NE(compared.out.find("isomers"), std::string::npos) << compared.out;
}

TEST(Exporter, RefusesAnUnreadableNameWithTheParsersReasonAndAnUnwritableMolecule) {
    // Counted from 1, the "5" of "Butan-5-ol" is the seventh character, after five letters and a
    // hyphen. The literal is broken after \x9C, the end of the opening quotation mark, because the
    // digit 5 would otherwise be taken into the hex escape.
    const Result impossible = Export({"--name", "Butan-5-ol"});
    EXPECT_EQ(impossible.status, kExitUsage);
    EXPECT_TRUE(impossible.out.empty());
    EXPECT_NE(impossible.err.find("\xE2\x80\x9C" "5\xE2\x80\x9D at position 7: there is no position 5 in a chain of 4 "
                                  "carbon atoms"),
              std::string::npos)
        << impossible.err;
    // This name is readable, so the refusal comes from the step after it: the ethyl group is a
    // side chain of two carbons, which the writer of formula strings does not put down. A methyl
    // group, as in "3-Methylhexan", it does.
    const Result unwritable = Export({"--name", "3-Ethyl-2-methylhexan"});
    EXPECT_EQ(unwritable.status, kExitUsage);
    EXPECT_NE(unwritable.err.find("side chain of several atoms"), std::string::npos) << unwritable.err;
}

// A part of several names is refused, not settled by taking the best match. The user sees the
// candidates in ranked order and has to give one whole name.
TEST(Exporter, RefusesANameThatFitsSeveralCompoundsAndNamesThemBestFirst) {
    const Result r = Export({"--name", "butanol"});
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_TRUE(r.out.empty());
    // rfind with position 0 can only match at the very start, so comparing its result with 0 asks
    // whether the message begins with this text.
    EXPECT_EQ(r.err.rfind("molvana-draw: \"butanol\" fits ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(" compounds of the catalogue: \"1-Amino-2-butanol\", \"1-Butanol\", \"2-Butanol\""),
              std::string::npos)
        << r.err;
    EXPECT_NE(r.err.find("; give one whole name"), std::string::npos) << r.err;
    // Many candidates: the best eight, and the count of all.
    const Result many = Export({"--name", "an"});
    EXPECT_EQ(many.status, kExitUsage);
    // Only the first line is counted, because a usage error is followed by a hint about --help.
    // That line holds one quoted pair for the name given and one for each of the eight candidates:
    // 2 + 2 * 8 = 18 quotation marks.
    const std::string first = many.err.substr(0, many.err.find('\n'));
    EXPECT_EQ(std::count(first.begin(), first.end(), '"'), 2 + 2 * 8) << first;
    EXPECT_NE(first.find(", ...; give one whole name"), std::string::npos) << first;
}

// Each line is the row number, the formula and the name, separated by tabs, with the name in
// UTF-8. The row numbers are the ones the file names of --all begin with.
TEST(Exporter, ListsTheCatalogueInStoredOrder) {
    const Result r = Export({"--list"});
    ASSERT_EQ(r.status, kExitOk);
    std::istringstream lines(r.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) rows.push_back(line);
    // Asserted before rows 37 and 386 are looked at, since a short list would be indexed past its
    // end.
    ASSERT_EQ(rows.size(), kCompounds);
    EXPECT_EQ(rows[0], "0\t(OH)-(C6H6)-CH2-(OH)\t4-Hydroxymethyl-phenol");
    EXPECT_EQ(rows[37], "37\tCH3-C#C-COOH\t2-Butins\xC3\xA4ure");
    EXPECT_EQ(rows[386], "386\tCOOH-CH(OH)-CH(OH)-COOH\tmeso-Weins\xC3\xA4ure");
}

// Looks for fragments only, so the help text can be reworded around them; renaming one of these
// options means changing it here as well.
TEST(Exporter, HelpExplainsTheUsage) {
    const Result r = Export({"--help"});
    EXPECT_EQ(r.status, kExitOk);
    EXPECT_NE(r.out.find("Usage: molvana-draw --formula STRING"), std::string::npos);
    EXPECT_NE(r.out.find("molvana-draw --all DIR [--format svg|png|pdf]"), std::string::npos);
    EXPECT_NE(r.out.find("molvana-draw --pair NAME1 NAME2"), std::string::npos);
    EXPECT_NE(r.out.find("--scale N"), std::string::npos);
    EXPECT_NE(r.out.find("--with-facts"), std::string::npos);
    EXPECT_NE(r.out.find("Exit status:"), std::string::npos);
}

// The file must hold exactly what standard output would have received, and the folder must list
// that one file, so a temporary file used on the way has to be gone by the end.
TEST(Exporter, WritesTheFileWholeAndNothingElse) {
    TempFolder dir;
    const fs::path target = dir / "ethin.svg";
    ASSERT_EQ(Export({"--formula", "CH#CH", "-o", target.string()}).status, kExitOk);
    EXPECT_EQ(ReadFile(target), Export({"--formula", "CH#CH"}).out);
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"ethin.svg"});

    // "-o -" writes to standard output.
    EXPECT_EQ(Export({"--formula", "CH#CH", "-o", "-"}).out, ReadFile(target));
}

// The errors of the program, each with its status and message; none of them
// may touch the folder: the fixture's file keeps its contents, and nothing
// (not even a temporary file) is added.
struct Refusal {
    // Becomes the last part of the test's name through the lambda at the end of the table, so it
    // must be unique there and consist of letters, digits and underscores, as GoogleTest demands.
    const char* name;
    std::vector<std::string> args;  // "{dir}" stands for the fixture's folder
    // Also decides whether the hint about --help is expected: it must follow a usage error and
    // must not follow an output failure.
    int status;
    std::string message;            // a fragment of standard error; "{dir}" as in args
};

// GoogleTest finds this by the type's namespace and prints the case's name in place of the raw
// bytes of the struct; it has to stay in the same namespace as Refusal.
void PrintTo(const Refusal& refusal, std::ostream* os) { *os << refusal.name; }

// Fills in the folder of the running test, which is not known when the table is written. Both the
// arguments and the expected message go through it, so a path in a message is compared in full.
std::string InDir(std::string text, const fs::path& dir) {
    const std::string path = dir.string();
    // The search goes on behind the path just put in, not at its start, so a folder whose own path
    // contained "{dir}" would not be replaced over and over. The 5 below is the length of the
    // placeholder.
    for (size_t at = text.find("{dir}"); at != std::string::npos; at = text.find("{dir}", at + path.size()))
        text.replace(at, 5, path);
    return text;
}

// Holds no state: it only ties the parameter type to the tests, and each case makes its own folder
// in the test body.
class ExporterRefuses : public ::testing::TestWithParam<Refusal> {};

// Runs the real program, so the whole way from the arguments to the exit status is covered, and
// then compares the folder with what was put into it.
TEST_P(ExporterRefuses, WithAMessageAndItsStatusAndLeavesTheFolderAlone) {
    TempFolder dir;
    // The stream is a temporary, so it is closed at the end of the statement and the contents are
    // on disk before the program starts.
    std::ofstream(dir / "keep.svg") << "old";
    fs::create_directory(dir / "taken");
    std::vector<std::string> args;
    for (const std::string& arg : GetParam().args) args.push_back(InDir(arg, dir.path()));

    const Result r = RunProgram(args);
    EXPECT_EQ(r.status, GetParam().status) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("molvana-draw: ", 0), 0u) << r.err;
    EXPECT_NE(r.err.find(InDir(GetParam().message, dir.path())), std::string::npos) << r.err;
    // Compares two truth values: the hint must be there for a usage error and absent for every
    // other status, so one line checks both directions.
    EXPECT_EQ(r.err.find("Try 'molvana-draw --help'") != std::string::npos, GetParam().status == kExitUsage);
    // The listing names the entries of the folder itself and does not go into "taken", which is
    // why that folder is checked on its own below.
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{"keep.svg", "taken"}));
    EXPECT_EQ(ReadFile(dir / "keep.svg"), "old");
    EXPECT_TRUE(fs::is_empty(dir / "taken"));
}

// The output of most refusals is a file that already exists. A program that opened its output
// before it had checked the arguments would empty it, and the check for "old" would fail.
const std::string kKeep = "{dir}/keep.svg";

// Grouped as usage, input, formula strings outside the notation, and output; only the last group
// ends with kExitOutputFailed. Limits are tried just outside: scales 0 and 9 for 1 to 8, 1001
// characters for 1000, and 18446744073709551616 for a seed whose largest value is one less. A
// thousand "C" pass the length limit and fail as an unknown group, cut to 40 in the message. /proc
// serves as a folder in which no file can be created, whoever runs the test.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExporterRefuses,
    ::testing::Values(
        // Usage.
        Refusal{"NothingToDo", {}, kExitUsage,
                "missing --formula STRING, --name NAME, --pair NAME1 NAME2, --pair-formula STRING1 STRING2, --facts "
                "NAME, --facts-formula STRING, --compare NAME1 NAME2, --list, --all DIR or --quiz SEED"},
        Refusal{"OnlyAnOutput", {"-o", kKeep}, kExitUsage, "missing --formula"},
        Refusal{"FormulaWithoutValue", {"--formula"}, kExitUsage, "option --formula needs a value"},
        Refusal{"OutputWithoutValue", {"--formula", "CH4", "-o"}, kExitUsage, "option -o needs a value"},
        Refusal{"AllWithoutValue", {"--all"}, kExitUsage, "option --all needs a value"},
        Refusal{"FormatWithoutValue", {"--formula", "CH4", "--format"}, kExitUsage, "option --format needs a value"},
        Refusal{"UnknownOption", {"--formula", "CH4", "-o", kKeep, "--colour"}, kExitUsage,
                "unknown option \"--colour\""},
        Refusal{"UnknownOptionWithControls", {"--formula", "CH4", "--x\x1B[2J\xFF"}, kExitUsage,
                "unknown option \"--x\\x1B[2J\\xFF\""},
        Refusal{"StrayArgument", {"--formula", "CH4", "-o", kKeep, "extra"}, kExitUsage,
                "unexpected argument \"extra\""},
        Refusal{"OptionTwice", {"--formula", "CH4", "--formula=CH4", "-o", kKeep}, kExitUsage,
                "option --formula given twice"},
        Refusal{"FormulaAndName", {"--formula", "CH4", "--name", "Methan", "-o", kKeep}, kExitUsage,
                "give only one of --formula, --name, --pair, --pair-formula, --facts, --facts-formula, --compare, "
                "--list, --all and --quiz"},
        Refusal{"PairAndFormula", {"--pair", "Ethanol", "Propan", "--formula", "CH4"}, kExitUsage, "give only one of"},
        Refusal{"PairWithOneValue", {"--pair", "Ethanol"}, kExitUsage, "option --pair needs two values"},
        Refusal{"PairFormulaWithOneValue", {"--pair-formula", "CH4"}, kExitUsage,
                "option --pair-formula needs two values"},
        Refusal{"PairWithAnEmptyName", {"--pair", "Ethanol", ""}, kExitUsage, "a name of --pair is empty"},
        Refusal{"PairWithAnUnknownName", {"--pair", "Ethanol", "Propanonn", "-o", kKeep}, kExitUsage,
                "did you mean \"Propanon\""},
        Refusal{"PairFormulaTooLong", {"--pair-formula", "CH4", std::string(1001, 'C')}, kExitUsage,
                "at most 1000 are allowed"},
        Refusal{"ScaleZero", {"--formula", "CH4", "--scale", "0", "-o", kKeep}, kExitUsage,
                "--scale needs a whole number from 1 to 8, not \"0\""},
        Refusal{"ScaleNine", {"--formula", "CH4", "--scale=9"}, kExitUsage, "from 1 to 8, not \"9\""},
        Refusal{"ScaleNotANumber", {"--formula", "CH4", "--scale", "2x"}, kExitUsage, "from 1 to 8, not \"2x\""},
        Refusal{"ScaleForTheList", {"--list", "--scale", "2"}, kExitUsage, "--list writes text and takes no --scale"},
        Refusal{"FormulaAndList", {"--formula", "CH4", "--list"}, kExitUsage, "give only one of"},
        Refusal{"ListAndAll", {"--list", "--all", "{dir}"}, kExitUsage, "give only one of"},
        Refusal{"AllWithOutput", {"--all", "{dir}", "-o", kKeep}, kExitUsage, "--all writes into its folder"},
        Refusal{"ListWithFormat", {"--list", "--format", "svg", "-o", kKeep}, kExitUsage,
                "--list writes text and takes no --format but json"},
        Refusal{"FactsWithAPictureFormat", {"--facts", "Ethanol", "--format", "png", "-o", kKeep}, kExitUsage,
                "--facts writes text and takes no --format but json"},
        Refusal{"CompareWithScale", {"--compare", "Ethanol", "Propan", "--scale", "2"}, kExitUsage,
                "--compare writes text and takes no --scale"},
        Refusal{"FactsForTheList", {"--list", "--with-facts"}, kExitUsage,
                "--with-facts is for --formula, --name, --pair and --pair-formula"},
        Refusal{"FactsForCompare", {"--compare", "Ethanol", "Propan", "--with-facts"}, kExitUsage,
                "--with-facts is for --formula"},
        Refusal{"FactsForAll", {"--all", "{dir}", "--with-facts"}, kExitUsage, "--with-facts is for --formula"},
        Refusal{"JsonForAPicture", {"--formula", "CH4", "--format", "json", "-o", kKeep}, kExitUsage,
                "--format json is for --list, --facts, --facts-formula and --compare"},
        Refusal{"JsonForAll", {"--all", "{dir}", "--format", "JSON"}, kExitUsage, "--format json is for"},
        Refusal{"FactsAndCompare", {"--facts", "Ethanol", "--compare", "Ethanol", "Propan"}, kExitUsage,
                "give only one of"},
        Refusal{"CompareWithOneValue", {"--compare", "Ethanol"}, kExitUsage, "option --compare needs two values"},
        Refusal{"CompareWithAnEmptyName", {"--compare", "", "Propan"}, kExitUsage, "a name of --compare is empty"},
        Refusal{"UnknownFormat", {"--formula", "CH4", "--format", "gif", "-o", kKeep}, kExitUsage,
                "unknown format \"gif\"; give svg, png or pdf"},
        Refusal{"UnknownFormatForAll", {"--all", "{dir}", "--format", "jpeg"}, kExitUsage, "unknown format"},
        Refusal{"EmptyOutput", {"--formula", "CH4", "-o", ""}, kExitUsage, "needs a file name"},
        Refusal{"EmptyAll", {"--all", ""}, kExitUsage, "option --all needs a folder"},
        // Input.
        Refusal{"EmptyFormula", {"--formula", "", "-o", kKeep}, kExitUsage, "the formula is empty"},
        Refusal{"CharacterOutsideTheCodePage", {"--formula", "CH\xCE\xA9", "-o", kKeep}, kExitUsage,
                "without a Windows-1252 byte"},                                                 // Greek Omega
        Refusal{"UndefinedByte", {"--formula", "CH\xC2\x81"}, kExitUsage, "without a Windows-1252 byte"},  // U+0081
        Refusal{"NotUtf8", {"--formula", "CH\xFF"}, kExitUsage, "not valid UTF-8"},
        Refusal{"FormulaTooLong", {"--formula", std::string(1001, 'C'), "-o", kKeep}, kExitUsage,
                "the formula is 1001 characters long; at most 1000 are allowed"},
        Refusal{"UnknownName", {"--name", "Propanonn", "-o", kKeep}, kExitUsage, "did you mean \"Propanon\""},
        Refusal{"AmbiguousName", {"--name", "butanol", "-o", kKeep}, kExitUsage, "give one whole name"},
        Refusal{"EmptyName", {"--name", ""}, kExitUsage, "the name is empty"},
        Refusal{"EmptyFactsName", {"--facts", ""}, kExitUsage, "the name is empty"},
        Refusal{"EmptyFactsFormula", {"--facts-formula=", "-o", kKeep}, kExitUsage, "the formula is empty"},
        Refusal{"UnknownFactsName", {"--facts", "Propanonn", "-o", kKeep}, kExitUsage, "did you mean \"Propanon\""},
        Refusal{"UnknownCompareName", {"--compare", "Ethanol", "Ethanoll", "-o", kKeep}, kExitUsage,
                "no compound of the catalogue is named \"Ethanoll\""},
        // Formula strings outside the notation.
        Refusal{"UnknownGroup", {"--formula", "CH3-S-CH3", "-o", kKeep}, kExitUsage,
                "the formula cannot be read: unknown group \"S\" at position 5"},
        Refusal{"NoGroupOfTheNotation", {"--formula", "C6H12O6", "-o", kKeep}, kExitUsage,
                "the formula cannot be read: unknown group \"C6H12O6\" at position 1"},
        Refusal{"LongUnknownGroupCutShort", {"--formula", std::string(1000, 'C')}, kExitUsage,
                "unknown group \"" + std::string(40, 'C') + "...\" at position 1"},
        Refusal{"BondWithoutGroup", {"--formula", "CH3-CH2-", "-o", kKeep}, kExitUsage,
                "the formula cannot be read: the bond \"-\" at position 8 does not join two groups"},
        Refusal{"FirstOfAPairUnreadable", {"--pair-formula", "CH3-Cl", "CH4", "-o", kKeep}, kExitUsage,
                "the first formula of --pair-formula cannot be read: the group \"Cl\" at position 5 belongs in "
                "parentheses: (Cl)"},
        Refusal{"SecondOfAPairUnreadable", {"--pair-formula", "CH4", "CH3-\xC3\xA4", "-o", kKeep}, kExitUsage,
                "the second formula of --pair-formula cannot be read: unknown character \"\xC3\xA4\" (byte 0xE4) at "
                "position 5"},
        Refusal{"FactsOfAnUnreadableFormula", {"--facts-formula", "CH3-S-CH3", "-o", kKeep}, kExitUsage,
                "the formula cannot be read: unknown group \"S\" at position 5"},
        Refusal{"NameTooLong", {"--name", std::string(1001, 'x')}, kExitUsage, "the name is 1001 bytes long"},
        Refusal{"QuizWithoutSeed", {"--quiz"}, kExitUsage, "option --quiz needs a value"},
        Refusal{"QuizSeedNotANumber", {"--quiz", "x1", "-o", kKeep}, kExitUsage,
                "the seed must be a whole number from 0 to 18446744073709551615, not \"x1\""},
        Refusal{"QuizSeedTooLarge", {"--quiz", "18446744073709551616", "-o", kKeep}, kExitUsage,
                "the seed must be a whole number from 0 to 18446744073709551615"},
        Refusal{"QuizUnknownKind", {"--quiz", "1", "--kinds", "name,names", "-o", kKeep}, kExitUsage,
                "unknown kind of question \"names\"; give name, name4, structure, class, relation or formula"},
        Refusal{"QuizUnknownClass", {"--quiz", "1", "--topic", "klasse:Gem\xC3\xBCse", "-o", kKeep}, kExitUsage,
                "no compound class is called \"Gem\xC3\xBCse\""},
        Refusal{"QuizTopicWithoutCompounds", {"--quiz", "1", "--topic", "formel:C99H2", "-o", kKeep}, kExitUsage,
                "the catalogue has no compound for the topic \"formel:C99H2\""},
        Refusal{"QuizCountZero", {"--quiz", "1", "--count", "0", "-o", kKeep}, kExitUsage,
                "the number of questions must be a whole number from 1 to 200, not \"0\""},
        Refusal{"QuizAsSvg", {"--quiz", "1", "--format", "svg", "-o", kKeep}, kExitUsage,
                "--quiz writes json or pdf, not \"svg\""},
        Refusal{"QuizWithScale", {"--quiz", "1", "--scale", "2", "-o", kKeep}, kExitUsage, "--quiz takes no --scale"},
        Refusal{"QuizAndAPicture", {"--quiz", "1", "--formula", "CH4", "-o", kKeep}, kExitUsage, "only one of"},
        Refusal{"KindsWithoutQuiz", {"--formula", "CH4", "--kinds", "name", "-o", kKeep}, kExitUsage,
                "--kinds is for --quiz"},
        // Output.
        Refusal{"MissingFolder", {"--formula", "CH4", "-o", "{dir}/no/such.svg"}, kExitOutputFailed,
                "cannot write \"{dir}/no/such.svg\": No such file or directory"},
        Refusal{"OutputIsAFolder", {"--formula", "CH4", "--output", "{dir}/taken"}, kExitOutputFailed,
                "cannot write \"{dir}/taken\": Is a directory"},
        Refusal{"UnwritableFolder", {"--formula", "CH4", "-o", "/proc/methan.svg"}, kExitOutputFailed,
                "cannot write \"/proc/methan.svg\""},
        Refusal{"AllIntoAMissingFolder", {"--all", "{dir}/pictures"}, kExitOutputFailed,
                "cannot write into \"{dir}/pictures\": No such file or directory"},
        Refusal{"AllIntoAFile", {"--all", kKeep}, kExitOutputFailed,
                "cannot write into \"{dir}/keep.svg\": not a folder"},
        Refusal{"AllIntoAnUnwritableFolder", {"--all", "/proc"}, kExitOutputFailed,
                "cannot write \"/proc/000-4-Hydroxymethyl-phenol.svg\""}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

TEST(Exporter, ChoosesThePictureFormatByOptionOrFileName) {
    struct Choice {
        std::string file;
        std::vector<std::string> more;
        bool png;
    };
    // The rules the rows show: --format wins over the file name, only the last extension counts
    // ("m.png.svg" is SVG), letter case does not matter in either, and a name without an extension
    // gives SVG.
    const Choice choices[] = {
        {"m.svg", {}, false},
        {"m", {}, false},
        {"m.png.svg", {}, false},
        {"m.png", {}, true},
        {"M.PnG", {}, true},
        {"m.svg", {"--format", "png"}, true},
        {"m.png", {"--format", "svg"}, false},
        {"m", {"--format", "PNG"}, true},
    };
    DrawEnvironment env;
    env.drawPicture = PngsBy(FakePng);
    for (const Choice& choice : choices) {
        // more[1] is the value after "--format"; it is read only when more is not empty.
        SCOPED_TRACE(choice.file + (choice.more.empty() ? "" : " --format " + choice.more[1]));
        TempFolder dir;
        std::vector<std::string> args{"--formula", "CH4", "-o", (dir / choice.file).string()};
        args.insert(args.end(), choice.more.begin(), choice.more.end());
        const Result r = ExportIn(env, args);
        ASSERT_EQ(r.status, kExitOk) << r.err;
        EXPECT_EQ(ReadFile(dir / choice.file), choice.png ? FakePng("CH4") : PaneSvg("CH4"));
        EXPECT_EQ(dir.Files(), std::vector<std::string>{choice.file});
    }
    // Standard output takes SVG unless told otherwise.
    EXPECT_EQ(ExportIn(env, {"--formula", "CH4"}).out, PaneSvg("CH4"));
    EXPECT_EQ(ExportIn(env, {"--formula", "CH4", "--format", "png"}).out, FakePng("CH4"));
    EXPECT_EQ(ExportIn(env, {"--name", "Methan", "-o", "-", "--format", "png"}).out, FakePng("CH4"));
}

// Asks the parsed command line for its format without running the command, because a PDF needs
// graphics that this test process does not set up.
TEST(Exporter, ChoosesPdfByOptionOrFileName) {
    struct Choice {
        std::vector<std::string> args;
        Format format;
    };
    const Choice choices[] = {
        {{"-o", "m.pdf"}, Format::kPdf},
        {{"-o", "M.PdF"}, Format::kPdf},
        {{"--format", "PDF"}, Format::kPdf},
        {{"-o", "m.pdf", "--format", "svg"}, Format::kSvg},
        {{"-o", "m.pdf.png"}, Format::kPng},
        {{"-o", "mpdf"}, Format::kSvg},
    };
    for (const Choice& choice : choices) {
        std::vector<std::string> args{"--formula", "CH4"};
        args.insert(args.end(), choice.args.begin(), choice.args.end());
        // args[3] is the value of the first option of the case, after "--formula" and "CH4", so
        // each case must bring at least an option and its value.
        SCOPED_TRACE(args[3]);
        EXPECT_EQ(ChosenFormat(ParseCommandLine(args)), choice.format);
    }
}

// Two different refusals of a PDF: without graphics it is an output failure that leaves no file,
// and towards a terminal it is a usage error.
TEST(Exporter, PdfWithoutAGraphicalApplicationIsAnOutputFailure) {
    TempFolder dir;
    const Result r = Export({"--pair", "Ethanol", "Propan", "-o", (dir / "paar.pdf").string()});
    EXPECT_EQ(r.status, kExitOutputFailed);
    EXPECT_EQ(r.err, "molvana-draw: cannot make the PDF picture: PDF pictures need a graphical Qt application\n");
    EXPECT_TRUE(dir.Files().empty());

    // No picture maker is set here either, yet the status is that of bad usage: the terminal is
    // asked about before any attempt to make the picture.
    DrawEnvironment terminal;
    terminal.stdoutIsTerminal = true;
    const Result toTerminal = ExportIn(terminal, {"--formula", "CH4", "--format", "pdf"});
    EXPECT_EQ(toTerminal.status, kExitUsage);
    EXPECT_NE(toTerminal.err.find("will not write a PDF file to a terminal"), std::string::npos) << toTerminal.err;
}

// JSON is what --quiz writes when no format is given, and being text it may go to a terminal; the
// PDF worksheet may not. The beginning of the JSON also shows that the seed given on the command
// line comes first in it.
TEST(Exporter, QuizWritesItsJsonToATerminalButNoWorksheet) {
    DrawEnvironment terminal;
    terminal.stdoutIsTerminal = true;
    const Result worksheet = ExportIn(terminal, {"--quiz", "1", "--format", "pdf"});
    EXPECT_EQ(worksheet.status, kExitUsage);
    EXPECT_NE(worksheet.err.find("will not write a PDF file to a terminal"), std::string::npos) << worksheet.err;
    const Result json = ExportIn(terminal, {"--quiz", "1", "--count", "3"});
    EXPECT_EQ(json.status, kExitOk) << json.err;
    EXPECT_EQ(json.out.rfind("{\n  \"seed\": 1,", 0), 0u) << json.out;
}

TEST(Exporter, WritesPngToStandardOutputOnlyWhenItIsNoTerminal) {
    DrawEnvironment terminal;
    terminal.drawPicture = PngsBy(FakePng);
    terminal.stdoutIsTerminal = true;
    // Standard output is reached in two ways, by leaving out -o and by "-o -", and the refusal has
    // to hold for both.
    for (const auto& args : {std::vector<std::string>{"--formula", "CH4", "--format", "png"},
                             std::vector<std::string>{"--name", "Methan", "-o", "-", "--format", "png"}}) {
        const Result r = ExportIn(terminal, args);
        EXPECT_EQ(r.status, kExitUsage);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find("molvana-draw: will not write a PNG picture to a terminal"), std::string::npos) << r.err;
    }
    // SVG to the terminal, and PNG to a file, are fine.
    EXPECT_EQ(ExportIn(terminal, {"--formula", "CH4"}).out, PaneSvg("CH4"));
    // The environment still says that standard output is a terminal; with a file as the target
    // that must play no part.
    TempFolder dir;
    EXPECT_EQ(ExportIn(terminal, {"--formula", "CH4", "-o", (dir / "m.png").string()}).status, kExitOk);
}

// Gives the program one end of a pseudo-terminal as its standard output, so that its own question
// to the system is tested and not the flag in DrawEnvironment.
TEST(ExporterProgram, AsksTheTerminalWhetherStandardOutputIsOne) {
    // The order is fixed: the other end can be opened only after grantpt and unlockpt. O_NOCTTY
    // keeps either end from becoming the controlling terminal of the test process.
    const int master = ::posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(master, 0);
    ASSERT_EQ(::grantpt(master), 0);
    ASSERT_EQ(::unlockpt(master), 0);
    const int terminal = ::open(::ptsname(master), O_RDWR | O_NOCTTY);
    ASSERT_GE(terminal, 0);
    const Result r = RunProgram({"--formula", "CH4", "--format", "png"}, terminal);
    ::close(terminal);
    ::close(master);
    EXPECT_EQ(r.status, kExitUsage);
    EXPECT_NE(r.err.find("to a terminal"), std::string::npos) << r.err;
}

TEST(Exporter, APngThatCannotBeMadeIsAnOutputFailureAndWritesNothing) {
    DrawEnvironment env;
    // The return type has to be spelt out: the body only throws, so it would otherwise be deduced
    // as void and not fit a maker that returns the picture's bytes.
    env.drawPicture = PngsBy([](std::string_view) -> std::string { throw NoPngHere(); });
    TempFolder dir;
    std::ofstream(dir / "keep.png") << "old";

    // The target exists already with other contents. It must survive, so the picture has to be
    // complete before anything in the folder is replaced.
    const Result toFile = ExportIn(env, {"--formula", "CH4", "-o", (dir / "keep.png").string()});
    EXPECT_EQ(toFile.status, kExitOutputFailed);
    EXPECT_EQ(toFile.err, "molvana-draw: cannot make the PNG picture: it could not be encoded\n");
    EXPECT_EQ(ReadFile(dir / "keep.png"), "old");
    EXPECT_EQ(dir.Files(), std::vector<std::string>{"keep.png"});

    // For standard output there is no file to keep whole, so the rule is that nothing at all has
    // been written when the picture fails.
    const Result toStdout = ExportIn(env, {"--name", "Methan", "--format", "png"});
    EXPECT_EQ(toStdout.status, kExitOutputFailed);
    EXPECT_EQ(toStdout.out, "");
}

// Pins down how a row and its Windows-1252 name become a UTF-8 file name. The row is padded to
// three digits and not cut beyond them (1234 stays 1234), and an empty name becomes one
// underscore.
TEST(Exporter, FileNamesForTheCatalogueStayInsideTheFolder) {
    struct Case {
        size_t row;
        std::string name;  // Windows-1252
        std::string file;  // UTF-8
    };
    // Each byte that is not kept becomes one underscore, dots included, so "../../" turns into six
    // of them and no name can climb out of the folder or hide in it. The name's part is limited to
    // 200 bytes of UTF-8: 300 "A" are cut to 200, while 101 "ä" take 202 bytes and are cut to 100
    // whole letters, never through the middle of one.
    const Case cases[] = {
        {37, "2-Butins\xE4ure", "037-2-Butins\xC3\xA4ure.svg"},
        {87, "4,4'-Dihydroxybenzophenon", "087-4,4'-Dihydroxybenzophenon.svg"},
        {352, "D-(+)-Allose", "352-D-(+)-Allose.svg"},
        {3, "\xC4\xD6\xDC\xDF\xE4\xF6\xFC", "003-\xC3\x84\xC3\x96\xC3\x9C\xC3\x9F\xC3\xA4\xC3\xB6\xC3\xBC.svg"},
        {5, "../../etc/passwd", "005-______etc_passwd.svg"},
        {1, ".versteckt", "001-_versteckt.svg"},
        {2, "a b\\c/d:e*?\"<>|", "002-a_b_c_d_e______.svg"},
        {4, "Caf\xE9 \x80\x01\n", "004-Caf_____.svg"},  // é, space, €, two control bytes
        {6, std::string("A\0B", 3), "006-A_B.svg"},
        {7, "", "007-_.svg"},
        {1234, "X", "1234-X.svg"},
        {8, std::string(300, 'A'), "008-" + std::string(200, 'A') + ".svg"},
        {9, std::string(101, '\xE4'), "009-" + [] {
             std::string s;
             // The string constructor that repeats a character repeats a single byte, and "ä" has
             // two in UTF-8, so the expected name is built in a loop: 100 times 2 bytes is 200.
             for (int i = 0; i < 100; ++i) s += "\xC3\xA4";
             return s;
         }() + ".svg"},
    };
    for (const Case& c : cases) EXPECT_EQ(CatalogueFileName(c.row, c.name, "svg"), c.file) << c.row;
}

// Runs the real program over the whole catalogue and compares every file with the picture of its
// row, not only the number of files.
TEST(ExporterProgram, AllWritesEveryCompoundWholeIntoItsOwnFile) {
    TempFolder dir;
    const Result r = RunProgram({"--all", dir.path().string()});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "");  // no progress when standard error is not a terminal

    const auto files = dir.Files();
    ASSERT_EQ(files.size(), kCompounds);
    EXPECT_EQ(files[0], "000-4-Hydroxymethyl-phenol.svg");
    EXPECT_EQ(files[37], "037-2-Butins\xC3\xA4ure.svg");
    EXPECT_EQ(files[87], "087-4,4'-Dihydroxybenzophenon.svg");
    EXPECT_EQ(files[352], "352-D-(+)-Allose.svg");
    EXPECT_EQ(files[386], "386-meso-Weins\xC3\xA4ure.svg");
    for (size_t row = 0; row < kCompounds; ++row) {
        // The position in the listing must equal the number in front of the name. This holds
        // because the numbers have three digits, so sorting by name sorts by row as long as there
        // are no more than 1000 rows. stoul reads in base ten, so "037" is 37.
        EXPECT_EQ(std::stoul(files[row].substr(0, 3)), row) << files[row];
        EXPECT_EQ(ReadFile(dir / files[row]), PaneSvg(Formula(row))) << files[row];
    }
}

TEST(ExporterProgram, AllReplacesFilesOfItsNamesWithoutFollowingLinks) {
    TempFolder outside;
    // The pictures go into a folder inside the temporary one, so that the link's target lies
    // outside the folder being written but can still be checked.
    const fs::path dir = outside / "pictures";
    fs::create_directory(dir);
    std::ofstream(outside / "elsewhere.svg") << "old";
    const std::string linked = "037-2-Butins\xC3\xA4ure.svg";
    // The link bears the name that row 37 is going to be written under. Opening that name for
    // writing would go through the link and overwrite the file outside.
    fs::create_symlink(outside / "elsewhere.svg", dir / linked);
    std::ofstream(dir / "000-4-Hydroxymethyl-phenol.svg") << "stale";

    // The slash at the end is deliberate: a folder given that way has to work like one without it.
    const Result r = RunProgram({"--all", dir.string() + "/"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    EXPECT_EQ(ReadFile(outside / "elsewhere.svg"), "old");
    // The link itself has been replaced by an ordinary file holding the picture, and its target
    // still reads "old".
    EXPECT_FALSE(fs::is_symlink(dir / linked));
    EXPECT_EQ(ReadFile(dir / linked), PaneSvg(Formula(37)));
    EXPECT_EQ(ReadFile(dir / "000-4-Hydroxymethyl-phenol.svg"), PaneSvg(Formula(0)));
    EXPECT_EQ(outside.Files(), (std::vector<std::string>{"elsewhere.svg", "pictures"}));
}

TEST(ExporterProgram, AllStopsAtTheFirstFileItCannotWriteAndKeepsThoseBefore) {
    TempFolder dir;
    const std::string blocked = "005-1,4-Benzoldicarbons\xC3\xA4ure.svg";
    // A folder with the file name of row 5 cannot be replaced by a file, so the run gets through
    // rows 0 to 4 and fails there.
    fs::create_directory(dir / blocked);

    const Result r = RunProgram({"--all", dir.path().string()});
    EXPECT_EQ(r.status, kExitOutputFailed);
    EXPECT_EQ(r.err, "molvana-draw: cannot write \"" + (dir / blocked).string() +
                         "\": Is a directory (stopped; 5 of " + std::to_string(kCompounds) + " files written)\n");
    const auto files = dir.Files();
    // Five pictures and the folder in the way make six entries. Asserted because files[5] and the
    // loop index into the list.
    ASSERT_EQ(files.size(), 6u) << "rows 0 to 4 and the folder in the way, nothing temporary";
    for (size_t row = 0; row < 5; ++row) EXPECT_EQ(ReadFile(dir / files[row]), PaneSvg(Formula(row)));
    EXPECT_EQ(files[5], blocked);
    EXPECT_TRUE(fs::is_empty(dir / blocked));
}

TEST(ExporterProgram, AllEndedByASignalLeavesOnlyWholeFiles) {
    TempFolder dir;
    // Both streams go to /dev/null, since nothing here reads them while the program runs.
    const ChildStream nowhere{-1, "/dev/null"};
    const pid_t pid = StartChild(MOLVANA_DRAW_EXE, {"--all", dir.path().string()}, nowhere, nowhere);

    // Hold it still as soon as its first file is there, so that the signal
    // surely arrives while it has files left to write.
    int wstatus = 0;
    while (dir.Files().empty()) {
        // With WNOHANG, waitpid returns at once, and it returns the pid only when the child has
        // ended. Without this check, a program that failed before writing anything would leave the
        // loop waiting for ever.
        ASSERT_NE(waitpid(pid, &wstatus, WNOHANG), pid) << "ended before its first file";
        ::usleep(50);
    }
    // SIGTERM stays pending while the process is stopped and takes effect when SIGCONT lets it run
    // again. Without SIGCONT the waitpid below would not return.
    ASSERT_EQ(::kill(pid, SIGSTOP), 0);
    ::kill(pid, SIGTERM);
    ::kill(pid, SIGCONT);
    ASSERT_EQ(waitpid(pid, &wstatus, 0), pid);
    // The process has to die of the signal itself; catching it and leaving with an exit status of
    // its own would fail here.
    ASSERT_TRUE(WIFSIGNALED(wstatus) && WTERMSIG(wstatus) == SIGTERM) << "not ended by the signal";
    EXPECT_LT(dir.Files().size(), kCompounds);

    for (const std::string& file : dir.Files()) {
        // Asserted before the number is read from the name: a leftover temporary file should fail
        // with its name shown, not go on to stoul, which throws on text without a number.
        ASSERT_EQ(file.substr(file.size() - 4), ".svg") << file;
        EXPECT_EQ(ReadFile(dir / file), PaneSvg(Formula(std::stoul(file.substr(0, 3))))) << file;
    }
}

// The count is rewritten in place: each step begins with a carriage return and gives the files
// done and the total, and one line break follows the last. Only the flag for standard error is
// set, as that is where the progress goes.
TEST(Exporter, AllShowsItsProgressOnATerminal) {
    TempFolder dir;
    DrawEnvironment terminal;
    terminal.stderrIsTerminal = true;
    const Result r = ExportIn(terminal, {"--all", dir.path().string()});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    std::string expected;
    for (size_t n = 1; n <= kCompounds; ++n) expected += "\r  " + std::to_string(n) + "/" + std::to_string(kCompounds);
    EXPECT_EQ(r.err, expected + "\n");
    EXPECT_EQ(r.out, "");
}

TEST(Exporter, AllInPngWritesEveryPictureIntoItsOwnFileInCatalogueOrder) {
    TempFolder dir;
    DrawEnvironment env;
    env.drawPicture = PngsBy(FakePng);
    const Result r = ExportIn(env, {"--all", dir.path().string(), "--format", "png"});
    ASSERT_EQ(r.status, kExitOk) << r.err;
    const auto files = dir.Files();
    ASSERT_EQ(files.size(), kCompounds);
    for (size_t row = 0; row < kCompounds; ++row) {
        EXPECT_EQ(std::stoul(files[row].substr(0, 3)), row) << files[row];
        EXPECT_EQ(ReadFile(dir / files[row]), FakePng(Formula(row))) << files[row];
    }
}

// The counterpart for PNG of stopping at the first failure: here it is the making of the picture
// that fails, not the writing of the file.
TEST(Exporter, AllInPngStopsAtThePictureThatCannotBeMade) {
    TempFolder dir;
    DrawEnvironment env;
    env.stderrIsTerminal = true;
    // Counts the calls of the maker, which captures it by reference. The third call throws; with
    // pictures made one at a time in catalogue order, that is row 2, after rows 0 and 1 have been
    // written.
    int made = 0;
    env.drawPicture = PngsBy([&made](std::string_view formula) {
        if (++made == 3) throw NoPngHere();
        return FakePng(formula);
    });
    const Result r = ExportIn(env, {"--all", dir.path().string(), "--format", "png"});
    EXPECT_EQ(r.status, kExitOutputFailed);
    // The progress line is ended before the message.
    const std::string total = std::to_string(kCompounds);
    // Progress is shown only for finished files, so it stops at 2. The message names the file that
    // was being made and gives the same count, 2, as written.
    EXPECT_EQ(r.err, "\r  1/" + total + "\r  2/" + total + "\nmolvana-draw: \"" +
                         (dir / "002-p-Hydroxymethyl-phenol.png").string() +
                         "\": cannot make the PNG picture: it could not be encoded (stopped; 2 of " + total + " files written)\n");
    EXPECT_EQ(dir.Files(), (std::vector<std::string>{"000-4-Hydroxymethyl-phenol.png", "001-Brommethylbenzol.png"}));
    EXPECT_EQ(ReadFile(dir / "001-Brommethylbenzol.png"), FakePng(Formula(1)));
}

TEST(ExporterProgram, ExitsWithTheCommandsStatus) {
    const std::string exe = MOLVANA_DRAW_EXE;
    EXPECT_EQ(std::system((exe + " --formula CH4 > /dev/null").c_str()), 0);
    // std::system returns a wait status, not the exit code itself, so a value other than 0 has to
    // be taken apart with WIFEXITED and WEXITSTATUS.
    const int status = std::system((exe + " --bogus 2> /dev/null").c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), kExitUsage);
    // The program's own quick PNG of one pane is not taken for one with the
    // Steckbrief.
    TempFolder dir;
    // The paths go into a shell command line as they stand, so the temporary folder's path must
    // not contain blanks or characters the shell treats specially.
    const std::string plain = (dir / "plain.png").string(), facts = (dir / "facts.png").string();
    EXPECT_EQ(std::system((exe + " --name Valin -o " + plain).c_str()), 0);
    EXPECT_EQ(std::system((exe + " --name Valin --with-facts -o " + facts).c_str()), 0);
    // The Steckbrief adds to the picture, so its file must be the larger one. Equal sizes would
    // mean that --with-facts had been ignored on the way to the PNG.
    EXPECT_GT(ReadFile(facts).size(), ReadFile(plain).size());
    // A full standard output is a failure, not a success.
    const int full = std::system((exe + " --formula CH4 > /dev/full 2> /dev/null").c_str());
    // /dev/full can be opened, but every write to it fails as on a full disk. With buffered output
    // that may show only on flushing, so the program has to flush and check before it settles its
    // exit status.
    ASSERT_TRUE(WIFEXITED(full));
    EXPECT_EQ(WEXITSTATUS(full), kExitOutputFailed);
}

}  // namespace
}  // namespace molvana::test
