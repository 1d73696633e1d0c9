// Typed answers, sets and their links, result codes, and the questions a
// fixed seed gives (which the page's test pins as well).
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/catalogue/catalogue.h"
#include "core/error/error.h"
#include "core/quiz/quiz.h"
#include "core/quiz/random.h"
#include "core/quiz/result_code.h"

namespace molvana::quiz {
namespace {

// Gets the index by subtracting the start of Compounds() from the pointer FindCompound returns, so
// the result is a row only if that pointer lies in the same array. Pass names the catalogue holds:
// EXPECT_NE reports a missing one but does not end the function.
size_t RowNamed(std::string_view name) {
    const Compound* compound = FindCompound(name);
    EXPECT_NE(compound, nullptr) << name;
    return static_cast<size_t>(compound - Compounds().data());
}

// Fills in only what a typed question needs, without going through Quiz, so the answer check is
// tested apart from the generator. rows must be set before shown, which looks up its formula
// through rows[0].
Question Showing(Kind kind, std::string_view name) {
    Question question;
    question.kind = kind;
    question.rows = {RowNamed(name)};
    question.shown = {Compounds()[question.rows[0]].formula};
    return question;
}

struct TypedCase {
    Kind kind;
    const char* typed;
    bool right;
};

TEST(QuizAnswer, TypedNamesCountByTheirMoleculeAndFormulasInAnyWriting) {
    // Each text is tried against 2-Butanol. A typed name is right when it means the same molecule,
    // so "butan-2-ol" counts although the question was built from "2-Butanol", while isomers
    // sharing C4H10O do not. A formula may vary in case, spaces, subscript digits and order of
    // elements (H10C4O), but each element has to appear once with its exact count; an added zero
    // count such as O0 is refused.
    const TypedCase cases[] = {
        {Kind::kNameTyped, "butan-2-ol", true},
        {Kind::kNameTyped, "2-Butanol", true},
        {Kind::kNameTyped, "  Butan-2-ol ", true},
        {Kind::kNameTyped, "Butan-1-ol", false},   // an isomer
        {Kind::kNameTyped, "Diethylether", false}, // an isomer of another class
        {Kind::kNameTyped, "Propan-2-ol", false},  // a homologue
        {Kind::kNameTyped, "Butan-2-olx", false},
        {Kind::kNameTyped, "", false},
        {Kind::kFormula, "C4H10O", true},
        {Kind::kFormula, "C\u2084H\u2081\u2080O", true},
        {Kind::kFormula, " C4 H10 O ", true},
        {Kind::kFormula, "c4h10o", true},
        {Kind::kFormula, "H10C4O", true},
        {Kind::kFormula, "C4H10", false},
        {Kind::kFormula, "C4H10O2", false},
        {Kind::kFormula, "C4H9OH", false},  // hydrogen counted in two places: no molecular formula
        {Kind::kFormula, "C4H10O0", false},
        {Kind::kFormula, "C4H10Xe", false},
        {Kind::kFormula, "", false},
    };
    for (const TypedCase& c : cases) {
        const Question question = Showing(c.kind, "2-Butanol");
        // The typed text is printed in quotes so that a failing case with empty or padded input
        // can be recognised.
        EXPECT_EQ(CheckAnswer(question, c.typed), c.right) << KindKey(c.kind) << " \"" << c.typed << '"';
    }
}

TEST(QuizAnswer, AChoiceCountsByItsNumberFromOneOrItsText) {
    Question question;
    question.kind = Kind::kClass;
    question.choices = {{"Alkohol", {}}, {"Ether", {}}, {"Carbons\u00E4ure", {}}, {"Ester", {}}};
    // The answer is an index from zero, while a typed number counts from one: index 2 is the third
    // choice, so "3" is right and "2" means Ether.
    question.answer = 2;
    EXPECT_TRUE(CheckChoice(question, 2));
    EXPECT_FALSE(CheckChoice(question, 1));
    EXPECT_TRUE(CheckAnswer(question, "3"));
    // A typed choice text is matched without regard to case, and "ae" stands for the umlaut.
    EXPECT_TRUE(CheckAnswer(question, "carbonsaeure"));
    // "2" would pass if the index were compared without the shift by one. "0", "5" and "-3" fall
    // outside the four choices, and "Ester" is a choice but not the right one.
    for (const char* wrong : {"2", "0", "5", "-3", "Ester", ""}) EXPECT_FALSE(CheckAnswer(question, wrong)) << wrong;
}

TEST(QuizSets, EncodeAndParseAgree) {
    // These texts are already in the form EncodeSet writes, which is why they can be compared
    // exactly. A count without a topic keeps the empty middle part, as in "structure//5", and a
    // set without a count has no trailing slash.
    for (const char* text : {"name,class", "relation/klasse:Alkohol", "formula,name4/formel:C4H10O/20", "structure//5",
                             "relation,name/reihe:Ethanol"}) {
        EXPECT_EQ(EncodeSet(ParseSet(text)), text);
    }
    // The fields are checked directly as well, since a round trip would also succeed if parser and
    // encoder shared a mistake. The kinds must keep their written order, here class before name.
    const QuizSet set = ParseSet("class,name/klasse:Carbonsaeure/12");
    EXPECT_EQ(set.kinds, (std::vector<Kind>{Kind::kClass, Kind::kNameTyped}));
    EXPECT_EQ(set.topic.type, Topic::Type::kClass);
    EXPECT_EQ(set.count, 12);
}

TEST(QuizSets, BadSetsAreRefusedWithTheirReason) {
    // Neighbouring cases separate similar reasons. An empty kinds part is kQuizNoKinds, but an
    // empty item between commas is an unknown kind. C4X is no formula at all, whereas C99H2 reads
    // as one and matches no compound, so its topic is empty.
    const std::pair<const char*, MessageId> cases[] = {
        {"", MessageId::kQuizNoKinds},
        {"/klasse:Alkohol", MessageId::kQuizNoKinds},
        {"nam", MessageId::kQuizUnknownKind},
        {"name,,class", MessageId::kQuizUnknownKind},
        {"name,class,name", MessageId::kQuizKindTwice},
        {"name/thema:Alkohol", MessageId::kQuizUnknownTopic},
        {"name/klasse:", MessageId::kQuizUnknownTopic},
        {"name/klasse:Gem\u00FCse", MessageId::kQuizUnknownClass},
        {"name/formel:C4X", MessageId::kQuizNotAFormula},
        {"name/formel:C99H2", MessageId::kQuizTopicEmpty},
        {"name/reihe:Unsinnium", MessageId::kQuizUnknownMember},
        {"class,name/formel:C3H7BrO", MessageId::kQuizTopicTooSmall},  // its one compound's name is not read
        {"name//0", MessageId::kQuizCountOutOfRange},
        {"name//201", MessageId::kQuizCountOutOfRange},
        {"name//ten", MessageId::kQuizCountOutOfRange},
        {"name/a/b/c", MessageId::kQuizSetTooManyParts},
    };
    for (const auto& [text, message] : cases) {
        // Declared outside the try block so that the arguments of the thrown error can still be
        // compared with those of the fault below.
        std::vector<std::string> thrownArgs;
        try {
            ParseSet(text);
            ADD_FAILURE() << "accepted: " << text;
        } catch (const Error& error) {
            EXPECT_EQ(error.Message(), message) << text << ": " << error.what();
            EXPECT_EQ(error.Status(), kExitUsage);
            thrownArgs = error.Args();
        }
        // The page's module takes no exceptions: the same reason comes back
        // as a fault.
        const OrFault<QuizSet> read = TryParseSet(text);
        // Has to be an ASSERT, because the next lines dereference the fault.
        ASSERT_TRUE(read.fault) << text;
        EXPECT_EQ(read.fault->message, message) << text;
        EXPECT_EQ(read.fault->args, thrownArgs) << text;
    }
}

TEST(QuizSets, AQuizOfAnImpossibleSetIsAFaultWithoutThrowing) {
    // ParseSet would refuse the sets below, so they are built or altered by hand; TryQuiz must
    // therefore check a set itself and not rely on the parser having done so.
    QuizSet set = ParseSet("name,class");
    set.count = kMaxCount + 1;
    // The pair holds a copy of set, so the later change of set.count leaves this case untouched.
    const std::pair<QuizSet, MessageId> cases[] = {
        {QuizSet{}, MessageId::kQuizNoKinds},
        {set, MessageId::kQuizCountOutOfRange},
        {QuizSet{{Kind::kClass}, {Topic::Type::kFormula, "C99H2"}, 3}, MessageId::kQuizTopicEmpty},
        {QuizSet{{Kind::kNameTyped}, {Topic::Type::kFormula, "C3H7BrO"}, 3}, MessageId::kQuizTopicTooSmall},
    };
    for (const auto& [impossible, message] : cases) {
        const OrFault<std::vector<Question>> made = TryQuiz(1, impossible);
        ASSERT_TRUE(made.fault) << EncodeSet(impossible);
        EXPECT_EQ(made.fault->message, message) << EncodeSet(impossible);
        // A fault comes with no questions, not with the part of a quiz made before it was noticed.
        EXPECT_TRUE(made.value.empty());
    }
    // Only the count changes from the refused set above, which shows that the count alone was the
    // reason for the refusal.
    set.count = 4;
    const OrFault<std::vector<Question>> made = TryQuiz(7, set);
    EXPECT_FALSE(made.fault);
    EXPECT_EQ(made.value.size(), 4u);
}

TEST(QuizSets, TheLinkCarriesSetAndSeedAndReadsBackAsBrowsersSendIt) {
    const QuizSet set = ParseSet("name,class/klasse:Carbons\u00E4ure");
    const std::string link = SetLink(set, 42);
    // The umlaut is percent-encoded as its two UTF-8 bytes, C3 A4, while the commas, colon and
    // slash of the set stay readable.
    EXPECT_EQ(link, "ueben=name,class/klasse:Carbons%C3%A4ure&seed=42");
    const LinkedSet read = ParseSetLink("#" + link);
    EXPECT_EQ(read.seed, 42u);
    EXPECT_EQ(EncodeSet(read.set), EncodeSet(set));
    // The largest 64-bit seed must survive, and a link without the leading "#" is read too. The
    // list below holds the next number, 18446744073709551616, which must be refused and not wrap
    // round to 0.
    EXPECT_EQ(ParseSetLink("ueben=relation&seed=18446744073709551615").seed, 18446744073709551615u);

    for (const char* bad : {"#oben=Ethanol&unten=Propan", "#ueben=name", "#ueben=name&seed=", "#ueben=name&seed=x",
                            "#ueben=name&seed=-1", "#ueben=name&seed=18446744073709551616", "#ueben=bogus&seed=1"}) {
        EXPECT_THROW(ParseSetLink(bad), Error) << bad;
        EXPECT_TRUE(TryParseSetLink(bad).fault) << bad;
    }
    const OrFault<LinkedSet> good = TryParseSetLink("#" + link);
    EXPECT_FALSE(good.fault);
    EXPECT_EQ(EncodeSet(good.value.set), EncodeSet(set));
}

TEST(QuizResultCode, TheCodeShowsTheScoreAndBelongsToItsRoundAlone) {
    const QuizSet set = ParseSet("name,relation/klasse:Alkohol");
    const std::string code = ResultCode(7, set, {8, 10});
    // Five check characters come first, from digits and capitals without I, L, O and U, then a
    // dash and the score in plain sight.
    EXPECT_TRUE(std::regex_match(code, std::regex("[0-9A-HJKMNP-TV-Z]{5}-8/10"))) << code;
    EXPECT_EQ(CheckResultCode(code, 7, set), (Score{8, 10}));

    std::string spoken = code;
    // The cast to unsigned char is needed because std::tolower is undefined for negative values
    // other than EOF.
    for (char& c : spoken) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Someone passing the code on may write it in lower case or in groups, so a space in front and
    // one after the third character must not matter.
    EXPECT_EQ(CheckResultCode(" " + spoken.substr(0, 3) + " " + spoken.substr(3), 7, set), (Score{8, 10}));

    // A code is bound to seed, set and score together, and each of the three is changed in turn.
    // In the last change, substr(0, 6) keeps the five check characters and the dash, so only the
    // score differs from what they were made for.
    EXPECT_FALSE(CheckResultCode(code, 8, set));
    EXPECT_FALSE(CheckResultCode(code, 7, ParseSet("name,relation")));
    EXPECT_FALSE(CheckResultCode(code.substr(0, 6) + "9/10", 7, set));
    for (const char* bad : {"", "-", "ABCDE-", "ABCDE-11/10", "ABCDE-x/10", "ABCD-8/10"})
        EXPECT_FALSE(CheckResultCode(bad, 7, set)) << bad;
}

TEST(QuizAnswer, OddInputIsAnAnswerOrAnErrorAndNeverACrash) {
    // The first string needs its explicit length, or it would end at its first zero byte. "C" with
    // thirty nines is a count too large for a 64-bit integer, and several others are cut off or
    // invalid UTF-8.
    const std::string odd[] = {std::string("\0\0", 2), "\xFF\xFE", "\xC3", "%", "%%%", "#", "&seed=",
                               std::string(5000, 'C'), "C" + std::string(30, '9'), "\xE2\x82\x89", "Cl0", "(Z)-",
                               "ueben=name&seed=1&seed=2", std::string(300, '/')};
    const Question typed = Showing(Kind::kNameTyped, "2-Butanol");
    const Question formula = Showing(Kind::kFormula, "2-Butanol");
    for (const std::string& text : odd) {
        EXPECT_FALSE(CheckAnswer(typed, text));
        EXPECT_FALSE(CheckAnswer(formula, text));
        EXPECT_FALSE(CheckResultCode(text, 1, ParseSet("name")));
        // The unary plus turns each lambda into a plain function pointer. Without it the two would
        // have different types and could not share one braced list.
        for (auto read : {+[](const std::string& t) { ParseSet(t); }, +[](const std::string& t) { ParseSetLink(t); }}) {
            // Returning normally and throwing Error are both accepted here; an exception of
            // another type leaves the loop and fails the test.
            try {
                read(text);
            } catch (const Error&) {
            }
        }
    }
}

TEST(QuizDeterminism, TheGeneratorIsSplitMix64) {
    // These are the known first outputs of SplitMix64 for seed 0. A different generator would give
    // other questions for the same seed, so links already shared would no longer lead to the same
    // quiz.
    Random random(0);
    EXPECT_EQ(random.Next(), 0xE220A8397B1DCDAFull);
    EXPECT_EQ(random.Next(), 0x6E789E6AA1B965F4ull);
}

// The expected values of one question. rows index the catalogue, so inserting or reordering
// compounds can change them, and answer is an index from zero, or -1 where the answer is typed.
struct Pinned {
    const char* kind;
    std::vector<size_t> rows;  // shown; for a structure question the choices' rows
    int answer;
    const char* answerText;
};

// The questions of seed 20261218 for "name,name4,structure,class,relation,formula//8":
// the page's test pins the same, so both front ends are seen to agree.
TEST(QuizDeterminism, AFixedSeedGivesThesePinnedQuestions) {
    const Pinned pinned[] = {
        {"name4", {420}, 2, "(Z)-But-2-en"},
        {"relation", {278, 179}, 2, "Homologe"},
        {"name", {139}, -1, "Brompropanon (IUPAC-Name: 1-Brompropan-2-on)"},
        {"class", {155}, 3, "Keton"},
        {"structure", {449, 9, 428, 380}, 3, "COOH-(C6H6)-COOH"},
        {"name4", {173}, 1, "Ethyl-3-oxobutanoat"},
        {"formula", {233}, -1, "C\u2085H\u2081\u2080O\u2082"},
        {"structure", {270, 388, 324, 256}, 2, "CH3-C#C-CH3"},
    };
    const std::vector<Question> questions = Quiz(20261218, ParseSet("name,name4,structure,class,relation,formula//8"));
    // The loop indexes pinned by the question's number, so a differing length must end the test
    // first.
    ASSERT_EQ(questions.size(), std::size(pinned));
    for (size_t i = 0; i < questions.size(); ++i) {
        const Question& question = questions[i];
        // A structure question has no rows of its own, so the rows come from its choices: in the
        // fifth entry, answer 3 selects row 380 of {449, 9, 428, 380}.
        std::vector<size_t> rows = question.rows;
        for (const Choice& choice : question.choices)
            if (choice.row) rows.push_back(*choice.row);
        EXPECT_EQ(KindKey(question.kind), pinned[i].kind) << i;
        EXPECT_EQ(rows, pinned[i].rows) << i;
        EXPECT_EQ(question.answer, pinned[i].answer) << i;
        EXPECT_EQ(question.answerText, pinned[i].answerText) << i;
    }
}

TEST(QuizDeterminism, MoreQuestionsBeginWithTheFewerOnes) {
    QuizSet set = ParseSet("name4,class,relation/klasse:Alkohol/5");
    const std::vector<Question> five = Quiz(99, set);
    // Seed, kinds and topic stay the same and only the count grows. The first five questions must
    // not depend on how many follow, so a longer round extends a shorter one.
    set.count = 30;
    const std::vector<Question> thirty = Quiz(99, set);
    for (size_t i = 0; i < five.size(); ++i) {
        EXPECT_EQ(five[i].rows, thirty[i].rows) << i;
        EXPECT_EQ(five[i].prompt, thirty[i].prompt) << i;
        EXPECT_EQ(five[i].answer, thirty[i].answer) << i;
    }
}

}  // namespace
}  // namespace molvana::quiz
