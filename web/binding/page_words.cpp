// The page's fixed labels for its build: web/tools/assemble.mjs loads this
// module in node and writes the German texts into the page's HTML, which
// names them {{kPageFind}}. It links every table of core/words, the
// window's among them, and never reaches the page itself.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <string>

#include "core/words/messages.h"

namespace molvana::web {

namespace {

// The language is fixed here, so the caller picks only the message and the texts that fill its
// places. vecFromJSArray reads the array's length and turns each element into a std::string, so
// args must be a JavaScript array of strings. A message without places still needs one, an empty
// array, because the parameter has no default: germanText(MessageId.kPageFind, []). The result is
// a std::string, which embind hands to JavaScript as an ordinary string, reading its bytes as
// UTF-8 unless the build sets otherwise.
std::string GermanText(MessageId id, const emscripten::val& args) {
    return Message(id, Language::kGerman, emscripten::vecFromJSArray<std::string>(args));
}

}  // namespace

// The block runs while the module starts up, so germanText and MessageId can be used from
// JavaScript only once the module is ready. It registers the same C++ enum under the same name as
// the block in bindings.cpp, with another choice of messages. Embind refuses to register one type
// twice, so the two blocks have to stay in separate modules. A message that both the build and the
// running page need, such as kUpperPane, is therefore listed in both places, and adding it to one
// does not make it known to the other.
EMSCRIPTEN_BINDINGS(molvana_page_words) {
    // germanText takes a MessageId, so the enum has to be registered too; it may come after the
    // function, since embind holds the function back until its types are known. Only the
    // enumerators listed below exist in JavaScript: for one left out, MessageId.kName is
    // undefined, even though the C++ enum has it. A new label in the HTML thus needs its own line
    // here. The compiler checks the enumerator but not the string beside it, so the two must be
    // kept alike by hand. The order of the lines does not matter.
    emscripten::function("germanText", &GermanText);
    // The messages index.html may name, by the names messages.h gives them.
    emscripten::enum_<MessageId>("MessageId")
        // The window's, which the page shows alike.
        .value("kSearchTitle", MessageId::kSearchTitle)
        .value("kSearchPlaceholder", MessageId::kSearchPlaceholder)
        .value("kSearchFieldName", MessageId::kSearchFieldName)
        .value("kNameColumn", MessageId::kNameColumn)
        .value("kFormulaColumn", MessageId::kFormulaColumn)
        .value("kMatchesName", MessageId::kMatchesName)
        .value("kOwnCompoundTitle", MessageId::kOwnCompoundTitle)
        .value("kCompoundHeading", MessageId::kCompoundHeading)
        .value("kUpperListName", MessageId::kUpperListName)
        .value("kLowerListName", MessageId::kLowerListName)
        .value("kNotesName", MessageId::kNotesName)
        .value("kNotes", MessageId::kNotes)
        .value("kDrawingName", MessageId::kDrawingName)
        .value("kListsName", MessageId::kListsName)
        .value("kPresentation", MessageId::kPresentation)
        .value("kCondensedCaption", MessageId::kCondensedCaption)
        .value("kPracticeTitle", MessageId::kPracticeTitle)
        .value("kPracticeCheck", MessageId::kPracticeCheck)
        .value("kPracticeNext", MessageId::kPracticeNext)
        .value("kPracticeClass", MessageId::kPracticeClass)
        .value("kPracticeClassTip", MessageId::kPracticeClassTip)
        // The pair's.
        .value("kUpperPane", MessageId::kUpperPane)
        .value("kLowerPane", MessageId::kLowerPane)
        // The page's own labels.
        .value("kPageDescription", MessageId::kPageDescription)
        .value("kPageFind", MessageId::kPageFind)
        .value("kPageFindTip", MessageId::kPageFindTip)
        .value("kPageCopy", MessageId::kPageCopy)
        .value("kPageCopyTip", MessageId::kPageCopyTip)
        .value("kPagePng", MessageId::kPagePng)
        .value("kPagePngTip", MessageId::kPagePngTip)
        .value("kPageSvg", MessageId::kPageSvg)
        .value("kPageSvgTip", MessageId::kPageSvgTip)
        .value("kPagePrint", MessageId::kPagePrint)
        .value("kPagePrintTip", MessageId::kPagePrintTip)
        .value("kPageLink", MessageId::kPageLink)
        .value("kPageLinkTip", MessageId::kPageLinkTip)
        .value("kPageFacts", MessageId::kPageFacts)
        .value("kPageFactsTip", MessageId::kPageFactsTip)
        .value("kPageCondensedTip", MessageId::kPageCondensedTip)
        .value("kPagePresentationTip", MessageId::kPagePresentationTip)
        .value("kPagePracticeTip", MessageId::kPagePracticeTip)
        .value("kPageOwnPlaceholder", MessageId::kPageOwnPlaceholder)
        .value("kPageOwnTip", MessageId::kPageOwnTip)
        .value("kPageOwnPane", MessageId::kPageOwnPane)
        .value("kPageClose", MessageId::kPageClose)
        .value("kPagePresentationCloseTip", MessageId::kPagePresentationCloseTip)
        .value("kPagePracticeNewSet", MessageId::kPagePracticeNewSet)
        .value("kPagePracticeNewSetTip", MessageId::kPagePracticeNewSetTip)
        .value("kPagePracticeCloseTip", MessageId::kPagePracticeCloseTip)
        .value("kPagePracticeAnswer", MessageId::kPagePracticeAnswer)
        .value("kPagePracticeAnswers", MessageId::kPagePracticeAnswers)
        .value("kPagePracticeCodeNote", MessageId::kPagePracticeCodeNote)
        .value("kPagePracticeAgain", MessageId::kPagePracticeAgain)
        .value("kPagePracticeKinds", MessageId::kPagePracticeKinds)
        .value("kPagePracticeKindName", MessageId::kPagePracticeKindName)
        .value("kPagePracticeKindNameChoice", MessageId::kPagePracticeKindNameChoice)
        .value("kPagePracticeKindStructure", MessageId::kPagePracticeKindStructure)
        .value("kPagePracticeKindClass", MessageId::kPagePracticeKindClass)
        .value("kPagePracticeKindRelation", MessageId::kPagePracticeKindRelation)
        .value("kPagePracticeKindFormula", MessageId::kPagePracticeKindFormula)
        .value("kPagePracticeTopic", MessageId::kPagePracticeTopic)
        .value("kPagePracticeTopicType", MessageId::kPagePracticeTopicType)
        .value("kPagePracticeTopicAll", MessageId::kPagePracticeTopicAll)
        .value("kPagePracticeTopicClass", MessageId::kPagePracticeTopicClass)
        .value("kPagePracticeTopicFormula", MessageId::kPagePracticeTopicFormula)
        .value("kPagePracticeTopicSeries", MessageId::kPagePracticeTopicSeries)
        .value("kPagePracticeTopicPlaceholder", MessageId::kPagePracticeTopicPlaceholder)
        .value("kPagePracticeCount", MessageId::kPagePracticeCount)
        .value("kPagePracticeStart", MessageId::kPagePracticeStart)
        .value("kPagePracticeMakeLink", MessageId::kPagePracticeMakeLink)
        .value("kPagePracticeLink", MessageId::kPagePracticeLink)
        .value("kPageAbout", MessageId::kPageAbout)
        .value("kPageAboutSoftware", MessageId::kPageAboutSoftware)
        .value("kPageAboutFont", MessageId::kPageAboutFont);
}

}  // namespace molvana::web
