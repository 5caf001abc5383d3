/*
 * Runs UniqueKeeperForm over a table of painted markings, some with the form they must give and
 * some that must give none.
 */
#include "keepers/keeper_letters.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "tests/support/case_name.h"

namespace trevo {
namespace {

// An empty `unique` means the marking must be refused as a whole, not shortened to its usable
// letters.
struct LettersCase {
  const char* name;
  const char* painted;
  std::optional<std::string> unique;
};

class UniqueKeeperFormTest : public ::testing::TestWithParam<LettersCase> {};

TEST_P(UniqueKeeperFormTest, IsTheRegistersForm) {
  EXPECT_EQ(UniqueKeeperForm(GetParam().painted), GetParam().unique) << GetParam().painted;
}

// A soft sign is dropped between letters, so "ДЬК" gives "DK", but alone it leaves nothing and the
// result is empty. The Greek row looks like Latin "AB" yet has other code points. The last row
// ends in the first byte of a two-byte sequence whose second byte never comes.
INSTANTIATE_TEST_SUITE_P(
    Markings, UniqueKeeperFormTest,
    ::testing::Values(
        LettersCase{"Capitals", "PKPC", "PKPC"}, LettersCase{"SmallLetters", "RhB", "RHB"},
        LettersCase{"CaronAndAcute", "ČD", "CD"}, LettersCase{"AcuteOnCapital", "MÁV", "MAV"},
        LettersCase{"Umlaut", "ÖBB", "OBB"}, LettersCase{"SlashedOAndAsh", "ØÆX", "OAX"},
        LettersCase{"CedillaAndRing", "ÇÅ", "CA"}, LettersCase{"PolishLetters", "ŁÓDŹ", "LODZ"},
        LettersCase{"DotlessI", "KıL", "KIL"},
        // ISO 9 without its marks: Ж Ž, Д D.
        LettersCase{"Cyrillic", "РЖД", "RZD"}, LettersCase{"CyrillicSmall", "бч", "BC"},
        LettersCase{"CyrillicSoftSignGivesNothing", "ДЬК", "DK"},
        LettersCase{"UkrainianLetters", "ЇҐЄ", "IGE"},
        LettersCase{"TranslationAfterSlashLeftOut", "RZD/РЖД", "RZD"},
        LettersCase{"Digit", "PKP1", std::nullopt}, LettersCase{"Blank", "PK PC", std::nullopt},
        LettersCase{"Hyphen", "PL-PKPC", std::nullopt}, LettersCase{"Empty", "", std::nullopt},
        LettersCase{"OnlyASoftSign", "Ь", std::nullopt},
        LettersCase{"SignAmongLatinLetters", "A×B", std::nullopt},
        LettersCase{"GreekIsNoLetterHere", "ΑΒ", std::nullopt},
        LettersCase{"BrokenUtf8", "PK\xC5", std::nullopt}),
    testing::CaseName());

}  // namespace
}  // namespace trevo
