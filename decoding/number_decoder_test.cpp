#include "decoding/number_decoder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "console/cp852.h"
#include "tests/support/reference_fixture.h"
#include "tests/support/scratch_dir.h"

namespace trevo {
namespace {

WagonDigits DigitsOf(std::string_view number) {
  WagonDigits digits{};
  for (std::size_t i = 0; i < digits.size(); ++i) digits[i] = number.at(i);
  return digits;
}

std::vector<std::string_view> KeysOf(const DecodedNumber& number) {
  std::vector<std::string_view> keys;
  for (const SharedGroup& group : number.Groups()) keys.push_back(FieldName(group->key));
  return keys;
}

// The small reference files of the screens' tests, with the special vehicles' two files and
// series lines whose axle counts are a whole number, none or no number at all.
class Decoder : public ::testing::Test {
 protected:
  Decoder() {
    testing::WriteReferenceFixture(dir_);
    dir_.WriteFile("bazy/psp_6.txt", "91;do 100 km/h\r\n"_cp852.view());
    dir_.WriteFile("bazy/psp_78.txt", "23;podbijarka\r\n"_cp852.view());
    dir_.WriteFile("bazy/ser_2h.txt",
                   "2100;2199;Hbis;;2;;;;;;;\r\n"
                   "2200;2299;Habbins;;;;;;;;;\r\n"
                   "2300;2399;Hirrs;;2x2;;;;;;;\r\n");
  }

  testing::ScratchDir dir_;
  NumberDecoder decoder_;
};

struct KindCase {
  const char* name;
  std::string_view number;
  NumberKind kind;
  std::vector<std::string_view> keys;
  std::vector<std::pair<Field, std::string_view>> cells;
};

void PrintTo(const KindCase& c, std::ostream* os) {
  *os << c.name;
}

class DecoderKinds : public Decoder, public ::testing::WithParamInterface<KindCase> {};

// Every kind of number makes the groups its layout states, each under its own key, and the
// meanings of its lines are its cells, without units.
TEST_P(DecoderKinds, GroupsAndCellsAsTheLayoutStates) {
  const KindCase& c = GetParam();
  const DecodedNumber number = decoder_.Decode(DigitsOf(c.number));
  EXPECT_EQ(number.Kind(), c.kind);
  EXPECT_EQ(KeysOf(number), c.keys);
  std::set<Field> given;
  for (const auto& [field, value] : c.cells) {
    EXPECT_EQ(number.Cell(field), value) << FieldName(field);
    given.insert(field);
  }
  // No other column has a value.
  for (std::size_t i = 0; i < kColumnCount; ++i) {
    const auto field = static_cast<Field>(i);
    if (given.contains(field)) continue;
    EXPECT_EQ(number.Cell(field), "") << FieldName(field);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, DecoderKinds,
    ::testing::Values(
        KindCase{"Freight",
                 testing::kFreightNumber,
                 NumberKind::kFreight,
                 {"exchange", "country", "category", "series", "serial"},
                 {{Field::kExchange, "RIV"},
                  {Field::kCountry, "PKP Polskie Koleje Państwowe"},
                  {Field::kCategory, "Wagon kryty"},
                  {Field::kLetterCode, "Eas"},
                  {Field::kWagonTypes, "401"},
                  {Field::kAxleCount, "4"},
                  {Field::kMaxLoad, "25"},
                  {Field::kLength, "12,8"},
                  {Field::kLoadArea, "36"},
                  {Field::kCapacity, "80"},
                  {Field::kRoofType, "stalowy"},
                  {Field::kBearingType, "toczne"},
                  {Field::kSpeed, "100"},
                  {Field::kPurpose, "węgiel"},
                  {Field::kSerial, "123"}}},
        KindCase{"Passenger",
                 testing::kPassengerNumber,
                 NumberKind::kPassenger,
                 {"exchange", "country", "category", "speed", "serial"},
                 {{Field::kExchange, "RIC"},
                  {Field::kCountry, "PKP Polskie Koleje Państwowe"},
                  {Field::kCategory, "1 klasa"},
                  {Field::kCompartments, "10 przedziałów"},
                  {Field::kSpeed, "160"},
                  {Field::kHeating, "elektryczne"},
                  {Field::kSerial, "123"}}},
        // No exchange system 91 in the data: the group is there, its line without a value.
        KindCase{"Tractive",
                 "915120370420",
                 NumberKind::kTractive,
                 {"exchange", "country", "national_block"},
                 {{Field::kCountry, "PKP Polskie Koleje Państwowe"},
                  {Field::kNationalBlock, "2037042"}}},
        KindCase{"Special",
                 "995191234560",
                 NumberKind::kSpecial,
                 {"exchange", "country", "special_running", "special_kind", "serial"},
                 {{Field::kCountry, "PKP Polskie Koleje Państwowe"},
                  {Field::kSpecialRunning, "do 100 km/h"},
                  {Field::kSpecialKind, "podbijarka"},
                  {Field::kSerial, "456"}}}),
    [](const ::testing::TestParamInfo<KindCase>& p) { return std::string(p.param.name); });

TEST_F(Decoder, GroupKnownOnlyWhereTheDataHasTheCode) {
  const DecodedNumber number = decoder_.Decode(DigitsOf("335106511230"));
  const std::span<const SharedGroup> groups = number.Groups();
  EXPECT_FALSE(groups[0]->known);  // exchange system 33
  EXPECT_TRUE(groups[1]->known);
  ASSERT_EQ(groups[0]->lines.size(), 1u);
  EXPECT_TRUE(groups[0]->lines[0].Line().missing);
  EXPECT_TRUE(groups[0]->cells.empty());
  EXPECT_FALSE(decoder_.FullyKnown(DigitsOf("335106511230")));
  EXPECT_TRUE(decoder_.FullyKnown(DigitsOf(testing::kFreightNumber)));
  // A tractive unit's block is never known to the data.
  EXPECT_FALSE(decoder_.FullyKnown(DigitsOf("915120370420")));
}

TEST_F(Decoder, AxlesOnlyFromAWholeNumberOfThem) {
  const std::vector<std::pair<std::string_view, std::optional<long long>>> cases = {
      {"315121001234", 2},             // "2"
      {"315122001234", std::nullopt},  // no axle count
      {"315123001234", std::nullopt},  // "2x2"
      {testing::kPassengerNumber, std::nullopt},
  };
  for (const auto& [number, axles] : cases)
    EXPECT_EQ(decoder_.Decode(DigitsOf(number)).Axles(), axles) << number;
}

// Numbers with the same digits share one group; the serial number, which differs, is its own.
TEST_F(Decoder, GroupsAreSharedByTheirDigits) {
  const DecodedNumber first = decoder_.Decode(DigitsOf("315106511233"));
  const DecodedNumber second = decoder_.Decode(DigitsOf("315106514561"));
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(first.Groups()[i], second.Groups()[i]) << i;
    EXPECT_EQ(first.Groups()[i]->id, second.Groups()[i]->id) << i;
  }
  EXPECT_NE(first.Groups()[4], second.Groups()[4]);
  EXPECT_NE(first.Groups()[4]->id, second.Groups()[4]->id);
  EXPECT_EQ(second.Cell(Field::kSerial), "456");
  // A tractive unit's block of seven digits is made anew every time.
  const DecodedNumber a = decoder_.Decode(DigitsOf("915120370420"));
  const DecodedNumber b = decoder_.Decode(DigitsOf("915120370420"));
  EXPECT_NE(a.Groups()[2], b.Groups()[2]);
  EXPECT_EQ(a.Groups()[2]->text, b.Groups()[2]->text);
}

// Past its bound the decoder forgets its groups, and a number decoded before keeps its own.
TEST_F(Decoder, ANumberOutlivesWhatTheDecoderForgets) {
  CacheBudget tiny(1);
  NumberDecoder small(tiny);
  const DecodedNumber kept = small.Decode(DigitsOf(testing::kFreightNumber));
  const std::string text = kept.Groups()[3]->text;
  const DecodedNumber again = small.Decode(DigitsOf(testing::kFreightNumber));
  EXPECT_EQ(small.TimesForgotten(), 1u);
  EXPECT_NE(kept.Groups()[3], again.Groups()[3]);
  EXPECT_EQ(kept.Groups()[3]->text, text);
  EXPECT_EQ(kept.Cell(Field::kLetterCode), "Eas");
  EXPECT_EQ(again.Groups()[3]->text, text);
}

// A copy shows what the original shows, after the original is gone.
TEST_F(Decoder, ACopyOwnsWhatItShows) {
  std::optional<DecodedNumber> original = decoder_.Decode(DigitsOf(testing::kPassengerNumber));
  const DecodedNumber copy = *original;
  original.reset();
  NumberDecoder{}.Decode(DigitsOf(testing::kFreightNumber));
  EXPECT_EQ(copy.Cell(Field::kHeating), "elektryczne");
  EXPECT_EQ(copy.Groups()[3]->text, " ■ Prędkość: 160 [km/h]\n ■ Ogrzewanie: elektryczne\n");
}

// Each key names one group of a number, and one column of a sheet.
TEST(Layouts, EveryGroupKeyAndColumnNameIsUnique) {
  for (const KindLayout* layout : kLayouts) {
    std::set<Field> keys;
    for (const LayoutItem& item : layout->Items())
      EXPECT_TRUE(keys.insert(item.group).second)
          << layout->json_name << " " << FieldName(item.group);
  }
  std::set<std::string_view> names;
  for (std::size_t i = 0; i < kFieldCount; ++i)
    EXPECT_TRUE(names.insert(FieldName(static_cast<Field>(i))).second)
        << FieldName(static_cast<Field>(i));
}

}  // namespace
}  // namespace trevo
