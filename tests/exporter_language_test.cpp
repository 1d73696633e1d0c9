// The exporter's messages in German when the locale is German, in English
// otherwise, with the same exit status either way.
#include <locale.h>

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "child_process.h"
#include "exporter_in_language.h"
#include "tools/draw_command.h"
#include "export/messages.h"

namespace molvana::test {
namespace {


// Runs each command line twice in this process, once per language, and holds both runs to the one
// status in the row, so a translation cannot change what a script sees. The messages are looked
// for as fragments, so the wording around them may change without touching the rows.
TEST(ExporterLanguage, GermanLocaleGermanMessagesSameStatus) {
    struct Case {
        std::vector<std::string> args;
        int status;
        const char* english;
        const char* german;
    };
    // The rows cover both failing statuses: mistakes in the arguments, and a folder that cannot be
    // written into. The scale of 9 lies just above the allowed range of 1 to 8.
    const Case cases[] = {
        {{"--name", "Gibtsnicht"}, kExitUsage, "no compound of the catalogue is named \"Gibtsnicht\"; did you mean",
         "keine Verbindung des Katalogs heißt \"Gibtsnicht\"; gemeint ist vielleicht"},
        {{"--name", "butanol"}, kExitUsage, "\"butanol\" fits", "\"butanol\" passt auf"},
        {{"--bunt"}, kExitUsage, "unknown option \"--bunt\"", "unbekannte Option \"--bunt\""},
        {{"--formula", ""}, kExitUsage, "the formula is empty", "die Formel ist leer"},
        {{"--formula", "CH4", "--scale", "9"}, kExitUsage, "--scale needs a whole number from 1 to 8, not \"9\"",
         "--scale braucht eine ganze Zahl von 1 bis 8, nicht \"9\""},
        {{"--all", "/nonexistent-molvana-folder"}, kExitOutputFailed, "cannot write into \"/nonexistent-molvana-folder\"",
         "in \"/nonexistent-molvana-folder\" kann nicht geschrieben werden"},
    };
    for (const Case& c : cases) {
        const Answer english = ExportInLanguage("C", c.args);
        const Answer german = ExportInLanguage("de_DE.UTF-8", c.args);
        EXPECT_EQ(english.status, c.status) << english.err;
        EXPECT_EQ(german.status, c.status) << german.err;
        EXPECT_NE(english.err.find(c.english), std::string::npos) << english.err;
        EXPECT_NE(german.err.find(c.german), std::string::npos) << german.err;
        // Only a usage error is held to the pointer to --help; the row that ends with
        // kExitOutputFailed is not checked for it.
        if (c.status == kExitUsage) {
            EXPECT_NE(german.err.find("Mehr dazu mit 'molvana-draw --help'."), std::string::npos);
        }
    }
}

TEST(ExporterLanguage, HelpInGermanNamesEveryOption) {
    const Answer german = ExportInLanguage("de", {"--help"});
    ASSERT_EQ(german.status, kExitOk);
    // rfind with position 0 can match only at the very start, so the result is 0 when the help
    // begins with this text and npos otherwise.
    EXPECT_EQ(german.out.rfind("Aufruf: molvana-draw", 0), 0u) << german.out;
    // Option names stay the same in both languages, so a line lost from the German help shows
    // here. The last entry is no option but a German word, which shows that the part on the exit
    // status is translated too.
    for (const char* option : {"--formula", "--name", "--pair", "--pair-formula", "--all", "--facts",
                               "--facts-formula", "--compare", "--list", "--output", "--format", "json", "--scale",
                               "--with-facts", "--help", "Rückgabewert"})
        EXPECT_NE(german.out.find(option), std::string::npos) << option;
    EXPECT_EQ(ExportInLanguage("en_GB.UTF-8", {"--help"}).out.rfind("Usage: molvana-draw", 0), 0u);
}

// The help shows the triple-bond character itself, not an escape of it.
TEST(ExporterLanguage, HelpShowsTheTripleBondCharacterInBothLanguages) {
    struct Case {
        const char* locale;
        const char* sentence;
    };
    // The escapes fix the bytes whatever the encoding of this source file. A hex escape takes in
    // every hex digit that follows it, so a letter from a to f right after one would have to start
    // a new literal; the r here ends it.
    const Case cases[] = {
        {"C", "\"#\" or \"\xc3\xb0\" stands for a triple bond"},
        {"de_DE.UTF-8", "\"#\" oder \"\xc3\xb0\" steht f\xc3\xbcr eine Dreifachbindung"},
    };
    for (const Case& c : cases) {
        const std::string help = ExportInLanguage(c.locale, {"--help"}).out;
        // The sentence may wrap: compare with each run of blanks as one.
        const std::string flowed = std::regex_replace(help, std::regex("\\s+"), " ");
        EXPECT_NE(flowed.find(c.sentence), std::string::npos) << c.locale << "\n" << help;
        // A single backslash anywhere in the help fails, since an escape printed as text would
        // bring one.
        EXPECT_EQ(help.find('\\'), std::string::npos) << c.locale << "\n" << help;
    }
}

TEST(ExporterLanguage, OnlyGermanLocalesCount) {
    // "deu" and "dex_DE" begin with "de" but are other names, so comparing just the first two
    // letters would fail here. The search is for the short "die Formel", so that other German
    // wording with these words is caught as well.
    for (const char* locale : {"C", "POSIX", "en_US.UTF-8", "deu", "dex_DE", ""})
        EXPECT_EQ(ExportInLanguage(locale, {"--formula", ""}).err.find("die Formel"), std::string::npos) << locale;
    // After "de" the name may end, or go on with a country, an encoding or a modifier after "@".
    for (const char* locale : {"de", "de_DE", "de_AT.UTF-8", "de_CH@euro"})
        EXPECT_NE(ExportInLanguage(locale, {"--formula", ""}).err.find("die Formel ist leer"), std::string::npos)
            << locale;
}

// The program as a user starts it, with only the locale variables given.
Answer RunWithLocale(const std::vector<std::string>& environment, const std::vector<std::string>& args) {
    const ChildEnd end = RunChild(MOLVANA_DRAW_EXE, args, ChildStream{-1, "/dev/null"}, &environment);
    // Standard output went to /dev/null, so out stays empty; callers can check only the status and
    // err.
    return {end.status, "", end.err};
}

TEST(ExporterLanguage, TheProgramFollowsLcAllThenLcMessagesThenLang) {
    struct Case {
        std::vector<std::string> environment;
        bool german;
    };
    // Each stronger variable is tried in both directions, turning German on over LANG=C and off
    // over LANG=de_DE.UTF-8, so a program that took German from whichever variable names it would
    // fail.
    const Case cases[] = {
        {{"LANG=de_DE.UTF-8"}, true},
        {{"LANG=C"}, false},
        {{}, false},
        {{"LANG=C", "LC_MESSAGES=de_DE.UTF-8"}, true},
        {{"LANG=de_DE.UTF-8", "LC_MESSAGES=C"}, false},
        {{"LANG=de_DE.UTF-8", "LC_MESSAGES=de_DE.UTF-8", "LC_ALL=C"}, false},
        {{"LANG=C", "LC_ALL=de_DE.UTF-8"}, true},
    };
    for (const Case& c : cases) {
        const Answer answer = RunWithLocale(c.environment, {"--name", "Gibtsnicht"});
        std::string shown;
        for (const std::string& variable : c.environment) shown += variable + " ";
        EXPECT_EQ(answer.status, kExitUsage) << shown << answer.err;
        const char* expected = c.german ? "molvana-draw: keine Verbindung des Katalogs heißt \"Gibtsnicht\""
                                        : "molvana-draw: no compound of the catalogue is named \"Gibtsnicht\"";
        // The message must open the error output, so nothing may be printed ahead of it.
        EXPECT_EQ(answer.err.rfind(expected, 0), 0u) << shown << answer.err;
    }
}

// One language per line: the system's reason comes in the language of the
// message around it, whatever the locale variables and LANGUAGE say, the
// same for an SVG as for a PNG (which starts Qt, which takes the locale
// afresh). German reasons are the C library's where a German locale is
// installed and LANGUAGE does not put another language first (the C
// library would follow it), else the program's own; English ones are the C
// library's in the "C" locale. Only de_DE.UTF-8 is installed.
TEST(ExporterLanguage, TheSystemsReasonIsInTheLanguageOfItsLine) {
    // Only a probe: newlocale returns null for a locale that is not installed and leaves this
    // process's own locale as it was, so the result is freed at once.
    const locale_t german = ::newlocale(LC_ALL_MASK, "de_DE.UTF-8", nullptr);
    ASSERT_NE(german, nullptr) << "the locale de_DE.UTF-8 is missing; scripts/install-deps generates it";
    ::freelocale(german);
    // Writes to /dev/full fail with "no space left", which gives a system reason without filling a
    // disk.
    const std::string full = "--formula CH4 -o /dev/full";
    const std::string missingFolder = "--all /nonexistent-molvana-folder";
    const std::string englishFull = "molvana-draw: cannot write \"/dev/full\": No space left on device\n";
    const std::string germanFull =
        "molvana-draw: \"/dev/full\" kann nicht geschrieben werden: "
        "Auf dem Ger\xC3\xA4t ist kein Speicherplatz mehr verf\xC3\xBCgbar\n";
    // Worded differently from germanFull on purpose of the check: the text alone tells whether the
    // C library or the program supplied the reason.
    const std::string ownGermanFull =
        "molvana-draw: \"/dev/full\" kann nicht geschrieben werden: der Datentr\xC3\xA4ger ist voll\n";
    // args is a reference to one of the strings above, which must therefore outlive the rows.
    struct Case {
        std::vector<std::string> environment;
        const std::string& args;
        std::string expected;
    };
    // LANGUAGE never picks the language of the line. With LANG=de_DE.UTF-8,
    // LC_MESSAGES=fr_FR.UTF-8 and LANGUAGE=de, LC_MESSAGES outranks LANG and is not German, so the
    // whole line is English.
    const Case cases[] = {
        {{"LANG=de_DE.UTF-8"}, full, germanFull},
        {{"LANG=de_DE.UTF-8", "LC_CTYPE=C"}, full, germanFull},
        {{"LC_MESSAGES=de_DE.UTF-8"}, full, germanFull},
        {{"LANG=de_DE"}, full, germanFull},  // not installed: German from de_DE.UTF-8 all the same
        {{"LANG=de_AT.UTF-8"}, full, germanFull},
        {{"LC_ALL=de_CH.UTF-8", "LANG=C"}, full, germanFull},
        {{"LANGUAGE=de_AT:fr", "LANG=de_DE.UTF-8"}, full, germanFull},
        {{"LANGUAGE=fr", "LANG=de_DE.UTF-8"}, full, ownGermanFull},
        {{"LANGUAGE=en:de", "LC_ALL=de_DE.UTF-8"}, full, ownGermanFull},
        {{"LANGUAGE=fr", "LANG=de_DE"}, full, ownGermanFull},
        {{}, full, englishFull},
        {{"LANG=C"}, full, englishFull},
        {{"LANG=fr_FR.UTF-8"}, full, englishFull},
        {{"LANG=en_US.UTF-8", "LANGUAGE=de"}, full, englishFull},
        {{"LANG=de_DE.UTF-8", "LC_MESSAGES=fr_FR.UTF-8", "LANGUAGE=de"}, full, englishFull},
        {{"LANG=de_DE.UTF-8", "LC_ALL=C"}, full, englishFull},
        {{"LANGUAGE=fr", "LANG=de_DE.UTF-8"}, missingFolder,
         "molvana-draw: in \"/nonexistent-molvana-folder\" kann nicht geschrieben werden: der Ordner existiert nicht\n"},
        {{"LANG=fr_FR.UTF-8"}, missingFolder,
         "molvana-draw: cannot write into \"/nonexistent-molvana-folder\": No such file or directory\n"},
    };
    for (const Case& c : cases) {
        std::string shown;
        for (const std::string& variable : c.environment) shown += variable + " ";
        for (const char* format : {"svg", "png"}) {
            SCOPED_TRACE(shown + c.args + " " + format);
            std::vector<std::string> args{"--format", format};
            // Splitting at blanks means that no argument in a row may contain one. The string in
            // full becomes four words, six arguments with the format in front.
            std::istringstream words(c.args);
            for (std::string word; words >> word;) args.push_back(word);
            const Answer answer = RunWithLocale(c.environment, args);
            EXPECT_EQ(answer.status, kExitOutputFailed);
            // Compared whole, unlike the fragments above, so a reason in the other language or an
            // extra line from Qt fails the row.
            EXPECT_EQ(answer.err, c.expected);
        }
    }
}

}  // namespace
}  // namespace molvana::test
