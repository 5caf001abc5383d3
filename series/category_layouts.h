/*
 * Describes, as compile-time tables, which fields a line of each series file has and how they are
 * labelled on the sheet. Labels and units go into SheetLine entries, these fill one array for each
 * category, and the last table joins each array to its file name. An entry's place in its array
 * says which field of the line it names, so the order is data and not a matter of layout. All
 * tables have static storage, so the views and spans between them stay valid for the whole run.
 */
#pragma once
// The ten wagon categories: the series file of each, the fields of its lines from position 7
// on, and the label and unit every printed field has on the sheet.
#include <array>
#include <span>
#include <string_view>

#include "console/cp852.h"
#include "series/series_record.h"

namespace trevo {

// One printed field: the label in grey, then the value and the unit in white.
struct SheetLine {
  // The type is written with its namespace because the member has the same name.
  trevo::Field Field;
  // CP852 bytes, not UTF-8, with the bullet and the space before the value already included.
  std::string_view Label;
  // Empty when the value stands alone, as for a roof type.
  std::string_view Unit;
};

// The span does not own its entries, so they must live in an array that outlasts the layout, as
// the constexpr arrays below do. A category with 7 entries has 6 + 7 = 13 fields.
struct CategoryLayout {
  std::string_view FileName;
  // Fields 7 (Length) to N (Purpose), in file order; fields 1 to 6 are the same everywhere.
  std::span<const SheetLine> Lines;

  // N, the fields of one line of the series file.
  constexpr int FieldCount() const { return kCommonFields + static_cast<int>(Lines.size()); }

  // Not the size of kSheetHeaderLines: that has four entries, because fields 1 and 2 have no line
  // there.
  static constexpr int kCommonFields = 6;
};

namespace sheet_text {
// The bullet and the Polish letters are single bytes in CP852 but several in UTF-8, so a label
// without the suffix would differ in both bytes and length.
inline constexpr auto kLetterCode = " ■ Oznaczenie literowe: "_cp852;
inline constexpr auto kWagonTypes = " ■ Typy wagonu: "_cp852;
inline constexpr auto kAxleCount = " ■ Liczba osi: "_cp852;
inline constexpr auto kMaxLoad = " ■ Maksymalna granica obciążenia: "_cp852;
inline constexpr auto kLoadingLength = " ■ Długość ładunkowa: "_cp852;
// Labels the same field as kLoadingLength; categories 7, 8 and 9 print the length under this name.
inline constexpr auto kLengthOverBuffers = " ■ Długość ze zderzakami: "_cp852;
inline constexpr auto kLoadArea = " ■ Powierzchnia ładunkowa: "_cp852;
inline constexpr auto kCapacity = " ■ Pojemność: "_cp852;
inline constexpr auto kRoofType = " ■ Rodzaj dachu: "_cp852;
inline constexpr auto kOpeningCount = " ■ Liczba otworów: "_cp852;
inline constexpr auto kWallType = " ■ Rodzaj ścian: "_cp852;
inline constexpr auto kStanchionType = " ■ Rodzaj kłonic: "_cp852;
inline constexpr auto kExtraFittings = " ■ Wyposażenie dodatkowe: "_cp852;
// A second label for the extra equipment field, used by category 7, while categories 4 and 5 use
// the one above.
inline constexpr auto kExtraDevices = " ■ Urządzenia dodatkowe: "_cp852;
// Category 6 prints the unloading field under this label, categories 7 and 9 under the next one.
inline constexpr auto kUnloadingType = " ■ Rodzaj wyładunku: "_cp852;
inline constexpr auto kUnloadingMethod = " ■ Sposób wyładunku: "_cp852;
// Category 7's label for the tanks field, which promises a count and a material; category 9 prints
// the same field as a count alone.
inline constexpr auto kTanksAndMaterial = " ■ Zbiorniki - liczba/materiał: "_cp852;
inline constexpr auto kTankCount = " ■ Liczba zbiorników: "_cp852;
inline constexpr auto kIceType = " ■ Rodzaj lodu: "_cp852;
inline constexpr auto kMeatHooks = " ■ Haki na mięso: "_cp852;
inline constexpr auto kBridgeLength = " ■ Długość mostu: "_cp852;
inline constexpr auto kBearingType = " ■ Rodzaj łożysk: "_cp852;
inline constexpr auto kSpeed = " ■ Prędkość: "_cp852;
inline constexpr auto kPurpose = " ■ Przeznaczenie: "_cp852;

// The units are plain ASCII, which has the same bytes in CP852, so they need no suffix. Each
// brings the space that parts it from the value.
inline constexpr std::string_view kTonnes = " [t.]";
inline constexpr std::string_view kMetres = " [m]";
inline constexpr std::string_view kSquareMetres = " [m2]";
inline constexpr std::string_view kCubicMetres = " [m3]";
inline constexpr std::string_view kKilometresPerHour = " [km/h]";
}  // namespace sheet_text

// Fields 3 to 6, the first four lines of every sheet.
inline constexpr std::array<SheetLine, 4> kSheetHeaderLines = {{
    {Field::kLetterCode, sheet_text::kLetterCode, {}},
    {Field::kWagonTypes, sheet_text::kWagonTypes, {}},
    {Field::kAxleCount, sheet_text::kAxleCount, {}},
    {Field::kMaxLoad, sheet_text::kMaxLoad, sheet_text::kTonnes},
}};

namespace category_lines {
using F = Field;
namespace t = sheet_text;

// Each entry from here to kPurpose is listed by more than one category, so a change to its label
// or unit shows on all those sheets.
inline constexpr SheetLine kLoadingLength{F::kLength, t::kLoadingLength, t::kMetres};
inline constexpr SheetLine kLengthOverBuffers{F::kLength, t::kLengthOverBuffers, t::kMetres};
inline constexpr SheetLine kLoadArea{F::kLoadArea, t::kLoadArea, t::kSquareMetres};
inline constexpr SheetLine kCapacity{F::kCapacity, t::kCapacity, t::kCubicMetres};
inline constexpr SheetLine kWallType{F::kWallType, t::kWallType, {}};
inline constexpr SheetLine kStanchionType{F::kStanchionType, t::kStanchionType, {}};
inline constexpr SheetLine kExtraFittings{F::kExtraEquipment, t::kExtraFittings, {}};
inline constexpr SheetLine kBearingType{F::kBearingType, t::kBearingType, {}};
inline constexpr SheetLine kSpeed{F::kSpeed, t::kSpeed, t::kKilometresPerHour};
// Ends each of the ten arrays, so the purpose is field N whatever N is.
inline constexpr SheetLine kPurpose{F::kPurpose, t::kPurpose, {}};

// The entry at index i names field 7 + i: the roof type, at index 3, is field 10. The stated size
// must match the entries written, since a larger one would compile, add blank entries and raise
// FieldCount.
inline constexpr std::array<SheetLine, 7> kCategory0 = {
    kLoadingLength, kLoadArea, kCapacity, {F::kRoofType, t::kRoofType, {}},
    kBearingType,   kSpeed,    kPurpose};
// There is no capacity here, and the opening count comes after the speed, as field 11 of 12.
inline constexpr std::array<SheetLine, 6> kCategory1 = {
    kLoadingLength, kLoadArea, kBearingType, kSpeed, {F::kOpeningCount, t::kOpeningCount, {}},
    kPurpose};
inline constexpr std::array<SheetLine, 6> kCategory2 = {kLoadingLength, kLoadArea, kCapacity,
                                                        kBearingType,   kSpeed,    kPurpose};
// Fields 8 and 9 are the wall and stanchion types, where category 2 has the load area and
// capacity.
inline constexpr std::array<SheetLine, 6> kCategory3 = {kLoadingLength, kWallType, kStanchionType,
                                                        kBearingType,   kSpeed,    kPurpose};
// Category 3's fields with the extra fittings put in as field 12, which moves the purpose to 13.
inline constexpr std::array<SheetLine, 7> kCategory4 = {
    kLoadingLength, kWallType, kStanchionType, kBearingType, kSpeed, kExtraFittings, kPurpose};
// Fields 7 to 14; the extra fittings follow the speed, as in category 4, but as field 13.
inline constexpr std::array<SheetLine, 8> kCategory5 = {kLoadingLength, kLoadArea,    kCapacity,
                                                        kWallType,      kBearingType, kSpeed,
                                                        kExtraFittings, kPurpose};
inline constexpr std::array<SheetLine, 6> kCategory6 = {
    kLoadingLength, kCapacity, {F::kUnloadingMethod, t::kUnloadingType, {}},
    kBearingType,   kSpeed,    kPurpose};
// The unloading method is field 10 and the tanks field 11. Category 9 has the tanks first, as
// field 9, and the unloading method as field 11, so neither order can be copied to the other.
inline constexpr std::array<SheetLine, 8> kCategory7 = {
    kLengthOverBuffers,
    kCapacity,
    {F::kExtraEquipment, t::kExtraDevices, {}},
    {F::kUnloadingMethod, t::kUnloadingMethod, {}},
    {F::kTanks, t::kTanksAndMaterial, {}},
    kBearingType,
    kSpeed,
    kPurpose};
// Ice type and meat hooks, fields 10 and 11, occur in this category alone.
inline constexpr std::array<SheetLine, 8> kCategory8 = {kLengthOverBuffers,
                                                        kLoadArea,
                                                        kCapacity,
                                                        {F::kIceType, t::kIceType, {}},
                                                        {F::kMeatHooks, t::kMeatHooks, {}},
                                                        kBearingType,
                                                        kSpeed,
                                                        kPurpose};
// The bridge length, field 10, is a second value in metres beside the length in field 7.
inline constexpr std::array<SheetLine, 8> kCategory9 = {
    kLengthOverBuffers,
    kCapacity,
    {F::kTanks, t::kTankCount, {}},
    {F::kBridgeLength, t::kBridgeLength, t::kMetres},
    {F::kUnloadingMethod, t::kUnloadingMethod, {}},
    kBearingType,
    kSpeed,
    kPurpose};
}  // namespace category_lines

// Indexed by the category, the first type digit.
inline constexpr std::array<CategoryLayout, 10> kCategoryLayouts = {{
    {"ser_0t.txt", category_lines::kCategory0},
    {"ser_1g.txt", category_lines::kCategory1},
    {"ser_2h.txt", category_lines::kCategory2},
    {"ser_3kr.txt", category_lines::kCategory3},
    {"ser_4ls.txt", category_lines::kCategory4},
    {"ser_5e.txt", category_lines::kCategory5},
    {"ser_6f.txt", category_lines::kCategory6},
    {"ser_7z.txt", category_lines::kCategory7},
    {"ser_8i.txt", category_lines::kCategory8},
    {"ser_9u.txt", category_lines::kCategory9},
}};

}  // namespace trevo
