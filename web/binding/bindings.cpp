// What the page asks of the core, through embind. Compounds are named by
// their catalogue row (stored order), and those typed in the page's field
// outside the catalogue by the rows after it; the page keeps its own list
// order.
// Texts go both ways as UTF-8; formula strings typed by a person carry "#"
// for the triple bond. Nothing is drawn or laid out here: the SVG comes from
// the core's scene, byte for byte what molvana-draw writes.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/catalogue/compound_search.h"
#include "core/catalogue/pair_facts.h"
#include "core/catalogue/pair_texts.h"
#include "core/catalogue/typed_compound.h"
#include "core/scene/pane.h"
#include "core/scene/presentation_sheet.h"
#include "core/scene/svg_pictures.h"
#include "core/text/cp1252.h"
#include "core/text/notation.h"
#include "core/text/quoted.h"
#include "core/words/messages.h"

namespace molvana::web {

namespace {

using emscripten::val;

// The compounds typed outside the catalogue while the page is open, each
// once: their rows follow the catalogue's.
std::vector<Compound>& TypedCompounds() {
    static std::vector<Compound> typed;
    return typed;
}

const Compound* RowOrNull(int row) {
    if (row < 0) return nullptr;
    const size_t index = static_cast<size_t>(row);
    if (index < Compounds().size()) return &Compounds()[index];
    const std::vector<Compound>& typed = TypedCompounds();
    return index - Compounds().size() < typed.size() ? &typed[index - Compounds().size()] : nullptr;
}

bool IsRow(int row) { return RowOrNull(row) != nullptr; }

// The row of a compound typed outside the catalogue, given it if new.
int RowOfTyped(const Compound& compound) {
    std::vector<Compound>& typed = TypedCompounds();
    const auto same = [&](const Compound& c) { return c.formula == compound.formula && c.name == compound.name; };
    auto found = std::find_if(typed.begin(), typed.end(), same);
    if (found == typed.end()) found = typed.insert(typed.end(), compound);
    return static_cast<int>(Compounds().size() + static_cast<size_t>(found - typed.begin()));
}

// Typed text as the notation's bytes: Windows-1252 with "#" as the
// triple-bond byte; nullopt for a character the code page lacks.
std::optional<std::string> TypedFormula(const std::string& utf8) {
    const std::optional<std::string> bytes = Utf8ToCp1252(utf8);
    if (!bytes) return std::nullopt;
    return HashAsTripleBonds(*bytes);
}

// Every compound's name and caption in stored order, as two texts of one
// line per compound: one crossing into JavaScript each, where an object per
// compound would take hundreds (no name or caption holds a line break).
val CompoundLines() {
    std::string names;
    std::string captions;
    for (const Compound& compound : Compounds()) {
        names += Cp1252ToUtf8(compound.name) + '\n';
        captions += Cp1252ToUtf8(PaneCaption(compound.formula)) + '\n';
    }
    val lines = val::object();
    lines.set("names", names);
    lines.set("captions", captions);
    return lines;
}

// The drawing area with two catalogue rows, or null for a row outside it;
// with the Steckbrief as the window shows it when it is on.
val DrawingAreaOfRows(int upper, int lower, bool withFacts) {
    if (!IsRow(upper) || !IsRow(lower)) return val::null();
    const Compound& up = *RowOrNull(upper);
    const Compound& down = *RowOrNull(lower);
    return val(DrawingAreaSvg(up.formula, down.formula, withFacts, up.name, down.name));
}
val DrawingArea(int upper, int lower) { return DrawingAreaOfRows(upper, lower, false); }

CaptionStyle StyleOf(bool condensed) { return condensed ? CaptionStyle::kSchoolBook : CaptionStyle::kFormulaString; }

// The same with the captions condensed as a school book writes them
// (molvana-draw --caption condensed) when `condensed` is set.
val DrawingAreaCaptioned(int upper, int lower, bool withFacts, bool condensed) {
    if (!IsRow(upper) || !IsRow(lower)) return val::null();
    const Compound& up = *RowOrNull(upper);
    const Compound& down = *RowOrNull(lower);
    return val(DrawingAreaSvg(up.formula, down.formula, withFacts, up.name, down.name,
                              StyleOf(condensed)));
}
val DrawingAreaWithFacts(int upper, int lower) { return DrawingAreaOfRows(upper, lower, true); }

// The Präsentation sheet of two catalogue rows laid out for a view of
// width x height pixels, or null for a row outside the catalogue.
val PresentationSheet(int upper, int lower, bool withFacts, int width, int height, bool condensed) {
    if (!IsRow(upper) || !IsRow(lower)) return val::null();
    return val(PresentationSheetSvg({*RowOrNull(upper), *RowOrNull(lower)}, withFacts, width, height,
                                    StyleOf(condensed)));
}

// Where the Präsentation sheet puts each compound's half, in the view's
// pixels: {sideBySide, upper: {left, top, width, height, roomTop,
// roomHeight}, lower: ...}, the room being the rows the structure is centred
// in; for the page to tell which compound a swipe means and where its arrows
// go. Null for a row outside the catalogue or an empty view.
val PresentationHalves(int upper, int lower, bool withFacts, int width, int height) {
    if (!IsRow(upper) || !IsRow(lower) || width < 1 || height < 1) return val::null();
    const PresentationLayout layout =
        LayOutPresentation({Compounds()[upper], Compounds()[lower]}, withFacts, width, height);
    const int32_t halfHeight = layout.sideBySide ? layout.relationTop : layout.relationTop / 2;
    const auto box = [&](const PresentedHalf& half) {
        val place = val::object();
        place.set("left", half.left - layout.margin);
        place.set("top", half.headingTop - layout.margin);
        place.set("width", half.width + 2 * layout.margin);
        place.set("height", halfHeight);
        place.set("roomTop", half.roomTop);
        place.set("roomHeight", half.roomHeight);
        return place;
    };
    val halves = val::object();
    halves.set("sideBySide", layout.sideBySide);
    halves.set("upper", box(layout.upper));
    halves.set("lower", box(layout.lower));
    return halves;
}

// One pane for a typed formula string, or null when it cannot be one.
val PaneOfFormula(const std::string& typed) {
    const std::optional<std::string> formula = TypedFormula(typed);
    if (!formula || formula->empty()) return val::null();
    return val(PaneSvg(*formula));
}

// One pane for a catalogue row, or null for a row outside it.
val PaneOfRow(int row) {
    if (!IsRow(row)) return val::null();
    return val(PaneSvg(RowOrNull(row)->formula));
}

// The rows the query matches, the best first and equal matches in
// `listOrder` (the rows as the list shows them): null for a query that holds
// nothing to look for, none for one with a character no compound can hold
// or an order naming a row outside the catalogue.
val Search(const std::string& query, const val& listOrder) {
    val rows = val::array();
    const std::optional<std::string> bytes = Utf8ToCp1252(query);
    if (!bytes) return rows;
    if (CompoundQuery(*bytes).Empty()) return val::null();
    const std::vector<int> order = emscripten::vecFromJSArray<int>(listOrder);
    std::vector<Compound> listed;
    listed.reserve(order.size());
    for (int row : order) {
        if (!IsRow(row)) return rows;
        listed.push_back(*RowOrNull(row));
    }
    for (size_t position : MatchingCompounds(*bytes, listed)) rows.call<void>("push", order[position]);
    return rows;
}

// A text about a pair of rows, or null for a row outside the catalogue.
template <typename MakeText>
val PairTextOf(int upper, int lower, MakeText make) {
    if (!IsRow(upper) || !IsRow(lower)) return val::null();
    return val(make(CompoundPair{*RowOrNull(upper), *RowOrNull(lower)}));
}

// The formulas in the text are written as the captions show them.
val Text(int upper, int lower, bool condensed) {
    return PairTextOf(upper, lower,
                      [condensed](const CompoundPair& pair) { return PairText(pair, StyleOf(condensed)); });
}
val Heading(int upper, int lower) { return PairTextOf(upper, lower, PairHeading); }
// The same with the compounds' facts and their relation, as the window
// words them while its Steckbrief is shown.
val TextWithFacts(int upper, int lower, bool condensed) {
    return PairTextOf(upper, lower,
                      [condensed](const CompoundPair& pair) { return PairTextWithFacts(pair, StyleOf(condensed)); });
}
val HeadingWithFacts(int upper, int lower) { return PairTextOf(upper, lower, PairHeadingWithFacts); }
val FileName(int upper, int lower, const std::string& extension) {
    return PairTextOf(upper, lower, [&extension](const CompoundPair& pair) { return PairFileName(pair, extension); });
}

// What a screen reader says of the drawing, and of one pane ("oben" or
// "unten") when its compound changes; null for a row outside the catalogue.
val Description(int upper, int lower) {
    if (!IsRow(upper) || !IsRow(lower)) return val::null();
    return val(DrawingDescription(RowOrNull(upper), RowOrNull(lower)));
}
val OnePaneDescription(const std::string& pane, int row) {
    if (!IsRow(row)) return val::null();
    return val(PaneDescription(pane, RowOrNull(row)));
}

// A compound's facts as the window's Steckbrief shows them, one line each
// (molecular formula, molar mass, compound classes; or why they cannot be
// told), or null for a row outside the catalogue.
val Facts(int row) {
    if (!IsRow(row)) return val::null();
    val lines = val::array();
    for (const std::string& line : FactsBlockLines(chem::FactsOf(RowOrNull(row)->formula))) {
        lines.call<void>("push", line);
    }
    return lines;
}

// How the lower compound relates to the upper, as the Steckbrief says it
// ("Isomere: beide C₄H₁₀O"), or null for a row outside the catalogue.
val Relation(int upper, int lower) { return PairTextOf(upper, lower, [](const CompoundPair& pair) {
    return RelationLine(FactsOfPair(pair));
}); }

// What a name or formula string typed in the field (or given by a link)
// draws: {row, name, caption}, the row the catalogue's or one after it; or
// {fault, faultStart, faultLength}, the German fault and the place of the
// part it names, in characters of the text.
val TypedCompoundOf(const std::string& typed) {
    const TypedCompound found = ReadTypedCompound(typed);
    val result = val::object();
    if (!found.Drawn()) {
        result.set("fault", found.fault);
        result.set("faultStart", static_cast<int>(found.faultStart));
        result.set("faultLength", static_cast<int>(found.faultLength));
        return result;
    }
    result.set("row", found.row >= 0 ? found.row : RowOfTyped(found.compound));
    result.set("name", Cp1252ToUtf8(found.compound.name));
    result.set("caption", Cp1252ToUtf8(PaneCaption(found.compound.formula)));
    return result;
}

// Outside text (a name from a link) as a message may show it, as the
// exporter shows a name it was given: cut after maxChars characters, what
// would reorder or break the message escaped.
std::string PrintableText(const std::string& text, int maxChars) {
    return Printable(text, static_cast<size_t>(std::max(maxChars, 0)));
}

// A message of core/words in German, as the window says it, with %1, %2, ...
// filled by the texts of the array `args`.
std::string PageMessage(MessageId id, const val& args) {
    return Message(id, Language::kGerman, emscripten::vecFromJSArray<std::string>(args));
}

}  // namespace

EMSCRIPTEN_BINDINGS(molvana) {
    emscripten::function("compoundLines", &CompoundLines);
    emscripten::function("drawingAreaSvg", &DrawingArea);
    emscripten::function("drawingAreaSvgWithFacts", &DrawingAreaWithFacts);
    emscripten::function("drawingAreaSvgCaptioned", &DrawingAreaCaptioned);
    emscripten::function("presentationSvg", &PresentationSheet);
    emscripten::function("presentationHalves", &PresentationHalves);
    emscripten::function("paneSvg", &PaneOfFormula);
    emscripten::function("paneSvgOfRow", &PaneOfRow);
    emscripten::function("search", &Search);
    emscripten::function("description", &Description);
    emscripten::function("paneDescription", &OnePaneDescription);
    emscripten::function("pairText", &Text);
    emscripten::function("pairHeading", &Heading);
    emscripten::function("pairTextWithFacts", &TextWithFacts);
    emscripten::function("pairHeadingWithFacts", &HeadingWithFacts);
    emscripten::function("pairFileName", &FileName);
    emscripten::function("facts", &Facts);
    emscripten::function("relation", &Relation);
    emscripten::function("typedCompound", &TypedCompoundOf);
    emscripten::function("printable", &PrintableText);
    emscripten::function("message", &PageMessage);
    // The messages the page shows, by the names messages.h gives them.
    emscripten::enum_<MessageId>("MessageId")
        .value("kUpperPane", MessageId::kUpperPane)
        .value("kLowerPane", MessageId::kLowerPane)
        .value("kNoMatches", MessageId::kNoMatches)
        .value("kOneMatch", MessageId::kOneMatch)
        .value("kMatches", MessageId::kMatches)
        .value("kSearchHint", MessageId::kSearchHint)
        .value("kQuoted", MessageId::kQuoted)
        .value("kLinkNamesOneUnknown", MessageId::kLinkNamesOneUnknown)
        .value("kLinkNamesTwoUnknown", MessageId::kLinkNamesTwoUnknown)
        .value("kPageTitle", MessageId::kPageTitle)
        .value("kFactsShown", MessageId::kFactsShown)
        .value("kFactsHidden", MessageId::kFactsHidden)
        .value("kPictureCopied", MessageId::kPictureCopied)
        .value("kPictureDownloadedInstead", MessageId::kPictureDownloadedInstead)
        .value("kPictureNeitherCopiedNorMade", MessageId::kPictureNeitherCopiedNorMade)
        .value("kFileNotMade", MessageId::kFileNotMade)
        .value("kLinkCopied", MessageId::kLinkCopied)
        .value("kLinkInAddressBar", MessageId::kLinkInAddressBar)
        .value("kInsecureContext", MessageId::kInsecureContext)
        .value("kPresentationUpperPrevious", MessageId::kPresentationUpperPrevious)
        .value("kPresentationUpperNext", MessageId::kPresentationUpperNext)
        .value("kPresentationLowerPrevious", MessageId::kPresentationLowerPrevious)
        .value("kPresentationLowerNext", MessageId::kPresentationLowerNext)
        .value("kPracticeQuestionOf", MessageId::kPracticeQuestionOf)
        .value("kPracticeRight", MessageId::kPracticeRight)
        .value("kPracticeWrong", MessageId::kPracticeWrong)
        .value("kPracticeScore", MessageId::kPracticeScore)
        .value("kPracticeResultCode", MessageId::kPracticeResultCode)
        .value("kPracticeLinkCopied", MessageId::kPracticeLinkCopied)
        .value("kPracticeLinkNotCopied", MessageId::kPracticeLinkNotCopied)
        .value("kPracticeStructureChoice", MessageId::kPracticeStructureChoice);
}

}  // namespace molvana::web
