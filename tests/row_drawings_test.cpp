// Every catalogue row is drawn with exactly the canvas calls pinned in
// tests/row_drawings.txt (see row_drawings.h). A failure names each row that
// moved, and each row added or removed without the table following.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "row_drawings.h"

namespace molvana::test {
namespace {

// Checks the catalogue's drawings against the pinned table, row by row and by position. ReadTable
// turns the tab-separated lines into PinnedRow values, CurrentRowDrawings draws the other side
// anew, and Differences writes the drawn numbers in the table's text form, compares and returns
// one message for each row that differs. Digest and call count stay strings from the file to the
// message. The row number is not kept, since ReadTable has checked that it equals the index in the
// vector. The later tests feed ReadTable and Differences small tables of their own and need
// neither the table file nor the catalogue.
struct PinnedRow {
    std::string digest;
    std::string calls;
    std::string name;
};

// The table's rows in order; throws on a line that is not "row, digest,
// calls, name" with the row counting up from 0.
std::vector<PinnedRow> ReadTable(std::istream& in) {
    std::vector<PinnedRow> rows;
    size_t lineNumber = 0;
    for (std::string line; std::getline(in, line);) {
        // Counted before the skip below, so that the number in the error message is the line's
        // place in the file, header and blank lines included.
        ++lineNumber;
        if (line.empty() || line.front() == '#') continue;
        std::vector<std::string> fields;
        std::stringstream split(line);
        // An empty field between two tabs is kept as an empty string, but a tab at the very end of
        // the line adds no field, so a row with an empty name fails the count of four.
        for (std::string field; std::getline(split, field, '\t');) fields.push_back(field);
        // The count comes first because it guards the indexing after it. The row must be the
        // number of rows read so far, so a gap, a repeat or a leading zero is refused. Capitals in
        // the digest are refused because Differences compares it as text with DigestText's
        // lower-case digits.
        const bool wellFormed = fields.size() == 4 && fields[0] == std::to_string(rows.size()) &&
                                fields[1].size() == 16 &&
                                fields[1].find_first_not_of("0123456789abcdef") == std::string::npos &&
                                !fields[2].empty() && fields[2].find_first_not_of("0123456789") == std::string::npos;
        if (!wellFormed)
            throw std::runtime_error("line " + std::to_string(lineNumber) + " is not row " +
                                     std::to_string(rows.size()) + ", digest, calls, name: " + line);
        rows.push_back({fields[1], fields[2], fields[3]});
    }
    return rows;
}

// One line for each row whose drawing or name differs from the table, and
// for each row only one of them has.
std::vector<std::string> Differences(const std::vector<PinnedRow>& pinned, const std::vector<RowDrawing>& drawn) {
    std::vector<std::string> lines;
    // Runs to the longer side's end. The two early branches handle a row that one side lacks, so
    // both indexes are valid below them.
    for (size_t row = 0; row < std::max(pinned.size(), drawn.size()); ++row) {
        const std::string number = "row " + std::to_string(row) + " ";
        if (row >= pinned.size()) {
            lines.push_back(number + drawn[row].name + ": not in the table");
            continue;
        }
        const PinnedRow& old = pinned[row];
        if (row >= drawn.size()) {
            lines.push_back(number + old.name + ": in the table, not in the catalogue");
            continue;
        }
        const RowDrawing& now = drawn[row];
        // Both are compared as text, so a count pinned as "07" would differ from a drawn 7.
        const std::string digest = DigestText(now.digest), calls = std::to_string(now.calls);
        // A different name means another compound stands at this position, so only that is
        // reported and the digests are not compared.
        if (now.name != old.name)
            lines.push_back(number + now.name + ": the table has " + old.name + " here");
        else if (digest != old.digest || calls != old.calls)
            lines.push_back(number + now.name + ": " + old.digest + " (" + old.calls + " calls) in the table, now " +
                            digest + " (" + calls + " calls)");
    }
    return lines;
}

// Ends the last line with a newline too, so the advice after it in the failure message starts on
// its own line.
std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST(RowDrawings, EveryRowIsDrawnAsPinned) {
    std::ifstream file(MOLVANA_ROW_DRAWINGS_TABLE);
    // A file that did not open would read as an empty table, so the test stops here with the path
    // instead.
    ASSERT_TRUE(file) << "cannot read " << MOLVANA_ROW_DRAWINGS_TABLE;
    const std::vector<PinnedRow> pinned = ReadTable(file);
    const std::vector<RowDrawing> drawn = CurrentRowDrawings();
    ASSERT_EQ(drawn.size(), pinned.size());

    const std::vector<std::string> differences = Differences(pinned, drawn);
    EXPECT_TRUE(differences.empty())
        << differences.size() << " rows differ from " << MOLVANA_ROW_DRAWINGS_TABLE << ":\n"
        << Joined(differences)
        << "If the change is meant, run scripts/pin-row-drawings and commit the table with it.";
}

// The comparison on a three-row catalogue: what a reviewer is told.
TEST(RowDrawings, DifferencesNameEveryRowThatMoved) {
    const std::vector<RowDrawing> drawn = {
        {0, 0x1, 3, "Methan"}, {1, 0x2, 5, "Ethan"}, {2, 0x3, 7, "Essigsäure"}};
    const PinnedRow methan{"0000000000000001", "3", "Methan"}, ethan{"0000000000000002", "5", "Ethan"},
        essigsaeure{"0000000000000003", "7", "Essigsäure"};
    // An insertion shows the comparison by position: with Ethan missing from the table, row 1 sets
    // Ethan against Essigsäure, and row 2 has no pinned partner.
    const struct {
        const char* what;
        std::vector<PinnedRow> pinned;
        std::vector<std::string> expected;
    } cases[] = {
        {"unchanged", {methan, ethan, essigsaeure}, {}},
        {"one row redrawn",
         {methan, {"00000000000000ff", "5", "Ethan"}, essigsaeure},
         {"row 1 Ethan: 00000000000000ff (5 calls) in the table, now 0000000000000002 (5 calls)"}},
        {"a call more, same digest",
         {methan, ethan, {"0000000000000003", "6", "Essigsäure"}},
         {"row 2 Essigsäure: 0000000000000003 (6 calls) in the table, now 0000000000000003 (7 calls)"}},
        {"a row added", {methan, ethan}, {"row 2 Essigsäure: not in the table"}},
        {"a row removed",
         {methan, ethan, essigsaeure, {"0000000000000004", "9", "Propan"}},
         {"row 3 Propan: in the table, not in the catalogue"}},
        {"a row inserted before others",
         {methan, essigsaeure},
         {"row 1 Ethan: the table has Essigsäure here", "row 2 Essigsäure: not in the table"}},
    };
    for (const auto& c : cases) EXPECT_EQ(Differences(c.pinned, drawn), c.expected) << c.what;
}

// Each text breaks one of ReadTable's conditions. "No calls" still splits into four fields and
// fails on the empty third, while blanks for tabs leave a single field.
TEST(RowDrawings, MalformedTableLinesAreRefused) {
    const struct {
        const char* what;
        const char* text;
    } cases[] = {
        {"rows out of order", "1\t0000000000000001\t3\tMethan\n"},
        {"short digest", "0\t01\t3\tMethan\n"},
        {"upper-case digest", "0\t000000000000000A\t3\tMethan\n"},
        {"no calls", "0\t0000000000000001\t\tMethan\n"},
        {"name missing", "0\t0000000000000001\t3\n"},
        {"blanks for tabs", "0 0000000000000001 3 Methan\n"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        EXPECT_THROW(ReadTable(in), std::runtime_error) << c.what;
    }
    // Skipped lines do not advance the row number, so the row after the header and the blank line
    // is still row 0.
    std::istringstream commented("# header\n\n0\t0000000000000001\t3\tMethan\n");
    EXPECT_EQ(ReadTable(commented).size(), 1u);
}

}  // namespace
}  // namespace molvana::test
