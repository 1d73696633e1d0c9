// The German order of names, which the window's sorted lists use instead of
// ICU: it reads as a German dictionary, and it agrees with ICU's German
// collation with case ignored (Qt's QCollator, what the lists used before)
// on every pair of catalogue names, of Windows-1252 characters and of short
// texts made of what German names are made of.
#include <QCollator>
#include <QString>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/catalogue/catalogue.h"
#include "core/text/cp1252.h"
#include "core/text/german_order.h"

namespace molvana::testing {
namespace {

int Sign(int value) { return (value > 0) - (value < 0); }

class IcuGermanOrder {
public:
    IcuGermanOrder() : collator_(QLocale(QLocale::German, QLocale::Germany)) {
        collator_.setCaseSensitivity(Qt::CaseInsensitive);
    }
    int Compare(const std::string& a, const std::string& b) const {
        const QString left = QString::fromStdString(Cp1252ToUtf8(a));
        return Sign(collator_.compare(left, QString::fromStdString(Cp1252ToUtf8(b))));
    }

private:
    QCollator collator_;
};

// Every pair of texts, both ways round; reports the first few that disagree.
void ExpectOrderAsIcu(const std::vector<std::string>& texts) {
    const IcuGermanOrder icu;
    int disagreements = 0;
    for (const std::string& a : texts) {
        for (const std::string& b : texts) {
            const int expected = icu.Compare(a, b);
            if (Sign(CompareGermanOrder(a, b)) == expected) continue;
            ADD_FAILURE() << "\"" << Cp1252ToUtf8(a) << "\" against \"" << Cp1252ToUtf8(b) << "\": ICU says "
                          << expected;
            if (++disagreements == 5) return;
        }
    }
}

TEST(GermanOrder, ReadsAsAGermanDictionary) {
    struct Case {
        const char* a;
        const char* b;
        int sign;
        const char* why;
    };
    const Case cases[] = {
        {"B\xe4r", "Bas", -1, "\"\xe4\" sorts with \"a\""},
        {"Bar", "B\xe4r", -1, "and after it when all else is the same"},
        {"\xe1" "e", "a\xe9", 1, "accents count from the left"},
        {"butan", "Butan", 0, "case does not count"},
        {"\xc4pfel", "\xe4pfel", 0, "nor for umlauts"},
        {"Stra\xdf" "e", "Strasse", 1, "\"\xdf\" sorts as \"ss\", after it when all else is the same"},
        {"Stra\xdf" "e", "Strast", -1, "and before \"st\""},
        {"2-Butanol", "Butan", -1, "digits before letters"},
        {"1-Butanol", "1,2-Ethandiol", -1, "the hyphen before the comma"},
        {"a-b", "a2", -1, "punctuation before digits"},
        {"a b", "a-b", -1, "a space before punctuation"},
        {"But", "Butan", -1, "the shorter of two texts that begin alike first"},
        {"a\x01" "b", "ab", 0, "control characters do not count"},
        {"", "", 0, "empty texts sort alike"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Sign(CompareGermanOrder(c.a, c.b)), c.sign) << c.why;
        EXPECT_EQ(Sign(CompareGermanOrder(c.b, c.a)), -c.sign) << c.why << ", turned round";
    }
}

TEST(GermanOrder, AgreesWithIcuOnEveryPairOfCatalogueNames) {
    std::vector<std::string> names;
    for (const Compound& compound : Compounds()) names.push_back(compound.name);
    ExpectOrderAsIcu(names);
}

TEST(GermanOrder, AgreesWithIcuOnEveryPairOfCharacters) {
    std::vector<std::string> characters;
    for (int byte = 1; byte < 256; ++byte) {
        // The five bytes that Windows-1252 leaves undefined are no text.
        if (Cp1252ToCodePoint(static_cast<unsigned char>(byte))) characters.emplace_back(1, static_cast<char>(byte));
    }
    ExpectOrderAsIcu(characters);
}

// Two-character texts over letters with and without accents in both cases,
// "\xdf", digits and the punctuation of the names, so that weights and
// accents meet in every combination.
TEST(GermanOrder, AgreesWithIcuOnEveryPairOfShortTexts) {
    const std::string alphabet = "aAe\xe4\xc4\xe1oO\xf6\xd6sS\xdfuU\xfc\xdczZ019 -,()+'";
    std::vector<std::string> texts;
    for (char first : alphabet) {
        for (char second : alphabet) texts.push_back({first, second});
    }
    ExpectOrderAsIcu(texts);
}

}  // namespace
}  // namespace molvana::testing
