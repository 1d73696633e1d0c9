// Every text the program shows, in German and English: the core's own
// (compound facts, the reader's faults), the exporter's, the window's and
// the page's. A message is named by its id; its text may hold %1 to %9 for
// arguments. The texts themselves are in the tables of messages_*.cpp, one
// per part, each entry the id, the English and the German text.
#pragma once

#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace molvana {

// The language of a text; each front end passes its own (the window and the
// page always German, the exporter the user's).
enum class Language { kGerman, kEnglish };

enum class MessageId {
    // The compound facts and relations (messages_chem.cpp).
    kClassAlkane,
    kClassAlkene,
    kClassAlkyne,
    kClassAromatic,
    kClassHalide,
    kClassAlcohol,
    kClassPhenol,
    kClassEther,
    kClassAldehyde,
    kClassKetone,
    kClassCarboxylicAcid,
    kClassEster,
    kClassAnhydride,
    kClassPeroxyAcid,
    kClassAmine,
    kClassAmide,
    kClassNitrile,
    kClassAzoCompound,
    kClassAminoAcid,
    kNoClass,
    kFormulaUndetermined,
    kRelationSame,
    kRelationStereoisomers,
    kRelationSameConstitution,
    kRelationIsomers,
    kRelationHomologues,
    kRelationDifferent,
    kRelationUndetermined,
    // The reader's faults (messages_faults.cpp).
    kQuoted,
    kAtPosition,
    kBondsOne,
    kBondsMany,
    kFreeValencesOne,
    kFreeValencesMany,
    kUnknownByte,
    kUnknownCharacter,
    kFaultEmptyFormula,
    kFaultBondWithoutGroup,
    kFaultUnknownGroup,
    kFaultNeedsParentheses,
    kFaultEndOfChainOnly,
    kFaultStandsAlone,
    kFaultBondOnEachSide,
    kFaultRingSingleBonds,
    kFaultValence,
    // The pair's headings, file name and spoken descriptions
    // (messages_pair.cpp).
    kPairHeading,
    kPairHeadingWithFacts,
    kPairFileName,
    kUpperPane,
    kLowerPane,
    kNoCompoundChosen,
    kComparison,
    kSpokenFacts,
    kSpokenOneClass,
    kSpokenClasses,
    kSpokenDoubleBond,
    kSpokenTripleBond,
    // The exporter's command line and the errors of every front end
    // (messages_exporter.cpp; the help text in messages_usage.cpp).
    kFormulaEmpty,
    kOptionNeedsValue,
    kOptionGivenTwice,
    kOptionNeedsTwoValues,
    kScaleOutOfRange,
    kUnknownOption,
    kUnexpectedArgument,
    kAllTakesNoOutput,
    kNameEmpty,
    kOutputNameEmpty,
    kAllFolderEmpty,
    kUnknownFormat,
    kPairNameEmpty,
    kPairFormulaEmpty,
    kCannotWriteStandardOutput,
    kPngToTerminal,
    kPdfToTerminal,
    kTryHelp,
    kCannotWriteInto,
    kCannotWriteIntoNotFolder,
    kCannotWrite,
    kInterruptedBySignal,
    kCannotWriteSpecialFile,
    kCannotWriteOpenStream,
    kAllStopped,
    kNoCompoundNamed,
    kNoCompoundNamedDidYouMean,
    kNameOutsideNotation,
    kNameFitsSeveral,
    kFormulaNotWindows1252,
    kFormulaTooLong,
    kNameTooLong,
    kPngNoOffscreenPlatform,
    kPictureNeedsGuiApplication,
    kPngOutOfMemory,
    kPngNotEncoded,
    kPngImageEmpty,
    kPdfPageNotPainted,
    kPdfEmpty,
    kPageNotPainted,
    kPageTooSmall,
    kTextJobFormat,
    kTextJobScale,
    kWithFactsMisplaced,
    kJsonForPicture,
    kMissingJob,
    kOnlyOneJob,
    kCompareNameEmpty,
    kFirstFormulaUnreadable,
    kFirstFormulaWarning,
    kSecondFormulaUnreadable,
    kSecondFormulaWarning,
    kFormulaUnreadable,
    kFormulaWarning,
    kFactsMolecularFormula,
    kFactsMolarMass,
    kFactsClasses,
    kSystemErrorNumber,
    kUsage,
    // The window's, some the page's too (messages_window.cpp).
    kNoMatches,
    kOneMatch,
    kMatches,
    kSearchHint,
    kSearchTitle,
    kSearchPlaceholder,
    kSearchFieldName,
    kNameColumn,
    kFormulaColumn,
    kMatchesName,
    kCompoundHeading,
    kUpperListName,
    kLowerListName,
    kNotesName,
    kDrawingName,
    kListsName,
    kPresentation,
    kShowFacts,
    kCopyPicture,
    kSavePictureAsMenu,
    kPrintMenu,
    kSavePictureAs,
    kPngFilter,
    kSvgFilter,
    kPdfFilter,
    kCannotSave,
    kOnlyPictureFormats,
    kFolderTakesNoFiles,
    kNotARegularFile,
    kNameIsOwnOutput,
    kPrintModuleMissing,
    kTakesNoPage,
    kThePrinter,
    kTheFile,
    kCannotPrintIntoFile,
    kUnknownError,
    kListIndexTooLarge,
    // The page's own (messages_page.cpp).
    kLinkNamesOneUnknown,
    kLinkNamesTwoUnknown,
    kPageTitle,
    kFactsShown,
    kFactsHidden,
    kPictureCopied,
    kPictureDownloadedInstead,
    kPictureNeitherCopiedNorMade,
    kFileNotMade,
    kLinkCopied,
    kLinkInAddressBar,
    // kCount is no message: the number of ids.
    kCount
};

// The message's text with its %1 to %9 unfilled.
std::string_view MessageText(MessageId id, Language language);

// The message's text with %1, %2, ... replaced by the arguments in order.
std::string Message(MessageId id, Language language, std::initializer_list<std::string_view> args = {});
std::string Message(MessageId id, Language language, std::span<const std::string> args);

}  // namespace molvana
